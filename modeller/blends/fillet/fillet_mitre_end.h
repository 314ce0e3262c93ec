// The end of an edge fillet at a concave corner of a face's outline (the
// inside corner of an L-shaped block's top) where an earlier round of the
// same size along the other edge there already runs on to the wall: the
// end vertex lies on the earlier round's tangent line in one face and on
// its end arc in the other, but the new round's generator lines meet the
// earlier round's generator lines beyond that arc, inside the solid. The
// two rounds then meet in a mitre: the earlier round's facets are carried
// on past their end arc to the mitre, its tangent line too, and the wall
// between the arc and the corner goes.
#pragma once
#include <cstdint>
#include <vector>

#include "modeller/blends/fillet/fillet_geometry.h"
#include "modeller/blends/fillet/fillet_round_end.h"
#include "modeller/brep_records.h"

// Whether the end at vertex v (wings w1 in face f1 and w2 in f2, end face
// a facet of an earlier round) is such a corner: the earlier round has n
// facets and each generator line of the new round meets the line of the
// earlier round's generator edge (its tangent line at the first) before
// the end arc, the last one passing through the arc's far vertex. 1 with
// *end (the earlier round's records) and the mitre points (3 (n + 1)
// doubles, round index order) filled; 0 when it is not (nothing printed);
// -1 after "interference detected" when an edge of the solid reaches into
// the wedge the mitre takes off beyond the earlier round's end.
int fillet_mitre_end_setup(const SolidDefinition *def, int32_t v, const BrepEdge *w1, const BrepEdge *w2, int32_t f1,
                           int32_t f2, int32_t end_face, const FilletArcs &arcs, bool start, FilletRoundEnd *end,
                           std::vector<double> *profile);

// Lays the mitre from t1 (point 0) to t2 (point n, one of them the arc's
// far vertex, the other grown from the end vertex along the earlier
// tangent line) across the strip face *strip, which runs up to the
// earlier round's end arc; the piece between the arc and the mitre is
// shared out to the earlier round's facets and the arc's vertices go.
// *strip becomes the part left for the new round's facets, the mitre's
// vertices into *ids. 0 after a message.
int fillet_mitre_end_build(SolidDefinition *def, const FilletRoundEnd &end, int n, int32_t *strip, int32_t t1,
                           int32_t t2, const std::vector<double> &profile, std::vector<int32_t> *ids);
