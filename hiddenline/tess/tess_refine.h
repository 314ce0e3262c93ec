// Adaptive subdivision of the coarse mesh of a curved item: curve sides
// and patches are split while their chords lie farther from the true curve
// or surface on the screen than the chord tolerance, unless they lie
// outside the tile or the segment limit is reached. A side that a
// neighbour split already is split at the same point, so neighbours share
// their points and edge pieces; the facing of planar patches and polygons
// is classified here for the emission.
#pragma once

#include "hiddenline/tess/tess_records.h"

// Refines one side of a curve chain (count: segments per full turn at its
// level). 0 when memory is exhausted.
int tess_refine_curve(TessSide *side, const TessCircle &circle, int count, TessPoint **list);
// Refines one patch; 0 when memory is exhausted.
int tess_refine_patch(TessPatch *patch, const TessSurface &surface, int count, TessPoint **list);
// The test of a patch: 1 when it is to be split, with *along_u set when
// side 0 (or side 2 of a four-sided patch) is too far from its chord and
// *along_v when another side is. Clears the live flag of a patch outside.
int tess_patch_needs_split(TessPatch *patch, const TessSurface &surface, int count, int *along_u, int *along_v);
// Splits a side at the parameter point (u unwrapped) with the given
// position, reusing the midpoint a neighbour inserted on the shared edge.
// The new second half, or null when memory is exhausted.
TessSide *tess_split_side(TessSide *side, double u, double v, const double position[3], TessPoint **list);
// Enters the patch as forward or backward patch of the pieces of its sides.
void tess_patch_claim_edges(TessPatch *patch);
// Marks the pieces of a planar patch with its facing.
void tess_patch_facing(TessPatch *patch);
// The facing of a polygon of n points.
void tess_polygon_facing(TessPoint *const *points, int n, int *away, int *edge_on);

// The n-th side of a patch loop (0 = the head).
TessSide *tess_patch_side(const TessPatch *patch, int n);
// Links sides into a closed loop as the patch's head.
void tess_patch_set_loop(TessPatch *patch, TessSide *const *sides, int n);
// Whether the chain of the side runs with it (its first piece starts at
// the side's start).
bool tess_side_runs_with(const TessSide *side);
// Screen distance between a surface point and a chord midpoint; false when
// it cannot be computed (a perspective point at or behind the eye plane).
bool tess_screen_distance(const double s[3], const double m[3], double *distance);
