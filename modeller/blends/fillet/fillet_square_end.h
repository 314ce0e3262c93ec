// The end of a convex edge fillet at a corner an earlier concave round
// fills in (or of a concave one where an earlier convex round takes the
// corner off): the end vertex lies on the earlier round's tangent line in
// one face of the edge and on its end profile in the other (that profile
// may be cut short above by a later round that crossed it along a crease,
// as at the inside edge of an L-shaped block's step after both top rounds
// of different sizes). The material
// beyond the vertex runs on under the earlier round (or the air above
// it), so the new round cannot run out there: it stops square in a flat
// cap through the end vertex. The cap's plane holds the earlier round's tangent line (the
// wing in the first face, split where the new tangent line meets it) and
// the perpendicular to the edge in the other face (where the new tangent
// line ends, grown from the vertex). The cap is a face of its own; the
// earlier round is left whole.
#pragma once
#include <cstdint>
#include <vector>

#include "modeller/blends/fillet/fillet_geometry.h"
#include "modeller/brep_records.h"

struct FilletSquareEnd {
    int grown_side = 0;  // round index (0 or n) of the side whose tangent line ends grown from the vertex
    double normal[3];    // the cap's plane, outward
};

// Whether the end at vertex v (of edge e, wings w1 in f1 and w2 in f2, end
// face end_face a facet of an earlier round) is such a corner and the
// cap fits it. 1 with *end and the profile (3 (n + 1) doubles, where the
// round's generator lines meet the cap's plane) filled; 0 when it is not
// such a corner (nothing printed); -1 after a message when it is one but
// the round does not fit (too large, or the cap would cut into the solid's
// other edges). Nothing is changed.
int fillet_square_end_setup(const SolidDefinition *def, const BrepEdge *e, int32_t v, const BrepEdge *w1,
                            const BrepEdge *w2, int32_t f1, int32_t f2, int32_t end_face, const FilletArcs &arcs,
                            bool start, FilletSquareEnd *end, std::vector<double> *profile);

// Lays the profile from t1 (point 0) to t2 (point n) across the strip
// face *strip, which runs up to v: the part holding v becomes the cap (its
// own plane and a new face tag), *strip the part left for the round's
// facets. The profile's vertices into *ids. 0 after a message.
int fillet_square_end_build(SolidDefinition *def, const FilletSquareEnd &end, int32_t v, int n, int32_t *strip,
                            int32_t t1, int32_t t2, const std::vector<double> &profile, std::vector<int32_t> *ids);

// Whether the end at vertex v (of edge e, wings w1 in f1 and w2 in f2)
// lies where two earlier rounds of the other kind meet in a mitre across
// the end: both wings are those rounds' tangent lines and the fourth edge
// at v runs between their facets (the inside edge of an L-shaped block's
// step, rounded after both top rounds). The round stops square in a flat
// cap through both tangent lines, each split where the new tangent line
// meets it (grown_side -1). 1 with *end and the profile filled; 0 when it
// is not such a corner (nothing printed); -1 after a message when it is
// one but the round does not fit. Nothing is changed.
int fillet_square_end_at_mitre_setup(const SolidDefinition *def, const BrepEdge *e, int32_t v, const BrepEdge *w1,
                                     const BrepEdge *w2, int32_t f1, const FilletArcs &arcs, bool start,
                                     FilletSquareEnd *end, std::vector<double> *profile);
