// Section planes where a loop blend's track crosses an edge made by an
// earlier fillet (a tangent line of its round): the plane holds that edge
// and the point where the other track leaves (or rejoins) the stretch that
// runs the same way as the track beside the round. Between the two tangent
// lines of one round no section is placed at the round's own facet edges;
// the steps there fan out about the common line of the two planes.
#pragma once

#include "modeller/blends/loop/blend_state.h"

// first: the walk's first section (1) or a later one (0); side: 0 at the
// tangent line where the track enters the round (the direction before it
// counts), 1 where it leaves (the direction after it). e: the fillet-made
// edge, chain_vertex its end on the chain, v the crossing whose interval
// ends (or, first = 1, starts) on e, other: the other track from its
// cursor. Out: the unit plane normal, along the track. 0 when no stretch of
// the other track runs that way (no message), or after "failed to find
// address".
int OFFFILLET(int first, int side, const BrepEdge *e, const BrepVertex *chain_vertex, const TgNode *v,
              const TgNode *other, double bisector[3]);

// 1 when e is a tangent line of an earlier round: marked so by the edge
// fillet, or, after a loop blend (whose marks go when it finishes, so that
// later chains may run along them), an edge between one of the round's
// facets and a plain face that no round's facet-to-facet tag marks.
bool fillet_made_edge(const SolidDefinition *def, const BrepEdge *e);

