// The input poll, the wait for a changed position, the drag poll and the
// break-key check.
#include "gwin/input/input_polls.h"

#include <time.h>

#include <chrono>
#include <cstdlib>

#include "cmdlang/command_files/macro_threads.h"
#include "graphics/display_hooks.h"
#include "graphics/window_layer.h"
#include "gwin/graphics_start.h"
#include "gwin/input/input_polls_internal.h"
#include "gwin/input/input_state.h"
#include "gwin/input/poll_wait.h"
#include "gwin/input/window_procedure.h"
#include "gwin/window_events.h"
#include "gwin/window_table.h"

namespace gwin_internal {
// Turns queued events of the current graphics window into a position, a code and a key for a
// running command. The input poll waits, then hands events to examine until one ends the pass; the
// drag poll drains the queue without waiting; the stroke input reports one event per call. Their
// filter functions decide what is taken, and the rest stays queued. g_poll carries state between
// calls: press flags that pair a press with its release, the held-button code shared by drag poll
// and stroke input, and the time of the last break-key look.
PollState g_poll;
}
using gwin_internal::g_poll;

namespace {

using Clock = gwin_internal::PollClock;

// The break-key poll runs before every statement, and its tick is half a
// second: the coarse monotonic clock (a few milliseconds' resolution) serves,
// at a small part of the precise clock's cost.
Clock::time_point coarse_now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(ts.tv_sec) +
                                                                        std::chrono::nanoseconds(ts.tv_nsec)));
}

// Asked again at each peek, so a change of the current window during a loop applies from the next
// event on.
int window() { return GIF2_get_current_window(); }

int button_code(int button) {
    const GraphicsStartState &g = graphics_start_state();
    return button == 1 ? g.left_button : button == 2 ? g.middle_button : g.right_button;
}

// Returns a reference, so that examine can set and clear the flag in g_poll through it. The button
// must already be checked to be 1 to 3, as every other number lands on the right button's flag.
int &press_flag(int button) { return button == 1 ? g_poll.left : button == 2 ? g_poll.middle : g_poll.right; }

// An entry of -1 marks an empty slot and is skipped, so a character whose value is -1 is never
// found.
bool in_key_table(int c) {
    const int *table = window_layer_words().key_table;
    for (int i = 0; i < 256; ++i)
        if (table[i] != -1 && table[i] == c) return true;
    return false;
}

// The events the input poll reads.
bool input_poll_event(const GwinEvent &e) {
    switch (e.kind) {
        case GwinEventKind::kButtonDown:
        case GwinEventKind::kButtonUp:
        case GwinEventKind::kPointerMove:
        case GwinEventKind::kWheel:
            return true;
        case GwinEventKind::kKeyDown:
            return e.key < 256;
        case GwinEventKind::kTimer:
            return e.timer == kInputPollTimer || e.timer >= kMacroThreadTimerBase;
        default:
            return false;
    }
}

// The reference of a drag: the last pointer position, or the previous move
// position for a coordinate that is 0.
void drag_reference(int *rx, int *ry) {
    // Zero stands for "not set", judged for each coordinate by itself: with last (0, 50) and
    // previous move (30, 40) the reference is (30, 50).
    const GraphicsInputState &s = graphics_input_state();
    *rx = s.last_x != 0 ? s.last_x : s.previous_move_x;
    *ry = s.last_y != 0 ? s.last_y : s.previous_move_y;
}

// The modifiers are compared whole, so one more key or button held than a chord names makes it no
// drag. Ctrl and Shift count here without a button.
void input_poll_drag(const GwinEvent &e) {
    const GraphicsInputState &s = graphics_input_state();
    const int m = e.modifiers;
    const bool pan = m == (kModMiddle | kModRight) || m == kModMiddle || (m == kModControl && s.ctrl_pan);
    const bool zoom = m == (kModLeft | kModMiddle) || (m == kModShift && s.shift_zoom);
    if (!pan && !zoom) return;
    // The buttons now belong to the drag. With the flags cleared, letting go of the middle or
    // right button afterwards is not reported as a click.
    g_poll.left = g_poll.middle = g_poll.right = 0;
    int rx = 0, ry = 0;
    drag_reference(&rx, &ry);
    const GwinInputHooks &h = gwin_input_hooks();
    if (pan && (e.x != rx || e.y != ry)) {
        if (h.pan_view) h.pan_view(rx, ry, e.x, e.y);
        else display_service_missing("pan_view");
    } else if (zoom && e.y != ry) {
        // The distance goes in as a size and a direction: from y 100 to y 110 it is 10 with
        // direction 1, back again 10 with direction 0.
        if (h.zoom_at) h.zoom_at(e.x, e.y, std::abs(e.y - ry), e.y > ry ? 1 : 0);
        else display_service_missing("zoom_at");
    }
    // The pointer's place becomes the next reference, so each move passes on just the step since
    // the one before.
    graphics_input_state().last_x = e.x;
    graphics_input_state().last_y = e.y;
}

// Examines one event; true when it reported something that ends the pass.
bool examine(const GwinEvent &e, int *x, int *y, int *code, int *key) {
    switch (e.kind) {
        case GwinEventKind::kTimer:
            if (e.timer == kInputPollTimer) {
                GIF2_cursor_in_window(x, y);
                *code = 6;
                return true;
            }
            // The event has left the queue by now, so a tick that comes while the runner is not
            // idle is dropped, not delayed.
            if (macro_thread_runner_idle()) macro_thread_tick(e.timer);
            return false;
        case GwinEventKind::kKeyDown: {
            // Keys from 128 up turn negative, for instance 200 becomes -56; the table is searched
            // for that signed value and the caller gets it too.
            const int c = static_cast<signed char>(e.key);
            *code = in_key_table(c) ? -2 : -1;
            *key = c;
            return true;
        }
        case GwinEventKind::kPointerMove:
            *x = e.x;
            *y = e.y;
            *code = 0;
            // A move does not end the pass. Its position and code 0 stay in the outputs unless a
            // later event of the same pass replaces them.
            input_poll_drag(e);
            return false;
        case GwinEventKind::kButtonDown:
            if (e.button < 1 || e.button > 3) return false;
            press_flag(e.button) = 1;
            // In this mode the left press itself is the click. The flag is cleared again at once,
            // but the release branch still reports the left release, by its own test of the same
            // switch.
            if (e.button == 1 && graphics_input_state().press_counts_as_click) {
                *x = e.x;
                *y = e.y;
                *code = button_code(1);
                g_poll.left = 0;
                return true;
            }
            return false;
        case GwinEventKind::kButtonUp: {
            if (e.button < 1 || e.button > 3) return false;
            int &flag = press_flag(e.button);
            // A release without a remembered press is ignored, such as one after a drag has
            // cleared the flags or one whose press this poll never took.
            if (!flag && !(e.button == 1 && graphics_input_state().press_counts_as_click)) return false;
            *x = e.x;
            *y = e.y;
            *code = button_code(e.button);
            flag = 0;
            return true;
        }
        // One unit of delta gives 20: delta 1 zooms by 20 with direction 0, delta -2 by 40 with
        // direction 1. The wheel sets the position but leaves the code alone.
        case GwinEventKind::kWheel: {
            // The zoom is centred on the pointer's position in the window.
            const int amount = std::abs(e.delta * 120 / 6), direction = e.delta < 0 ? 1 : 0;
            if (gwin_input_hooks().zoom_at) gwin_input_hooks().zoom_at(e.x, e.y, amount, direction);
            else display_service_missing("zoom_at");
            *x = e.x;
            *y = e.y;
            return false;
        }
        default:
            return false;
    }
}

// One pass of the input poll; false when nothing was taken.
bool input_poll_pass(int *x, int *y, int *code, int *key) {
    if (!gwin_wait_for_event(-1)) return false;
    GwinEvent e;
    bool taken = false;
    // Stops at the first event that examine reports; those behind it stay queued for the next
    // pass.
    while (gwin_peek_event_if(window(), input_poll_event, 1, &e)) {
        taken = true;
        if (examine(e, x, y, code, key)) break;
    }
    return taken;
}

bool drag_poll_event(const GwinEvent &e) {
    switch (e.kind) {
        case GwinEventKind::kButtonDown:
        case GwinEventKind::kButtonUp:
        case GwinEventKind::kPointerMove:
        case GwinEventKind::kKeyDown:
            return true;
        case GwinEventKind::kTimer:
            return e.timer >= kMacroThreadTimerBase;
        default:
            return false;
    }
}

}  // namespace

extern "C" {

void GIF2_input_poll(int *x, int *y, int *code, int *key) { input_poll_pass(x, y, code, key); }

void GIF2_wait_input_change(int *x, int *y, int *code, int *key) {
    const int x0 = *x, y0 = *y;
    for (;;) {
        // Tested before the first pass too, so a caller that comes in with a negative code returns
        // without waiting. A click at an unchanged position does not end the wait.
        if (*y != y0 || *code < 0) return;
        if (!input_poll_pass(x, y, code, key)) return;
        if (*x != x0) return;
    }
}

void GIF2_drag_poll(int *x, int *y, int *code, int *key) {
    // The held code outlives the call, so that moves in a later call still carry the button
    // pressed in an earlier one; code -1 on entry starts afresh.
    if (*code == -1) g_poll.held = 0;
    GwinEvent e;
    // Each event overwrites the outputs, so the caller sees the newest state. With nothing queued
    // they keep what the caller put in.
    while (gwin_peek_event_if(window(), drag_poll_event, 1, &e)) {
        switch (e.kind) {
            case GwinEventKind::kTimer:
                if (macro_thread_runner_idle()) macro_thread_tick(e.timer);
                break;
            case GwinEventKind::kKeyDown:
                // The pointer's position stays a position: the key event
                // carries where the pointer was.
                *x = e.x;
                *y = e.y;
                *code = -1;
                *key = static_cast<signed char>(e.key & 0xFF);
                g_poll.held = 0;
                break;
            case GwinEventKind::kPointerMove:
                *x = e.x;
                *y = e.y;
                *code = g_poll.held;
                break;
            case GwinEventKind::kButtonDown:
                *x = e.x;
                *y = e.y;
                *code = g_poll.held = button_code(e.button);
                break;
            case GwinEventKind::kButtonUp:
                *x = e.x;
                *y = e.y;
                *code = g_poll.held = 0;
                break;
            default:
                break;
        }
    }
}

int GIF2_stroke_input(int *x, int *y, int *state, int *key) {
    for (;;) {
        GwinEvent e;
        while (gwin_peek_event_if(window(), drag_poll_event, 1, &e)) {
            switch (e.kind) {
                case GwinEventKind::kTimer:
                    if (macro_thread_runner_idle()) macro_thread_tick(e.timer);
                    // Goes on with the inner loop: a timer is used up here and never reported as a
                    // stroke event.
                    continue;
                case GwinEventKind::kKeyDown:
                    *state = -1;
                    *key = static_cast<signed char>(e.key & 0xFF);
                    g_poll.held = 0;
                    break;
                case GwinEventKind::kButtonDown:
                    if (e.button < 1 || e.button > 3) continue;
                    *state = g_poll.held = button_code(e.button);
                    break;
                case GwinEventKind::kButtonUp:
                    *state = g_poll.held = 0;
                    break;
                default:  // a move
                    *state = g_poll.held;
                    break;
            }
            *x = e.x;
            *y = e.y;
            return 1;
        }
        // Events of other kinds or windows (paint, frames) go to their
        // handlers meanwhile.
        if (gwin_pending_events(0)) {
            // Handlers may queue new events, so the queue is looked at again before any wait.
            gwin_dispatch_events();
            continue;
        }
        if (!gwin_wait_for_event(-1)) return 0;
    }
}

void GIF2_drag_poll_ref(int *x, int *y, int *code) {
    int key = 0;
    GIF2_drag_poll(x, y, code, &key);
}

// The filter matches Esc alone, so other keys keep their place in the queue. An Esc that is not
// allowed is taken as well: the character is then 27 but the result 0, so callers must go by the
// result.
int GIF2_peek_escape(int *character) {
    GwinEvent e;
    const auto esc = [](const GwinEvent &ev) { return ev.kind == GwinEventKind::kKeyDown && ev.key == 27; };
    if (!gwin_peek_event_if(window(), esc, 1, &e)) return 0;
    *character = 27;
    return graphics_start_state().escape_allowed ? 1 : 0;
}

void GUI_poll_tick(int *out) {
    *out = 0;
    const Clock::time_point now = coarse_now();
    if (!g_poll.ticked) {
        g_poll.ticked = true;
        g_poll.tick = now;
    }
    // Exactly 500 ms is still too early. The first call has just set the tick to now, so it ends
    // here as well.
    if (now - g_poll.tick <= std::chrono::milliseconds(500)) return;
    int c = 0;
    if (GIF2_peek_escape(&c)) *out = 27;
    // The interval restarts after each look, whether or not an Esc was found.
    g_poll.tick = now;
}

}  // extern "C"

int gwin_break_key_pressed() {
    int c = 0;
    GUI_poll_tick(&c);
    return c == 27 ? 1 : 0;
}

