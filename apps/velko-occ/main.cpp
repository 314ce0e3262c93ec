// velko-occ: the interactive modelling and drawing program. This build runs
// in the text-only mode: typed lines come from standard input, message lines
// go to standard output.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kernel/hooks.h"
#include "kernel/output.h"
#include "kernel/settings.h"
#include "kernel/startup.h"
#include "shell/bridge.h"
#include "shell/command_line.h"

namespace {

// The start-up file runs through the same road as a typed line.
void run_startup_file(const char *name) {
    if (name && *name) bridge_enter_line(("do " + std::string(name)).c_str());
}

}  // namespace

int main(int argc, char **argv) {
    CommandLineOptions options = parse_command_line(argc, argv);
    apply_settings_source(options);
    set_command_line_values(options);

    kernel_hooks().run_startup_file = run_startup_file;
    std::string startup = options.startup_file;
    if (startup.empty()) {
        if (char *login = vel_getenv("LOGIN")) {
            startup = login;
            std::free(login);
        }
    }
    kernel_startup_init(startup.c_str());

    std::string line;
    int c;
    while ((c = std::getchar()) != EOF) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            bridge_enter_line(line.c_str());
            line.clear();
        } else {
            line += char(c);
        }
    }
    if (!line.empty()) bridge_enter_line(line.c_str());

    // The end of input ends the program as END does.
    kernel_shutdown();
    return 0;
}
