// The interactive rectangle or pair of points in the graphics window.
#include <algorithm>
#include <cstdlib>

#include "cmdlang/functions/value_hooks.h"
#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/picking/point_input.h"
#include "graphics/viewports/viewports.h"
#include "graphics/window_layer.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/geometry/rounding.h"

namespace {

// Message output goes to window 0 while the user points, and back after.
class OutputWindowSwitch {
public:
    // The hook's return value is kept as the window to go back to. When the hook is empty
    // previous_ stays 0 and neither end of the object's life does anything.
    OutputWindowSwitch() {
        if (display_hooks().select_output_window) previous_ = display_hooks().select_output_window(0);
    }
    ~OutputWindowSwitch() {
        if (display_hooks().select_output_window) display_hooks().select_output_window(previous_);
    }
    // Copying is ruled out because each copy's destructor would select previous_ again, possibly
    // while the user is still pointing.
    OutputWindowSwitch(const OutputWindowSwitch &) = delete;
    OutputWindowSwitch &operator=(const OutputWindowSwitch &) = delete;

private:
    int previous_ = 0;
};

void prompt(int number) {
    if (!messages_are_suppressed()) print_message_by_value(4, number);
}

// The two points; 0 when both were given, 1 when cancelled or not available.
int read_points(int mode, int *x1, int *y1, int *x2, int *y2) {
    const WindowLayerHooks &w = window_layer_hooks();
    // An empty input_point hook is treated like text-only mode: the missing service is reported
    // and the caller gets the same 1 as for a cancelled input.
    if (!graphics_on() || !w.input_point) {
        display_service_missing("graphics input");
        return 1;
    }
    prompt(mode == 1 ? 2 : 5);
    // Lives until the function returns, so every exit below restores the earlier output window.
    // The first prompt is printed before the switch, the second one during it.
    OutputWindowSwitch output;
    int key = 0, wx = 0, wy = 0;
    if (!w.input_point(&key, &wx, &wy)) return 1;
    // The cancel key or the cancel button ends the input, as at a single point.
    double button = 0;
    // Without a polling hook button stays 0, and the key alone decides about the cancel.
    if (value_hooks().polling_value) value_hooks().polling_value(kPollVB, &button);
    if (is_cancel_answer(key, int(button))) return 1;
    *x1 = wx;
    *y1 = window_extent().ymax - wy;
    // The first point is now stored with y turned upward: with ymax 600, a hit at wy 100 gives
    // 500. It must be set before the rubber band starts, which takes it as its fixed end.
    prompt(mode == 1 ? 4 : 9);
    if (!display_hooks().rubber_second_point) {
        display_service_missing("rubber band input");
        return 1;
    }
    return display_hooks().rubber_second_point(mode, *x1, *y1, x2, y2);
}

}  // namespace

extern "C" {

// The status is 1 from the start, so each early return reports failure. The outputs count only
// when the status is 0, since a first point outside the viewports returns after they have been
// written.
void input_window_rectangle(int mode, int *x0, int *x1, int *y0, int *y1, int minimum_size,
                            int viewport_flag, int *status) {
    *status = 1;
    if (display_state().graphics_output_off) return;
    int ax = 0, ay = 0, bx = 0, by = 0;
    if (read_points(mode, &ax, &ay, &bx, &by) != 0) return;
    if (minimum_size) {
        const PageRectangle &p = page_rectangle();
        // One hundredth of the full page width, converted to pixels, is the least length for both
        // sides; a side of exactly that length passes.
        const double hundredth = 0.01 * (p.full_x1 - p.full_x0);
        const int least = round_to_window(&hundredth);
        if (std::abs(bx - ax) < least || std::abs(by - ay) < least) return;
    } else if (mode == 1 && (ax == bx || ay == by)) {
        return;
    }
    // Mode 1 sorts the corners: points (300, 50) and (100, 200) give x 100 to 300 and y 50 to 200.
    // Other modes keep the order in which the points were given, so a direction from first to
    // second survives.
    if (mode == 1) {
        *x0 = std::min(ax, bx);
        *x1 = std::max(ax, bx);
        *y0 = std::min(ay, by);
        *y1 = std::max(ay, by);
    } else {
        *x0 = ax;
        *y0 = ay;
        *x1 = bx;
        *y1 = by;
    }
    if (viewport_flag) {
        // The viewport is chosen by the first point, not by the sorted corner. The outputs already
        // hold their values, so a change made through these pointers cannot reach them.
        const int n = viewport_at_pixel(&ax, &ay);
        if (n == 0) return;
        const int previous = drawing_viewport();
        // The page rectangle is read while viewport n is current, so the limits must be used
        // before the previous viewport is restored. std::clamp needs x0 <= x1 and y0 <= y1 in it.
        make_viewport_current(n);
        const PageRectangle &p = page_rectangle();
        *x1 = std::clamp(*x1, p.x0, p.x1);
        *y1 = std::clamp(*y1, p.y0, p.y1);
        make_viewport_current(previous);
    }
    *status = 0;
}

}  // extern "C"
