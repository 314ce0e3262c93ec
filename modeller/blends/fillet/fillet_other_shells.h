// Whether another shell of the solid (a void inside it) reaches into the
// material a round takes off along its edge: the round would leave that
// void open to the air, so the fillet is refused. (A round filling in an
// inside edge is left to the self-intersection check.)
#pragma once
#include "modeller/blends/fillet/fillet_geometry.h"
#include "modeller/brep_records.h"

// The region between edge e and the round's facets over the edge's
// length, from the start arc to the end arc, for a convex edge. 1 when no
// edge of another shell enters it; 0 after "interference detected".
int fillet_other_shells_clear(const SolidDefinition *def, const BrepEdge *e, const FilletArcs &arcs);
