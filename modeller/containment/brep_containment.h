// Where a point lies with respect to the records of a solid definition:
// strictly inside a loop's polygon, in a face (outer loop minus holes, the
// boundary reported apart), inside a solid (by rays), how far a point or a
// line piece lies from a face's boundary, and whether every face is
// planar. All tests work in the definition's own frame and use the
// modeller tolerance; none is re-entrant.
#pragma once
#include <cstdint>

#include "modeller/brep_records.h"

// Set by brep_point_in_loop when it fails and cleared by brep_point_in_face,
// so that a caller can tell "outside" from "the test failed" when
// brep_point_in_face returns 0.
extern int brep_containment_failed;

// 1 when t is not strictly inside the polygon of loop l walked from v0
// (reached by edge e, whose point is v0_point); 0 when inside or failed.
int brep_point_outside_loop(const SolidDefinition *def, const BrepVertex *v0, const BrepEdge *e,
                            const BrepLoop *l, const double normal[3], const double v0_point[3],
                            const double t[3]);
// 1 when t lies in the loop's polygon or on its boundary (then *edge is the
// boundary edge, *code its position code 13/14/15 and *vertex the vertex
// for codes 14 and 15); 0 when outside or failed (failure sets
// brep_containment_failed). The walk refuses loops that visit more
// vertices than their edge count.
int brep_point_in_loop(const SolidDefinition *def, const BrepLoop *l, const double normal[3], const double t[3],
                       int *code, BrepEdge **edge, BrepVertex **vertex);
// 1 when t lies in the face (outer loop minus its holes) or on its boundary
// (*edge set); 0 when outside or failed (brep_containment_failed set).
int brep_point_in_face(const SolidDefinition *def, const BrepFace *f, const double normal[3], const double t[3],
                       int *code, BrepEdge **edge, BrepVertex **vertex);
// 1 with *side -1 (inside) or 1 (outside) by casting rays shell by shell;
// 0 with a message when no ray could decide.
int brep_point_in_solid(const SolidDefinition *def, const double t[3], int *side);
// Distance from p to the boundary of face f, q being p projected onto the
// face's plane: 1 done, *distance untouched when q lies in the face.
int brep_face_point_distance(const SolidDefinition *def, const BrepFace *f, const double normal[3],
                             const double p[3], const double q[3], double *distance);
// As above for the line p + s dir (0 <= s <= length unless unbounded) that
// meets the plane at q; *param is the line parameter of the nearest
// approach. Both outputs untouched when q lies in the face.
int brep_face_line_distance(const SolidDefinition *def, const BrepFace *f, const double normal[3],
                            const double p[3], const double q[3], const double dir[3], double length,
                            int unbounded, double *distance, double *param);
// *flag 1 when some face of the definition is not planar within the
// tolerance, else 0. Returns 1 done (also when the break key stopped it,
// flag then 0), 0 when a record is missing.
int brep_check_planarity(const SolidDefinition *def, int *flag);

// Walks the vertices of loop l from its ring edge's vertex on the loop's
// side, counter-clockwise, calling fn(previous point, point) for every side
// of the loop (the closing side last). 0 with "failed to get edge from
// edge" when a step fails or the walk does not close within the loop's
// walk limit; 1 when fn never returned false. Shared with the offset and
// mirror passes.
template <typename Fn>
int brep_walk_loop_sides(const SolidDefinition *def, const BrepLoop *l, Fn fn);

#include "modeller/containment/brep_loop_walk.h"
