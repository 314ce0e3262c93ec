// The end of an edge fillet at a corner an earlier round of another radius
// or facet count already takes off (or fills in, both rounds concave):
// the end vertex lies on
// the earlier round's tangent line in one face of the edge and on its end
// arc in the other. The new round's end profile runs across the earlier
// round's facets (crossing their generator edges) to the earlier round's
// end arc, or, when the new round is the larger, on across the earlier
// round's other face to the edge beyond the arc. The earlier round's part
// beyond the profile goes with the corner.
#pragma once
#include <cstdint>
#include <vector>

#include "modeller/blends/fillet/fillet_extend_neighbourhood.h"
#include "modeller/blends/fillet/fillet_geometry.h"
#include "modeller/brep_records.h"

struct FilletJoinEnd {
    FilletEndFaces faces;  // the faces the profile crosses in round index order, the corner's vertices
    int arc_side = 0;      // round index (0 or n) of the side whose tangent line ends on arc_edge
    int32_t arc_edge = 0;  // the edge of the arc's face the tangent line ends on (split there)
    int32_t arc_vertex = 0;  // or the vertex of the arc it ends at
};

// Whether the end at vertex v (of edge e, wings w1 in f1 and w2 in f2,
// end face a facet of an earlier round) is such a corner and the round's
// end fits it. 1 with *end and the profile (3 (n + 1) doubles) filled; 0
// when it is not such a corner (nothing printed); -1 after "interference
// detected" when the corner cut off the face beyond holds more of it.
int fillet_join_existing_setup(const SolidDefinition *def, const BrepEdge *e, int32_t v, const BrepEdge *w1,
                               const BrepEdge *w2, int32_t f1, int32_t f2, int32_t end_face, const FilletArcs &arcs,
                               bool start, FilletJoinEnd *end, std::vector<double> *profile);
