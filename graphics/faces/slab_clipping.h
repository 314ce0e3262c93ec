// The geometric engine of piecewise area filling: the slab levels of an
// outline of several loops, the clipping of an outline to the slab between
// two levels along one axis (crossing points on each level and the index
// pairs of the pieces' segments), the sorting of crossings along a clip
// line, the linking of the pairs into closed outlines, and the pattern
// origin that the fill primitive reads. Outlines are 28-byte point
// records (the word: a pen word, -1 a gap, -k - 10 a link to point k).
#pragma once

#include <vector>

#include "kernel/geometry/point_records.h"

// References in an index pair list: k >= 1 point k of the outline
// (1-based); -k lower crossing k; -32768 - k upper crossing k; 0 a used
// element. A missing partner has a mark of its own (-1 would be lower
// crossing 1).
constexpr int kUpperCrossingBase = -32768;
constexpr int kMissingPartner = -2147483647 - 1;
constexpr int kMaxSlabLevels = 500;
constexpr int kMaxCollectedCrossings = 200;

// The class of a point against the slab [lower, upper] on axis 1 (x), 2
// (y) or 3 (z): -2 below, -1 on the lower level, 0 inside, 1 on the upper
// level, 2 above (differences beyond 1e-14 count). With the compatibility
// switch on, a point on the lower level is classed against the upper one.
int classify_against_slab(const double point[3], int axis, double lower, double upper);
// Reads PATCH2928 (on when its value begins with y or Y).
void read_slab_compatibility_setting(void);

// The levels along the outline's longer axis (x: kind 1, y: kind 3) that
// cut its groups of overlapping loops apart: the minimum - 1, the midpoint
// of each group, the maximum + 1 (at most 500). 0 levels for fewer than
// two loops. Link words are written at the bridge ends of the loops after
// the first.
int slab_levels(std::vector<PointPen> *outline, int *kind, std::vector<double> *levels);

// Appends the crossing of segment a-b with the level on the axis.
void add_crossing(const PointPen &a, const PointPen &b, int32_t word, int axis, double level,
                  std::vector<PointPen> *crossings);

// Sorts the crossings along their clip line and appends their references
// (base minus the 1-based index) to the pair list; a pair with a missing
// partner gets it at both ends.
void sort_crossings(const std::vector<PointPen> &crossings, int base, std::vector<int> *pairs);

// Clips the outline to the slab [lower, upper] on the axis: crossings on
// each level and the index pairs of the pieces (crossings along each
// level appended last). Returns 0 when the outline lies on one level only,
// -1 when no pair is left, else 1 when a part lies inside the slab (0 when
// it lies wholly below or above). pen: the pen of four-point outlines
// whose edges have none.
struct SlabClip {
    std::vector<PointPen> lower, upper;
    std::vector<int> pairs;
};
// The cut style (SET cutstyle=): while on, the edge pens of those
// four-point outlines take its pen, dash and thickness that are above 0
// (the thickness as the value minus 1). Off at start.
struct EdgePenOverride {
    int on = 0;
    int pen = 0;
    int dash = 0;
    int thickness = 0;
};
EdgePenOverride &edge_pen_override();
int clip_outline_to_slab(const std::vector<PointPen> &outline, int axis, double lower, double upper, int pen,
                         SlabClip *clip);

// One closed outline from the unused elements of the pair list (used
// elements are cleared); empty when every element is used.
std::vector<PointPen> link_pieces(const std::vector<PointPen> &outline, SlabClip *clip);

// The crossing points of each level, pair by pair from element first_pair
// (0-based) on, into two lists; pairs of coinciding crossings are dropped;
// each list takes at most 200 points.
void collect_crossing_points(const SlabClip &clip, size_t first_pair, std::vector<PointPen> *lower_out,
                             std::vector<PointPen> *upper_out);

// The pixel of the first outline point of the area being filled, so that
// fill patterns line up between its pieces.
void set_fill_pattern_origin(int x, int y);
void get_fill_pattern_origin(int *x, int *y);
