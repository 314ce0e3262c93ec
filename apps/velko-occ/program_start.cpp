// The program's start, shared by velko-occ and the fuzz targets: every
// layer's hooks, the window table in the command line's windowing mode and
// the interpreter with its start-up command file.
#include "apps/velko-occ/program_start.h"

#include <cstdlib>
#include <string>

#include "apps/velko-occ/program_startup.h"
#include "cmdlang/input/startup_tables.h"
#include "gwin/graphics_start.h"
#include "kernel/state/settings.h"

void program_start(const CommandLineOptions &options) {
    // Every layer fills its hook tables; the start-up file then runs as its
    // single line "do FILE".
    program_attach_services();
    // The window table on the headless shell, in the windowing mode of the
    // command line; message lines go through it from here on.
    gwin_start_headless(options.window_mode);
    std::string startup = options.startup_file;
    if (startup.empty()) {
        if (char *login = vel_getenv("LOGIN")) {
            startup = login;
            std::free(login);
        }
    }
    interp_start(startup.c_str());
}
