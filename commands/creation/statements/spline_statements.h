// BEZIER, CSPLINE and BSPLINE: the setters of the spline record that the
// statements (and the dialogues and the DWG import) call, and the three
// executes, which read the point range and hand it to the shape layer.
#pragma once

extern "C" {
// A range end or the output point: an empty name is made from n as P<n>
// (n then taken as 0); a plain P<m> with n 0 stores the index -m. The
// stored index when it was derived from the name, else 0. A name longer
// than 31 characters is refused with an "(E) " line and nothing stored.
int smt_ite_set_first_point(const char *name, int n);
int smt_ite_set_last_point(const char *name, int n);
int spline_set_through_point(const char *name, int n);

void smt_ite_set_order(int n);
void spline_set_approximation(int n);
void spline_set_end_mode(int n);
void spline_set_start_mode(int n);
void spline_set_start_tangent(const double p[3]);
void spline_set_end_tangent(const double p[3]);
void spline_set_dashed(void);
// 0..256 (range message otherwise: nothing stored, 0 returned); 1 stored.
int spline_set_fragment(int n);

// The resets: BSPLINE (order 2, approximation 10), BEZIER and CSPLINE
// (approximation 1), the DWG import (all cleared); each with fragment -1
// and the cursor point noted as the statement's starting point.
void spline_reset_bspline(void);
void spline_reset_interp(void);
void spline_reset_import(void);

// The executes. The range P<i>..P<j> (or elements i..j of an array) is
// read; a point that cannot be read makes nothing. BSPLINE refuses an
// order below 1 silently, and a range of fewer than order + 1 points with
// an "(E) " line and the IF-error flag 3.
void bezier_execute(void);
void bspline_execute(void);
void cspline_execute(void);
}
