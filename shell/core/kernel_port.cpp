// The kernel port filled with the real kernel.
#include "shell/core/kernel_port.h"

#include <cstring>

#include "cmdlang/input/input_levels.h"
#include "gwin/graphics_start.h"
#include "gwin/input/event_store.h"
#include "gwin/input/input_state.h"
#include "gwin/input/input_services.h"
#include "gwin/panels/panel_table.h"
#include "gwin/terminal_services.h"
#include "kernel/state/startup.h"
#include "shell/bridge.h"
#include "shell/core/kernel_port_internal.h"
#include "shell/core/text/line_roads.h"

namespace {

// Until the program's start-up puts the Python layer in: the console never
// takes a line and the layer is off.
int no_python_line(const char *) { return 0; }
int python_off(void) { return 0; }
int no_python_file(const char *, const char *, int) { return 0; }
int no_script(void) { return 0; }

// Ends a POLLING wait and the typed input of the graphics windows.
void reset_graphics_input(void) {
    GraphicsStartState &s = graphics_start_state();
    s.poll_active = 0;
    s.typed_length = 0;
    GIF2_reset_input_state();
}

int keyboard_wait(void) { return cmd_request_is_pending(); }

// The interpreter has no single-key answers in this build.
int no_single_key(void) { return 0; }
void nothing(void) {}
// The kernel keeps no mark of menu-item lines in this build.
void no_menu_mark(int) {}

// The panel tables are not built: no control carries a command text.
int no_control_command(int, int) { return 0; }
int empty_control_text(int, int, int, char *out) {
    out[0] = 0;
    return 0;
}

void store_polling_event(const GuiEvent &e) {
    const int values[5] = {e.ln, e.rn, e.mn, e.bn, e.wt};
    for (int code = 1; code <= 5; ++code) set_polling_value(&code, &values[code - 1]);
    const int length = int(e.st.size());
    set_polling_text(e.st.c_str(), &length);
    GUI_set_event_code(1);
    gwin_raise_event_flag();
}

int read_patch4084(void) { return read_switch("PATCH4084", kOnWhenY); }

void run_function_key(int key) {
    char text[1025] = {0};
    int length = 0, kind = 0, status = 0;
    GIF2_get_function_key(key, text, &length, &kind, 0, &status);
    if (length <= 0) return;
    text[length < 1024 ? length : 1024] = 0;
    shell_run_command_line(text);
}

int run_nested(const char *line) { return prs_eparser_batline(line); }

int run_file_with_number(const char *name, double number) { return prs_run_file_nested_args(name, &number, 1); }

}  // namespace

namespace shell_internal {

ShellKernelPort real_port() {
    ShellKernelPort p;
    p.enter_line = bridge_enter_line;
    p.run_nested = run_nested;
    p.python_run_line = no_python_line;
    p.python_state = python_off;
    p.run_python_file = no_python_file;
    p.interrupt_script = no_script;
    p.clear_prompt_shown = cmd_clear_prompt_shown;
    p.reset_input_state = reset_graphics_input;
    p.batch_enter = cmd_batch_enter;
    p.batch_leave = cmd_batch_leave;
    p.exec_mode = cmd_get_exec_mode;
    p.input_wait_flag = keyboard_wait;
    p.single_key_pending = no_single_key;
    p.clear_single_key = nothing;
    p.set_menu_command_mark = no_menu_mark;
    p.control_has_command = no_control_command;
    p.control_command = empty_control_text;
    p.erase_rubber_band = GIF2_erase_band;
    p.store_event = store_polling_event;
    p.patch4084 = read_patch4084;
    p.function_key = run_function_key;
    p.run_file_with_number = run_file_with_number;
    p.close_program = GIF2_close_root_window;
    p.store_panel_placement = [](int panel, int code, int second, int x, int y, int locked, int width, int height) {
        GUI_update_panel_geometry(panel, code, second, x, y, width, height, locked);
    };
    return p;
}

}  // namespace shell_internal

namespace {
ShellKernelPort g_port = shell_internal::real_port();
}  // namespace

ShellKernelPort &shell_kernel_port() { return g_port; }
