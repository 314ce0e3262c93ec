// Where a dimension text lies against its dimension line: the text
// reference on the line, whether the text is visible in the view's depth
// range, whether it fits between the two ends and whether it runs past the
// far end (graphics/annotation_drawing/dimensions.h).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "graphics/annotation_drawing/dimensions.h"
#include "graphics/text/stroke_text.h"
#include "graphics/text/text_block.h"
#include "graphics/text/text_box.h"
#include "graphics/text/text_state.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "kernel/geometry/constants.h"
#include "kernel/geometry/vectors.h"

namespace {

const double kAlongTheLine = 12345.0;

DimensionTextPlacement g_placement;

// The point lies on the segment p1-p2: its distances to both ends add up to
// the segment's length.
bool on_segment(const double x[3], const double p1[3], const double p2[3]) {
    return std::fabs(dist3d(x, p1) + dist3d(x, p2) - dist3d(p1, p2)) <= 1e-7;
}

// The foot of x on the line through p1 and p2 (p1 itself for coincident ends).
void foot_on_line(const double x[3], const double p1[3], const double p2[3], double out[3]) {
    double u[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
    const double l2 = u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
    const double t =
        l2 > 0.0 ? ((x[0] - p1[0]) * u[0] + (x[1] - p1[1]) * u[1] + (x[2] - p1[2]) * u[2]) / l2 : 0.0;
    for (int i = 0; i < 3; ++i) out[i] = p1[i] + t * u[i];
}

// The unit direction from a to b equals u within 1e-7 (false for a = b).
bool heads_along(const double a[3], const double b[3], const double u[3]) {
    const double l = dist3d(a, b);
    if (l < 1e-12) return false;
    for (int i = 0; i < 3; ++i)
        if (std::fabs((b[i] - a[i]) / l - u[i]) > 1e-7) return false;
    return true;
}

}  // namespace

bool dimension_special_drawing() { return view_state().is_3d != 0; }

void place_dimension_text(double reference[3], const double p1[3], const double p2[3], const double *angle,
                          const double *height, const double *width, const int *lines, const int *widest,
                          const int *justification) {
    // 1. The angle: along the line as the view shows it, or the one given;
    // taken in [0, 2 pi) so that its cosine and sine give the drawn direction.
    double a = *angle;
    if (std::fabs(a - kAlongTheLine) < 1e-7) {
        const double d[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
        double v[3];
        rotate_to_view(d, v);
        a = std::atan2(v[2], v[0]);
    }
    a = std::fmod(a, 2.0 * kPi);
    if (a < 0.0) a += 2.0 * kPi;
    // 2. The 3D text vectors.
    TextState &t = text_state();
    if (!(t.placed_3d && t.direction_valid)) {
        double normal[3];
        if (dimension_special_drawing()) {
            const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
            std::memcpy(t.direction, x, sizeof x);
            std::memcpy(t.up, y, sizeof y);
        } else if (text_direction_of_view(std::min(view_state().view_kind, 6), a, t.direction, normal)) {
            // Views beyond the principal ones take the plan view's row, as
            // the texts of view masks do (the vectors are not left over
            // from whatever text was drawn before).
            const double degrees = a * 180.0 / kPi;
            if (degrees >= 90.0 && degrees <= 270.0)
                for (double &x : t.direction) x = -x;
            vecpro(t.direction, normal, t.up);
        }
    }
    // 3. A reference outside the view's depth range: not visible, and no
    // fit or far side taken over from the dimension placed before.
    DimensionTextPlacement &r = g_placement;
    double view[3], near = 0, far = 0;
    world_to_view(reference, view);
    if (view_depth_range(&near, &far) && (view[1] < near || view[1] > far)) {
        r.visible = r.fits = r.far_side = 0;
        std::memcpy(r.point, reference, sizeof r.point);
        return;
    }
    r.visible = 1;
    // 4, 5. The text's start, its foot on the line and the far end.
    const double h = sheet_relative_size(height), advance = h * *width;
    const int slot = 1;
    double xo = 0, yo = 0, box_width = 0, box_height = 0;
    int side = 0;
    text_box_size(*justification, h, advance, *lines, *widest, &xo, &yo, &side, &box_width, &box_height, slot, *angle,
                  "");
    double start[3], foot[3], end[3];
    for (int i = 0; i < 3; ++i) start[i] = reference[i] + (xo + advance) * t.direction[i] + (yo - 1.5 * h) * t.up[i];
    foot_on_line(start, p1, p2, foot);
    for (int i = 0; i < 3; ++i) end[i] = foot[i] + (*widest * h + advance) * t.direction[i];
    // 6. Fits, far side.
    const bool foot_on = on_segment(foot, p1, p2), end_on = on_segment(end, p1, p2);
    r.fits = foot_on && end_on;
    r.far_side = 0;
    if (foot_on && !end_on)
        r.far_side = 1;
    else if (!foot_on && !end_on && (heads_along(p1, foot, t.direction) || heads_along(p1, end, t.direction)))
        r.far_side = 1;
    std::memcpy(r.point, r.far_side ? end : foot, sizeof r.point);
    std::memcpy(reference, r.point, sizeof r.point);
}

void get_dimension_text_placement(double point[3], int *visible, int *fits, int *far_side) {
    std::memcpy(point, g_placement.point, sizeof g_placement.point);
    *visible = g_placement.visible;
    *fits = g_placement.fits;
    *far_side = g_placement.far_side;
}
