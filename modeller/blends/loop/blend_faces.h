// The faces of a closed loop blend, made from its profile ring and one
// cross-section polyline per profile: the junction points of the sections
// become vertices of the solid (an edge split, or a vertex alone in a
// face), the junctions of each side are joined by boundary edges across
// the faces along the loop, every old edge between the two boundaries goes
// (the faces between them merge into one face with the two boundaries as
// its loops), each section is laid into that face as a chain of edges, and
// the strips between neighbouring sections are cut into planar facets.
// Every change is made with the Euler operators.
#pragma once
#include <vector>

#include "modeller/blends/loop/blend_ends.h"
#include "modeller/blends/loop/blend_state.h"

// The marks of the blend's outline edges while its faces are made.
constexpr int32_t kBlendBoundaryClass = -1;
constexpr int32_t kBlendBoundaryFlag = 1;

// sections[k]: count + 1 points (3 doubles each) of the section at the end
// of profile k's stretch, from its side-1 point to its side-2 point, for
// each profile of the ring from the head. The facets take tag, the
// solid's highest face tag raised and negated. 0 after a message naming
// the step that failed; the solid is then partly changed (the caller
// restores it).
int blend_closed_faces(SolidDefinition *def, const BlendProfile *profiles,
                       const std::vector<std::vector<double>> &sections, int count);

// The faces of an open chain blend: sections has one entry more than
// there are profiles (the first at the chain's start, then one at the end
// of each profile's stretch); the first and last are laid into start_face
// and end faces, cutting their corners off (or running on past the end
// vertex, as the end's word says), and close the blend's outline there.
// 0 after a message naming the step that failed (the caller restores the
// solid).
int blend_open_faces(SolidDefinition *def, const BlendProfile *profiles,
                     const std::vector<std::vector<double>> &sections, int count, const BlendEnd &start,
                     const BlendEnd &end);

// Puts def back as saved (a copy made before the blend began changing it;
// freed here), keeping def's address and use count; the selection's
// records and the blend shell are found again by id.
void blend_restore_solid(SolidDefinition *def, SolidDefinition *saved);
