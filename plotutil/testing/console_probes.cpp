// Fresh state and probes of the console, the command line, the terminal and
// the run-time units.
#include <cstdio>
#include <cstring>

#include "plotutil/command_line_state.h"
#include "plotutil/console_state.h"
#include "plotutil/rt_units_state.h"
#include "plotutil/startup/terminal_state.h"
#include "plotutil/testing/plot_testing.h"

// Gives tests fresh console, command-line, terminal and run-time unit state, and a view into it.
// Open streams are closed before their state is overwritten, because the assignment drops the
// pointers held there.
void con_reset() {
    ConsoleState &s = console_state();
    if (s.input) std::fclose(s.input);
    if (s.transcript) std::fclose(s.transcript);
    s = ConsoleState();
}

int con_line_count() { return console_state().line_count; }
int con_vscroll() { return console_state().vscroll; }
const std::string &con_pending_text() { return console_state().pending; }

void command_line_set(const char *text) {
    CommandLineState &s = command_line_state();
    // Blanks fill the line first, so "BYE" gives length 3 with blanks up to the NUL; longer text
    // is cut at kCommandLineLength.
    std::memset(s.line, ' ', kCommandLineLength);
    s.line[kCommandLineLength] = 0;
    const size_t n = strnlen(text, kCommandLineLength);
    std::memcpy(s.line, text, n);
    s.length = int(n);
    s.position = 0;
}

void tty_use_descriptors(int input, int output) {
    terminal_state().input = input < 0 ? 0 : input;
    terminal_state().output = output < 0 ? 1 : output;
}

void rt_reset_units() {
    RtUnitTable &table = rt_unit_table();
    for (RtUnit &u : table.units) {
        // stdin and stdout belong to the whole process, so they stay open.
        if (u.stream && u.stream != stdin && u.stream != stdout) std::fclose(u.stream);
        u.stream = nullptr;
        // Has to run before the assignment below, which overwrites the unit's fields.
        rt_unit_free_fields(u);
        u = RtUnit();
    }
    table.internal_format = FormatState();
}
