// The planar hit primitives' tolerances, path frames and acceptance rule
// (model/hits/planar_hits.h, model/hits/planar_hits_common.h).
#include <cmath>

#include "kernel/geometry/vectors.h"
#include "model/hits/planar_hits.h"
#include "model/hits/planar_hits_common.h"

namespace {

// Holds the process-wide hit tolerances, builds straight and arc paths with their own plane frame,
// and decides whether a candidate hit replaces the best one. A path must first be set up by
// planar_path_straight or planar_path_arc, because the frame conversions read its axes and its
// start or centre. The arc primitives then convert item points with to_frame, work out a position
// and turning angle, and pass them to accept, which shortens the path so that later candidates
// compete against the nearer end.
struct Tolerances {
    double a = 0.0001;
    double t = 0.001;
};
Tolerances g_tolerances;

const double kAngleTie = 1e-14;

const double *origin(const HitPath &path) { return path.arc ? path.centre : path.start; }

}  // namespace

namespace planar {

double tolerance_a() { return g_tolerances.a; }
double tolerance_t() { return g_tolerances.t; }

void direction_to_frame(const HitPath &path, const double d[3], double out[2]) {
    double v[3];
    mat3_apply(path.axes, d, v);
    out[0] = v[0];
    out[1] = v[1];
}

void to_frame(const HitPath &path, const double p[3], double out[2]) {
    double v[3];
    vec_copy(v, p);
    vec_sub(v, origin(path));
    direction_to_frame(path, v, out);
}

// Leaves out the z axis, so the result lies in the path's plane. out may be path.end, since the
// origin read in the loop is start or centre.
void from_frame(const HitPath &path, double x, double y, double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = origin(path)[i] + x * path.axes[i] + y * path.axes[3 + i];
}

double normalized(double angle) {
    normalize_angle(&angle);
    return angle;
}

// With back (-1, 0), onward (0, 1) gives cross -1 and dot 0, a quarter turn; onward (0, -1) gives
// minus a quarter, normalised to three quarters.
double turning_angle(const double back[2], const double onward[2]) {
    const double cross = back[0] * onward[1] - back[1] * onward[0];
    const double dot = back[0] * onward[0] + back[1] * onward[1];
    return normalized(std::atan2(-cross, dot));
}

bool within(const double a[2], const double b[2], double tol) { return vec2_within_tol(a, b, &tol) != 0; }

bool accept(HitPath *path, HitRecord *best, double position, double tol, double angle, double radius, int sense,
            bool arc_item) {
    double &current = path->arc ? path->sweep : path->length;
    if (position > current + tol) return false;
    // With current 10 and tol 0.001, 10.002 is refused, 10.0005 and 9.9995 tie, and 9.99 shortens
    // the path.
    if (position >= current - tol) {
        // A tie at the current end: the hit point stays there.
        if (best->hit && !(angle < best->angle - kAngleTie)) {
            if (angle > best->angle + kAngleTie) return false;
            // At equal angles counter-clockwise arcs win, smaller radius first, then straight
            // items, then clockwise arcs, larger radius first. An arc matching the best in sense
            // and radius replaces it; between straight items the earlier stays.
            if (!arc_item) {
                if (!(best->sense < 0)) return false;
            } else if (sense < 0) {
                if (best->sense >= 0 || best->radius > radius) return false;
            } else if (best->sense > 0 && radius > best->radius) {
                return false;
            }
        }
    } else {
        current = position;
        if (path->arc) {
            // Positions count along the sense, so 0.5 with sense -1 is frame angle -0.5.
            const double theta = path->sense * position;
            from_frame(*path, path->radius * std::cos(theta), path->radius * std::sin(theta), path->end);
        } else {
            movdc(path->start, path->end, path->direction, position);
        }
    }
    vec_copy(best->point, path->end);
    best->angle = angle;
    best->radius = radius;
    best->sense = sense;
    best->hit = 1;
    return true;
}

}  // namespace planar

extern "C" {

void set_hit_tolerances(const double *a, const double *t) {
    g_tolerances.a = *a;
    g_tolerances.t = *t;
}

void get_hit_tolerances(double *a, double *t) {
    *a = g_tolerances.a;
    *t = g_tolerances.t;
}

int planar_path_straight(const double s[3], const double e[3], const double normal[3], HitPath *path) {
    double x[3], z[3], y[3], length = 0.0;
    double along[3] = {e[0] - s[0], e[1] - s[1], e[2] - s[2]};
    if (!vec_normalise(along, x, &length) || !vec_normalise(normal, z, &length)) return 0;
    vecpro(z, x, y);
    // A normal along the path makes the cross product zero and fails here, before *path is
    // written.
    if (!vec_normalise(y, y, &length)) return 0;
    *path = HitPath();
    vec_copy(path->start, s);
    vec_copy(path->end, e);
    vec_copy(path->direction, x);
    path->length = dist3d(s, e);
    for (int i = 0; i < 3; ++i) {
        path->axes[i] = x[i];
        path->axes[3 + i] = y[i];
        path->axes[6 + i] = z[i];
    }
    return 1;
}

int planar_path_arc(const double centre[3], const double start[3], const double normal[3], int sense, double sweep,
                    HitPath *path) {
    double x[3], z[3], y[3], length = 0.0;
    double radial[3] = {start[0] - centre[0], start[1] - centre[1], start[2] - centre[2]};
    if (!vec_normalise(radial, x, &length)) return 0;
    // Saved now because normalising the normal overwrites length.
    const double radius = length;
    if (!vec_normalise(normal, z, &length)) return 0;
    vecpro(z, x, y);
    *path = HitPath();
    path->arc = 1;
    vec_copy(path->start, start);
    vec_copy(path->centre, centre);
    path->radius = radius;
    path->sense = sense < 0 ? -1 : 1;
    path->sweep = std::fabs(sweep);
    for (int i = 0; i < 3; ++i) {
        path->axes[i] = x[i];
        path->axes[3 + i] = y[i];
        path->axes[6 + i] = z[i];
    }
    // Needs arc, centre and axes already set, as from_frame reads them. Radius 2, sense -1 and a
    // quarter sweep end at frame (0, -2).
    const double theta = path->sense * path->sweep;
    planar::from_frame(*path, radius * std::cos(theta), radius * std::sin(theta), path->end);
    return 1;
}
}
