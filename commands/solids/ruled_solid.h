// The ruled solid between a bottom and a top profile of the same number of
// points (the shared point arrays), point k of the bottom joined to point k
// of the top: a bottom face, a top face and one side face (or two
// triangles) for each pair of neighbouring points, built by Euler
// operators on a new instance. Faces get their planes and tags and edges
// their tags, so that smooth stretches (the flag string's "0" points) can
// be told from creases.
#pragma once
#include <cstdint>
#include <string>

// Builds the solid and writes it to the solid file (name may end in ",").
// 1 with the instance left in memory (*id); 0 after "ADVOPS : error doextr "
// with nothing left (the advanced operations' error flag set). The flag
// string may be reversed with the profiles to make them run the expected
// way.
int doextr(const char *name, int32_t *id, int count, std::string *flags);

// The unit normal of a profile of points (Newell's sums as the polygon
// routines take them); 0 when it cannot be formed.
int profile_normal(const double (*points)[3], int count, double normal[3]);
