// The judgement of user points before an Open CASCADE maker is built on
// them. Some makers leave their status unset for degenerate input (three
// coincident points give a circle maker whose status was never written),
// so a maker is only ever built on points these checks have passed: the
// builder fails as it would for any degenerate shape, and no status that
// Open CASCADE did not write is read.
#pragma once

#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

// A distance, radius or length of this or less makes no shape.
constexpr double kCoincidence = 1e-7;

inline gp_Pnt pnt(const double p[3]) { return gp_Pnt(p[0], p[1], p[2]); }

// The points lie more than kCoincidence apart.
bool points_apart(const gp_Pnt &a, const gp_Pnt &b);
bool points_apart(const double a[3], const double b[3]);
// The vector is longer than kCoincidence (it can give a direction).
bool vector_usable(const double v[3]);
// P lies more than kCoincidence off the line through A and B (A and B apart).
bool point_off_line(const gp_Pnt &p, const gp_Pnt &a, const gp_Pnt &b);
// Three points fix one circle: pairwise apart and not on one line.
bool points_fix_circle(const gp_Pnt &a, const gp_Pnt &b, const gp_Pnt &c);
bool points_fix_circle(const double a[3], const double b[3], const double c[3]);
// Each point of the run lies apart from the one before it.
bool consecutive_points_apart(const double *points, int count);
