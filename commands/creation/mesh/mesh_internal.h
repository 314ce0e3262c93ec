// The work state of one run of the mesh-to-solid builder, shared by its
// driver (mesh_builder.cpp), the placement of triangles on the Euler
// operators (mesh_placement.cpp) and the completion of each shell with
// walls and base and the final face merge (mesh_shell.cpp).
#pragma once
#include <cstdint>
#include <vector>

#include "commands/creation/mesh/mesh_stacks.h"
#include "modeller/brep_records.h"

struct MeshPlaced {
    double p[3];
    BrepVertex *vertex;
};

struct MeshBuild {
    int n = 0;
    std::vector<MeshTriangle> tri;        // 0-based copies of the stacks
    std::vector<MeshAdjacency> adj;       // neighbour numbers, 1-based, 0 free
    std::vector<int32_t> edge;            // 3 edge ids per triangle, 0 until built
    std::vector<int32_t> face;            // the triangle's face id
    std::vector<char> built;
    std::vector<int> piece_of;            // the piece a built triangle belongs to
    std::vector<MeshPlaced> placed;       // vertices of the current piece
    double tol = 1e-6;
    double base = 0.0;
    int32_t face_tags = 0;
    int piece = 0;                        // the piece being grown
    SolidDefinition *def = nullptr;
    BrepShell *shell = nullptr;           // the shell of the current piece
};

// ---- placement (mesh_placement.cpp) ----
// The point of vertex i (0..2) of triangle t (0-based).
const double *mesh_point(const MeshBuild &b, int t, int i);
// 1 when the two points coincide within the tolerance in all three
// coordinates.
bool mesh_same_point(const MeshBuild &b, const double *p, const double *q);
// Places triangle t (0-based) on the solid by the number of its built
// neighbours. 1 done; 0 after a message.
int mesh_place_triangle(MeshBuild &b, int t);
// The side flag (0 or 1) at vertex v of edge e whose loop is l; -1 when
// neither side is.
int mesh_side_toward(const BrepEdge *e, int32_t v, int32_t l);
// The vertex ids met walking loop l, in its order, and (when edges is
// given) the edge walked from each; empty when the walk fails.
std::vector<int32_t> mesh_loop_cycle(const SolidDefinition *def, int32_t l, std::vector<int32_t> *edges = nullptr);
// The face's outward unit normal from its first loop (Newell); 0 when the
// loop spans no area.
int mesh_loop_normal(const SolidDefinition *def, int32_t l, double n[3]);
// Stores the normal as the face's plane and gives the face the next tag.
int mesh_dress_face(MeshBuild &b, BrepFace *f, const double n[3]);

// ---- vertex contacts (mesh_bridge.cpp) ----
// The first unbuilt triangle t (0-based, in number order) with a corner c
// on a free side that touches a built triangle t2 of the current piece at
// that corner only, where the two free sides there open away from each
// other. false when there is none.
bool mesh_next_touching(const MeshBuild &b, int *t, int *c, int *t2);
// Joins unbuilt triangle t, touching built t2 at t's corner c, to the piece
// by four new triangles: t's corner moves a small step into t and the gap
// between the two free sides is filled. The new triangles are the last
// four of the tables, linked to t, t2 and each other. 1 done; 0 after a
// message.
int mesh_bridge(MeshBuild &b, int t, int c, int t2);

// ---- shells (mesh_shell.cpp) ----
// Closes the current piece: a closed piece stays as it is; an open one gets
// walls down to the base from its outer border and from each hole, the
// outer border's face becoming the base with the holes as its rings.
int mesh_complete_shell(MeshBuild &b);
// Merges every pair of adjacent faces that lie in one plane and removes the
// vertices left dangling.
int mesh_merge_coplanar(MeshBuild &b);
