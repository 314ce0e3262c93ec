// The modeller's by-reference entries to the clash, validity, offset and
// blend fronts (arguments by pointer, the last the error flag: 0 done, 1
// failed after a message) and the blend's value form for the program. The
// blend selection keeps its state across calls (one at a time).
#pragma once
#include <cstdint>

// Edge blend or fillet of the instance: kind 1 fillet with the radius r1
// (from either end), 2 fillet from vertex with radii r1 and r2, 3 and 4
// blend of the selected loop with r1. 1 done, 0 failed after a message.
int ufo_blend_by_kind(int32_t id, int32_t kind, int32_t edge, int32_t vertex, int32_t arcs, int32_t check, double r1,
                      double r2);

extern "C" {
// a = b: the face planarity test of a (*verdict 1 when a face is not
// planar); otherwise the clash analysis of a against b with the offset
// option, the mode and the distance (*verdict 1 on a clash).
void ufo_clash(int32_t a, int32_t b, int32_t option, int32_t mode,
               double distance, int32_t *verdict, int32_t *err);
// Moves every face of the solid by the distance along its normal.
void ufo_offset(const int32_t *id, const double *distance, int32_t *err);
// ufo_blend_by_kind by pointer: kind 1 also sets *vertex to 0 and *r2 to
// *r1 in the caller's variables, kind 4 *cleared to 0.
void ufo_blend(const int32_t *id, const int32_t *kind, const int32_t *edge, int32_t *vertex, int32_t *cleared,
               const int32_t *arcs, const int32_t *check, const double *r1, double *r2, int32_t *err);
// The selection of a blend loop with undo: count 0 finishes, -1 undoes the
// last selection, n > 0 adds a selection of solid id (kind 3 or 4; kind 4
// clears *second in the caller's variable) under the pick transform built
// from the flags as ufo_instance_transform builds it. *result 0 done, 1
// refused with a message, 2 the engine refused without an error flag.
void ufo_blend_select(int32_t count, int32_t id, int32_t kind, int32_t first,
                      int32_t *second, int32_t tf, const double t[3], int32_t sf, const double s[3],
                      int32_t rf, const double g[9], int32_t selection, int32_t engine,
                      int32_t *result);
}

// Clears the blend selection's state (tests, a new model).
void ufo_blend_select_reset();
// 1 when the last successful pick closed the chain into a loop.
int ufo_blend_select_closed();
