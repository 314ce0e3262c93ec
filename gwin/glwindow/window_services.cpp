// Window handles, the message and command window states, frame measures,
// the cursor shape, the yes/no and pause boxes and the constant answers.
#include "gwin/glwindow/window_services.h"
#include "gwin/glwindow/window_services_internal.h"

#include <cstring>
#include <string>

#include "gwin/graphics_start.h"
#include "gwin/input/input_services.h"
#include "gwin/panels/panel_shell.h"
#include "gwin/public/velko_gwin.h"
#include "gwin/window_table.h"
#include "kernel/messages/output.h"

namespace {

// Answers requests about window handles, the message and command windows, frame measures and the
// cursor, mostly by passing them to the shell or reading the start state. A few settings are
// remembered here between calls: whether the message window is raised, how the command window was
// last set and which output window is selected. Questions to the user go through ask, whose answer
// each box turns into its own return value.
int g_message_raised = 0;
int g_command_shown = 1;

// The handle is returned as well as stored, so callers may pass null for out.
intptr_t give(intptr_t *out, WindowHandle h) {
    if (out) *out = intptr_t(h);
    return intptr_t(h);
}

// Asks the shell; kCannotAsk gives an "(E) " line naming the question.
int ask(const std::string &text, const char *title) {
    const int answer = gwin_shell().question_box(text, title);
    // The answer is passed on unchanged, so each caller decides what an unanswered question means.
    if (answer == kCannotAsk) vel_printf("(E) No one can answer here: %s\n", text.c_str());
    return answer;
}

}  // namespace

namespace gwin_internal {
int g_window_setting_switch = 0;
}  // namespace gwin_internal
using gwin_internal::g_window_setting_switch;

namespace {
int g_switch_pending = 0;
}  // namespace

extern "C" {

intptr_t getGwind(void) { return intptr_t(GIF2_get_current_handle()); }
intptr_t getGraWind(intptr_t *out) { return give(out, GIF2_get_current_handle()); }
intptr_t getMSGwind(intptr_t *out) { return give(out, graphics_start_state().message_window); }
intptr_t getRwind(intptr_t *out) { return give(out, graphics_start_state().main_window); }
intptr_t getCommandwind(intptr_t *out) { return give(out, graphics_start_state().command_window); }
WindowHandle GIF2_get_root_window(void) { return graphics_start_state().main_window; }

void GIF2_show_message_window(int a) {
    g_message_raised = a > 0 ? 1 : 0;
    gwin_shell().show_message_window(g_message_raised);
}
int GIF2_message_window_raised(void) { return g_message_raised; }
void GIF2_clear_message_window_raised(void) { g_message_raised = 0; }
void GIF2_show_command_window(int a) {
    gwin_panel_shell().show_bar_by_kind(PanelShell::kCommandBarPanel, a == 1 ? 1 : 0);
    GIF2_focus_command_input();
    g_command_shown = a;
}
int GIF2_command_window_shown(void) { return g_command_shown; }

void GIF2_focus_command_input(void) {
    // While commands are busy the focus stays where it is.
    if (!gwin_shell().commands_busy()) gwin_shell().focus_command_line();
}

// One line more than n is requested: n 3 asks the shell for 4. The reset below goes through here
// too and gets the same extra line.
int GIF2_set_message_lines(int n, int) { return gwin_shell().set_message_lines(n + 1); }

int GIF2_reset_message_lines(void) { return GIF2_set_message_lines(graphics_start_state().dialog_lines, 0); }

void GIF_resizeWindow(int) {
    vel_printf("---------------> GIF_resizeWindow now !!!!\n");
    const int current = GIF2_get_current_window();
    const WindowHandle h = GIF2_get_window_handle_if_used(current);
    int width = 0, height = 0;
    // Without a used handle or a client size from the shell there is nothing to resize to, and the
    // window keeps its size.
    if (h == kNoWindow || !gwin_shell().client_size(h, &width, &height)) return;
    GIF2_resize_window(current, 0, width, height);
}

// The text is both question and answer: it is overwritten, so it must be a writable buffer of at
// least 5 bytes, four characters and the NUL.
int GIF2_yes_no_box(char *text) {
    const int answer = ask(text, "Velko Message");
    // An unanswered question also leaves "no  " in the text; the return value 0 tells it from a
    // real no.
    std::strcpy(text, answer == 1 ? "yes " : "no  ");
    return answer == kCannotAsk ? 0 : 1;
}

// The sense is reversed against the yes/no box: answer 1 gives 0, and other answers give 1.
int GIF2_pause_box(const char *text) { return ask(text, "Velko Pause") == 1 ? 0 : 1; }

int GIF2_window_setting_switch(void) { return g_window_setting_switch; }
int GIF2_window_switch_pending(void) { return g_switch_pending; }
void GIF2_clear_window_switch_pending(void) { g_switch_pending = 0; }

int GIF2_select_output_window(int n) {
    static int kept = 0;
    const int previous = kept;
    // Selecting the kept number again changes nothing, not even the pointer cross.
    if (n != kept) {
        // A window with a cursor of its own (or none chosen, below 2) shows
        // the cross at the pointer; any other number keeps 0 without it.
        const bool has_cursor = n < 2 || (n <= 64 && gwin_cursor(n) != kNoWindow);
        // From 0, selecting 1 keeps 1, turns the cross on and returns 0. Selecting 70 next keeps
        // 0, turns the cross off and returns 1.
        kept = has_cursor ? n : 0;
        GIF2_set_pointer_cross(has_cursor ? 1 : 0);
    }
    return previous;
}

int GIF2_caption_height(void) { return graphics_start_state().metrics.caption_height; }
int GIF2_menu_height(void) { return graphics_start_state().metrics.menu_height; }

int GIF2_frame_border(int *a, int *b) {
    *a = 2;
    *b = 2;
    return 1;
}

void GIF2_set_cursor_shape(int n) {
    // The range is tested first, so that gwin_cursor is asked just for 0 to 64. Numbers outside it
    // or without a cursor fall back to shape 1.
    const bool in_table = n >= 0 && n <= 64 && gwin_cursor(n) != kNoWindow;
    gwin_set_cursor_shape(in_table ? n : 1);
}

int GIF2_newer_windows(void) { return 0; }
int GIF2_has_windows(void) { return 1; }
int GIF2_separate_dialogue_window(void) { return 0; }

}  // extern "C"
