// The command input operations of the view and GUI statements: points,
// cursor positions and rectangles read from the graphics window (or the
// input journal) with their echo, a point picked among given points, the
// cursor pen and the viewport pick.
#include "graphics/picking/command_input.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "graphics/primitives/cursor_cross.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/picking/locator.h"
#include "graphics/picking/point_input.h"
#include "graphics/picking/tablet.h"
#include "graphics/redraw/redraw.h"
#include "graphics/viewports/viewports.h"
#include "graphics/views/view_operations.h"
#include "graphics/views/view_points.h"
#include "graphics/window_layer.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/state/flags.h"
#include "kernel/state/journal_values.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

// Gets points, pixels and viewport numbers for commands from clicks, typed input or the journal,
// and reports the outcome through the IF-yes and IF-error flags. The usual path is to take one
// event, test it for a cancel, convert the pixel, and end in fail() or in succeed() with an echo.
// Journal values are tried before the live mouse, so a replayed command takes the same branches as
// the recorded one. Keys are compared after toupper, so both 'f' and 'F' cancel.
const int kCancelKey = 'F';

void say(int group, int number) {
    if (!messages_are_suppressed()) print_message_by_value(group, number);
}

// A numbered message followed by a point on one line.
void say_with_point(int group, int number, const double p[3]) {
    if (messages_are_suppressed()) return;
    print_message_by_value(group, number);
    print_point(p);
    message_flush();
}

void echo(const double p[3]) { say_with_point(13, 22, p); }

void succeed() { set_ifyes(1); }

// IF-yes -1 and IF-error 3, after the message when one is given.
void fail(int group = 0, int number = 0) {
    // Group 0 skips the message, for callers that fail silently. The flags are set even when
    // messages are suppressed.
    if (group) say(group, number);
    set_ifyes(0);
    set_iferr(3);
}

// Both limits count as inside: with rect {0, 99, 0, 49} the pixel (99, 49) is accepted and (100,
// 49) is not.
bool inside_current_viewport(int px, int py) {
    int rect[4];
    get_live_pixel_rectangle(rect);
    return px >= rect[0] && px <= rect[1] && py >= rect[2] && py <= rect[3];
}

// One digitise event as a pixel (y upward): replayed from the journal, the
// present cursor state once, else a click; recorded while a journal
// records. 1 given, 0 cancelled (the key kept), -1 no graphics input.
int digitise_pixel(int *key, int *px, int *py) {
    double record[3] = {0, 0, 0};
    int result = 1;
    if (journal_read_value(kJournalKeyPixel, record, 3)) {
        *key = int(record[0]);
        *px = int(record[1]);
        *py = int(record[2]);
        // The record holds no result, so a replay derives it from the key alone.
        result = std::toupper(*key) == kCancelKey ? 0 : 1;
    } else if (take_current_cursor_state(px, py)) {
        *key = ' ';
    } else {
        int button = 0;
        result = wait_for_click(key, px, py, &button);
        if (result == 1 && is_cancel_answer(*key, button)) result = 0;
        // A cancel may come from a button with some other key. Forcing 'F' makes the journal
        // record read as a cancel on replay: {70, 0, 0}, 70 being 'F'.
        if (result != 1) *key = kCancelKey;
        // Without graphics input there was no event, so nothing is journalled.
        if (result < 0) return result;
    }
    record[0] = *key;
    record[1] = result == 1 ? *px : 0;
    record[2] = result == 1 ? *py : 0;
    journal_write_value(kJournalKeyPixel, record, 3);
    return result;
}

}  // namespace

bool take_current_cursor_state(int *px, int *py) {
    int &once = view_ops_state().take_current_cursor;
    if (!once) return false;
    // Cleared before the read, so one request serves one event only.
    once = 0;
    int x = 0, y = 0;
    get_cursor_request(&x, &y);
    *px = x;
    *py = window_extent().ymax - y;
    return true;
}

// Every point must lie in the current viewport before input is taken; the first one outside is
// printed and ends the pick. chosen_out is written only on success.
bool pick_given_point(const double *points, int n, double chosen_out[3]) {
    int best = -1;
    for (int i = 0; i < n; ++i) {
        int px = 0, py = 0;
        convertwc2sc(points + 3 * i, &px, &py);
        if (!inside_current_viewport(px, py)) {
            say_with_point(5, 63, points + 3 * i);
            set_iferr(3);
            set_ifyes(0);
            return false;
        }
    }
    double record[4] = {0, 0, 0, 0};
    int key = ' ', given = 0;
    double chosen[3] = {0, 0, 0};
    if (journal_read_value(kJournalKeyPoint, record, 4)) {
        key = int(record[0]);
        given = std::toupper(key) != kCancelKey;
        std::memcpy(chosen, record + 1, sizeof chosen);
    } else {
        int px = 0, py = 0, button = 0;
        // With no points there is nothing to wait for, and the pick counts as cancelled.
        const int waited = n > 0 ? wait_for_click(&key, &px, &py, &button) : 0;
        given = waited == 1 && !is_cancel_answer(key, button);
        double nearest = 0;
        for (int i = 0; given && i < n; ++i) {
            int qx = 0, qy = 0;
            convertwc2sc(points + 3 * i, &qx, &qy);
            const double d = std::hypot(double(qx - px), double(qy - py));
            // Distance is measured in pixels on the screen, not in the model. The strict
            // comparison keeps the earlier point on a tie: for a click at (100, 100), points at
            // (103, 104) and (100, 105) are both 5 away and the first wins.
            if (best < 0 || d < nearest) best = i, nearest = d;
        }
        if (given) std::memcpy(chosen, points + 3 * best, sizeof chosen);
        if (!given) key = kCancelKey;
        // A cancelled pick is journalled as the origin.
        record[0] = key;
        std::memcpy(record + 1, chosen, sizeof chosen);
        journal_write_value(kJournalKeyPoint, record, 4);
    }
    if (!given) {
        fail(5, 4);
        return false;
    }
    std::memcpy(chosen_out, chosen, sizeof chosen);
    return true;
}

extern "C" {

// A nonzero typed word reads the point from typed input after a prompt; zero digitises it in the
// window.
void input_point_echo(const int *typed, double point[3]) {
    int given = 0;
    if (*typed) {
        say(12, 19);
        given = std::toupper(input_point_command(point)) != kCancelKey;
    } else {
        int key = 0;
        given = digitise_world_point(&key, point) == 1;
    }
    if (!given) {
        fail(5, 4);
        return;
    }
    succeed();
    echo(point);
}

// Mode 0 or less gives the raw pixel with no viewport test, mode 1 gives window coordinates, and
// mode 2 or more also fills point and echoes it.
void read_cursor_position(int mode, double *x, double *y, double point[3]) {
    int key = 0, px = 0, py = 0;
    if (mode <= 0) {
        locate_position(&key, &px, &py);
        if (std::toupper(key) == kCancelKey) {
            fail(5, 4);
            return;
        }
        *x = px;
        *y = py;
        succeed();
        return;
    }
    if (digitise_pixel(&key, &px, &py) != 1) {
        fail(5, 4);
        return;
    }
    pixel_to_window(px, py, x, y);
    if (!inside_current_viewport(px, py)) {
        // A click outside the viewport is an answer of "no", not an error: IF-error is left alone,
        // and x and y already hold the position.
        set_ifyes(0);
        return;
    }
    if (mode >= 2) {
        double current[3];
        smt_vec_get_cc(current);
        if (!window_to_world_point(px, py, current, point)) {
            set_ifyes(0);
            return;
        }
        echo(point);
    }
    succeed();
}

void read_window_rectangle(int switch_word, double first[3], double second[3]) {
    const int mode = switch_word ? 2 : 1;
    // Status starts as a failure; only a 0 from the input call lets the rectangle through.
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0, status = 1;
    input_window_rectangle(mode, &x0, &x1, &y0, &y1, 0, 0, &status);
    double current[3], a[3], b[3];
    smt_vec_get_cc(current);
    // Both corners are converted into local copies first, so first and second stay unchanged
    // unless both succeed.
    if (status != 0 || !window_to_world_point(x0, y0, current, a) || !window_to_world_point(x1, y1, current, b)) {
        fail(5, 64);
        return;
    }
    std::memcpy(first, a, sizeof a);
    std::memcpy(second, b, sizeof b);
    succeed();
    echo(first);
    echo(second);
}

void pick_one_of_points(const double *points, const int *count, double picked[3]) {
    double chosen[3];
    // A failed pick has already set the flags and printed its message, so there is nothing to add
    // here.
    if (!pick_given_point(points, *count, chosen)) return;
    std::memcpy(picked, chosen, sizeof chosen);
    smt_vec_set_cc(picked);
    const int flush = 0;
    display_flush(flush);
    succeed();
    echo(picked);
}

// Arms a single use: the next digitised event that is not replayed from the journal takes the
// cursor where it stands instead of waiting for a click.
void use_current_cursor_state(void) { view_ops_state().take_current_cursor = 1; }

void set_cursor_pen(const int *pen) {
    const WindowLayerHooks &w = window_layer_hooks();
    // Without a palette hook the size is 0, so no pen number passes the test and the cursor pen
    // stays as it is.
    const int size = w.palette_size ? w.palette_size() : 0;
    if (*pen >= 1 && *pen <= size) newcur(pen);
}

void pick_viewport_echo(int *n) {
    int in_title = 0, cancelled = 0;
    *n = 0;
    pick_viewport(n, &in_title, &cancelled);
    // A cancel and a pick that hit no viewport end alike: n is 0 and the failure is silent.
    if (cancelled || *n <= 0) {
        *n = 0;
        fail();
        return;
    }
    succeed();
    if (messages_are_suppressed()) return;
    print_message_by_value(3, 51);
    print_integer(*n);
    message_flush();
}

}  // extern "C"
