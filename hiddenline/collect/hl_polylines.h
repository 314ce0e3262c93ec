// Line items as polylines of the scene: each drawn segment is clipped to the
// view volume and continues the polyline of the segment before it when that
// one was drawn and its end not moved; otherwise a new polyline starts.
#pragma once

#include "hiddenline/hl_records.h"

struct ItemRecord;
struct HlItemOut;

// Clips the segment a-b (hidden-line frame) to the depth, window x and
// window z slabs; in a perspective view both clipped ends are projected.
// *end_moved is set when the end was moved (or nothing is visible). 1 when
// part of the segment is visible.
int hl_clip_segment(const double a[3], const double b[3], double a_out[3], double b_out[3], int *end_moved);

// A vector series (or, with given points, an arc's points drawn with one
// pen word): its drawn segments become polylines of out's segment list,
// sorted by depth; out's line box is widened by every node. 1 done, 0
// memory exhausted.
int hl_collect_polyline(const ItemRecord *item, HlItemOut *out, int given, int pen_word, int count,
                        const double (*points)[3]);
