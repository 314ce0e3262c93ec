// The end of an open chain that ran over an earlier round's end arc and
// ends where the arc does, at the round's far tangent line: the chain's
// last edge lies between a plain face and the round's last facet, and the
// edge after it runs on sharp along the plain face. The new round stops
// square there, in the plane that holds the earlier round's tangent line
// and the normal of the plain face beyond it (the plane its last section
// fanned over the round would lie in), instead of running on slanted along
// that face's edge. The corner between the end section and the end vertex
// becomes a flat face of its own closing the round's end; the edge beyond
// stays sharp. A fill along a chain of inside edges ends the same way: it
// fills in up to that plane, its end face there facing on along the
// chain.
#pragma once
#include <cstdint>

#include "modeller/blends/loop/blend_state.h"

// The end-condition bit of such an end; it comes with the run-on bit of
// the side whose junction lies inside the plain face (the section's
// corner is made as a run-on end's is, then kept as a face of its own).
constexpr int kBlendEndTangentStop = 0x1000;

struct BlendTangentStop {
    double normal[3] = {0, 0, 0};  // the stop plane's, pointing out of the corner face
    TgNode *piece1 = nullptr;      // side 1's crossing, on the side-2 track
    TgNode *piece2 = nullptr;      // side 2's crossing, on the side-1 track
    double at1[3] = {0, 0, 0}, at2[3] = {0, 0, 0};
    int32_t face = 0;  // the plain face beyond the tangent line
    int plain_side = 0;  // the side (1 or 2) whose junction lies inside the plain face
};

// Whether the end at vertex v of the chain's end edge e (d: the chain's
// unit direction there, at_start 1 at its start vertex, whose point is p)
// is such an end for the two tracks: 1 with *out filled; 0 when it is not
// (nothing printed); -1 after "interference detected" when an edge of the
// solid runs through the corner the end would close, or a vertex of the
// solid lies inside what the round takes off (the fill fills in) along e.
int blend_tangent_stop_setup(const SolidDefinition *def, const BrepEdge *e, int32_t v, const double d[3],
                             const double p[3], int at_start, TgNode *side2_track, TgNode *side1_track,
                             BlendTangentStop *out);
