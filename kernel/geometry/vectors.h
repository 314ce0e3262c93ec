// The kernel's small vector set: points and vectors are three doubles (2D
// routines use the first two). Every argument passes by pointer (the
// kernel's by-reference style); an out argument may be one of the inputs
// unless a line says otherwise.
//
// Contracts chosen where callers were written apart:
// - movdc takes (point, out, direction, distance), the order most callers
//   use;
// - ros3d gives the unit vector from a to b and (1, 0, 0) for points closer
//   than 1e-6 (not the plain difference, not (0, 0, 1));
// - vec_add, vec_sub and vec_negate work in place on their first argument.
#pragma once

extern "C" {
// out := p + s * v.
void movdc(const double p[3], double out[3], const double v[3], double s);
// out := base + d1 * axis1 + d2 * axis2.
void movd2(const double base[3], double out[3], const double axis1[3], double d1, const double axis2[3],
           double d2);

// Unit direction from a to b; (1, 0, 0) when they are closer than 1e-6. The
// distance is kept as the last length (kernel_constants().last_length).
void ros3d(const double a[3], const double b[3], double out[3]);
// As ros3d, with *status := 1 when the points are closer than 1e-6 (out is
// then (1, 0, 0)), else 0.
void dir3d_status(const double a[3], const double b[3], double out[3], int *status);
// As ros3d, without touching the last length.
void direction_or_x_axis(const double a[3], const double b[3], double out[3]);
// Unit direction in x and y from a to b; (1, 0) when closer than 1e-6.
void dir2d(const double a[2], const double b[2], double out[2]);

// out := u x v.
void vecpro(const double u[3], const double v[3], double out[3]);
double vec_dot(const double u[3], const double v[3]);
double dist3d(const double a[3], const double b[3]);
double dist3d_squared(const double a[3], const double b[3]);

void vec_copy(double out[3], const double p[3]);
// a := a + b, a := a - b, a := -a.
void vec_add(double a[3], const double b[3]);
void vec_sub(double a[3], const double b[3]);
void vec_negate(double a[3]);
// out := v / |v|; the length is kept as the last length. A zero vector is
// copied unchanged.
void vec_normalize(const double v[3], double out[3]);
// *length := |v| always. When |v| < (|v| + 1) * kernel_rel_tol the result
// is 0 and out is left untouched; otherwise out := v / |v| and 1.
int vec_normalise(const double v[3], double out[3], double *length);

// Adds the Newell sums of the polygon edge a -> b to n: summed over every
// edge of a closed polygon they give a normal whose length is twice the
// polygon's area (counter-clockwise about it), exact for non-planar rings.
void vec_newell_add(double n[3], const double a[3], const double b[3]);

// 1 when the points are exactly equal.
int vec_equal(const double a[3], const double b[3]);
// 1 when every coordinate (x, y, z; or x and y) differs by less than tol.
int vec_within_tol(const double a[3], const double b[3], const double *tol);
int vec2_within_tol(const double a[2], const double b[2], const double *tol);
// 1 when each of n doubles satisfies |a - b| <= (|a - b| + 1) * kernel_rel_tol;
// 1 for n <= 0.
int vec_equal_tol(const double *a, const double *b, int n);

void swap_points(double a[3], double b[3]);
void swap_doubles(double *a, double *b);

// out[i] := sum over j of m[i * n + j] * v[j] (n = 3 or 4, rows of n).
void mat_vec_mult(int n, const double *m, const double *v, double *out);
// out := m v for a 3 x 3 matrix given as three rows.
void mat3_apply(const double m[9], const double v[3], double out[3]);

// Brings an angle (radians) into [0, 2 pi).
void normalize_angle(double *angle);
}
