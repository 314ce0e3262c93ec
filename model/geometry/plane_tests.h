// Planar tests on outlines and segments that the model's geometry shares:
// a point against a closed outline, two segments crossing, and the rigid
// motion of a face into the XY plane and back.
#pragma once

extern "C" {
// Tests a point against the closed outline of count 28-byte records of a
// kernel array (a point of three doubles and an int32 mark; outer loop and
// holes joined by repeated points, as the modeller gives them), in the plane
// of the outline's normal. *result: 1 inside, 0 on the outline, -1 outside.
// With want_distance non-zero, *distance receives the signed distance of
// the point from the outline's plane along the unit normal (its entry value
// is not read). Returns 1; 0 with *result -1 for an outline of fewer than
// three points, a bad array or a zero normal.
//
// Contract chosen where callers were written apart: the answer is -1, 0 or
// 1 as the measurement and region tests use it (a caller that wants
// "inside" tests for 1).
int qinout(const double point[3], int array, int count, const double normal[3], int *result,
           int want_distance, double *distance);
// 1 when segment ab crosses segment cd: the lines meet (crux) at a point
// that lies on both segments (the sums of its distances to the ends within
// 1e-5 of the segment lengths). Parallel lines do not cross, nor do
// segments that follow one another (b at c or a at d within 1e-5).
int segments_cross(const double a[3], const double b[3], const double c[3], const double d[3]);
// When the first three of the n points (three doubles each) span a plane
// (plane_normal3 does not find them collinear) whose normal is not within
// 1e-7 of +z or -z: turns all points rigidly so
// that the plane becomes the XY plane, the first point moved to the origin,
// and remembers the motion (1). Otherwise leaves them and forgets any
// motion (0).
int face_to_xy_plane(double *points, int n);
// Applies the inverse of the remembered motion to the n points; 0 (points
// unchanged) when none is remembered.
int face_from_xy_plane(double *points, int n);
}
