// An edge fillet whose face is split into coplanar faces side by side
// (a sliver along the edge, a face cut by an edge from a corner, faces an
// extrusion left unmerged). The faces lying in the plane of each of the
// edge's two faces are gathered; their shared edges inside the strip the
// round takes off go (faces merged, a shared edge crossing the tangent
// line cut there and only its strip half killed), so that the round meets
// one face; the tangent line is then a chain of edges through the tips
// where the cut edges' far halves end, and those halves keep the faces
// beyond the tangent line apart, each with its own tag again.
#pragma once
#include <cstdint>
#include <vector>

#include "modeller/blends/loop/blend_state.h"
#include "modeller/blends/fillet/fillet_geometry.h"
#include "modeller/brep_records.h"

// One side of the fillet (0: the face of the edge's negative loop).
struct FilletCoplanarSide {
    std::vector<int32_t> tips;  // vertices on the tangent line, start to end
    // The far halves of shared edges cut at a tip, with the tags of the
    // faces on their negative and positive sides before the merge.
    struct Half {
        int32_t edge, ntag, ptag;
    };
    std::vector<Half> halves;
};

// One end of the fillet (0 at the edge's start vertex): the end face's
// shared edges that cross the end profile, cut there.
struct FilletCoplanarEnd {
    // Tip vertices with the profile segment (k from 1 to n: between
    // profile points k - 1 and k) each lies on, in order of k.
    std::vector<std::pair<int, int32_t>> tips;
    std::vector<FilletCoplanarSide::Half> halves;
};

// A split of an end face that ends on a wing within the reach of the end
// profile without crossing it (the corner the profile cuts off lies
// outside the end face: a concave round's end, or one that runs on past
// its vertex): the split is taken out for the fillet and laid in again
// afterwards, from its far vertex along its old line to where that line
// meets the end face's new boundary.
struct FilletCoplanarRecut {
    int32_t from;                 // the split's far vertex
    double dir[3], normal[3];     // along the split towards the wing; the end face's plane
    int32_t tag_left, tag_right;  // of the faces left and right of dir about normal
};

struct FilletCoplanar {
    // A copy of the solid taken before the first change; null while the
    // solid is untouched. Whoever ends the fillet puts it back on failure.
    SolidDefinition *saved = nullptr;
    FilletCoplanarSide side[2];
    FilletCoplanarEnd end[2];
    std::vector<FilletCoplanarRecut> recuts;
};

// Merges the coplanar faces beside edge edge_id within the strip of each
// side (arcs as computed for the fillet). 1 with *out filled (nothing
// changed when the faces have no coplanar neighbours there); 0 after a
// message, the solid then to be put back from out->saved when set.
int fillet_coplanar_prepare(SolidDefinition *def, int32_t edge_id, const FilletArcs &arcs, FilletCoplanar *out);

// The same at the two end vertices of a convex edge: the faces lying in
// the plane of the face across each end, within the corner the end
// profile cuts off it (profile points where the round's generator lines
// meet that plane). 1, or 0 after a message.
int fillet_coplanar_prepare_ends(SolidDefinition *def, int32_t edge_id, const FilletArcs &arcs, FilletCoplanar *out);

// Lays the splits taken out at the ends in again once the fillet is
// made. 0 after a message.
int fillet_coplanar_recut(SolidDefinition *def, const FilletCoplanar &c);

// The plain end profile across the end face through its tips: from t1
// through the profile's inner points (and the tips between them) to t2;
// the corner between it and the end vertex joins the strip face and the
// vertex goes. The n + 1 profile vertices into *ids. 0 after a message.
int fillet_coplanar_end_profile(SolidDefinition *def, int32_t vertex, int32_t face, const double normal[3], int n,
                                const std::vector<double> &profile, const FilletCoplanarEnd &end, int32_t t1,
                                int32_t t2, std::vector<int32_t> *ids);

// Whether the tangent line from p to q runs through face f's inside alone,
// touching its boundary only at the tips (loop, side, normal and u as for
// the plain line: the edge's loop in f, 1 for the edge's negative loop,
// f's plane, the in-face direction away from the edge). 1 when it does;
// 0 after "interference detected" or the intervals' message.
int fillet_coplanar_check_line(SolidDefinition *def, int32_t f, int32_t loop, int side, const double normal[3],
                               const double u[3], const double p[3], const double q[3],
                               const std::vector<int32_t> &tips);

// The strip of face f between the edge (ps to pe) and the tangent line (p
// to q through the tips) holds nothing of the face but the named vertices
// and edges and the tips with their halves.
bool fillet_coplanar_strip_clear(SolidDefinition *def, int32_t f, const double ps[3], const double pe[3],
                                 const double p[3], const double q[3], const FilletCoplanarSide &side,
                                 const std::vector<int32_t> &own_vertices, const std::vector<int32_t> &own_edges);

// Builds the tangent line from vertex a through the tips to vertex b as a
// chain of edges across the faces that hold each piece; every piece gets
// the tangent-line mark and every face made the tag. 0 after a message.
int fillet_coplanar_cut_line(SolidDefinition *def, int32_t a, const std::vector<int32_t> &tips, int32_t b,
                             const double normal[3], int32_t tag);

// Gives the faces on both sides of each far half their tags back.
void fillet_coplanar_restore_tags(SolidDefinition *def, const std::vector<FilletCoplanarSide::Half> &halves);
