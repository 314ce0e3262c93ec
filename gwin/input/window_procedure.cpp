// GWndProc: the events of a graphics window as interactive input, view
// drags, wheel zoom, drops, paint and timers.
#include "gwin/input/window_procedure.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cmdlang/input/input_levels.h"
#include "cmdlang/command_files/macro_threads.h"
#include "graphics/display_hooks.h"
#include "graphics/redraw/redraw.h"
#include "graphics/window_layer.h"
#include "gwin/dyninput/dynamic_input.h"
#include "gwin/gdi_drawing.h"
#include "gwin/graphics_start.h"
#include "gwin/graphics_targets.h"
#include "gwin/input/event_store.h"
#include "gwin/input/idle_view_drags.h"
#include "gwin/input/input_state.h"
#include "gwin/input/poll_wait.h"
#include "gwin/input/input_services.h"
#include "gwin/keys/key_handlers.h"
#include "gwin/panels/readout.h"
#include "gwin/rubber/rubber_band.h"
#include "gwin/terminal_services.h"
#include "gwin/window_table.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/messages/output.h"

namespace {

GraphicsInputState &st() { return graphics_input_state(); }

void trace(const char *what) {
    if (graphics_start_state().event_debug) vel_printf("(GWndProc) %s\n", what);
}

// The band on show is drawn once more where it is (which erases it).
void erase_band() {
    // Drawing toggles the band, so without this test a call with none on show would paint one. The
    // early return also keeps last_x and last_y during a view drag, when no band is shown and they
    // hold the drag's reference.
    if (!st().band_shown) return;
    GIF2_draw_band(st().last_x, st().last_y, 0);
    st().band_shown = 0;
    st().last_x = st().last_y = 0;
}

void finish_view_change() {
    // The hook waits until either counter is 0: view_drag_count falls with each button release,
    // view_drag_kind with each Ctrl or Shift release.
    if (st().view_drag_count != 0 && st().view_drag_kind != 0) return;
    // Without the display's view drags no fast view change can be pending.
    if (gwin_input_hooks().finish_view_change) gwin_input_hooks().finish_view_change();
}

// The key-state word with exactly these bits.
bool exactly(const GwinEvent &e, int bits) { return e.modifiers == bits; }

// The code of a button modified by Ctrl alone (+10) and Shift alone (+13).
int modified_code(int code, const GwinEvent &e, bool shift_adds) {
    // The whole modifier word is compared, so Ctrl and Shift together, or Ctrl with a button still
    // held, leave the code as it is. A code of 2 becomes 12 with Ctrl and 15 with Shift.
    if (exactly(e, kModControl)) return code + 10;
    if (shift_adds && exactly(e, kModShift)) return code + 13;
    return code;
}

void zero_ln_to_bn() {
    GuiEventRecord &g = gui_event_record();
    g.ln = g.rn = g.mn = g.bn = 0;
}

void end_pick_feedback() {
    if (!st().pick_mode) return;
    const int shape = 0, code = 68;
    GUI_set_poll_cursor(shape, code);
    GIF2_erase_snap_cursor();
}

void answer_pointer(int x, int y, int code) {
    // The reset comes first because set_input_answer may run a completion that starts the next
    // wait; resetting afterwards would end that new wait.
    GIF2_reset_input_state();
    set_input_answer(1, x, y, code, "");
}

void complete_pointer(int x, int y, int code, int wt) {
    GUI_record_button_event(x, y, code);
    zero_ln_to_bn();
    gui_event_record().wt = wt;
    // Has to precede answer_pointer, whose reset clears pick_mode; the feedback would then be
    // skipped and the snap cursor left on the window.
    end_pick_feedback();
    answer_pointer(x, y, code);
}

void complete_text(const std::string &text, int code) {
    st().typed_length = 0;
    st().typed[0] = 0;
    GIF2_clear_command_line("");
    int x = 0, y = 0;
    GIF2_cursor_in_window(&x, &y);
    GUI_record_button_event(x, y, code);
    GIF2_reset_input_state();
    set_input_answer(2, x, y, code, text);
}

// Entries of -1 are empty slots. Character 255, which the caller turns into -1 as a signed char,
// therefore never matches.
bool in_key_table(int c) {
    const int *table = window_layer_words().key_table;
    for (int i = 0; i < 256; ++i)
        if (table[i] != -1 && table[i] == c) return true;
    return false;
}

void character(int c) {
    GraphicsInputState &s = st();
    // A dynamic input that holds the focus takes every character, Enter and Backspace included, so
    // this test stands before all others.
    if (dynamic_input_box().focus) {
        dynamic_input_key(c);
        return;
    }
    if (c == 9 && GIF2_dynamic_input_open()) {
        // The keys go into the dynamic input's fields from now on.
        dynamic_input_take_focus(s.last_move_x, s.last_move_y);
        return;
    }
    if (c == 13) {
        erase_band();
        zero_ln_to_bn();
        gui_event_record().wt = 7;
        // Copied before complete_text empties the typed buffer.
        const std::string typed(s.typed, size_t(s.typed_length));
        complete_text(typed, 0);
        return;
    }
    const int signed_char = static_cast<signed char>(c);
    // Table keys answer at once only on an empty line; after the first typed character they are
    // ordinary text. The answer is the signed code in decimal: 'a' gives "97", character 228 gives
    // "-28".
    if (s.typed_length == 0 && in_key_table(signed_char)) {
        erase_band();
        complete_text(std::to_string(signed_char), graphics_start_state().hotkeys_vb);
        return;
    }
    if (c == 8) {
        if (s.typed_length > 0) s.typed[--s.typed_length] = 0;
        GIF2_clear_command_line("");
        return;
    }
    // The buffer holds 129 characters and a terminator. The 130th character discards the whole
    // line and becomes the first of a new one, so the index never passes the end.
    if (s.typed_length >= kTypedTextMax) {
        s.typed_length = 0;
        GIF2_clear_command_line("");
    }
    s.typed[s.typed_length++] = char(c);
    s.typed[s.typed_length] = 0;
    GIF2_command_input_char(c);
}

void key_down(const GwinEvent &e) {
    const int k = e.key;
    // Tested before the character branch, which would otherwise take the digit as typed text.
    if (k >= '0' && k <= '9' && exactly(e, kModControl)) {
        trace("WM_HOTKEY");
        GIF2_digit_hotkey(k - '0');
        return;
    }
    if (k < 256) {
        trace("WM_CHAR");
        character(k);
        return;
    }
    switch (k) {
        // These four keys continue the numbering of the digits 0 to 9 with 10 to 13.
        case kKeyInsert: trace("(INSERT) pressed"); GIF2_digit_hotkey(10); return;
        case kKeyHome: trace("(HOME) pressed"); GIF2_digit_hotkey(11); return;
        case kKeyDelete: trace("(DELETE) pressed"); GIF2_digit_hotkey(12); return;
        case kKeyEnd: trace("(END) pressed"); GIF2_digit_hotkey(13); return;
        case kKeyControl: trace("(CONTROL) pressed"); return;
        default: break;
    }
    if (k >= kKeyF1 && k < kKeyF1 + 12) {
        char line[24];
        std::snprintf(line, sizeof line, "(F%d) pressed", k - kKeyF1 + 1);
        trace(line);
        // No help context exists in this build, so F1 is function key 1.
        GIF2_run_function_key(k - kKeyF1 + 1);
    }
}

void key_up(const GwinEvent &e) {
    GraphicsInputState &s = st();
    GIF2_release_refresh();
    // The kind doubles as the number of modifier keys still to be released: a Ctrl+Shift spin
    // starts at 2, so the first key up gives 1 and the second gives 0, which lets
    // finish_view_change run its hook.
    if ((e.key == kKeyControl || e.key == kKeyShift) && s.view_drag_kind > 0) --s.view_drag_kind;
    finish_view_change();
}

// The inner area of the drawing area: two pixels in from every edge.
bool inside_inner_area(int x, int y) {
    // The call returns ymax before xmax; as all are int, swapping them would compile unnoticed.
    // Both bounds are strict: with x from 0 to 799, the positions 3 to 796 are inside.
    int xmin, ymin, ymax, xmax, planes, colours;
    GIF2_drawing_area(&xmin, &ymin, &ymax, &xmax, &planes, &colours);
    return x > xmin + 2 && x < xmax - 2 && y > ymin + 2 && y < ymax - 2;
}

enum DragKind { kNoDrag, kPan, kZoom, kSpin };

// The switches turn off only the keyboard forms; the button forms (middle or middle+right pan,
// left+middle zoom, left+right spin) work regardless. The modifiers must match exactly, so Ctrl
// with a button held is no drag.
DragKind drag_kind(const GwinEvent &e) {
    const GraphicsInputState &s = st();
    if ((exactly(e, kModControl) && s.ctrl_pan) || exactly(e, kModMiddle) || exactly(e, kModMiddle | kModRight))
        return kPan;
    if ((exactly(e, kModShift) && s.shift_zoom) || exactly(e, kModLeft | kModMiddle)) return kZoom;
    if ((exactly(e, kModControl | kModShift) && s.ctrl_shift_spin) || exactly(e, kModLeft | kModRight)) return kSpin;
    return kNoDrag;
}

// One step of a view drag to (x, y); true when the move was a drag.
bool view_drag(const GwinEvent &e, int x, int y) {
    GraphicsInputState &s = st();
    // Without an earlier move inside the window there is nothing to measure a displacement from.
    // frame_move brings this state back.
    if (s.previous_move_x == -1) return false;
    const DragKind kind = drag_kind(e);
    if (kind == kNoDrag) return false;
    // Zero means no reference on that axis, as erase_band leaves it; the first step of a drag is
    // then measured from the last ordinary move.
    const int rx = s.last_x != 0 ? s.last_x : s.previous_move_x;
    const int ry = s.last_y != 0 ? s.last_y : s.previous_move_y;
    // Up to two button releases that end a drag are swallowed by release instead of answering the
    // wait as clicks.
    s.view_drag_count = 2;
    s.view_drag_kind = kind == kSpin ? 2 : 1;
    GIF2_hold_refresh();
    const GwinInputHooks &h = gwin_input_hooks();
    if (kind == kPan && (x != rx || y != ry)) {
        if (h.pan_view) h.pan_view(rx, ry, x, y);
        else display_service_missing("pan_view");
    } else if (kind == kZoom && y != ry) {
        // Only the vertical distance counts: going from y 200 to 215 zooms out by 15, going back
        // zooms in by 15.
        if (h.zoom_at) h.zoom_at(x, y, std::abs(y - ry), y > ry ? 1 : 0);
        else display_service_missing("zoom_at");
    } else if (kind == kSpin && (x != rx || y != ry)) {
        if (h.spin_view) h.spin_view(x - rx, y - ry);
        else display_service_missing("spin_view");
    }
    // The point becomes the next step's reference, so the hooks receive increments and not the
    // distance from the start of the drag.
    s.last_x = x;
    s.last_y = y;
    return true;
}

void pointer_move(int window, const GwinEvent &e) {
    GraphicsInputState &s = st();
    if (!s.input_active) {
        idle_drag_move(window, e);
        return;
    }
    if (window != GIF2_get_current_window()) return;
    // The count survives while one button stays down, so the second release of a two-button drag
    // is still swallowed. In a left+right spin, right up gives 1, moves with left alone keep it,
    // and left up gives 0.
    const bool one_button = exactly(e, kModLeft) || exactly(e, kModMiddle) || exactly(e, kModRight);
    if (!one_button) s.view_drag_count = 0;
    if (!((exactly(e, kModControl) && s.ctrl_pan) || (exactly(e, kModShift) && s.shift_zoom))) s.view_drag_kind = 0;
    int x = e.x, y = e.y;
    if (!inside_inner_area(x, y)) {
        erase_band();
        GIF2_close_dynamic_input();
        return;
    }
    // A move to the same place is dropped before anything is erased, which avoids redrawing. The
    // test must precede erase_band, which zeroes last_x and last_y.
    if ((x == s.last_x && y == s.last_y) || (x == s.last_move_x && y == s.last_move_y)) return;
    s.last_move_x = x;
    s.last_move_y = y;
    erase_band();
    GIF2_erase_snap_cursor();
    // A drag step ends here: no band is drawn and previous_move_x stays at the last ordinary move.
    if (view_drag(e, x, y)) return;
    if (s.pick_mode && gwin_input_hooks().pick_front) {
        int moved = 0;
        // The hook may replace x and y, so the dynamic input, the marker and the band below all
        // use the snapped point.
        const int shape = 0, code = gwin_input_hooks().pick_front(&x, &y, &moved);
        GUI_set_poll_cursor(shape, code);
        // The pointer taken to the snapped point is where later moves start.
        if (moved) {
            s.last_move_x = x;
            s.last_move_y = y;
        }
    }
    GIF2_dynamic_input_move(x, y);
    if (s.pick_mode && gwin_input_hooks().draw_snap_marker) gwin_input_hooks().draw_snap_marker(x, y);
    GIF2_draw_band(x, y, 0);
    s.band_shown = 1;
    s.previous_move_x = x;
    s.previous_move_y = y;
    // Panel controls (or the status bar) bound by COORDINATE follow the
    // pointer, measured from the last event position.
    const PointerEventRecord &last = pointer_event_record();
    GUI_readout_pointer_move(x, y, last.x, last.y, graphics_start_state().statusbar_coordinates);
}

void frame_move(const GwinEvent &e) {
    GraphicsInputState &s = st();
    if (!s.input_active) return;
    erase_band();
    s.last_x = e.x;
    s.last_y = e.y;
    s.first_x = s.first_y = -1;
    // view_drag refuses to start until an ordinary move inside the window has set these again, so
    // no jump is measured across the frame.
    s.previous_move_x = s.previous_move_y = -1;
    GIF2_release_refresh();
    finish_view_change();
}

void focus_lost() {
    GraphicsInputState &s = st();
    erase_band();
    s.last_x = s.last_y = 0;
    s.first_x = s.first_y = -1;
}

// A button release (button 1 left, 2 middle, 3 right); opengl for the
// OpenGL child: only a left release switches the polling window (and then
// ends there), Shift adds nothing and the time-out click is not delivered.
void release(const GwinEvent &e, int button, bool opengl) {
    GraphicsInputState &s = st();
    const GraphicsStartState &g = graphics_start_state();
    if (button == 1) s.window_switched = 0;
    // For the OpenGL child a middle or right release goes on to answer even when another window is
    // the polling one.
    if (!GIF2_is_polling_window_current() && (!opengl || button == 1)) {
        GIF2_setPollingActiveWindow();
        if (button != 1 || opengl) return;
        s.window_switched = 1;
        // Normally the click that switches windows is used up by the switch. With
        // exit_on_activation it also answers the wait, and wt 13 below marks it.
        if (!s.exit_on_activation) return;
    }
    if (button == 1) {
        // A left release whose press was not seen here, and with no press mark set, is dropped; it
        // belongs to a press made elsewhere.
        if (!s.press_as_click_mark && !s.left_press_seen) return;
        s.left_press_seen = 0;
        if (s.ignore_next_left_release) {
            s.ignore_next_left_release = 0;
            return;
        }
    }
    // The window switch and the left-button flags above are handled even without a wait;
    // everything from here on needs a running one.
    if (!s.input_active) return;
    GIF2_release_refresh();
    if (s.view_drag_count > 0) {
        --s.view_drag_count;
        finish_view_change();
        return;
    }
    erase_band();
    // A right click counts as the second point only when a first is pending; left and middle
    // clicks always do for a two-point band. The second point clears the pending first, so the
    // next click starts afresh.
    const bool first_pending = s.first_x != -1 || s.first_y != -1;
    const bool second_point = s.two_point_band && (button != 3 || first_pending);
    if (second_point) {
        s.first_x = s.first_y = -1;
    } else {
        s.first_x = s.first_position_x = e.x;
        s.first_y = s.first_position_y = e.y;
    }
    // The release made up by poll_time_out answers with the fixed code 6, whatever code the right
    // button is set to.
    if (button == 3 && s.time_out_click && !opengl) {
        s.time_out_click = 0;
        GUI_record_button_event(e.x, e.y, 6);
        s.right_first_x = s.first_position_x;
        s.right_first_y = s.first_position_y;
        answer_pointer(e.x, e.y, 6);
        return;
    }
    int code = 0, wt = 1;
    if (button == 1) {
        code = modified_code(g.left_button, e, !opengl);
        if (s.window_switched) wt = 13;
    } else if (button == 2) {
        code = modified_code(g.middle_button, e, !opengl);
    } else {
        // Shift changes the right button's code only when the click ends a two-point band.
        code = modified_code(g.right_button, e, second_point && !opengl);
    }
    complete_pointer(e.x, e.y, code, wt);
    if (button == 3) {
        s.right_first_x = s.first_position_x;
        s.right_first_y = s.first_position_y;
    }
}

void button_down(const GwinEvent &e, bool opengl) {
    GraphicsInputState &s = st();
    if (e.button == 3) {
        s.popup_press_x = e.x;
        s.popup_press_y = e.y;
    }
    if (e.button != 1) return;
    // Set before the call below, since release checks it for the left button.
    s.left_press_seen = 1;
    if (GIF2_is_polling_window_current() && s.press_counts_as_click) {
        s.press_as_click_mark = 1;
        release(e, 1, opengl);
    }
}

void poll_time_out(int window) {
    gwin_shell().kill_timer(GIF2_get_window_handle(window), kPollTimeoutTimer);
    // The running mark goes with the timer, so gwin_input_time_out does not kill it a second time.
    gwin_poll_timeout_ended();
    st().time_out_click = 1;
    GwinEvent click;
    click.kind = GwinEventKind::kButtonUp;
    click.button = 3;
    click.x = pointer_event_record().anchor_x;
    click.y = pointer_event_record().anchor_y;
    release(click, 3, false);
    // release can return before it reaches the time-out branch, for instance with no wait running
    // or a drag still counted. A flag left set would turn the next real right click into a
    // time-out.
    st().time_out_click = 0;
}

void timer(int window, const GwinEvent &e) {
    trace("WM_TIMER");
    if (e.timer == kPollTimeoutTimer) {
        poll_time_out(window);
    } else if (e.timer >= kMacroThreadTimerBase && macro_thread_runner_idle()) {
        // Ticks that arrive while the runner is busy are passed over here, not stored.
        macro_thread_tick(e.timer);
    }
}

// The client size of a window: its off-screen bitmap.
void client_size(int window, int *width, int *height) {
    GIF2_get_buffer_size(window, width, height);
    // Only the current window has this fallback. Any other window without a bitmap keeps width 0,
    // and wheel then rejects every position.
    if (*width == 0 && window == GIF2_get_current_window()) gwin_target_size(kTargetWindow, width, height);
}

void wheel(int window, const GwinEvent &e) {
    int width = 0, height = 0;
    client_size(window, &width, &height);
    if (e.x < 2 || e.y < 2 || e.x >= width - 2 || e.y >= height - 2) return;
    erase_band();
    GIF2_hold_refresh();
    GIF2_erase_snap_cursor();
    // A wheel step of 120 units turns into the MAGNIFY_DELTA step.
    const int amount = std::abs(e.delta * graphics_start_state().magnify_delta);
    // The direction comes from the wheel alone; the amount is made absolute, so the sign of
    // magnify_delta has no influence.
    const int direction = e.delta < 0 ? 1 : 0;
    if (gwin_input_hooks().zoom_at) gwin_input_hooks().zoom_at(e.x, e.y, amount, direction);
    else display_service_missing("zoom_at");
    GIF2_release_refresh();
    // The zoom's picture was held back while the step ran: it goes to the
    // window now, or wheel steps in quick succession leave the window
    // without one.
    const int flush = 1;
    display_flush(flush);
}

void drop(const GwinEvent &e) {
    erase_band();
    std::string extension, name;
    if (!gwin_dropped_name(e.text, &extension, &name)) {
        vel_printf("(E) The name of the dropped file is too long.\n");
        return;
    }
    if (gwin_input_hooks().drop_file) gwin_input_hooks().drop_file(extension.c_str(), name.c_str(), e.x, e.y);
    else display_service_missing("drop_file");
}

// The window's picture copied back from its off-screen bitmap, except for
// the paint right after a size change, which only validates.
void paint(int window) {
    ResizeState &r = resize_state();
    if (graphics_start_state().event_debug)
        vel_printf("(GWndProc) WM_PAINT - handle = %d - resizeFlag = %d\n", window, r.resize_flag);
    // The current window's copy also puts back what is drawn over the
    // picture (the cursor cross, a band); another window has none of it.
    if (!r.resize_flag) {
        // Without save-under (SAVE_UNDER no) the current window is not
        // repainted from its off-screen picture.
        if (window != GIF2_get_current_window()) GIF2_restoreImage(GIF2_get_window_handle_if_used(window));
        else if (window_layer_words().save_under) GIF_saveUnder();
    }
    // Cleared after the test, so just one paint is skipped per size change.
    r.resize_flag = 0;
    r.restore_from_icon = 0;
}

void answer_message(const GwinEvent &e) {
    erase_band();
    // erase_band zeroes these only when a band was on show; here they must be 0 in either case.
    st().last_x = st().last_y = 0;
    GUI_record_button_event(e.x, e.y, e.key);
    zero_ln_to_bn();
    gui_event_record().ln = 1;
    end_pick_feedback();
    answer_pointer(e.x, e.y, e.key);
}

}  // namespace

int GWndProc(int window, const GwinEvent &e) { return gwin_window_procedure(window, e, 0); }

int gwin_window_procedure(int window, const GwinEvent &e, int opengl) {
    switch (e.kind) {
        case GwinEventKind::kButtonDown:
            trace(e.button == 1 ? "WM_LBUTTONDOWN" : e.button == 2 ? "WM_MBUTTONDOWN" : "WM_RBUTTONDOWN");
            if (!st().input_active) idle_drag_press(window, e);
            button_down(e, opengl != 0);
            break;
        case GwinEventKind::kButtonUp:
            trace(e.button == 1 ? "WM_LBUTTONUP" : e.button == 2 ? "WM_MBUTTONUP" : "WM_RBUTTONUP");
            if (!st().input_active) idle_drag_release(e);
            // Called without a wait as well, because release also switches the polling window and
            // clears the left-press flag.
            if (e.button >= 1 && e.button <= 3) release(e, e.button, opengl != 0);
            break;
        case GwinEventKind::kPointerMove:
            trace("WM_MOUSEMOVE");
            pointer_move(window, e);
            break;
        case GwinEventKind::kKeyDown:
            // Key presses outside a wait are ignored, but releases below are always handled so
            // that the modifier count of a drag can run down.
            if (st().input_active) key_down(e);
            break;
        case GwinEventKind::kKeyUp: key_up(e); break;
        case GwinEventKind::kWheel:
            trace("WM_MOUSEWHEEL");
            wheel(window, e);
            break;
        case GwinEventKind::kTimer: timer(window, e); break;
        case GwinEventKind::kPaint: paint(window); break;
        case GwinEventKind::kSize:
            GIF2_reapply_pen();
            // A size event carries its resize arguments in x, y and button; they are no pointer
            // position here.
            GIF2_gdi_resize(window, e.x, e.y, e.button, 1);
            break;
        case GwinEventKind::kDrop: drop(e); break;
        case GwinEventKind::kFocusLost:
            trace("WM_KILLFOCUS");
            focus_lost();
            break;
        case GwinEventKind::kFrameMove:
            trace("WM_NCMOUSEMOVE");
            frame_move(e);
            break;
        case GwinEventKind::kAnswer: answer_message(e); break;
        case GwinEventKind::kNone: break;
    }
    return 0;
}

int gwin_dropped_name(const std::string &dropped, std::string *extension, std::string *name) {
    std::string n = dropped;
    if (!n.empty() && n[0] == '!') {
        n.erase(0, 1);
        // Only a three-character extension is cut: "!run.cmd" becomes "run". The name is not
        // expanded as a path.
        if (n.size() >= 4 && n[n.size() - 4] == '.') n.resize(n.size() - 4);
        *extension = "CMD";
    } else {
        char buffer[kFullPathBuffer];
        const char *expanded = envchar_expand_path(n.c_str(), buffer);
        if (!expanded) return 0;
        n = expanded;
        extension->clear();
        // At most four characters after the first dot are taken, in upper case: "part.model" gives
        // "MODE", "a.prt" gives "PRT".
        const size_t dot = n.find('.');
        if (dot != std::string::npos)
            for (size_t i = dot + 1; i < n.size() && i <= dot + 4; ++i)
                *extension += char(std::toupper(static_cast<unsigned char>(n[i])));
        for (char &c : n)
            if (c == '\\') c = '/';
        // Relies on the slashes having been turned above: "c:\a\b.prt" is "c:/a/b.prt" by now and
        // becomes "//c/a/b.prt".
        if (n.size() >= 2 && n[1] == ':' && std::isalpha(static_cast<unsigned char>(n[0])))
            n = "//" + n.substr(0, 1) + n.substr(2);
    }
    // Checked on the final name, after expansion. On failure name is untouched, though extension
    // may already be written.
    if (n.size() > 255) return 0;
    *name = n;
    return 1;
}

extern "C" {

void GIF2_digit_hotkey(int k) {
    erase_band();
    GIF2_command_input_char(10);
    complete_text(std::to_string(k), graphics_start_state().digit_hotkeys_vb);
}

void GIF2_run_function_key(int n) {
    erase_band();
    GUI_set_key_event_code(100 + n);
    zero_ln_to_bn();
    gui_event_record().wt = 7;
    static char text[kFunctionKeyPool + 2];
    int length = 0, kind = 0, status = 0;
    GIF2_get_function_key(n, text, &length, &kind, 0, &status);
    // A key without text leaves a running wait active, although the key event code and wt are
    // already set.
    if (length <= 0) return;
    cmd_clear_prompt_shown();
    // Read before the reset, which clears it.
    const int was_active = st().input_active;
    GIF2_reset_input_state();
    // Copied out of the static buffer, which another function key run from the completion would
    // overwrite.
    const std::string line(text, size_t(length));
    int x = 0, y = 0;
    GIF2_cursor_in_window(&x, &y);
    if (was_active) {
        // The key's text is the answer of the running wait.
        set_input_answer(2, x, y, 100 + n, line);
    } else {
        // Written directly, since set_input_answer would run a wait's completion although none is
        // active. The position is left as it was.
        InputAnswer &a = input_answer();
        a.kind = 2;
        a.code = 100 + n;
        a.text = line;
    }
    if (gwin_input_hooks().enter_line) gwin_input_hooks().enter_line(line.c_str());
    else display_service_missing("enter_line");
}

}  // extern "C"
