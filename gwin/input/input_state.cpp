// The input state of the graphics windows, the answer of the last input
// and the hooks to the display pipeline.
#include "gwin/input/input_state.h"

#include "cmdlang/input/input_levels.h"
#include "gwin/dyninput/dynamic_input.h"
#include "gwin/input/event_store.h"

namespace {

GraphicsInputState g_state;
InputAnswer g_answer;
void (*g_armed_handler)() = nullptr;
void (*g_wait_handler)() = nullptr;

}  // namespace

GraphicsInputState &graphics_input_state() { return g_state; }

InputAnswer &input_answer() { return g_answer; }

void set_input_answer(int kind, int x, int y, int code, const std::string &text) {
    g_answer.kind = kind;
    g_answer.x = x;
    g_answer.y = y;
    g_answer.code = code;
    g_answer.text = text;
    // The slot is emptied before the call because the handler may begin another wait, which fills
    // it again; emptying it afterwards would lose that new wait's completion.
    if (g_wait_handler) {
        void (*handler)() = g_wait_handler;
        g_wait_handler = nullptr;
        handler();
    }
}

void gwin_arm_answer_handler(void (*handler)()) { g_armed_handler = handler; }

// The armed handler is moved, not copied, so it serves one wait. With nothing armed, a null also
// replaces the handler of an earlier wait that ended unanswered.
void gwin_begin_answer_wait() {
    g_wait_handler = g_armed_handler;
    g_armed_handler = nullptr;
}

GwinInputHooks &gwin_input_hooks() {
    // Built at the first call, so code that runs during static initialisation can already fill in
    // entries.
    static GwinInputHooks hooks;
    return hooks;
}

extern "C" {

void GIF2_reset_input_state(void) {
    g_state.input_active = 0;
    g_state.pick_mode = 0;
    cmd_reset_prompt();
    GIF2_close_dynamic_input();
}

void GIF2_forget_right_first_point(void) { g_state.right_first_x = g_state.right_first_y = -1; }

void GIF2_set_pick_mode(int mode) { g_state.pick_mode = mode; }

void GIF2_cursor_in_window(int *x, int *y) {
    // -1 means no move was recorded yet; x alone is tested because both coordinates are stored
    // together.
    if (g_state.last_move_x >= 0) {
        *x = g_state.last_move_x;
        *y = g_state.last_move_y;
    } else {
        *x = pointer_event_record().x;
        *y = pointer_event_record().y;
    }
}

void set_drag_mode(const int *on) { g_state.press_counts_as_click = *on ? 1 : 0; }

}  // extern "C"
