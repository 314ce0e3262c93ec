// Geometry of points, lines, planes and circles in 3D: plane normals,
// line-plane and line-line intersections, perpendicular feet, the circle
// through three points and the position of a point along a segment. Points
// and vectors are three doubles; every argument passes by pointer (the
// kernel's by-reference style). Unless a line says otherwise these routines
// print nothing and leave GlobalStatus alone; their status out is 0 when
// done.
//
// Contracts chosen where callers were written apart:
// - crux takes (A, B, r1, C, D, r2, out 1, out 2, mode, status) and serves
//   lines (mode 1) as well as circles (modes 2 and 3);
// - perpx takes (P, A, B, normal, out, mark, status); the normal is read in
//   the marked form only and never written;
// - frame_from_points gives (centre, radius, start direction, normal,
//   sweep) in that order, the order in which its callers use them.
#pragma once

extern "C" {
// Unit normal of the plane through a, b and c, from k (u x v) with u = b - a,
// v = c - a and k = 6 / s, s = |sum of the six components of u and v| when
// s >= 1, else k = 1. When every component of k (u x v) is within 1e-4 of 0
// (collinear or coincident points): normal (0, 0, 1) and *status := 1.
void plane_normal3(const double a[3], const double b[3], const double c[3], double normal[3], int *status);
// As plane_normal3, giving the normal n and the distance term n . a in
// values[0..3]; collinear points give (0, 0, 1, 0) and *status := 3.
void plane_normal_dist(const double a[3], const double b[3], const double c[3], double values[4], int *status);

// The point where the line through p with direction d meets the plane
// through q with normal n (neither needs unit length); *status := 1 when
// the line is parallel to the plane (or a vector is zero), out untouched.
void line_plane_intersection(const double p[3], const double d[3], const double q[3], const double n[3],
                             double out[3], int *status);

// The feet of the common perpendicular of the lines AB and CD (foot on AB
// in out1, on CD in out2). Parallel lines (|cos| > 0.99999) or a line whose
// points coincide: message (1,30) unless messages are suppressed, *status
// := 3, outs untouched. GlobalStatus := *status.
void lines_common_perpendicular(const double a[3], const double b[3], const double c[3], const double d[3],
                                double out1[3], double out2[3], int *status);

// Intersections, by mode:
//   1  the lines AB and CD: the point where they meet (for skew lines the
//      midpoint of their common perpendicular) in out1, and in out2 when
//      it is not null; radii unused. Parallel or degenerate lines fail.
//   2  the circle about A with radius |r1| (in the plane of A and the line)
//      and the line CD: two points in the order of the direction C -> D
//      (equal when the line touches the circle); fails when they miss.
//   3  the circles about A (radius |r1|) and about C (radius |r2|) in the
//      plane through A, B and C (through A, C and D when that fails): two
//      points (equal when the circles touch); fails when they do not meet
//      or have no common plane.
// *status := 0 when done, 1 when there is no intersection (outs untouched);
// nothing is printed.
void crux(const double a[3], const double b[3], double r1, const double c[3], const double d[3],
          double r2, double out1[3], double out2[3], int mode, int *status);

// The intersection function of the command language on lines AB and CD
// with the marks of A (first) and C (third): no mark intersects the lines;
// a mark on A takes the circle about A through B, a mark on C the circle
// about C through D (mode 2 with the lines exchanged when only C is
// marked, mode 3 when both are). One point (out1) without marks, two with.
// Failure: message (1,30) unless messages are suppressed and *status := 3.
// GlobalStatus := *status.
void lines_crux(const double a[3], const double b[3], const double c[3], const double d[3], const int *mark_first,
                const int *mark_third, double out1[3], double out2[3], int *status);

// Mark 0: the foot of the perpendicular from P onto the line AB. Mark not 0:
// P is moved onto the plane through A with the given normal, and the result
// is the point at the distance |AB| from A towards it. *status := 1 when A
// and B (or, marked, A and the moved P) are closer than 1e-6; out is then
// untouched.
void perpx(const double p[3], const double a[3], const double b[3], const double normal[3], double out[3],
           int mark, int *status);

// The circle through a, b and c: centre, radius, the unit start direction
// (centre -> a), the unit normal (oriented so that a, b, c run
// counter-clockwise about it) and the sweep from a to c through b, in
// (0, 2 pi). *status := 1 when the points do not define a circle (two
// coincide within 1e-6, or they are collinear); outs untouched.
void frame_from_points(const double a[3], const double b[3], const double c[3], double centre[3], double *radius,
                       double start[3], double normal[3], double *sweep, int *status);

// Where p lies on the line ab: values[0] the on-line flag, values[1] the
// position along a -> b as a fraction of |ab|. (1, 0) when p equals a, (1, 1)
// when p equals b (exactly); (0, 0) when a and b are closer than 1e-6;
// otherwise with u = unit(a -> b), w = unit(a -> p) ((1, 0, 0) when p is
// within 1e-6 of a), c = u . w: (1, +-|ap| / |ab| with the sign of c) when
// |c| >= 0.99999, else (0, |ap| c / |ab|).
void point_on_segment(const double p[3], const double a[3], const double b[3], double values[2]);
}
