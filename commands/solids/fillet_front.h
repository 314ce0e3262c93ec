// FILLET: an edge of the solid of a solid-instance item rounded in one
// statement (kinds 1 and 2: one radius, or two), or a loop of edges built
// up over several statements and blended at the end (kinds 3 and 4: step 1
// selects a segment, -1 undoes the last selection, 0 abandons the
// selection, 2 blends the selected loop). The rounding itself is the blend
// engine's; the item's solid is never changed: a placed copy is rounded,
// written to the statement's solid file and drawn, or with "r" it
// replaces the item.
#pragma once
#include <cstdint>

struct ItemRecord;

// The work on one item. status 0 done, 1 failed; *closed the selection's
// closed-loop flag after a selection step.
void blend_fillet_item(ItemRecord *item, int kind, int step, int edge, int vertex, int face, int arcs, int check,
                       double r1, double r2, int result_item, int *closed, int *status);

extern "C" {
// The final action: "Syntax error" without the solid file or with fewer
// than three numbers.
void solid_fillet(void);
}
