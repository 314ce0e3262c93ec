// The loop stage of the boolean engine: the listed intersection edges are
// chained into closed loops with a null edge (zero length) in both
// operands at every corner; consecutive null edges are joined by real
// edges along the intersection, which cuts the faces the loop crosses; the
// null edges are then killed again, which separates each operand into
// pieces along every loop. The two faces closing the pieces along loop k
// get the class words +k and -k for the assembly stage.
#pragma once
#include "modeller/boolean/bool_records.h"

// Chains the intersection edges of both lists into loops (pushed at the
// head of *loops) and makes every corner's null edges. Returns 1 or 0 with
// a message.
int bool_form_intersection_loops(int op, IntersectionFace **list_a, IntersectionFace **list_b,
                                 IntersectionLoop **loops);

// The intersection edge that continues current edge c of one operand's
// list at its far end, turning in direction turn (1 or 0) where several
// leave there. *found is the edge of c's face at the far vertex (null when
// the far end lies inside the face); *face1 is the face where the next
// edge starts and *face2 the face where c ends (both c's face unless the
// loop crosses to another face there, which sets *crossed). Null when none
// (with a message where a step failed). With tight_turn_rule, where c's
// face holds an edge leaving there that turns right, the loop crosses
// into another face instead when one holds an edge leaving there.
IntersectionEdge *bool_next_intersection_edge(const SolidDefinition *def, IntersectionFace *list,
                                              IntersectionEdge *c, int turn, BrepEdge **found, BrepFace **face1,
                                              BrepFace **face2, int *crossed, bool tight_turn_rule = false);

// The entry with label found from the given entry of one face's
// label-ordered list, walking forwards or backwards; null when absent.
IntersectionVertex *bool_find_vertex_entry(IntersectionVertex *entry, int32_t label);
// The entry of face and label in a list; null when absent.
IntersectionVertex *bool_find_face_vertex_entry(IntersectionFace *list, const BrepFace *face, int32_t label);

// The null edge of A at the far end of current edge c: *next is the edge
// the loop goes on with. The in-vertex is where c arrives, the out-vertex
// where *next leaves. Returns 1 or 0 with a message.
int bool_add_null_edge_a(int op, IntersectionFace *list_a, IntersectionEdge *c, IntersectionEdge **next,
                         BrepEdge **null_edge, BrepVertex **in, BrepVertex **out);
// The same in B for current edge c of B, which must go on with expected.
int bool_add_null_edge_b(IntersectionFace *list_b, IntersectionEdge *c, IntersectionEdge *expected,
                         BrepEdge **null_edge, BrepVertex **in, BrepVertex **out);

// Joins the consecutive null edges of every loop in both operands by edges
// along the intersection, for operation op (the loops' own). Returns 1 or
// 0 with a message.
int bool_join_null_edges(int op, IntersectionLoop *loops);
// Joins null edge e1 (in1, out1) to null edge e2 (in2, out2) in their
// common face; existing is the edge the intersection runs along, or null,
// and e1_other and e2_other the existing edges (or null) along which the
// intersection runs on the other side of each null edge's corner. New
// edges (and existing) get class value. Returns 1 or 0 with a message.
int bool_join_null_edge_pair(SolidDefinition *def, int32_t class_value, BrepEdge *e1, BrepVertex *in1,
                             BrepVertex *out1, BrepEdge *e2, BrepVertex *in2, BrepVertex *out2, BrepEdge *existing,
                             const BrepEdge *e1_other, const BrepEdge *e2_other);

// Kills the null edges again, separating both operands along each loop;
// *count is the number of loops (the face pairs the glue step joins).
// Returns 1 or 0 with a message.
int bool_kill_null_edges(IntersectionLoop *loops, int *count);
// Puts the outline of every face of def whose first loop is a hole first
// (only faces whose box meets lo..hi when both are given). Returns 1, or
// 0 when a loop cannot be moved.
int bool_outline_first(SolidDefinition *def, const double *lo, const double *hi);
