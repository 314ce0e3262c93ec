// The nearest-feature inquiries over the solid that the explore walk was
// started on: which face, edge and vertex lie nearest to a world point,
// and which face a selection line meets first with its nearest edge and
// vertex. Distances are measured in the solid's own coordinates; ids are
// the records' ids, points come back in world coordinates.
#pragma once
#include <cstdint>

extern "C" {
// kinds: bits 4 face, 2 edge, 1 vertex. result: face, edge, edge start,
// edge end, vertex, face tag (all 0 when nothing was found). *best is the
// face distance found (the starting limit when keep is set). With a face
// found only the hard edges bordering faces of its tag are searched.
void ex_nearest_to_point(const double point[3], const double *dmax, const int32_t *nolimit, const int32_t *kinds,
                         const int32_t *keep, int32_t result[6], double normal[3], double estart[3],
                         double eend[3], double vpoint[3], double *best, int32_t *err);
// As above for the selection line from first to second (a ray from first
// when unbounded); best holds the distance and the line parameter. A line
// of zero length fails with a message.
void ex_nearest_to_line(const double first[3], const double second[3], double dmax,
                        int32_t unbounded, int32_t nolimit, int32_t kinds, int32_t keep,
                        int32_t result[6], double normal[3], double estart[3], double eend[3], double vpoint[3],
                        double best[2], int32_t *err);
}
