// Where curves meet in space: straight pieces (segments, or lines unbounded
// at either end) and circles or circular arcs. This is the one home of the
// crossing geometry: the intersection intrinsic (crux), the meet
// statements and the next-hit search take their points from here and keep
// only their own rules of which points count.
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

// The feet of the common perpendicular of the lines a + s u and c + t v
// (unit directions): foot1 on the first, foot2 on the second. False, outs
// untouched, when |u . v| exceeds parallel_cos.
bool line_feet(const double a[3], const double u[3], const double c[3], const double v[3], double parallel_cos,
               double foot1[3], double foot2[3]);
// Where the line through c with unit direction u meets the circle about
// centre with radius r, taken in the plane of the centre and the line: two
// points in the order of u, equal when the line touches. False, outs
// untouched, when the centre lies farther than r + slack from the line.
bool circle_line_points(const double centre[3], double r, const double c[3], const double u[3], double slack,
                        double out1[3], double out2[3]);
// Where the circles about a (radius r1) and c (radius r2) in the plane with
// unit normal n meet: two points (equal when they touch). False, outs
// untouched, for concentric circles and when the squared half chord falls
// below minus slack.
bool circle_circle_points(const double a[3], double r1, const double c[3], double r2, const double n[3],
                          double slack, double out1[3], double out2[3]);

// The points, at most two, where the carriers of two curves meet within
// tol: the lines through straight pieces and the whole circles of arcs,
// their ends and sweeps not looked at. A line in a circle's plane (and two
// circles in one plane) give both points even when they nearly coincide;
// a line through the plane gives the one point where it pierces the
// circle. Parallel lines and concentric circles of one plane give none.
int carrier_crossings(const MeetCurve &first, const MeetCurve &second, double tol, double out[2][3]);

// The points where two curves cross or touch within tol, each on both
// curves (within the ends of straight pieces, within the sweeps of arcs):
// two crossings that lie closer than a curve touching a circle of the
// smaller radius r within tol would give (2 sqrt(2 r tol)) are one
// touching point.
std::vector<CurveCrossing> curve_crossings(const MeetCurve &first, const MeetCurve &second, double tol);
// The parameter along the curve of the point nearest to p, and its
// distance; false when p lies beyond the curve's ends by more than tol.
bool curve_nearest(const MeetCurve &curve, const double p[3], double tol, double *along, double *distance);

extern "C" {
// The angle of a point about an arc's centre from its start direction
// about its normal, and whether it lies within the sweep (tolerance tol,
// as an angle); an angle within tol of a full turn is reported as 0.
int angle_within_arc(const double point[3], const double centre[3], const double start_dir[3],
                     const double normal[3], double sweep, double tol, double *angle);
}
