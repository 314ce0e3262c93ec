// Rounding of reals and the segment and facet counts that approximate arcs
// and pipe solids. Every argument passes by pointer (the kernel's
// by-reference style).
//
// Contract chosen where callers were written apart: arc_step_count gives
// the cosine and sine of the step angle together with the count, so that
// callers rotate a radius vector by the step without further trigonometry.
#pragma once

extern "C" {
// x rounded to a multiple of the step: with a = |x|, d = |step| and q the
// integral part of a / d, the magnitude is (q + 1) d when a - q d >= d / 2,
// else q d; the sign is that of x. A step of 0 leaves x unchanged.
double round_to_step(const double *x, const double *step);
// The nearest integer, halves away from zero, clamped to plus or minus the
// window coordinate limit (2147483647); not-a-number gives 0.
int round_to_window(const double *x);

// The number of segments *n (at least 1) that approximate an arc of the
// given angle (radians, either sign) when a full circle has full_count
// segments, and the cosine and sine of the step angle angle / n. An angle
// that is not finite gives one step that does not turn (n 1, cosine 1,
// sine 0).
void arc_step_count(double angle, int full_count, double *cos_step, double *sin_step, int *n);

// The facet count of a pipe or bend solid. r is the first radius (the bend
// radius of a bend), or the second when the first is not above 1e-7. With
// the surface tolerance 0 the current approximation; otherwise
// d = pi / acos((r - tol) / r) truncated, and 6 when d <= 5, 256 when
// d > 256, else d.
int pipe_facet_count(const double *radius1, const double *radius2);
// Stores the surface tolerance (SURFTOL) that pipe_facet_count uses: the
// absolute value of tol; 0 at start.
void set_surftol(const double *tol);
}
