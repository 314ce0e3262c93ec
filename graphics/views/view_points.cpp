// Window points and pixels back into the model through the current view.
#include "graphics/views/view_points.h"

#include <algorithm>
#include <cmath>

#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/projection/window_mapping.h"

// Takes window points back into the model by borrowing the missing depth from a reference point:
// the reference goes into view coordinates, its depth is kept, and the result is turned back.
// Pixels pass through the window mapping first and then take the same path. Panning adds the
// projection onto the focus plane.
bool view_to_world_point(double u, double v, const double reference[3], double out[3]) {
    double r[3];
    world_to_view(reference, r);
    const ViewParameters &p = view_parameters();
    double w[3] = {u, r[1], v};
    if (view_state().is_3d) {
        if (r[1] <= 1e-5 || p.projection_distance <= 0.0) return false;
        // Similar triangles: with projection distance 10 and depth 50 the factor is 5, so u = 2
        // lies 10 across.
        const double f = r[1] / p.projection_distance;
        w[0] = u * f;
        w[2] = v * f;
    }
    view_to_world(w, out);
    return true;
}

bool window_to_world_point(int px, int py, const double reference[3], double out[3]) {
    double u = 0.0, v = 0.0;
    pixel_to_window(px, py, &u, &v);
    return view_to_world_point(u, v, reference, out);
}

void project_to_focus_plane(const double point[3], double out[3]) {
    const ViewParameters &p = view_parameters();
    double ray[3], to_focus[3];
    for (int i = 0; i < 3; ++i) {
        ray[i] = point[i] - p.eye[i];
        to_focus[i] = p.focus[i] - p.eye[i];
        out[i] = point[i];
    }
    const double along = ray[0] * p.direction[0] + ray[1] * p.direction[1] + ray[2] * p.direction[2];
    if (std::fabs(along) < 1e-12) return;
    const double t = (to_focus[0] * p.direction[0] + to_focus[1] * p.direction[1] + to_focus[2] * p.direction[2]) /
                     along;
    for (int i = 0; i < 3; ++i) out[i] = p.eye[i] + t * ray[i];
}

void pan_to_pixel(int px, int py) {
    ViewParameters &p = view_parameters();
    double w[3], on_plane[3];
    if (!window_to_world_point(px, py, p.focus, w)) return;
    project_to_focus_plane(w, on_plane);
    for (int i = 0; i < 3; ++i) {
        // One shift for both keeps their direction and distance. Only the parameters change;
        // perspective_zoom rebuilds the view afterwards.
        const double d = on_plane[i] - p.focus[i];
        p.eye[i] += d;
        p.focus[i] += d;
    }
}

void box_of_window_corner(double u, double v, double minimum[3], double maximum[3]) {
    const double *references[2] = {view_state().box_max, view_state().box_min};
    for (const double *reference : references) {
        double w[3];
        // A corner that cannot be taken back is passed over. The box is read as well as written,
        // so the caller fills it beforehand.
        if (!view_to_world_point(u, v, reference, w)) continue;
        for (int i = 0; i < 3; ++i) {
            minimum[i] = std::min(minimum[i], w[i]);
            maximum[i] = std::max(maximum[i], w[i]);
        }
    }
}
