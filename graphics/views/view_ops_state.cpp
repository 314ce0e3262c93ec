// The state the view operations keep beside the view block: the box margin
// and lock, the last zoom rectangle, the dynamic view's step, the display
// colours of the window layer and the work planes of viewports 1 to 10.
#include "graphics/views/view_operations.h"

#include <cstring>

#include "graphics/viewports/viewports.h"

namespace {

ViewOpsState g_state;
ViewportWorkPlane g_planes[10];

}  // namespace

ViewOpsState &view_ops_state() { return g_state; }

ViewportWorkPlane &viewport_work_plane_entry(int n) { return g_planes[(n < 1 || n > 10) ? 0 : n - 1]; }

int current_viewport_work_plane(double axes[6]) {
    int n = 1;
    get_current_viewport(&n);
    const ViewportWorkPlane &p = viewport_work_plane_entry(n);
    if (!p.defined) return 0;
    std::memcpy(axes, p.axes, sizeof p.axes);
    return 1;
}

extern "C" {

double lerp_at(double p, double q, double r, double s, double t) {
    return ((q - r) * s - (p - r) * t) / (q - p);
}

}  // extern "C"
