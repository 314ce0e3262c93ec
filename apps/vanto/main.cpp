// vanto: the plotting utility with its own console window. With -B it runs
// without a window and never starts the toolkit, so it needs no display.
#include <string>
#include <vector>

#include "apps/vanto/console_frame.h"
#include "apps/vanto/shipped_defaults.h"
#include "plotutil/startup/plot_startup.h"
#include "plotutil/win_main.h"

int main(int argc, char **argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    plot_system_install();
    use_shipped_plot_defaults();
    const int status = win_main(words, console_window_hooks(argc, argv));
    console_toolkit_end();
    return status;
}
