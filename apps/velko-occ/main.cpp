// velko-occ: the interactive modelling and drawing program. This build runs
// in the text-only mode: typed lines come from standard input, message lines
// go to standard output, and the graphics go to an off-screen window.
#include <unistd.h>

#include <cerrno>
#include <string>

#include "apps/velko-occ/program_start.h"
#include "cmdlang/end_sequence.h"
#include "platform/event_loop.h"
#include "shell/bridge.h"
#include "shell/command_line.h"

int main(int argc, char **argv) {
    CommandLineOptions options = parse_command_line(argc, argv);
    apply_settings_source(options);
    set_command_line_values(options);

    program_start(options);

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
