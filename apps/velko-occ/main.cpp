// velko-occ: the interactive modelling and drawing program. This build runs
// in the text-only mode: typed lines come from standard input, message lines
// go to standard output, and the graphics go to an off-screen window.
#include <unistd.h>

#include <cerrno>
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
#include "gwin/graphics_start.h"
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
#include "platform/event_loop.h"
#include "shell/bridge.h"
#include "shell/command_line.h"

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

int main(int argc, char **argv) {
    CommandLineOptions options = parse_command_line(argc, argv);
    apply_settings_source(options);
    set_command_line_values(options);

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

    // Typed lines are read as they come; while the program waits for them
    // the event loop runs the timers of the macro threads.
    std::string pending;
    char block[4096];
    while (event_loop_wait_readable(0)) {
        const ssize_t n = read(0, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        pending.append(block, static_cast<size_t>(n));
        size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            bridge_enter_line(line.c_str());
        }
    }
    if (!pending.empty()) bridge_enter_line(pending.c_str());

    // The end of input ends the program as END does.
    cmd_program_end();
    return 0;
}
