// The planar hit primitives of an arc path (model/hits/planar_hits.h): against
// a segment, a line and an arc, in the path's frame (the centre at the
// origin, the start on +x; positions are angles from the start along the
// path's sense).
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/hits/planar_hits.h"
#include "model/hits/planar_hits_common.h"

using namespace planar;

namespace {

struct Candidate {
    double position;  // angle from the path's start
    double point[2];  // frame coordinates
};

// The position along the path of the frame angle theta; false when it lies
// off the path (its angle not within the sweep widened by T) or at the
// path's start, where the path leaves the item it starts from.
bool path_position(const HitPath &path, double theta, double *position) {
    const double T = tolerance_t();
    *position = normalized(path.sense * theta);
    if (*position >= 2.0 * M_PI - T) return false;  // just before the start
    return *position > T && *position <= path.sweep + T;
}

// The direction back along the path at the frame angle theta.
void back_direction(const HitPath &path, double theta, double back[2]) {
    back[0] = path.sense * std::sin(theta);
    back[1] = -path.sense * std::cos(theta);
}

// The points where the path's circle meets the carrier through t along the
// unit frame direction w, touching counted within touch; ordered along the
// path.
std::vector<Candidate> circle_meets_carrier(const HitPath &path, const double t[2], const double w[2], double touch) {
    std::vector<Candidate> out;
    const double r = path.radius, along = t[0] * w[0] + t[1] * w[1];
    const double foot[2] = {t[0] - along * w[0], t[1] - along * w[1]};
    const double B = std::hypot(foot[0], foot[1]);
    if (r - B < -touch) return out;
    const double phi = B > 1e-12 ? std::atan2(foot[1], foot[0]) : std::atan2(w[1], w[0]) - kTableHalfPi;
    std::vector<double> angles;
    if (r - B < touch) {
        angles.push_back(phi);
    } else {
        const double half = std::atan2(std::sqrt(std::fabs(r * r - B * B)) / r, B / r);
        angles.push_back(phi - half);
        angles.push_back(phi + half);
    }
    for (double theta : angles) {
        Candidate c;
        if (!path_position(path, theta, &c.position)) continue;
        c.point[0] = r * std::cos(theta);
        c.point[1] = r * std::sin(theta);
        out.push_back(c);
    }
    if (out.size() == 2 && out[1].position < out[0].position) std::swap(out[0], out[1]);
    return out;
}

double theta_of(const Candidate &c) { return std::atan2(c.point[1], c.point[0]); }

// The smaller turning angle of the two onward directions ±u; *first true
// when +u gives it.
double smaller_turn(const double back[2], const double u[2], bool *first) {
    const double minus[2] = {-u[0], -u[1]};
    const double plus_turn = turning_angle(back, u), minus_turn = turning_angle(back, minus);
    *first = plus_turn <= minus_turn;
    return *first ? plus_turn : minus_turn;
}

}  // namespace

extern "C" {

void plane_arc_hits_segment(HitPath *path, const double p1[3], const double p2[3], HitRecord *best, int *continuation,
                            int *status, double *used_tol) {
    *status = 1;
    const double A = tolerance_a();
    *used_tol = A;
    double a[2], b[2];
    to_frame(*path, p1, a);
    to_frame(*path, p2, b);
    if (a[0] == b[0] && a[1] == b[1]) return;
    const double length = std::hypot(b[0] - a[0], b[1] - a[1]);
    const double w[2] = {(b[0] - a[0]) / length, (b[1] - a[1]) / length};
    for (const Candidate &c : circle_meets_carrier(*path, a, w, kCoincidence)) {
        const double *x = c.point;
        int onward = 0;
        if (within(x, a, A)) onward = 2;
        else if (within(x, b, A)) onward = 1;
        else if ((a[0] - x[0]) * (b[0] - x[0]) + (a[1] - x[1]) * (b[1] - x[1]) > 0.0) continue;
        double back[2], turn = 0.0;
        back_direction(*path, theta_of(c), back);
        if (onward) {
            const double *to = onward == 1 ? a : b;
            const double u[2] = {to[0] - x[0], to[1] - x[1]};
            turn = turning_angle(back, u);
        } else {
            bool along = false;
            turn = smaller_turn(back, w, &along);
            onward = along ? 2 : 1;
        }
        if (accept(path, best, c.position, tolerance_t(), turn, 1e20, 0, false)) {
            *continuation = onward;
            *status = 0;
        }
    }
}

void plane_arc_hits_line(HitPath *path, const double p[3], const double d[3], HitRecord *best, int *continuation,
                         int *status, double *used_tol) {
    *status = 1;
    const double A = tolerance_a();
    *used_tol = A;
    double q[2], u[2];
    to_frame(*path, p, q);
    direction_to_frame(*path, d, u);
    const double norm = std::hypot(u[0], u[1]);
    if (norm == 0.0) return;
    const double w[2] = {u[0] / norm, u[1] / norm};
    for (const Candidate &c : circle_meets_carrier(*path, q, w, A)) {
        double back[2];
        back_direction(*path, theta_of(c), back);
        bool along = false;
        const double turn = smaller_turn(back, w, &along);
        if (accept(path, best, c.position, tolerance_t(), turn, 1e20, 0, false)) {
            *continuation = along ? 1 : 2;
            *status = 0;
        }
    }
}

void plane_arc_hits_arc(HitPath *path, const double centre[3], double radius, const double start[3],
                        const double end[3], int sense, HitRecord *best, int *continuation, int *status,
                        double *used_tol) {
    *status = 1;
    const double A = tolerance_a(), T = tolerance_t(), r = path->radius, R = radius;
    *used_tol = A;
    double o[2], s[2], f[2];
    to_frame(*path, centre, o);
    to_frame(*path, start, s);
    to_frame(*path, end, f);
    if (s[0] == f[0] && s[1] == f[1]) return;  // a full circle
    const double d = std::hypot(o[0], o[1]);
    if (d - r - R > A || d < std::fabs(r - R) - A) return;
    const bool clockwise = sense < 0;
    double a_start = std::atan2(s[1] - o[1], s[0] - o[0]), a_end = std::atan2(f[1] - o[1], f[0] - o[0]);
    if (clockwise) std::swap(a_start, a_end);
    const double item_sweep = normalized(a_end - a_start) + T;
    auto on_item = [&](const double x[2]) {
        const double rel = normalized(std::atan2(x[1] - o[1], x[0] - o[0]) - a_start);
        return rel <= item_sweep || rel >= 2.0 * M_PI - T;
    };
    std::vector<double> angles;
    bool ends_only = false;
    if (d <= A) {
        // One circle: only the item's ends can be hits.
        if (std::fabs(r - R) > A) return;
        ends_only = true;
        angles.push_back(std::atan2(s[1], s[0]));
        angles.push_back(std::atan2(f[1], f[0]));
    } else {
        double V = std::atan2(o[1], o[0]);
        if (R > r && d < std::sqrt(std::fabs(R * R - r * r))) V += M_PI;
        double h = 0.0;
        if (std::fabs(d - r - R) >= A) h = std::acos(std::min(1.0, std::fabs((r * r + d * d - R * R) / (2.0 * d)) / r));
        if (h > T) {
            angles.push_back(V - h);
            angles.push_back(V + h);
        } else {
            angles.push_back(V);
        }
    }
    std::vector<Candidate> points;
    for (double theta : angles) {
        Candidate c;
        if (!path_position(*path, theta, &c.position)) continue;
        c.point[0] = r * std::cos(theta);
        c.point[1] = r * std::sin(theta);
        if (!ends_only && !on_item(c.point)) continue;
        points.push_back(c);
    }
    if (points.size() == 2 && points[1].position < points[0].position) std::swap(points[0], points[1]);
    for (const Candidate &c : points) {
        double back[2];
        back_direction(*path, theta_of(c), back);
        // The item's counter-clockwise tangent at the point.
        const double beta = std::atan2(c.point[1] - o[1], c.point[0] - o[0]);
        const double ccw[2] = {-std::sin(beta), std::cos(beta)};
        bool counter_clockwise = false;
        double turn = smaller_turn(back, ccw, &counter_clockwise);
        if (ends_only) {
            // From an end the item only continues into itself.
            const bool at_ccw_start = std::fabs(normalized(beta - a_start)) < T ||
                                      normalized(beta - a_start) > 2.0 * M_PI - T;
            counter_clockwise = at_ccw_start;
            const double into[2] = {counter_clockwise ? ccw[0] : -ccw[0], counter_clockwise ? ccw[1] : -ccw[1]};
            turn = turning_angle(back, into);
        }
        const int hit_sense = counter_clockwise ? 1 : -1;
        if (accept(path, best, c.position, T, turn, R, hit_sense, true)) {
            *continuation = counter_clockwise != clockwise ? 2 : 1;
            *status = 0;
        }
    }
}
}
