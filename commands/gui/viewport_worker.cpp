// The WINDOW worker (viewports or the drawing page) and the title line of
// MESSAGE and WIPE, with the p switches and the remembered title.
#include "commands/gui/viewport_worker.h"
#include "commands/gui/viewport_worker_state.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "graphics/display_state.h"
#include "graphics/labels.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/viewports/viewport_state.h"
#include "graphics/viewports/viewports.h"
#include "graphics/window_layer.h"
#include "graphics/projection/window_mapping.h"
#include "gwin/startup/device_settings.h"
#include "kernel/messages/messages.h"
#include "kernel/geometry/rounding.h"

namespace {

constexpr int kPickViewport = 999;
// Pens 1 to 255 are accepted; 0, negative numbers and 256 upward all turn into -1, which the code
// below treats as no pen given.
constexpr int kPenLimit = 255;
constexpr size_t kTitleKept = 544;

using WorkerState = WindowWorkerState;

WorkerState &state() { return window_worker_state(); }

// 1 when a defined viewport other than n has its p switch on.
int other_uses_p(int n) {
    // Slot 0 is never counted, and a switch left on for an undefined viewport does not count
    // either.
    for (int m = 1; m <= kViewports; ++m)
        if (m != n && state().p_switch[m] && viewport_state().viewports[m].defined) return 1;
    return 0;
}

// The pixel rectangle (x0, x1, y0, y1, y upward) of the request's fractions
// of the whole page, each axis ordered.
void fractions_to_rect(const double f[4], int rect[4]) {
    // The full_ extents are used, so the fractions always refer to the whole page even when a
    // smaller drawing page is set. With x 0..119, fractions 1 and 0.4 give 119 and 48, which are
    // then ordered to 48..119.
    const PageRectangle &p = page_rectangle();
    const int ax = fraction_to_pixel(p.full_x0, p.full_x1, f[0]);
    const int bx = fraction_to_pixel(p.full_x0, p.full_x1, f[1]);
    const int ay = fraction_to_pixel(p.full_y0, p.full_y1, f[2]);
    const int by = fraction_to_pixel(p.full_y0, p.full_y1, f[3]);
    rect[0] = std::min(ax, bx);
    rect[1] = std::max(ax, bx);
    rect[2] = std::min(ay, by);
    rect[3] = std::max(ay, by);
}

// The viewport moved to a new place with its size kept: 0 with the new
// rectangle, 1 when the viewport cannot be read or the user cancelled. The
// new place is a locator event (or its journal record): the lower left
// corner of the moved viewport.
int move_viewport(int n, int rect[4]) {
    ViewParameters view;
    int old[4];
    int status = 0;
    get_viewport_view(&n, &view, old, &status);
    if (status) return 1;
    // The viewport's rectangle lies below its title band; the rectangle
    // defined again takes the band off, so the size kept includes it.
    const int with_band = 1;
    int whole[4];
    offset_box_by_viewport(old, &n, &with_band, whole);
    // Both edges belong to the rectangle, hence the +1 here and the -1 below: x 48..119 is 72
    // wide, and placed at x 10 it becomes 10..81.
    const int width = whole[1] - whole[0] + 1, height = whole[3] - whole[2] + 1;
    int key = 0, x = 0, y = 0;
    take_key_and_pixel(&key, &x, &y);
    // F in either case cancels, before rect has been written.
    if (std::toupper(key) == 'F') return 1;
    rect[0] = x;
    rect[1] = x + width - 1;
    rect[2] = y;
    rect[3] = y + height - 1;
    return 0;
}

// The steps of a request while the graphics window has viewports; 1 when
// an operation refused (the request ends there).
int apply_with_viewports(const WindowRequest &r, int n, int area_given, int rect[4], int title_length, int select,
                         int mark_all) {
    int status = 0;
    int current = 0;
    get_current_viewport(&current);
    // This comes first because defining or selecting a viewport below can change which one is
    // current.
    save_viewport_state(&current);
    const int frame_pen = r.frame_pen > 0 && r.frame_pen <= kPenLimit ? r.frame_pen : -1;
    const int background = r.background_pen > 0 && r.background_pen <= kPenLimit ? r.background_pen : -1;
    const int i_or_o = r.i != 0 || r.o != 0;
    // Each switch has three states: a positive option gives 1, a negative one 0, and an option not
    // given -1. With i = 1 and o = 0 the pair is {1, -1}.
    const int switches[2] = {r.i != 0 ? (r.i >= 1 ? 1 : 0) : -1, r.o != 0 ? (r.o >= 1 ? 1 : 0) : -1};
    int redraw = r.redraw;
    if (area_given) {
        define_viewport(n, rect, r.title.c_str(), title_length, frame_pen, background, i_or_o, switches,
                        &status);
        if (status) return 1;
        redraw = 0;
    } else {
        // Selection takes precedence over removal, so the remove branch is reached only when the
        // request does not select a viewport.
        if (select && n > 0) {
            const int with_title = 1, no_frame = 0;
            select_viewport(n, with_title, no_frame, &status);
            if (status) return 1;
            // Here -1 means no title was given and leaves the present one alone, while 0 sets an
            // empty title.
            if (title_length != -1) set_viewport_title(r.title.c_str(), title_length, with_title);
            redraw = 0;
        } else if (r.remove) {
            const int had_p = state().p_switch[std::clamp(n, 0, kViewports)];
            delete_viewport(&n, &status);
            if (status) return 1;
            // The shared state drops only when the deleted viewport had p on and no other defined
            // viewport does. A refused deletion has already returned, leaving the switches as they
            // were.
            if (had_p && !other_uses_p(n)) state().some_uses_p = 0;
            if (n >= 1 && n <= kViewports) state().p_switch[n] = 0;
            // The remaining steps act on viewport n, which no longer exists, so the request ends
            // here as a success.
            return 0;
        }
        if (frame_pen != -1 && device_settings().colour) {
            redraw_viewport_borders(n, frame_pen, &status);
            if (status) return 1;
        }
    }
    if (i_or_o) {
        set_viewport_flags(&n, switches, &status);
        if (status) return 1;
    }
    // If both front and back are set, front wins.
    const int change = r.front ? 1 : r.back ? 0 : -1;
    if (change != -1) {
        const int with_redraw = 1;
        raise_or_lower_viewport(n, change, with_redraw, &status);
        if (status) return 1;
    }
    // A p change forces the redraw even where defining or selecting has just cleared it.
    if (r.p != 0) redraw = 1;
    if (redraw) {
        // When the shared p state has flipped, more than viewport n is concerned, so -1 is passed
        // instead of its number.
        const int target = mark_all ? -1 : n;
        redraw_viewports(target, &status);
        if (status) return 1;
    }
    return 0;
}

}  // namespace

int fraction_to_pixel(int start, int end, double fraction) {
    // Only the offset is rounded, so fraction 0 gives start and 1 gives end exactly. For 2..101
    // and 0.6 the offset 59.4 becomes 59 and the result 61.
    const double offset = double(end - start) * fraction;
    return start + round_to_window(&offset);
}

void window_viewport_worker(const WindowRequest &r) {
    WorkerState &s = state();
    int n = r.viewport;
    if (n == kPickViewport) {
        int in_title = 0, cancelled = 0;
        pick_viewport(&n, &in_title, &cancelled);
    }
    int rect[4] = {0, 0, 0, 0};
    int area_given = 0;
    // An area state of -1 asks the user for the rectangle, 1 takes the request's fractions, and
    // any other value means no area. A failed input returns before any switch or viewport is
    // touched.
    if (r.area_state == -1) {
        const int kind = 1, no_minimum = 0, no_viewport = 0;
        int status = 0;
        input_window_rectangle(kind, &rect[0], &rect[1], &rect[2], &rect[3], no_minimum, no_viewport, &status);
        if (status) {
            print_message_by_value(4, 3);
            return;
        }
        area_given = 1;
    } else if (r.area_state == 1) {
        fractions_to_rect(r.fractions, rect);
        area_given = 1;
    }
    // The request and the steps below code titles differently: -1 in the request (explicitly
    // empty) becomes 0, and 0 (none given) becomes -1. A positive length passes unchanged.
    const int title_length = r.title_length == -1 ? 0 : r.title_length > 0 ? r.title_length : -1;
    // An area, a non-empty title or a p option selects the viewport by itself; an explicitly empty
    // title does not, so its request must set select.
    int select = r.select || area_given || r.title_length > 0 || r.p != 0;
    int mark_all = 0;
    const int slot = std::clamp(n, 0, kViewports);
    if (r.p < 0) {
        // The old switch is tested before it is cleared. With p on in 2 and 3, turning 2 off
        // leaves the shared state at 1; turning 3 off then drops it to 0 and marks the wider
        // redraw.
        if (s.p_switch[slot] && !other_uses_p(n) && s.some_uses_p == 1) {
            s.some_uses_p = 0;
            mark_all = 1;
        }
        s.p_switch[slot] = 0;
    } else if (r.p > 0) {
        s.p_switch[slot] = 1;
        if (display_state().viewports_on && s.some_uses_p == 0) {
            s.some_uses_p = 1;
            mark_all = 1;
        }
    }
    if (r.move) {
        if (move_viewport(n, rect)) return;
        // A move replaces any rectangle taken above and goes on as a given area, so the viewport
        // is defined again at its new place.
        area_given = 1;
        select = 1;
    }
    if (display_state().viewports_on) {
        if (apply_with_viewports(r, n, area_given, rect, title_length, select, mark_all)) return;
    } else if (area_given) {
        fit_window_to_viewport(rect[0], rect[1], rect[2], rect[3]);
        if (display_state().frame_switch) draw_window_frame();
    }
    // Reached only when the request went through; each early return above keeps the remembered
    // title.
    s.shown_title.clear();
}

void window_title_worker(const char *text, int length) {
    WorkerState &s = state();
    length = std::max(length, 0);
    if (display_state().viewports_on) {
        const int no_redraw = 0;
        set_viewport_title(text, length, no_redraw);
    } else {
        // The remembered text is the only record of the line on the screen, so it must be drawn
        // again in highlight, which takes it away, before the new title overwrites it.
        if (!s.shown_title.empty() && !device_settings().erase && device_settings().highlight) {
            const int old_length = int(s.shown_title.size());
            set_highlight_word(1);
            draw_window_title(s.shown_title.c_str(), &old_length);
            set_highlight_word(0);
        }
        // Exactly this many characters are copied, without looking for a terminator, so text must
        // hold at least length of them. A length of 0 empties the memory and draws nothing.
        s.shown_title.assign(text, std::min(size_t(length), kTitleKept));
        if (length > 0) draw_window_title(text, &length);
    }
    const int plain = 0;
    display_flush(plain);
}

void forget_window_title(void) {
    WorkerState &s = state();
    // The line is taken off the screen only with graphics on and no viewports, but the memory is
    // cleared in every case, so a second call draws nothing.
    if (!display_state().viewports_on && !s.shown_title.empty() && graphics_on()) {
        const int length = int(s.shown_title.size());
        set_highlight_word(1);
        draw_window_title(s.shown_title.c_str(), &length);
        set_highlight_word(0);
    }
    s.shown_title.clear();
}

WindowWorkerState &window_worker_state() {
    // Built at the first call and kept until the program ends, so the switches and the title carry
    // over from one statement to the next.
    static WindowWorkerState s;
    return s;
}
