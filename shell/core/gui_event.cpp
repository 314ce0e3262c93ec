// Posting GUI events and the focus commands of edit controls.
#include "shell/core/gui_event.h"

#include <cstdio>

#include "gwin/input/input_state.h"
#include "shell/core/gui_event_internal.h"
#include "shell/core/kernel_port.h"
#include "shell/core/text/line_roads.h"

namespace shell_internal {
BridgeEventState g_state;
}
using shell_internal::g_state;

namespace {

// A focus command's event: LN, panel, control, WT 5, empty text.
void post_control(int ln, int panel, int control) {
    GuiEvent e;
    e.ln = ln;
    e.mn = panel;
    e.bn = control;
    e.wt = kWtControl;
    shell_post_gui_event(e);
}

// Either road into a focus command: with PATCH4084 on the line goes in
// like a typed one; otherwise inside a nested execution level.
void begin_focus_command(bool patch) {
    ShellKernelPort &k = shell_kernel_port();
    if (patch) {
        k.clear_prompt_shown();
        k.reset_input_state();
    } else {
        k.batch_enter();
    }
}

}  // namespace

int shell_post_gui_event(const GuiEvent &event) {
    ShellKernelPort &k = shell_kernel_port();
    k.erase_rubber_band();
    k.store_event(event);
    if (event.ln != 1) {
        g_state.last_panel = event.mn;
        g_state.last_button = event.bn;
    }
    return 1;
}

int shell_post_event_type(int wt) {
    GuiEvent e;
    e.wt = wt;
    return shell_post_gui_event(e);
}

int shell_store_answer_text(const std::string &text) {
    if (gwin_input_hooks().store_answer_text) gwin_input_hooks().store_answer_text(text.c_str());
    shell_kernel_port().clear_prompt_shown();
    return 1;
}

void shell_edit_focus_in(int panel, int control) {
    ShellKernelPort &k = shell_kernel_port();
    if (!k.control_has_command(panel, control)) return;
    g_state.focus_in_running = g_state.busy = 1;
    char text[kGuiTextMax + 3] = {0};
    k.control_command(1, panel, control, text);
    const bool patch = k.patch4084() != 0;
    begin_focus_command(patch);
    post_control(0, panel, control);
    shell_enter_line(text);
    if (!patch) k.batch_leave();
    g_state.focus_in_running = g_state.busy = 0;
}

void shell_edit_focus_out(int panel, int control) {
    ShellKernelPort &k = shell_kernel_port();
    if (g_state.focus_in_running || !k.control_has_command(panel, control)) return;
    g_state.focus_out_running = g_state.busy = 1;
    char text[kGuiTextMax + 3] = {0};
    k.control_command(2, panel, control, text);
    // The fetched text ends with a newline; the joined line carries it
    // between its two setbn statements without it.
    std::string command = text;
    while (!command.empty() && (command.back() == '\n' || command.back() == '\r')) command.pop_back();
    const bool patch = k.patch4084() != 0;
    begin_focus_command(patch);
    // LN 1: the last panel and button stay those from before the focus left.
    post_control(1, panel, control);
    char line[3 * (kGuiTextMax + 1)];
    std::snprintf(line, sizeof line, "setbn %d;%s;setbn %d", control, command.c_str(), g_state.last_button);
    shell_enter_line(line);
    if (!patch) k.batch_leave();
    post_control(0, g_state.last_panel, g_state.last_button);
    g_state.focus_out_running = g_state.busy = 0;
}

int shell_edit_focus_in_running(void) { return g_state.focus_in_running; }
int shell_edit_focus_out_running(void) { return g_state.focus_out_running; }

