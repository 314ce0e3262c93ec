// SWEEP's profile form: one closed planar profile carried along a polyline
// path into a faceted solid. A crease point of the path ("1") is a sharp
// corner, where the section lies in the mitre plane; a smooth point ("0")
// lies on a curved stretch, where the section is square to the circle
// through the point and its neighbours. A path that ends where it began
// closes into a ring.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "commands/solids/point_data.h"

// The section at path point k + 1 (0-based k; path and flags of n points,
// after the path's end the fourth point): the base section moved along the
// incoming segment onto the plane there. 0 done, -1 no plane or
// projection, -2 the new section crosses the base section's plane.
int relsec(int k, const std::vector<Point3> &path, const std::string &path_flags, const double fourth[3],
           const std::vector<Point3> &base, std::vector<Point3> *section);

// Builds the swept solid of the profile (its flags one per point) along
// the path and writes its solid file; each section's outline goes to the
// open point-record output. 1 with *id left in memory; 0 after the
// message ("ADVOPS : error lincsw ", or the self-intersection text).
int lincsw(const char *name, int32_t *id, const std::vector<Point3> &path, const std::vector<Point3> &profile,
           const std::string &profile_flags, const std::string &path_flags, const double fourth[3]);

// SWEEP's worker: mode 1 takes path, profile and axis points from the three
// point ranges and the flags from the two profile texts; any other mode
// the path and the profile from the two data files (numbers 1 and 2 their
// point counts) and the axis points from the first point range. 1 on
// success; 0 with the IF-error flag set.
int read_sweep(int mode);
