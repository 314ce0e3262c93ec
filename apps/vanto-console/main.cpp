// vanto-console: the plotting utility as an ordinary console program. It
// links no toolkit: messages come out on standard output (unit 52 in the
// form of their FORMAT texts), command lines are read from standard input,
// and every command-line word, options included, is an argument.
#include <string>
#include <vector>

#include "apps/vanto/shipped_defaults.h"
#include "plotutil/console.h"
#include "plotutil/startup/plot_startup.h"
#include "plotutil/plot_main.h"
#include "plotutil/win_main.h"

int main(int argc, char **argv) {
    con_use_window_build(nullptr);
    plot_system_install();
    use_shipped_plot_defaults();
    if (!con_set_args(std::vector<std::string>(argv, argv + argc))) {
        con_refuse_args("vanto-console");
        return 1;
    }
    use_ini_option(con_args());
    return plot_main(argc, argv);
}
