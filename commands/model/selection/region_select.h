// The region of the model commands (r=, b=, c=, s=, volume= and the
// viewport box of CLUMP) turned into the model's selection region, and the
// test of one item against it: the one home of region picking for the
// partition statements, the transforms and the clump and clash tests.
#pragma once

#include "commands/model/selection/region_params.h"

struct ItemRecord;

// The corners and centre that the model's item test takes with the region.
struct RegionTest {
    double corners[24] = {};
    double centre[3] = {0, 0, 0};
};

// Sets up the model's selection region from the region block: r= a
// rectangle and c= a circle of the current view (through its two points, or
// about its point with the radius given), b= a model box between two
// corners, s= a sphere about its point (through the second point or with the
// radius given), volume= the box of the current point and the point
// variables of its range, the viewport box and the two corners of CLUMP. False with an "(E) "
// line for a region to be asked for interactively, or when the view is
// not there.
bool region_select_setup(const RegionParams &r, RegionTest *test);
// Whether the block holds a region at all.
bool region_given(const RegionParams &r);

// Whether the item (a group head) lies wholly in the region (crossing 0),
// or meets it (crossing 1). *whole (may be null) := 0 when only some points
// of a vector series are picked (the point bits are then in
// selection_point_matches()).
bool region_picks(const ItemRecord *item, const RegionTest &test, int crossing, int *whole);
