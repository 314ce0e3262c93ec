// The collection state of a tile and its view volume; see hl_collect_state.h.
#include "hiddenline/collect/hl_collect_state.h"

#include <cmath>

#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "kernel/messages/output.h"
#include "model/store/model_memory.h"

// Keeps the single state that the collectors share and fills in its view volume. The state lives
// as long as the program, so values carry over from item to item, and hl_read_view_volume has to
// run before anything relies on the volume or the perspective flag.
HlCollectState &hl_collect() {
    static HlCollectState state;
    return state;
}

void hl_read_view_volume(void) {
    HlCollectState &c = hl_collect();
    const ViewParameters &v = view_parameters();
    c.xmin = v.xmin;
    c.xmax = v.xmax;
    c.zmin = v.ymin;
    c.zmax = v.ymax;
    double near = 0, far = 0;
    if (view_depth_range(&near, &far)) {
        c.near = near;
        c.far = far;
    } else {
        c.near = -1e300;
        c.far = 1e300;
    }
    c.perspective = view_state().is_3d ? 1 : 0;
    c.eye = v.projection_distance;
    if (!c.perspective) {
        c.side_x[0][0] = c.side_z[0][0] = -1;
        c.side_x[1][0] = c.side_z[1][0] = 1;
        c.side_x[0][1] = c.side_x[1][1] = c.side_z[0][1] = c.side_z[1][1] = 0;
        return;
    }
    const double e = c.eye;
    // Scales a side plane to unit length. With eye distance 4 and xmin -3 the left plane is (-0.8,
    // -0.6), which gives 0 at x -3, y 4, the window's edge.
    auto plane = [](double *p, double a, double b) {
        const double n = std::sqrt(a * a + b * b);
        p[0] = n > 0 ? a / n : 0;
        p[1] = n > 0 ? b / n : 0;
    };
    plane(c.side_x[0], -e, c.xmin);
    plane(c.side_x[1], e, -c.xmax);
    plane(c.side_z[0], -e, c.zmin);
    plane(c.side_z[1], e, -c.zmax);
}

void hl_override_pen(int *colour, int *dash, int *thickness) {
    const HlCollectState &c = hl_collect();
    // Colour 0 marks an undrawn edge, which an override must not make visible.
    if (*colour == 0) return;
    if (c.override_colour) *colour = c.override_colour;
    if (c.override_dash) *dash = c.override_dash;
    if (c.override_thickness) *thickness = c.override_thickness - 1;
}

void hl_message(int number) {
    model_message(16, number);
    message_flush();
}
