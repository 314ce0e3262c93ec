// The command edit's rules.
#include "shell/core/text/command_edit.h"

#include <strings.h>

#include "shell/core/gui_event.h"
#include "shell/core/kernel_port.h"
#include "shell/core/text/line_roads.h"

namespace {
// A flag, not a count: two suppressions before the next Esc still hold back only one.
int g_escape_suppressed = 0;
}

void CommandEditCore::enter(const std::string &line) {
    if (line.empty()) {
        if (!shell_kernel_port().input_wait_flag()) shell_post_event_type(kWtEmptyEnter);
        shell_execute_text("\n");
        shell_printf(" ");
        return;
    }
    // Returns before last_ is changed, so AGAIN can be repeated; before the first command it
    // leaves the edit empty.
    if (strcasecmp(line.c_str(), "AGAIN") == 0) {
        shell_printf("%s", line.c_str());
        view_.set_text(last_);
        return;
    }
    // Too long a line stays in the edit to be shortened, refused whole.
    if (line.size() > size_t(kGuiTextMax)) {
        // A line of 131 characters still runs and one of 132 is refused, with last_ and the edit
        // untouched.
        shell_printf("%s", line.c_str());
        shell_refuse_long_line(line);
        return;
    }
    last_ = line;
    // Cleared before the run, so text the command itself puts into the edit is not wiped
    // afterwards.
    view_.set_text("");
    shell_echo_and_execute(line.c_str());
}

bool CommandEditCore::character(char c) {
    ShellKernelPort &k = shell_kernel_port();
    if (!k.single_key_pending()) return false;
    const char text[2] = {c, 0};
    // Cleared before the character runs, so that a new single-key question asked by that line
    // keeps its own flag.
    k.clear_single_key();
    shell_echo_and_execute(text);
    view_.set_text("");
    return true;
}

bool shell_escape_key(void) {
    // A running script is stopped as Ctrl-C stops it at the terminal.
    if (shell_kernel_port().interrupt_script()) return true;
    if (g_escape_suppressed) {
        g_escape_suppressed = 0;
        return false;
    }
    shell_post_event_type(kWtEscape);
    shell_run_command_line("\n");
    return true;
}

void shell_suppress_next_escape(void) { g_escape_suppressed = 1; }

std::string shell_paste_first_line(const std::string &text) { return text.substr(0, text.find_first_of("\n\r\f")); }

void shell_function_key(int key) {
    if (key >= 1 && key <= 12) shell_kernel_port().function_key(key);
}
