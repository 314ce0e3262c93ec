// The measured arc of a stored arc dimension: what its value (angle or
// radius) and a new offset are taken from. An offset dimension keeps its
// measured arc's ends as its extension lines' feet; models saved by earlier
// builds laid an offset arc out another way (the first two points moved
// across the chord, the second extension line standing on the arc's
// middle), and are read in that layout.
#include <cmath>
#include <cstring>

#include "graphics/annotation_drawing/dimensions.h"
#include "kernel/geometry/geometry.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"

namespace {

bool same_point(const double a[3], const double b[3]) {
    const double scale = std::fabs(a[0]) + std::fabs(a[1]) + std::fabs(a[2]) + 1.0;
    return std::fabs(a[0] - b[0]) + std::fabs(a[1] - b[1]) + std::fabs(a[2] - b[2]) <= 1e-9 * scale;
}

}  // namespace

bool dimension_measured_arc(const ItemRecord *item, double start[3], double middle[3], double end[3],
                            double text_before[3]) {
    using namespace dimension_layout;
    const int flags = item_int(item, dimension_layout::flags);
    if (!(flags & 4)) return false;
    double q[3][3], foot[4][3];
    for (int k = 0; k < 3; ++k) item_point(item, points3 + 24 * size_t(k), q[k]);
    for (int k = 0; k < 4; ++k) item_point(item, points4 + 24 * size_t(k), foot[k]);
    item_point(item, text_pos, text_before);
    if (!(flags & 8)) {
        std::memcpy(start, q[0], 3 * sizeof(double));
        std::memcpy(middle, q[1], 3 * sizeof(double));
        std::memcpy(end, q[2], 3 * sizeof(double));
        return true;
    }
    // The earlier layout: the second extension line ends at the moved
    // middle point. The present one never has it there (its arc's middle
    // and end differ).
    if (same_point(foot[3], q[1]) && !same_point(foot[3], q[2])) {
        std::memcpy(start, foot[0], 3 * sizeof(double));
        std::memcpy(middle, foot[2], 3 * sizeof(double));
        std::memcpy(end, q[2], 3 * sizeof(double));
        // The text went across with the first point.
        for (int k = 0; k < 3; ++k) text_before[k] -= q[0][k] - foot[0][k];
        return true;
    }
    // The dimension arc is concentric with the measured arc, a radius w out.
    double centre[3], radius = 0, direction[3], normal[3], sweep = 0;
    int status = 0;
    frame_from_points(q[0], q[1], q[2], centre, &radius, direction, normal, &sweep, &status);
    if (status != 0 || radius <= 0) return false;
    double r[3];
    for (int k = 0; k < 3; ++k) r[k] = foot[0][k] - centre[k];
    const double measured = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
    std::memcpy(start, foot[0], 3 * sizeof(double));
    for (int k = 0; k < 3; ++k) middle[k] = centre[k] + (q[1][k] - centre[k]) * measured / radius;
    std::memcpy(end, foot[2], 3 * sizeof(double));
    double t[3], length = 0;
    for (int k = 0; k < 3; ++k) t[k] = text_before[k] - centre[k];
    length = std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]);
    if (length > 0)
        for (int k = 0; k < 3; ++k) text_before[k] += t[k] / length * (measured - radius);
    return true;
}
