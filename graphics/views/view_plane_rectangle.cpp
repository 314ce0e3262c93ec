// The view-plane rectangle of two diagonal points.
#include "graphics/views/view_plane_rectangle.h"

#include <cmath>
#include <cstring>

#include "cmdlang/coordinates/working_plane.h"
#include "graphics/projection/view_parameters.h"

namespace {

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Corners 2 and 4 from p1 and p2 along the unit axis u: p1 + (d.u) u and
// p2 - (d.u) u. false when the diagonal runs along u or across it (no area).
bool along_axis(const double p1[3], const double p2[3], const double d[3], const double u[3], double c[4][3]) {
    const double t = dot(d, u), length = std::sqrt(dot(d, d));
    if (std::fabs(t) < 1e-9 * length || std::fabs(std::fabs(t) - length) < 1e-9 * length) return false;
    for (int i = 0; i < 3; ++i) {
        c[1][i] = p1[i] + t * u[i];
        c[3][i] = p2[i] - t * u[i];
    }
    return true;
}

// The working plane's axis across the diagonal decides: the rectangle lies
// in the plane of the other two.
bool in_user_plane(const double p1[3], const double p2[3], const double d[3], double c[4][3], bool *decided) {
    const WorkingPlane &w = working_plane();
    const double *axes[3] = {w.x, w.y, w.z};
    const double length = std::sqrt(dot(d, d));
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(dot(axes[k], d)) > 1e-4 * length) continue;
        *decided = true;
        return along_axis(p1, p2, d, axes[(k + 1) % 3], c);
    }
    return false;
}

}  // namespace

void view_plane_rectangle(const double p1[3], const double p2[3], double corners[4][3], int *status) {
    *status = 1;
    const double d[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
    if (d[0] == 0.0 && d[1] == 0.0 && d[2] == 0.0) return;
    double c[4][3];
    std::memcpy(c[0], p1, sizeof c[0]);
    std::memcpy(c[2], p2, sizeof c[2]);
    bool decided = false, made = false;
    if (working_plane().active) made = in_user_plane(p1, p2, d, c, &decided);
    const ViewState &s = view_state();
    if (!decided && !s.is_3d && s.view_kind >= 1 && s.view_kind <= 6) {
        int shared = -1, equal = 0;
        for (int i = 0; i < 3; ++i)
            if (d[i] == 0.0) shared = i, ++equal;
        if (equal == 1) {
            const int a = (shared + 1) % 3, b = (shared + 2) % 3;
            std::memcpy(c[1], p1, sizeof c[1]);
            std::memcpy(c[3], p1, sizeof c[3]);
            c[1][a] = p2[a];
            c[3][b] = p2[b];
            made = true;
            decided = true;
        } else if (equal == 2) {
            return;
        }
    }
    if (!decided) {
        const double *r = view_parameters().rotation;
        const double horizontal[3] = {r[0], r[3], r[6]};
        made = along_axis(p1, p2, d, horizontal, c);
    }
    if (!made) return;
    std::memcpy(corners, c, sizeof c);
    *status = 0;
}
