// Loops from loose segments and loops out of one point list: chaining
// segment pairs into closed loops (branches spliced in, several loops
// joined by bridge edges whose ends carry the gap word -1), splitting such
// a list back into its loops, and two inquiries on point lists. Points are
// 28-byte point-and-pen records (kernel/geometry/point_records.h).
#pragma once

#include <utility>
#include <vector>

#include "kernel/geometry/point_records.h"

// The word of a point whose edge is the move between two loops.
constexpr int32_t kLoopGapWord = -1;

// Chains the segments (points 2k and 2k + 1, 0-based, form one segment)
// into loops: one list through all of them, each loop after the first
// joined by a bridge whose ends carry the gap word. Points match within
// the kernel's coincidence tolerance per coordinate. *several := 1 when
// more than one loop was made. A chain that does not close stays open.
std::vector<PointPen> chain_segments_to_loops(const std::vector<PointPen> &segments, int *several);

// The loops of a list made as chain_segments_to_loops makes it: per point
// its loop number (1 the first loop; -k at the two ends of the bridge into
// loop k), and per loop k >= 2 its first and last point (0-based) in
// table[k - 1] (table[0] covers the whole list). Returns the loop count.
int split_loops(const std::vector<PointPen> &points, std::vector<int> *per_point,
                std::vector<std::pair<int, int>> *table);

// The first positive value of word selector (0 or 1) among the two-word
// entries; fallback when there is none.
int find_first_loop_vertex(const std::vector<std::pair<int, int>> &entries, int selector, int fallback);

// 1 when a list of more than 8 points holds a point with the gap word.
int loop_has_gap(const std::vector<PointPen> &points);

// The loops of a solid's outline split at its -1 pen words (the vertex
// before the move into a hole and the hole's closing vertex, as triangIt
// takes them): the points of the outer loop first, then those of each
// hole; the -1 points are dropped. Returns the loop count; counts gets the
// points per loop.
int split_outline_loops(const std::vector<PointPen> &points, std::vector<PointPen> *out, std::vector<int> *counts);
