// The view coordinates that the region tests work in, shared by their
// files: a model point through the current view.
#pragma once

// The horizontal and vertical view coordinates of a model point and, in
// out[2], its depth along the line of sight. False (with message (16, 270))
// when no view projection is available.
bool region_view_point(const double point[3], double out[3]);
// The same without the depth.
bool region_view_xy(const double point[3], double out[2]);
