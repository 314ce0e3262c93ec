// The clipping engine's routines shared between its own files: the pair
// table, the insertion of crossing vertices and the join of the strands.
// Callers outside the engine use clip_engine.h.
#pragma once

#include "hiddenline/polygon/clip_records.h"

// Adds the pair (q, p) at its sorted place in its bucket; an existing pair
// does nothing. 0 when no record can be taken.
int clip_pair_add(ClipVertex *q, ClipVertex *p);
// The pair (q, p), or null.
ClipPair *clip_pair_find(const ClipVertex *q, const ClipVertex *p);
// Walk of the table, bucket by bucket and each chain in order.
ClipPair *clip_pairs_first(int *bucket);
ClipPair *clip_pairs_next(ClipPair *pair, int *bucket);
// Empties the table and returns its records.
void clip_pairs_clear(void);

// Inserts a crossing vertex on the input edge that starts at base vertex e0,
// at parameter t (distance from e0) and point (x, z): inserted vertices stay
// sorted by parameter, one within twice eps of t is returned instead of a
// new one. The new vertex has its own point, two links spliced into the
// strands, and e0's contour, pen, edge kind and side; it is not a base
// vertex. Null when a record cannot be taken.
ClipVertex *clip_insert_vertex(ClipVertex *e0, double t, double x, double z);

// Joins the strands at every crossing of the pair table for the operation;
// 0 with message (16, 79) when a crossing cannot be resolved.
int clip_join_crossings(int operation);
