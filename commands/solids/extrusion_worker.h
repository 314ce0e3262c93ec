// EXTRUSION's worker: a bottom and a top profile of equal length from point
// variables (mode 1) or two point data files (any other mode), made planar,
// joined into the ruled solid, optionally checked, written to the
// statement's solid file and, with the result-item flag, made an instance
// item. Everything else comes from SolidParams.
#pragma once
#include <cstdint>
#include <vector>

#include "commands/solids/point_data.h"

struct SolidPointRange;

// 1 on success; 0 with the advanced operations' error flag and the
// IF-error flag set to 1.
int EXTRUD(int mode);

// The result of an advanced operation that built instance id and wrote
// its solid file: the self-check (the solid file stays when it fails), the
// success line, and either the instance killed or made an instance item.
// The instance is gone on failure. 1 on success.
int advops_finish_solid(int32_t id, double tolerance);

// The points of one range: P<first>..P<first + count - 1> for a negative
// first number, elements of the named array from the first index
// otherwise. false after the message naming a point that cannot be read.
bool read_range(const SolidPointRange &range, int count, std::vector<Point3> *out);
// Fits the profile's plane and moves every point onto it (a point off the
// plane is reported unless messages are suppressed). false when the
// profile has no plane.
bool flatten(std::vector<Point3> &points);
