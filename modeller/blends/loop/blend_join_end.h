// The end of an open chain blend at a corner an earlier round already
// takes off: the chain's last edge ends where the earlier round's tangent
// line (in one of the edge's faces) meets its end arc (in the other). The
// round's end profile runs across the earlier round's facets to its end
// arc, or on across the face beyond when the new round is the larger; an
// earlier round that ran on to the wall at a concave corner of the face's
// outline is met beyond its end arc, in a mitre or along the crease where
// the two rounds' facets cross. The part of the earlier round beyond the profile goes with the
// corner. Where two earlier rounds of the new one's size already meet at
// the vertex, the corner is closed by a faceted sphere. The geometry and
// the corner's removal are the edge fillet's.
#pragma once
#include <cstdint>
#include <vector>

#include "modeller/blends/fillet/fillet_across_rounds.h"
#include "modeller/blends/fillet/fillet_join_existing.h"
#include "modeller/blends/fillet/fillet_mitre_end.h"
#include "modeller/blends/fillet/fillet_round_end.h"
#include "modeller/blends/fillet/fillet_smooth_sphere.h"
#include "modeller/brep_records.h"

struct BlendJoinEnd {
    // 0 none, 1 an earlier round of the same size, 2 of another size, 3 two
    // rounds (a sphere), 4 walked across two rounds of another size, 5 a
    // mitre or crease with an earlier round of any size that ran on to the
    // wall at a concave corner of the face's outline
    int kind = 0;
    FilletRoundEnd earlier;
    FilletMitreEnd meet;
    FilletJoinEnd join;
    FilletSphereEnd sphere;
    FilletAcrossEnd across;
    std::vector<double> profile;  // n + 1 points, point 0 in the face of the edge's negative loop
    int n = 0;
    int32_t vertex = 0;
    bool reversed = false;  // side 1 of the blend is the face of the edge's positive loop
};

// Whether the end at vertex v of the chain's end edge e is such a corner
// for a round of radius r in count facets: 1 with *out filled; 0 when it
// is not (nothing printed); -1 after a message when it is one and the
// round does not fit it.
int blend_join_end_setup(const SolidDefinition *def, const BrepEdge *e, int32_t v, double r, int count,
                         BlendJoinEnd *out);

// The end section in the blend's order: from its side-1 point to its
// side-2 point.
std::vector<double> blend_join_end_section(const BlendJoinEnd &end);

// Before the old edges go: the corner's outline from the end vertex to
// both junctions (the earlier round's tangent line and its end arc) is
// made part of the blend's outline. 0 after a message.
int blend_join_end_outline(SolidDefinition *def, const BlendJoinEnd &end, BrepVertex *j1, BrepVertex *j2);

// After the old edges went: the profile laid across the earlier round's
// facets from j1 to j2 and the corner removed into the blend face; *face
// is found again (the face holding j1 and inside, a side-1 junction of the
// neighbouring section), *chain gets the section's vertices in the
// blend's order. 0 after a message.
int blend_join_end_build(SolidDefinition *def, const BlendJoinEnd &end, BrepFace **face, BrepVertex *j1,
                         BrepVertex *j2, const BrepVertex *inside, std::vector<BrepVertex *> *chain);
