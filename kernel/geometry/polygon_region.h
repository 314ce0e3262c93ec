// The polygon region of the partition statements: a closed outline of
// corners in a plane together with a distance tolerance, the thickness of
// the slab about that plane within which a point still counts. A point lies
// in the region when it is no farther from the plane than the tolerance and
// its projection onto the plane lies inside the outline (even-odd rule, the
// outline itself inside). The model's region tests reach these through the
// hooks polygon_region_point and polygon_region_segment.
#pragma once

extern "C" {
// Makes the outline of count corners (three doubles each) the region; the tolerance is the
// distance of the reference point from the outline's plane (a reference on
// the plane keeps only the plane, within the coincidence tolerance). 0, and
// no region, when there are fewer than three corners or they are collinear
// (so a call with no corners takes the region away).
int set_polygon_region(const double *corners, int count, const double reference[3]);
// 1 when the region is set.
int polygon_region_is_set(void);
// The centroid of the outline's corners; 0 without a region.
int polygon_region_centre(double out[3]);

// 1 when the point lies in the region.
int point_in_polygon_region(const double p[3]);
// 1 when the segment ab has an end in the region or crosses the outline
// within the slab; with line set, b is a unit direction and the whole line
// through a is tested.
int segment_crosses_polygon_region(const double a[3], const double b[3], int line);
}
