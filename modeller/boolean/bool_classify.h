// Local classification for booleans: where the common stretch of two
// intervals runs along an edge, the faces next to that edge are classed as
// inside, outside or lying on a face of the other solid, and the caller
// learns whether an intersection edge must be listed, which way it runs and
// in which faces. Coplanar faces are re-classed by a fixed table per
// operation so that exactly one copy survives where both would.
#pragma once
#include "modeller/brep_records.h"

// Face classes.
enum BoolFaceClass { kClassOutside = 1, kClassInside = -1, kClassOnLeft = -2, kClassOnRight = -3, kClassNone = -4 };

// The neighbourhood of edge E (start P, end Q): its right face R (of the
// negative-side loop) and left face L (positive side), their outward
// normals, and the unit vectors iR = unit(e x nR) and iL = unit(nL x e) in
// each face's plane pointing into it, e = unit(Q - P). Returns 1, or 0 with
// "failed to find address", "cannot classify a null edge" or "invalid face
// normal".
int bool_edge_neighbourhood(const SolidDefinition *def, const BrepEdge *edge, BrepFace **r, BrepFace **l,
                            double n_r[3], double n_l[3], double i_r[3], double i_l[3]);

// The new classes of two coplanar faces (A's and B's) for an operation
// (union 0, difference 1, intersection 2; clash 8 and every other code read
// the intersection row) given whether their outward normals agree.
int bool_coplanar_class_a(int op, bool same_direction);
int bool_coplanar_class_b(int op, bool same_direction);

// An edge of one operand lying in a face (outward normal n) of the other:
// side 0 for an edge of uptr_a in a face of uptr_b, 2 for the reverse; v is
// the vertex id at the start of the common stretch. Sets *intersect when an
// intersection edge must be listed, *direction when it runs against the
// edge's sense as seen from v, *face to the listing face where one is
// chosen, and the statuses of the edge's faces and of the other face.
// Returns 1, or 0 with a message (among them "a non-manifold will result").
int EDGEONFACE(int side, int op, const BrepEdge *edge, int32_t v, const BrepFace *other_face, const double n[3],
               int *intersect, int *direction, BrepFace **face, int *edge_status, int *face_status);

// The common stretch runs along edge ea of uptr_a and edge eb of uptr_b at
// once; v is the vertex id of ea at the stretch's start. The four faces at
// the two edges are classed (coplanar pairs re-classed by the table). Sets
// *intersect when an intersection edge must be listed, *direction when it
// runs against ea as seen from v, the listing faces of A and B where they
// are chosen, and, when both sides of each edge agree, their classes.
// Returns 1, or 0 with a message ("face classification error", "face
// classification inconsistency", "a non-manifold will result", or one of
// the neighbourhood's).
int EDGEONEDGE(int op, const BrepEdge *ea, const BrepEdge *eb, int32_t v, int *intersect, int *direction,
               BrepFace **face_a, BrepFace **face_b, int *class_a, int *class_b);
