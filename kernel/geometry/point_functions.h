// The geometry behind the point functions of the command language: the
// plan angle, the elevation angle and the angle at a point (always in
// degrees, whatever angle unit the language uses), the foot on a plane, the
// perpendicular, the line-plane and the plane-plane intersection. Points are
// three doubles; every argument passes by pointer (the kernel's
// by-reference style).
//
// The routines that can fail (fdrop, fplax, fsurx) leave their outcome in
// GlobalStatus: 0 when done, 3 when not, with their numbered message unless
// messages are suppressed; fperp never fails and leaves 0.
#pragma once

extern "C" {
// The plan angle in degrees, 0 to below 360, of the direction from a to b:
// the direction is turned into the axes of the working plane when one is
// active, its height dropped, and atan2(y, x) (plus a full turn when
// negative) divided by the radians-per-degree constant. 0 when the points
// are closer than 1e-6 or the direction is vertical.
void fang(const double a[3], const double b[3], double *angle);
// The angle in degrees (0..180) at b between the directions to a and to c
// (the cosine limited to [-1, 1]); 0 when a or c lies within 1e-6 of b.
void fang3(const double a[3], const double b[3], const double c[3], double *angle);
// The elevation angle in degrees of the direction from a to b (turned into
// the working plane's axes like fang): asin of its z component. For points
// closer than 1e-6 the result is their distance.
void elevation_angle(const double a[3], const double b[3], double *angle);

// The foot of the perpendicular from p onto the plane through a, b and c.
// Collinear a, b, c: message (2,50), GlobalStatus 3, out := p.
void fdrop(const double a[3], const double b[3], const double c[3], const double p[3], double out[3]);
// Unmarked (mark 0): the foot of the perpendicular from c onto the line ab.
// Marked: the point at the distance |ab| from a towards c within the plane
// through a, b and c ((0, 0, 1) as the normal when they are collinear).
// When a direction cannot be taken the result is b. GlobalStatus := 0.
void fperp(const double a[3], const double b[3], const double c[3], double out[3], int mark);
// The intersection of the line ab with the plane through c, d and e. When
// c, d, e are collinear, a and b coincide or the line is parallel to the
// plane: message (2,49), GlobalStatus 3, out := (0, 0, 0).
void fplax(const double a[3], const double b[3], const double c[3], const double d[3], const double e[3],
           double out[3]);
// The line in which the planes abc and def meet: out1 its point nearest to
// a, out2 the point 100 further along its unit direction (normal abc x
// normal def). Either triple collinear, or the planes parallel (|cos| >
// 0.99999): message (2,52), *status := 3, GlobalStatus 3, outs untouched.
void fsurx(const double a[3], const double b[3], const double c[3], const double d[3], const double e[3],
           const double f[3], double out1[3], double out2[3], int *status);
}
