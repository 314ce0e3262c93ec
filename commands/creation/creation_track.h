// The current point of the point-driven kinds: the qualifier flags of the
// last point expression, tracking a point (moved-away flag, cursor, point
// hook), adding the points a statement gives (boxes included), closing an
// outline and the closed tests.
#pragma once

extern "C" {
// The qualifier flags of the point expressions: "$" (dashed) is kept here,
// A (move), H (hidden) and B (box) are the coordinate input's flags.
void creation_set_dashed_qualifier(void);
void creation_get_qualifiers(int *dashed, int *move, int *hidden, int *box);
void clear_qualifier_flags(void);

// Makes p the current point: the moved-away flag rises once the previous
// point lies more than 0.001 from the start point, the previous point
// becomes the old current point, p the current and the cursor point; then
// the kind's point hook runs.
void smt_ite_track_point(const double p[3]);
// A point of the statement: the qualifier flags are taken over (and
// cleared at their source); a box point tracks the four corners of the
// rectangle from the cursor point to p (lines then move back to p).
void smt_ite_add_point(const double p[3]);
// The elements first..last of a point-array variable; elements that cannot
// be read are skipped.
void smt_ite_add_point_range(const char *name, int first, int last);
// Tracks the start point again.
void smt_ite_close_outline(void);
// The cursor point becomes the current point (no hook); 0.
int smt_ite_take_cursor(void);
// 1 (and the closed flag set) when the outline moved away and came back
// within 0.001 of its start point, else 0.
int smt_ite_closed_test(void);
// As smt_ite_closed_test, and the end of the first outline is recorded in
// the point buffer; 1 only when that succeeded (the outline-closed flag of
// the face execute is then set).
int smt_ite_face_closed_test(void);
// The solid's closed test: as the face's, its result the split's.
int smt_ite_solid_closed_test(void);
}
