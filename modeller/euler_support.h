// Conventions shared by the Euler operators: wings read and written at a
// given vertex, the side and neighbour rules, insertion of a new edge into
// the fan of a vertex, the loop walk, box growth and merge, and unhooking
// an edge from its neighbours.
#pragma once
#include <cstdint>
#include <vector>

#include "modeller/brep_records.h"

// Counter-clockwise and clockwise wing of e at its end v (nccw/pcw at the
// start, pccw/ncw at the end).
int32_t ccw_wing_at(const BrepEdge *e, int32_t v);
int32_t cw_wing_at(const BrepEdge *e, int32_t v);
void set_ccw_wing_at(BrepEdge *e, int32_t v, int32_t wing);
void set_cw_wing_at(BrepEdge *e, int32_t v, int32_t wing);
// The edges at vertex v, walked counter-clockwise round it from the
// vertex's own edge (empty for an unknown vertex or one without edges).
std::vector<BrepEdge *> edges_round_vertex(const SolidDefinition *def, int32_t v);
// The loop of vertex v on side f of e; 0 when v is not an end of e.
int32_t side_rule_loop(const BrepEdge *e, int32_t v, int f);
// Pointer to e's loop field on side f at v, or null when v is no end.
int32_t *side_rule_field(BrepEdge *e, int32_t v, int f);
// The edge next to e around v on side f (e itself when e has no wing).
int32_t neighbour_rule(const BrepEdge *e, int32_t v, int f);
// Puts new edge n, whose start (or end) is v, between e and its neighbour
// on side f. 0 with a message when the neighbour is missing.
int insert_at_start(SolidDefinition *def, BrepEdge *n, int32_t v, BrepEdge *e, int f);
int insert_at_end(SolidDefinition *def, BrepEdge *n, int32_t v, BrepEdge *e, int f);

// A position of the loop walk: on edge k, at vertex w.
struct LoopWalk {
    BrepEdge *edge;
    int32_t at;
};
// The loop field of the side walked from the position.
int32_t *walk_side(LoopWalk pos);
// Moves over the side walked to the next position; 0 (with a message) when
// the next edge is missing.
int walk_next(SolidDefinition *def, LoopWalk *pos);

// Grows the box held by two geometry ids by p, creating the records from p
// when missing. 0 when a record cannot be made or found.
int grow_box(SolidDefinition *def, int32_t *min_id, int32_t *max_id, const double p[3]);
// Grows the definition's box and the shell's by p.
int grow_solid_boxes(SolidDefinition *def, BrepShell *shell, const double p[3]);
// Sets both corners of a box to p, creating them when missing.
int set_box(SolidDefinition *def, int32_t *min_id, int32_t *max_id, const double p[3]);
// Merges box x into box y; y takes x's records where it has none.
int merge_box(SolidDefinition *def, int32_t *x_min, int32_t *x_max, int32_t *y_min, int32_t *y_max);

// Takes e out of the fans at its start and end (one end only with the
// other flag 0). 0 when a wing edge is missing.
int unhook_edge(SolidDefinition *def, BrepEdge *e, int at_start, int at_end);

// A record that is live in this definition: non-null, a positive id, and
// the very record that its id finds there (not a freed slot, not a record
// of another definition).
bool owned(const SolidDefinition *def, const BrepFace *r);
bool owned(const SolidDefinition *def, const BrepEdge *r);
bool owned(const SolidDefinition *def, const BrepVertex *r);

// Prints the message and returns 0, so that a failure reads as one line.
int euler_fail(const char *message);
// The most sides a walk of loop l may take before the loop counts as
// damaged: no loop has more sides than twice its edge count.
int loop_walk_limit(const BrepLoop *l);

// Finds a record named by id or prints the address failure.
BrepEdge *need_edge(SolidDefinition *def, int32_t id);
BrepLoop *need_loop(SolidDefinition *def, int32_t id);
BrepFace *need_face(SolidDefinition *def, int32_t id);
BrepShell *need_shell(SolidDefinition *def, int32_t id);
BrepVertex *need_vertex(SolidDefinition *def, int32_t id);
