// Editing the interval list of a line inside a face (the stretches of the
// line that lie in the face, ordered by parameter): locating a parameter
// and cutting the list there, trimming with a coarser tolerance, keeping
// the run of connected intervals that reaches a parameter, and clipping at
// a candidate end. Removed records go back to the interval pool; the head
// is left at the first remaining record (null when none remains).
#pragma once
#include "modeller/blends/loop/blend_state.h"

// Whether b continues a without a gap: a's end vertex is b's start vertex,
// or without an end vertex a's end edges are b's start edges.
bool intervals_contiguous(const IntervalNode *a, const IntervalNode *b);

// Whether the edge leaving next's start vertex (its first or second end
// edge, whichever it has) runs along dir: 1 along, 0 against; -1 after a
// message (a missing address or a null edge).
int interval_leaves_along(const SolidDefinition *def, const IntervalNode *next, const BrepEdge *leave,
                          const double dir[3]);

// Locates x: 1 when it lies in an interval or on one of its ends, 0 in a
// gap, before the first or after the last (the list then unchanged). With
// a point the list is cut at x: keep 0 keeps the part from x on, keep 1 the
// part up to x. *first and *second report how x met the interval ends.
int ININT(IntervalNode **head, double x, const double *point, int keep, int *first, int *second);

// Cuts the list at x with ten times the tolerance, the cut point
// interpolated inside the interval: keep_before 1 keeps the part before x,
// 0 the part after. *hit 1 when x lies in an interval or on its ends.
void TRIM(IntervalNode **head, double x, int keep_before, int *hit);

// Keeps the run of connected intervals that reaches beyond x (line
// direction dir in face face_id); side (1 or 0) picks which loop of a
// boundary edge the line runs along is tested. 0 after a message.
int keep_interval_run(const SolidDefinition *def, IntervalNode **head, int32_t face_id, const double dir[3], double x,
                      int side);

// Whether t lies in the list: strictly inside an interval 1; on an end
// that is bounded by a vertex or edge, value; on a free end 1; elsewhere 0.
int interval_par_inside(const IntervalNode *list, double t, int value);

// Clips the list at t (point there): keep_after 1 keeps what follows t,
// 0 what precedes it. 0 when t lies outside what would be kept.
int interval_clip(IntervalNode **head, double t, const double point[3], int keep_after);

// Copies every field but the link, clearing the single-point flag of the
// copy. 0 (destination untouched) when source is null.
int interval_copy(const IntervalNode *source, IntervalNode *destination);

// The intervals (mode 2) of the line from p along unit d in face f
// (normal n): 1 with the list, null when the line misses the face; 0
// silently with *failed_step 1 when the line could not be intersected with
// the face, 2 when the intervals could not be formed, 0 when the face is
// missing.
int blend_line_in_face(SolidDefinition *def, int32_t f, const double p[3], const double d[3], const double n[3],
                       IntervalNode **out, int *failed_step);
