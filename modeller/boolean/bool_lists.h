// The intersection lists of the two operands: per face, the labelled end
// points of intersection edges (ordered by label) and, per point, the
// intersection edges leaving it (ordered by angle around the point). The
// intersection stage lists each edge found in both operands with INSERT;
// the loop stage chains them into loops. Records come from the pools of
// bool_pools.h and go back there when the operation is over.
#pragma once
#include "modeller/boolean/bool_records.h"

// The edge along which the loop of face f leaves vertex v (v is its start
// and f's loop is its positive side, or v is its end and f's loop its
// negative side), found by turning around v; null when there is none or a
// record is missing. Never prints.
BrepEdge *brep_edge_at_vertex_in_face(const SolidDefinition *def, const BrepVertex *v, const BrepFace *f);

// Lists one intersection edge from start to end lying in face fa of uptr_a
// and face fb of uptr_b. The along edges (when given) get class word -2;
// each end is labelled in each operand by its own vertex id, or minus the
// other's when it has none there (at least one must have one). The edge is
// added under its start label in both lists and the two copies become
// twins. Returns 1, or 0 with a message ("failed to list intersections"
// after the cause when adding the edge fails).
int INSERT(BrepFace *fa, BrepFace *fb, BrepVertex *a_start, BrepVertex *a_end, BrepEdge *a_along,
           BrepVertex *b_start, BrepVertex *b_end, BrepEdge *b_along, const double start[3], const double end[3],
           IntersectionFace **list_a, IntersectionFace **list_b);

// The entry of face f in the list (ordered by face id), inserted
// when missing; null when the pool has no memory.
IntersectionFace *bool_find_face_entry(IntersectionFace **list, BrepFace *face);

// The entry of label in the face entry (ordered by label), inserted with
// the point, label and vertex when missing; an existing entry is returned
// unchanged. With a vertex, the new entry's depart edge, reference
// direction (along the depart edge) and perpendicular (reference x face
// normal) are set. Null with a message on failure.
IntersectionVertex *bool_find_vertex_label(IntersectionFace *entry, const SolidDefinition *def, BrepVertex *vertex,
                                           int32_t label, const double point[3]);

// Adds an intersection edge from the entry's point towards end, in
// ascending angle from the reference direction (angle 0 when the entry has
// no vertex or the edge runs along the depart edge). An edge at the same
// angle is returned when accept_coincident is set, else it is an error.
// Null with a message on failure.
IntersectionEdge *bool_add_intersection_edge(IntersectionVertex *entry, BrepEdge *along, BrepVertex *end_vertex,
                                             int32_t end_label, const double end[3], int accept_coincident);
