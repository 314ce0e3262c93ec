// The journalled locator event and the line across the window.
#include "graphics/picking/locator.h"

#include <cctype>
#include <cmath>

#include "graphics/display_state.h"
#include "graphics/pen_state.h"
#include "graphics/picking/point_input.h"
#include "graphics/window_layer.h"
#include "kernel/journal_values.h"
#include "kernel/output.h"
#include "model/api_settings.h"

namespace {

const int kCancelKey = 'F';
const int kBeepOption = 9;  // BEEP ON/OFF

// Crossings closer than this are one point (a line through a corner).
const double kSameCrossing = 1e-9;

}  // namespace

extern "C" {

void locate_position(int *key, int *px, int *py) {
    double record[3] = {0, 0, 0};
    if (journal_read_value(kJournalLocator, record, 3)) {
        *key = int(record[0]);
        *px = int(record[1]);
        *py = int(record[2]);
    } else {
        *key = kCancelKey;
        if (graphics_on() && !display_state().graphics_output_off) {
            int button = 0, x = 0, y = 0, typed = kCancelKey;
            if (wait_for_click(&typed, &x, &y, &button) == 1) {
                *px = x;
                *py = y;
                *key = button == kCancelButton ? kCancelKey : typed;
            }
        }
        record[0] = *key;
        record[1] = *px;
        record[2] = *py;
        journal_write_value(kJournalLocator, record, 3);
    }
    if (program_switches().option[kBeepOption]) output_beep();
}

int line_across_window(double x, double y, double dx, double dy, double first[2], double second[2]) {
    const WindowExtent &w = window_extent();
    const double xmax = w.xmax, ymax = w.ymax;
    if (dx == 0 && dy == 0) return 0;
    // Left (x = 0), bottom (y = 0), right (x = xmax), top (y = ymax).
    const struct {
        bool vertical;
        double at;
    } borders[4] = {{true, 0.0}, {false, 0.0}, {true, xmax}, {false, ymax}};
    int found = 0;
    for (const auto &b : borders) {
        double cx = 0, cy = 0;
        if (b.vertical) {
            if (dx == 0) continue;
            cx = b.at;
            cy = y + (b.at - x) * dy / dx;
            if (cy < 0 || cy > ymax) continue;
        } else {
            if (dy == 0) continue;
            cy = b.at;
            cx = x + (b.at - y) * dx / dy;
            if (cx < 0 || cx > xmax) continue;
        }
        if (found == 1 && std::fabs(cx - first[0]) < kSameCrossing && std::fabs(cy - first[1]) < kSameCrossing)
            continue;
        double *out = found == 0 ? first : second;
        out[0] = cx;
        out[1] = cy;
        if (++found == 2) return 1;
    }
    return 0;
}

}  // extern "C"
