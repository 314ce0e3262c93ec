// The edge fillet: one edge of a planar-faced solid replaced by a round of
// planar facets (constant radius, or a radius varying from one end to the
// other), the edge's two faces trimmed back to the round's tangent lines
// and each end closed by an end profile across the face beyond the end
// vertex. It works in place on uptr_a, in the solid's own frame, after the
// fillet front has set the tolerance and checked the radii.
#pragma once
#include <cstdint>

#include "modeller/brep_records.h"

// Fillets edge with radius r1 at vertex (the start vertex when 0) and r2
// at the other end in arc_count facets (at least 4); *shell receives the
// edge's shell. 1 done; 0 after a message (the solid unchanged when the
// edge was refused); kBlendInterrupted when a break stopped it before the
// solid was changed.
int fillet_edge(int32_t edge, int32_t vertex, int32_t arc_count, double r1, double r2, int32_t *shell);

// The refusal test: 1 when the edge and the edges of its two loops are
// untagged; 0 after "this edge cannot be filleted" or "this edge is part
// of a curved surface".
int fillet_check_edge(const SolidDefinition *def, const BrepEdge *edge);

// Fills the blend engine's table: the edge fillet, the blend-loop
// selection and the loop blend.
void blend_engine_attach();
