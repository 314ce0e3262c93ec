// The rotated views of the graphics windows (graphics/projection/rotated_views.h).
#include "graphics/projection/rotated_views.h"

#include <cmath>
#include <cstring>

#include "kernel/messages/messages.h"
#include "kernel/state/flags.h"

namespace {

RotatedView g_views[kRotatedViewWindows + 1];

// The unit direction of v; false for a vector of no length.
bool unit(const double v[3], double out[3]) {
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (!(length > 1e-12)) return false;
    for (int k = 0; k < 3; ++k) out[k] = v[k] / length;
    return true;
}

}  // namespace

extern "C" void view_set_rotated_window(const int *window, const int *off, const double x_axis[3],
                                        const double y_axis[3]) {
    if (*window < 1 || *window > kRotatedViewWindows) {
        set_iferr(2);
        return;
    }
    RotatedView &r = g_views[*window];
    r.on = *off == 0 ? 1 : 0;
    double x[3], y[3];
    // An axis left out is the origin: the statement only switches the view
    // on or off and the axes stay as they were.
    if (!unit(x_axis, x) || !unit(y_axis, y)) return;
    if (std::fabs(x[0] * y[0] + x[1] * y[1] + x[2] * y[2]) > 0.999) {
        if (!messages_are_suppressed()) print_message_by_value(1, 31);
        set_iferr(3);
        return;
    }
    std::memcpy(r.x_axis, x_axis, sizeof r.x_axis);
    std::memcpy(r.y_axis, y_axis, sizeof r.y_axis);
    r.axes_given = 1;
}

const RotatedView *rotated_view(int window) {
    return window >= 1 && window <= kRotatedViewWindows ? &g_views[window] : nullptr;
}

void rotated_views_reset() {
    for (RotatedView &r : g_views) r = RotatedView();
}
