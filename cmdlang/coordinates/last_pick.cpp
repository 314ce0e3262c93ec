// The last picked point and the ordering of two points by their distance
// from it.
#include "cmdlang/coordinates/last_pick.h"

#include <cstring>

#include "cmdlang/functions/value_hooks.h"

namespace {

double g_last_pick[3] = {0, 0, 0};

// The squared distance of a and b, in the view plane when the current view
// measures there, else in space.
double distance2(const double a[3], const double b[3], bool in_plane) {
    if (in_plane) {
        double pa[2], pb[2];
        value_hooks().view_plane_point(a, pa);
        value_hooks().view_plane_point(b, pb);
        return (pa[0] - pb[0]) * (pa[0] - pb[0]) + (pa[1] - pb[1]) * (pa[1] - pb[1]);
    }
    double sum = 0;
    for (int k = 0; k < 3; ++k) sum += (a[k] - b[k]) * (a[k] - b[k]);
    return sum;
}

}  // namespace

extern "C" {

void coord_set_last_pick(const double point[3]) { std::memmove(g_last_pick, point, sizeof g_last_pick); }

void order_by_last_pick(double first[3], double second[3]) {
    double probe[2];
    const bool in_plane = value_hooks().view_plane_point && value_hooks().view_plane_point(g_last_pick, probe);
    if (distance2(first, g_last_pick, in_plane) < distance2(second, g_last_pick, in_plane)) return;
    double keep[3];
    std::memcpy(keep, first, sizeof keep);
    std::memmove(first, second, sizeof keep);
    std::memcpy(second, keep, sizeof keep);
}

}  // extern "C"
