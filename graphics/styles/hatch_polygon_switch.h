// Inside the graphics library only: the switch that has outlines of many
// points hatched slab by slab (on). Nothing in the program turns it off;
// the test support does, to compare the slabs' lines with the whole's.
#pragma once

bool &hatch_polygon_split_switch();
