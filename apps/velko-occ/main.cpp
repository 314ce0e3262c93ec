// velko-occ: the interactive modelling and drawing program. With a display
// it opens its main window (graphics area, message window, command window).
// With -alpha, or when there is no display, it runs in the text-only mode:
// typed lines come from standard input, message lines go to standard
// output, and the graphics go to an off-screen window. The main window's
// toolkit is loaded (window_layer.h) only when the window opens.
#include <string>

#include "apps/velko-occ/program_start.h"
#include "apps/velko-occ/program_startup.h"
#include "apps/velko-occ/shipped_login.h"
#include "apps/velko-occ/terminal_prompt.h"
#include "apps/velko-occ/typed_lines.h"
#include "apps/velko-occ/window_layer.h"
#include "cmdlang/input/end_sequence.h"
#include "kernel/messages/output.h"
#include "kernel/state/startup.h"
#include "shell/command_line.h"
#include "shell/core/gui_event.h"
#include "shell/core/text/line_roads.h"
#include "shell/core/window_facade.h"

int main(int argc, char **argv) {
    CommandLineOptions options = parse_command_line(argc, argv);
    apply_settings_source(options);
    use_shipped_login(options);
    set_command_line_values(options);

    const bool windowed = !options.alpha && !is_alpha_mode();
    std::string layer_error;
    if (windowed && shell_display_available()) {
        WindowLayerRun run_windowed = load_window_layer(&layer_error);
        if (run_windowed && run_windowed(argc, argv, &options, program_attach_services) == 0) return 0;
    }
    // No window: the text-only mode, saying so when a window was wanted.
    if (windowed) set_alpha_mode(1);
    typed_lines_start();
    shell_set_prompt_sink(terminal_prompt_note);
    program_start(options);
    if (!layer_error.empty())
        vel_printf("(E) %s: velko-occ runs in the text-only mode.\n", layer_error.c_str());
    else if (windowed)
        vel_printf("(E) There is no display to open the main window on: velko-occ runs in the text-only mode "
                   "(-alpha chooses it without this line).\n");

    // Typed lines are read as they come; while the program waits for them
    // the event loop runs the timers of the macro threads.
    std::string line;
    // Each goes the shell's way: a line beginning with "kolvar" to the
    // command language, any other to the Python console first. The prompt
    // the window would show on its status line is written before each read.
    for (;;) {
        terminal_prompt_before_read();
        const bool got = read_typed_line(&line);
        terminal_prompt_after_read(got);
        if (!got) break;
        // A statement may go on over several lines instead.
        if (shell_refuse_long_line(line)) continue;
        shell_enter_line(line.c_str());
    }
    // A statement or a question still waiting is ended, not dropped.
    terminal_prompt_end_of_input(shell_enter_line);

    // The end of input ends the program as END does.
    cmd_program_end_before_exit();
    return 0;
}
