// The end of an open chain blend that runs on past its end vertex: the
// round's edge on one side goes on in its face to the end face's plane,
// the end section lies in that plane beside the end face, and the corner
// between the section and the end vertex joins the end face, which loses
// the vertex.
#pragma once
#include <vector>

#include "modeller/blends/loop/blend_ends.h"

// The face a boundary's free end j lies in (the face of the one edge at
// j), which must hold the end vertex too: its id, plane normal and tag.
// 0 after a message.
int blend_free_end_face(const SolidDefinition *def, int32_t j, int32_t end_vertex, int32_t *face, double normal[3],
                        int32_t *tag);

// Before the old edges go: the edge from the running-on junction back to
// the end vertex across its face, and the piece of the end face's edge
// from the vertex to the other junction, both made part of the blend's
// outline. 0 after a message.
int blend_run_on_outline(SolidDefinition *def, const BlendEnd &end, BrepVertex *j1, BrepVertex *j2);

// After the old edges went: the end section (count + 1 points from j1 to
// j2) laid across the blend face *face, the corner it cuts off joined to
// the end face and the end vertex removed where it is left between two
// edges on one line. *face is the part left for the facets; *chain gets
// the section's vertices. 0 after a message.
int blend_run_on_section(SolidDefinition *def, const BlendEnd &end, BrepFace **face, const std::vector<double> &section,
                         int count, BrepVertex *j1, BrepVertex *j2, std::vector<BrepVertex *> *chain);
