// The view operations' answers to the hook tables of the command
// language's expression values and box corners.
#include "graphics/views/view_hooks_attach.h"

#include "cmdlang/coordinates/box_corners.h"
#include "cmdlang/functions/value_hooks.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/viewports/viewports.h"
#include "graphics/views/point_markers.h"
#include "graphics/views/vane.h"
#include "graphics/views/view_plane_rectangle.h"
#include "graphics/views/view_operations.h"

namespace {

// In a standard view distances are measured in the view plane.
int plane_point(const double point[3], double out[2]) {
    if (is_3d_view()) return 0;
    double v[3];
    world_to_view(point, v);
    out[0] = v[0];
    out[1] = v[2];
    return 1;
}

// The box of the B qualifier.
int box_corners(const double p[3], const double q[3], double corners[4][3]) {
    int status = 1;
    view_plane_rectangle(p, q, corners, &status);
    return status == 0 ? 1 : 0;
}

}  // namespace

void attach_view_operations() {
    box_corner_hooks().view_box_corners = box_corners;
    value_hooks().view_plane_point = plane_point;
    attach_vane();
    attach_point_markers();
}
