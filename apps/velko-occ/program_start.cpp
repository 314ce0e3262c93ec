// The program's start: the subsystems attached to their hook tables, the
// file units, the signal handler, the end hooks and the off-screen graphics
// window, then the interpreter with the start-up command file. The program
// and the fuzz targets start the same way.
#include "apps/velko-occ/program_start.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "cmdlang/end_sequence.h"
#include "cmdlang/input_levels.h"
#include "cmdlang/interp_attach.h"
#include "cmdlang/macro_threads.h"
#include "cmdlang/startup_tables.h"
#include "cmdlang/statement_services.h"
#include "cmdlang/value_hooks.h"
#include "commands/creation/creation_attach.h"
#include "commands/files/files_attach.h"
#include "commands/model/modelcmds_attach.h"
#include "graphics/graphics_startup.h"
#include "gwin/graphics_targets.h"
#include "kernel/file_units.h"
#include "kernel/output.h"
#include "kernel/settings.h"
#include "kernel/signal_handler.h"
#include "kernel/startup.h"
#include "model/api_settings.h"
#include "model/api_utilities.h"
#include "model/model_files_attach.h"
#include "model/model_stack.h"
#include "model/public/velko_api.h"
#include "model/undo.h"
#include "shell/bridge.h"

namespace {

// The model layer's part of the end: the whole model deleted (mode 9).
void delete_whole_model() {
    const int mode = 9, ignored = 0, count = 0;
    int error = 0;
    dlitem(&mode, &ignored, &count, "", &error);
}

// Services of the model layer that the statements of the command language
// reach through their hook tables.
int set_program_option(int code, int value) {
    set_option_flag(&code, &value);
    return 0;
}

// SUPPRESS and UNSUPPRESS of the display, the view updates and the messages.
template <int kCode>
int suppress_switch(int on) {
    const int code = kCode;
    if (on) suppress_on(&code);
    else suppress_off(&code);
    return 0;
}

int date_text(char *text) {
    int length = 0;
    getdat(text, &length);
    text[length > 0 && length < 133 ? length : 0] = 0;
    return 1;
}

int time_of_day_text(char *text) {
    int length = 0;
    time_text(text, &length);
    text[length > 0 && length < 133 ? length : 0] = 0;
    return 1;
}

// The text-only mode draws into one off-screen graphics window of this
// size, so that redraws, plots and drawing by id work without a screen.
constexpr int kOffscreenWidth = 1024, kOffscreenHeight = 768;

void open_offscreen_graphics() {
    if (!gwin_open_offscreen(1, kOffscreenWidth, kOffscreenHeight)) return;
    int record[kDeviceDescriptionSize];
    int status = 0;
    const int length = 0, lines = 0;
    graphics_startup("", &length, &lines, record, &status);
}

}  // namespace

void program_start(const CommandLineOptions &options) {
    // Typed lines go to the interpreter's line entry; the start-up file runs
    // as its single line "do FILE".
    cmdlang_attach();
    model_files_attach();
    creation_attach();
    files_attach();
    modelcmds_attach();
    char envchar = 0;
    file_units_init(&envchar);
    install_signal_handler();
    bridge_set_line_entry(cmd_line_entry);
    end_hooks().delete_model = delete_whole_model;
    end_hooks().reset_model_stacks = MUSTK_resetStacks;
    end_hooks().reset_undo_bookmarks = undo_reset_all;
    // The off-screen window and the drawing library's font caches (a device
    // font loaded for a node marker) are given back at the end.
    end_hooks().restore_window_colours = gwin_release_static_data;
    statement_services().set_option_flag = set_program_option;
    statement_services().set_suppress = suppress_switch<0>;
    statement_services().set_suppress_view = suppress_switch<1>;
    statement_services().set_suppress_message = suppress_switch<2>;
    value_hooks().date_text = date_text;
    value_hooks().time_text = time_of_day_text;
    open_offscreen_graphics();
    std::string startup = options.startup_file;
    if (startup.empty()) {
        if (char *login = vel_getenv("LOGIN")) {
            startup = login;
            std::free(login);
        }
    }
    interp_start(startup.c_str());
}
