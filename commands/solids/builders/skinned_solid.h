// BLEND's skinned solid: a closed solid through a list of profiles of the
// same number of points, with p more profiles interpolated between every
// two given ones along smooth curves through the profiles' points. Each
// quad between two neighbouring profiles is split into two flat
// triangles; the first and the last profile are the caps.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "commands/solids/point_data.h"

// The points of one column interpolated across the profiles: p points
// between every two (a cubic through the points over their chord lengths,
// leaving the first along start and reaching the last along end).
std::vector<Point3> skin_column_interpolate(const std::vector<Point3> &column, int p, const double start[3],
                                            const double end[3]);

// Reads the profile list of SolidParams' first data file ("#" comments,
// "%" starts a profile, "&" ends the list; lines "flag x y z"), builds the
// solid and writes it, the profiles' outlines to the ".pfi" file beside
// it. 1 on success; 0 with the IF-error flag set.
int makesk_front(void);

extern "C" {
// BLEND name, b {, b}: "Syntax error" without four numbers, a kind ("b",
// "c" or "h") and a data file.
void solid_blend(void);
}
