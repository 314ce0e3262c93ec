// The curves that MEET intersects: straight pieces (segments, or lines
// unbounded at either end) and circular arcs in 3D, and their crossing
// points within a tolerance.
#pragma once

#include <vector>

struct MeetCurve {
    int circle = 0;
    // Straight: from a to b; an end that is not bounded lets the piece go on.
    double a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
    int bounded_a = 1, bounded_b = 1;
    // Circle: centre, unit normal, unit start direction u, radius and the
    // sweep from u counter-clockwise about the normal (2 pi: whole circle).
    double centre[3] = {0, 0, 0}, normal[3] = {0, 0, 1}, u[3] = {1, 0, 0};
    double radius = 0, sweep = 0;
};

// A crossing: the point and the parameter along the first curve (0..1
// along a segment, a multiple of its length along a line; the angle from
// the start along a circle).
struct CurveCrossing {
    double point[3];
    double along;
};

MeetCurve meet_segment(const double a[3], const double b[3]);
MeetCurve meet_line(const double a[3], const double b[3]);  // unbounded both ways
// The circle through three points: the arc from p1 through p2 to p3, or the
// whole circle. False when the points lie on one line.
bool meet_circle_through(const double p1[3], const double p2[3], const double p3[3], bool whole, MeetCurve *out);
// An arc from its centre, start direction, normal, radius and signed sweep
// (a negative sweep turns the other way about the normal).
MeetCurve meet_arc(const double centre[3], const double start_dir[3], const double normal[3], double radius,
                   double sweep);

// The points where two curves cross or touch, within tol: parallel
// straight pieces give none, nor do concentric coplanar circles.
std::vector<CurveCrossing> curve_crossings(const MeetCurve &first, const MeetCurve &second, double tol);
// The parameter along the curve of the point nearest to p, and its
// distance; false when p lies beyond the curve's ends by more than tol.
bool curve_nearest(const MeetCurve &curve, const double p[3], double tol, double *along, double *distance);
