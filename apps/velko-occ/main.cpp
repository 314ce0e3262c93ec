// velko-occ: the interactive modelling and drawing program. This build runs
// in the text-only mode: typed lines come from standard input, message lines
// go to standard output.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cmdlang/input_levels.h"
#include "cmdlang/interp_attach.h"
#include "kernel/file_units.h"
#include "kernel/output.h"
#include "kernel/settings.h"
#include "kernel/signal_handler.h"
#include "kernel/startup.h"
#include "model/model_files_attach.h"
#include "shell/bridge.h"
#include "shell/command_line.h"

int main(int argc, char **argv) {
    CommandLineOptions options = parse_command_line(argc, argv);
    apply_settings_source(options);
    set_command_line_values(options);

    // Typed lines go to the interpreter's line entry; the start-up file runs
    // as its single line "do FILE".
    cmdlang_attach();
    model_files_attach();
    char envchar = 0;
    file_units_init(&envchar);
    install_signal_handler();
    bridge_set_line_entry(cmd_line_entry);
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
