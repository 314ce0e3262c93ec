// The end of an edge fillet at a corner two earlier rounds already take
// off (or fill in), when the corner is no sphere of the three rounds
// (another radius or facet count, or a radius that varies): each of the
// edge's faces ends at the vertex against an earlier round, and the new
// round's tangent line there ends on the first edge of the face, from the
// vertex on, that it meets (the wing, or an edge beyond it when the wing
// is short). The new round's end profile is walked across the earlier
// rounds' facets from the one tangent line's end to the other's. Each of its points is where a generator line of the new round
// meets the face it has reached; between two points the profile follows
// the new facet's plane, crossing from face to face over their edges. The
// corner behind the profile goes.
#pragma once
#include <cstdint>
#include <vector>

#include "modeller/blends/fillet/fillet_extend_neighbourhood.h"
#include "modeller/blends/fillet/fillet_geometry.h"
#include "modeller/brep_records.h"

struct FilletAcrossEnd {
    FilletEndFaces faces;         // built by fillet_extend_neighbourhood_build
    int32_t split[2] = {0, 0};    // the edges of f1 and f2 the tangent lines end on
};

// Whether the end at vertex v (of edge e, wings w1 in f1 and w2 in f2)
// is such a corner and the walk gets from side to side. 1 with *end and
// the profile (3 (n + 1) doubles) filled; 0 when it is not such a corner
// or the walk does not get through (a face met twice, a face's plane the
// way runs along; nothing printed); -1 after "interference detected" when
// a hole in a face on the way lies in what the round takes off (or fills
// in). Nothing is changed.
int fillet_across_rounds_setup(const SolidDefinition *def, const BrepEdge *e, int32_t v, const BrepEdge *w1,
                               const BrepEdge *w2, int32_t f1, int32_t f2, const FilletArcs &arcs, bool start,
                               FilletAcrossEnd *end, std::vector<double> *profile);
