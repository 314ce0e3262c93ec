// The loop blend: the chain selected segment by segment is checked, the
// cross-sections' resolution fixed and the chain handed to the loop
// driver, which offsets the faces along it into the two offset tracks,
// places the profiles between them, makes a conic section at each and
// cuts the blend's facets into the solid. The working records are given
// back whatever the outcome; a blend that fails after it began changing
// the solid leaves the solid as it was before.
#pragma once
#include <cstdint>

#include "modeller/blends/loop/blend_state.h"

// Blends the selected chain of uptr_a (kind 2: constant radius) with count
// facets a cross-section (raised to 4); radius in the solid's own units.
// *shell receives the chain's shell. 1 done (also after a break), 0 after
// a message.
int BLEND(int32_t kind, int32_t count, double radius, int32_t *shell);

// The loop driver's steps up to the two offset tracks: the tracks of the
// marked loop, *side2_track lying in side-1 faces (the caller releases
// them with the pool); the closed flags of both when asked for. 0 after a
// message.
int blend_offset_tracks(BrepEdge *start_edge, BrepEdge *end_edge, BrepVertex *start_vertex, BrepVertex *end_vertex,
                        const double start_point[3], const double end_point[3], double offset, int open,
                        TgNode **side2_track, TgNode **side1_track, int *side2_closed = nullptr,
                        int *side1_closed = nullptr);

// Fills the blend engine's loop slot.
void blend_loop_attach();
