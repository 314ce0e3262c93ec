// Planarity and turning sense of point loops (graphics/faces/loops.h).
#include "graphics/faces/loops.h"

#include <cmath>

#include "kernel/state/flags.h"
#include "kernel/geometry/geometry.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "cmdlang/grammar/expression_services.h"

namespace {

// Flattens point loops and tells which way they turn. flatten_to_plane finds or takes a plane
// through the first point and moves stray points onto it, unless the switch kept here makes it
// refuse them; dorien only reads a loop and writes its turning sense. Both work on unit directions
// from unit_from, so their angle tests do not depend on edge lengths.
int g_strict_planarity = 0;

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The unit vector from a to b; false when they coincide.
bool unit_from(const double a[3], const double b[3], double out[3]) {
    const double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double l = std::sqrt(dot(d, d));
    if (l == 0.0) return false;
    for (int k = 0; k < 3; ++k) out[k] = d[k] / l;
    return true;
}

}  // namespace

extern "C" {

void set_strict_planarity(int on) { g_strict_planarity = on ? 1 : 0; }
int strict_planarity(void) { return g_strict_planarity; }

void flatten_to_plane(double (*points)[3], int count, double normal[3], int flatten_also, int report,
                      int compute_normal, int *status) {
    *status = 1;
    if (count < 3) return;
    int check_from = 1;
    if (compute_normal) {
        int found = -1;
        for (int k = 2; k < count && found < 0; ++k) {
            int collinear = 0;
            plane_normal3(points[0], points[1], points[k], normal, &collinear);
            if (!collinear) found = k;
        }
        if (found < 0) return;
        *status = 0;
        if (!flatten_also) return;
        check_from = found + 1;
    }
    const double n2 = dot(normal, normal);
    for (int j = check_from; j < count; ++j) {
        double *q = points[j], d[3];
        if (!unit_from(points[0], q, d) || std::fabs(dot(d, normal)) <= 1e-4) continue;
        if (report && !messages_are_suppressed()) {
            char text[96] = "", point[200];
            get_message_text_by_value(1, 14, text);
            format_point(point, q);
            vel_printf("%s %s\n", text, point);
        }
        // The refusal comes before the first store, so a strict call leaves every point as it was.
        if (g_strict_planarity) {
            *status = 1;
            return;
        }
        if (n2 == 0.0) continue;
        // Dividing by n2 allows a normal of another length: with normal (0,0,2), the first point
        // at z = 0 and q at z = 1, t is (0 - 2) / 4 = -0.5 and z becomes 0.
        const double t = (dot(normal, points[0]) - dot(normal, q)) / n2;
        for (int k = 0; k < 3; ++k) q[k] += t * normal[k];
    }
    *status = 0;
}

void dorien(const double (*points)[3], int count, int first, const double normal[3], int *orientation) {
    *orientation = 1;
    if (count < 3) return;
    // Of x and y, the one with the smaller normal component is taken, since the loop could be
    // level in the other: a plane across the y axis has a constant y.
    const int c = std::fabs(normal[1]) > std::fabs(normal[0]) ? 0 : 1;
    auto at = [&](int k) { return points[first + ((k % count) + count) % count]; };
    int extreme = -1;
    for (int k = 0; k < count; ++k) {
        const double v = at(k)[c];
        if (at(k - 1)[c] == v && at(k + 1)[c] == v) continue;
        if (extreme < 0 || v < at(extreme)[c]) extreme = k;
    }
    if (extreme < 0) return;
    // A corner at the minimum is convex, so its turn holds for the whole loop even where other
    // corners turn inwards.
    const double *v = at(extreme);
    auto near_v = [&](const double *p) {
        const double d[3] = {p[0] - v[0], p[1] - v[1], p[2] - v[2]};
        return std::sqrt(dot(d, d)) < 1e-6;
    };
    int back = extreme - 1, ahead = extreme + 1, steps = 0;
    while (near_v(at(back)) && ++steps < count) --back;
    if (steps >= count) return;
    // This search needs no test afterwards: the one backwards has already met a vertex apart from
    // v.
    steps = 0;
    while (near_v(at(ahead)) && ++steps < count) ++ahead;
    double up[3], us[3];
    if (!unit_from(v, at(back), up) || !unit_from(v, at(ahead), us)) return;
    const double cr[3] = {up[1] * us[2] - up[2] * us[1], up[2] * us[0] - up[0] * us[2],
                          up[0] * us[1] - up[1] * us[0]};
    const double l = std::sqrt(dot(cr, cr));
    if (l < 1e-6) return;
    *orientation = dot(cr, normal) / l > 0 ? 1 : 0;
}

}  // extern "C"
