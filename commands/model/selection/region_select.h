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

// Puts the items of the region into the partition (the selection of an
// area): the group heads of the foreground and the partition (of the
// partition alone with only_partition while partitions are on; types 15
// and above alone with text_only) that lie wholly in the region (crossing
// 0) or meet it (1). include 0 makes them the partition (the partition
// switched on, its earlier items back to the foreground), 1 adds them (as
// 0 while partitions are off), -1 returns them to the foreground (with
// partitions off every foreground item first goes into the partition).
// With highlight they are drawn highlighted. IfYes 1 when items were
// found, -1 otherwise. The number of items found, or -1 when the region
// could not be set up (reported) or the partition could not be changed.
int region_select_partition(const RegionParams &r, int crossing, int include, int only_partition, int text_only,
                            int highlight);
