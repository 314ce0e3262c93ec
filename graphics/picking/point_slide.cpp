// SLIDE's drag: one of a set of points picked with the cursor and dropped
// at a new place through the line band of the window's input.
#include "graphics/picking/point_slide.h"

#include <cctype>
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "graphics/display_hooks.h"
#include "graphics/primitives/node_marker.h"
#include "graphics/picking/command_input.h"
#include "graphics/redraw/redraw.h"
#include "graphics/viewports/viewports.h"
#include "graphics/views/view_operations.h"
#include "graphics/views/view_points.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "kernel/state/journal_values.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

const int kCancelKey = 'F';
const int kLineBand = 3;

void say_with_point(int group, int number, const double p[3]) {
    if (messages_are_suppressed()) return;
    print_message_by_value(group, number);
    print_point(p);
    message_flush();
}

void fail() {
    set_ifyes(0);
    set_iferr(3);
}

bool inside_current_viewport(int px, int py) {
    int rect[4];
    get_live_pixel_rectangle(rect);
    return px >= rect[0] && px <= rect[1] && py >= rect[2] && py <= rect[3];
}

// The points marked so that the user sees what can be picked.
void mark(const double *points, int n) {
    int pen = 0;
    get_current_pen_word(&pen);
    for (int i = 0; i < n; ++i) {
        int visible = 0;
        draw_node_marker_at_point(points + 3 * i, &pen, "+", &visible);
    }
    const int flush = 0;
    display_flush(flush);
}

// Where the picked point is dropped: replayed, else the click that ends the
// line band drawn from it (recorded). 1 given, 0 cancelled, -1 the drop
// lies outside the current viewport (dropped then holds it).
int drop(const double picked[3], double dropped[3]) {
    double record[4] = {0, 0, 0, 0};
    if (journal_read_value(kJournalKeyPoint, record, 4)) {
        if (std::toupper(int(record[0])) == kCancelKey) return 0;
        std::memcpy(dropped, record + 1, 3 * sizeof(double));
        int px = 0, py = 0;
        convertwc2sc(dropped, &px, &py);
        return inside_current_viewport(px, py) ? 1 : -1;
    }
    const DisplayHooks &h = display_hooks();
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, result = 0;
    convertwc2sc(picked, &x1, &y1);
    if (h.rubber_second_point && h.rubber_second_point(kLineBand, x1, y1, &x2, &y2) == 0 &&
        window_to_world_point(x2, y2, picked, dropped))
        result = inside_current_viewport(x2, y2) ? 1 : -1;
    // A cancelled drop is journalled as the origin.
    record[0] = result == 0 ? kCancelKey : ' ';
    if (result != 0) std::memcpy(record + 1, dropped, 3 * sizeof(double));
    journal_write_value(kJournalKeyPoint, record, 4);
    return result;
}

}  // namespace

extern "C" void slide_one_of_points(const double *points, const int *count, double moved[3]) {
    const int n = *count;
    mark(points, n);
    double picked[3];
    if (!pick_given_point(points, n, picked)) return;
    double dropped[3] = {0, 0, 0};
    const int given = drop(picked, dropped);
    if (given == 0) {
        if (!messages_are_suppressed()) print_message_by_value(5, 4);
        fail();
        return;
    }
    if (given < 0) {
        say_with_point(5, 63, dropped);
        fail();
        return;
    }
    std::memcpy(moved, dropped, sizeof dropped);
    smt_vec_set_cc(moved);
    const int flush = 0;
    display_flush(flush);
    set_ifyes(1);
    say_with_point(13, 22, moved);
}
