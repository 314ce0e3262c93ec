// pollgo, the poll timers, the event pump and the dispatch of queued
// events.
#include "gwin/input/poll_wait.h"
#include "gwin/input/poll_wait_internal.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "gwin/fonts/graphics_font.h"
#include "gwin/glwindow/gl_window_procedure.h"
#include "gwin/glwindow/window_services.h"
#include "gwin/graphics_start.h"
#include "gwin/input/event_store.h"
#include "gwin/input/input_state.h"
#include "gwin/input/window_procedure.h"
#include "gwin/menus/menu_layer.h"
#include "gwin/input/input_services.h"
#include "gwin/panels/control_ops.h"
#include "gwin/shell_interface.h"
#include "gwin/window_events.h"
#include "gwin/window_table.h"
#include "kernel/state/settings.h"
#include "kernel/state/signal_handler.h"
#include "kernel/state/startup.h"
#include "platform/event_loop.h"

namespace gwin_internal {

int g_force_sync = 0;
int g_poll_timer_running = 0;
int g_timeout_running = 0;
int g_focus_panel = -1, g_focus_control = 0, g_focus_once = 0;
int g_focus_released = 1;

int default_pump(int timeout_ms) {
    if (!graphics_start_state().windowed && !g_timeout_running && !g_poll_timer_running) return 0;
    return event_loop_run_next(timeout_ms);
}

int (*g_pump)(int) = default_pump;

int g_stroke_window = 0;

}  // namespace gwin_internal

using gwin_internal::default_pump;
using gwin_internal::g_focus_control;
using gwin_internal::g_focus_once;
using gwin_internal::g_focus_panel;
using gwin_internal::g_focus_released;
using gwin_internal::g_force_sync;
using gwin_internal::g_poll_timer_running;
using gwin_internal::g_pump;
using gwin_internal::g_stroke_window;
using gwin_internal::g_timeout_running;

namespace {

// The pointer, button and key events of the window whose strokes are
// being read: they wait for the stroke input, not the window procedure.
bool captured(const GwinEvent &e) {
    if (!g_stroke_window || e.window != g_stroke_window) return false;
    switch (e.kind) {
        case GwinEventKind::kButtonDown:
        case GwinEventKind::kButtonUp:
        case GwinEventKind::kPointerMove:
        case GwinEventKind::kKeyDown:
            return true;
        default:
            return false;
    }
}

// Handles the oldest queued event; false when none is queued.
bool dispatch_one() {
    GwinEvent e;
    if (!gwin_peek_event_if(0, [](const GwinEvent &ev) { return !captured(ev); }, 1, &e)) return false;
    gwin_window_event(e.window, e);
    return true;
}

// A switch from the settings (y or Y first: on); the current value when
// the setting does not exist.
int switch_when_present(const char *name, int current) {
    const std::string absent(1, '\x01');
    const std::string v = setting_text_or(name, absent, kSettingValueMax);
    if (v == absent) return current;
    return !v.empty() && (v[0] == 'y' || v[0] == 'Y');
}

bool input_event(const GwinEvent &e) {
    switch (e.kind) {
        case GwinEventKind::kButtonDown:
        case GwinEventKind::kButtonUp:
        case GwinEventKind::kPointerMove:
        case GwinEventKind::kKeyDown:
        case GwinEventKind::kKeyUp:
        case GwinEventKind::kWheel:
            return true;
        default:
            return false;
    }
}

// Cursor placement at the start of a wait: the anchor moves 2 pixels left
// and up by 2 pixels and the caption height (down by the menu height while
// the main window shows a menu bar), which keeps the cursor clear of the
// frame it was placed against; the moved position is the new anchor, and
// the screen pointer of the current window goes there.
void place_cursor_at_anchor() {
    PointerEventRecord &p = pointer_event_record();
    p.anchor_x -= 2;
    p.anchor_y -= 2 + GIF2_caption_height();
    if (GUI_menubar_menu_count() > 0) p.anchor_y += GIF2_menu_height();
    GIF2_set_cursor_position(p.anchor_x, p.anchor_y);
}

}  // namespace

extern "C" {

void pollgo(void) {
    set_current_routine_name("pollgo IN");
    GIF2_setPollingActiveWindow();
    GraphicsInputState &s = graphics_input_state();
    GIF2_set_shift_zoom(switch_when_present("ZOOM_SHIFT_ENABLED", s.shift_zoom));
    GIF2_set_ctrl_pan(switch_when_present("SCROLL_CTRL_ENABLED", s.ctrl_pan));
    GIF2_set_ctrl_shift_spin(switch_when_present("SPIN_SHIFT_CTRL_ENABLED", s.ctrl_shift_spin));
    GIF2_set_exit_on_activation(switch_when_present("GWINDOW_POLLING_EXIT_ON_ACTIVATION", s.exit_on_activation));
    // Made afresh at each wait: a changed DYNAINPUT_FONT or its size takes
    // effect with the next poll.
    GIF2_dynainput_font();
    GIF2_forget_right_first_point();
    if (kernel_switches().patch3331) GIF2_flush_input_messages();
    s.input_active = 1;
    // The wait returns on the next event, not on one posted before it.
    gwin_lower_event_flag();
    GIF2_set_pending_focus_moves(0);
    input_answer() = InputAnswer();
    gwin_begin_answer_wait();
    if (g_focus_once) {
        // The panel control takes the focus; the window must not take it back.
        s.no_focus_stealing = 1;
        GUI_focus_control(g_focus_panel, g_focus_control);
        g_focus_once = 0;
    } else {
        s.no_focus_stealing = 0;
        // With cursor placement the band starts at the moved anchor; otherwise
        // the band and the cross start at the pointer when it is over the window.
        if (s.cursor_placement) place_cursor_at_anchor();
        else GIF2_follow_pointer();
        if (g_focus_panel == 0) GIF2_set_pending_focus_moves(g_focus_control);
    }
    const GwinInputHooks &h = gwin_input_hooks();
    const bool sync = g_force_sync || kernel_switches().polling_sync || (h.script_running && h.script_running());
    if (sync) {
        while (s.input_active) {
            if (dispatch_one()) continue;
            if (!g_pump(-1)) break;
        }
    }
    set_current_routine_name("pollgo OUT");
}

void GUI_set_poll_cursor_placement(const int *on) { graphics_input_state().cursor_placement = *on ? 1 : 0; }

int GIF2_start_poll_timeout(int period_ms) {
    g_timeout_running = gwin_shell().set_timer(GIF2_get_current_handle(), kPollTimeoutTimer, period_ms);
    return g_timeout_running;
}

int gwin_input_time_out(int period_ms) {
    if (period_ms > 0) return GIF2_start_poll_timeout(period_ms);
    if (g_timeout_running) gwin_shell().kill_timer(GIF2_get_current_handle(), kPollTimeoutTimer);
    g_timeout_running = 0;
    return 0;
}

void GIF2_set_poll_timer(int on, int period_ms) {
    if (on) {
        gwin_shell().set_timer(GIF2_get_current_handle(), kInputPollTimer, period_ms);
        g_poll_timer_running = 1;
    } else if (g_poll_timer_running) {
        gwin_shell().kill_timer(GIF2_get_current_handle(), kInputPollTimer);
        g_poll_timer_running = 0;
    }
}

void GUI_set_poll_focus_control(const int *panel, const int *control, int *status) {
    g_focus_panel = *panel;
    g_focus_control = *control;
    if (*panel != 0) g_focus_once = 1;
    *status = 0;
}

void GUI_clear_poll_focus_control(void) {
    g_focus_panel = -1;
    g_focus_control = 0;
}

void GUI_focus_released(int *released) { *released = g_focus_released == 1 ? 1 : 0; }

void GUI_restore_focus(void) {
    GIF2_focus_command_input();
    g_focus_released = 1;
}

void GUI_restore_cursor(void) {
    const PointerEventRecord &p = pointer_event_record();
    GIF2_set_cursor_position(p.anchor_x, p.anchor_y);
    g_focus_released = 0;
}

void GIF2_set_cursor_position(int x, int y) {
    if (gwin_shell().commands_busy()) return;
    const int window = GIF2_get_current_window();
    gwin_shell().activate_gwindow(window);
    if (x == -1) return;
    gwin_shell().warp_pointer(window, x, y);
}

void GIF2_flush_input_messages(void) {
    GwinEvent e;
    while (gwin_peek_event_if(0, input_event, 1, &e)) {
    }
}

}  // extern "C"

int gwin_dispatch_events(void) {
    int n = 0;
    while (dispatch_one()) ++n;
    return n;
}

int gwin_wait_for_event(int timeout_ms) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeout_ms < 0 ? 0 : timeout_ms);
    for (;;) {
        if (gwin_pending_events(0)) return 1;
        int left = -1;
        if (timeout_ms >= 0) {
            left = int(std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count());
            if (left <= 0) return 0;
        }
        if (!g_pump(left)) return gwin_pending_events(0) ? 1 : 0;
    }
}

void gwin_poll_timeout_ended(void) { g_timeout_running = 0; }

int gwin_input_point(int *key, int *px, int *py) {
    const int sync = g_force_sync;
    g_force_sync = 1;
    pollgo();
    g_force_sync = sync;
    const InputAnswer &a = input_answer();
    if (a.kind == 0) {
        GIF2_reset_input_state();
        return 0;
    }
    *px = a.x;
    *py = a.y;
    if (a.kind == 1) *key = pointer_event_record().key_character;
    else *key = a.code == graphics_start_state().hotkeys_vb ? std::atoi(a.text.c_str()) : 13;
    return 1;
}

int gwin_answer_text(char *text, int size) {
    const InputAnswer &a = input_answer();
    if (a.kind != 2 || size <= 0) return -1;
    const int n = std::min(int(a.text.size()), size - 1);
    std::memcpy(text, a.text.data(), size_t(n));
    text[n] = 0;
    return n;
}

void gwin_capture_strokes(int window) { g_stroke_window = window; }
