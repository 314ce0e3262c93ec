// Shared conventions of the Euler operators: wings at a vertex, the side and
// neighbour rules, insertion into a vertex's fan, the loop walk, boxes and
// unhooking.
#include "modeller/euler_support.h"

#include <initializer_list>

#include "kernel/messages/output.h"
#include "modeller/brep_store.h"

// Holds the link rules on which the operators rest. An edge has a counter-clockwise and a
// clockwise wing at each end: nccw and pcw at its start, pccw and ncw at its end. A loop follows
// the ploop side from start to end and the nloop side back, leaving through the counter-clockwise
// wing at the vertex it reaches. Insertion and unhooking change wings alone; valences, loop ids
// and counts are left to the caller.
int32_t ccw_wing_at(const BrepEdge *e, int32_t v) { return e->vstart == v ? e->nccw : e->pccw; }
int32_t cw_wing_at(const BrepEdge *e, int32_t v) { return e->vstart == v ? e->pcw : e->ncw; }

// Lists the edges at v counter-clockwise from the vertex's own edge; the list is empty if v is
// unknown or has no edge. The guard admits at most valence + 2 entries, so bad links cannot make
// the walk endless.
std::vector<BrepEdge *> edges_round_vertex(const SolidDefinition *def, int32_t v) {
    std::vector<BrepEdge *> out;
    const BrepVertex *vertex = brep_find_vertex(def, v);
    if (!vertex || vertex->edge <= 0) return out;
    BrepEdge *e = brep_find_edge(def, vertex->edge);
    for (int guard = 0; e && guard <= vertex->valence + 1; ++guard) {
        out.push_back(e);
        const int32_t next = ccw_wing_at(e, v);
        if (next <= 0 || next == vertex->edge) break;
        e = brep_find_edge(def, next);
    }
    return out;
}

void set_ccw_wing_at(BrepEdge *e, int32_t v, int32_t wing) {
    if (e->vstart == v)
        e->nccw = wing;
    else
        e->pccw = wing;
}

void set_cw_wing_at(BrepEdge *e, int32_t v, int32_t wing) {
    if (e->vstart == v)
        e->pcw = wing;
    else
        e->ncw = wing;
}

// f 1 selects the clockwise side at v. If v is not on e the result is null, which side_rule_loop
// turns into 0, a loop id the operators refuse.
int32_t *side_rule_field(BrepEdge *e, int32_t v, int f) {
    if (e->vstart == v) return f == 1 ? &e->ploop : &e->nloop;
    if (e->vend == v) return f == 1 ? &e->nloop : &e->ploop;
    return nullptr;
}

int32_t side_rule_loop(const BrepEdge *e, int32_t v, int f) {
    const int32_t *field = side_rule_field(const_cast<BrepEdge *>(e), v, f);
    return field ? *field : 0;
}

int32_t neighbour_rule(const BrepEdge *e, int32_t v, int f) {
    int32_t wing;
    if (e->vstart == v)
        wing = f == 1 ? e->pcw : e->nccw;
    else
        wing = f == 1 ? e->ncw : e->pccw;
    // An edge alone at its vertex has a wing of 0 and counts as its own neighbour, so insertion
    // needs no special case.
    return wing > 0 ? wing : e->id;
}

int euler_fail(const char *message) {
    vel_printf("%s", message);
    return 0;
}

// Bounds a walk so that broken links end in an error. A count of 4 gives 16 steps; 0 or less still
// gives 8.
int loop_walk_limit(const BrepLoop *l) { return 2 * (l->edge_count > 0 ? l->edge_count : 0) + 8; }

// Comparing addresses rejects a record of another solid even if its id also exists here. r is read
// before the lookup, so it must be null or point to a live record.
bool owned(const SolidDefinition *def, const BrepFace *r) {
    return r && r->id > 0 && brep_find_face(def, r->id) == r;
}
bool owned(const SolidDefinition *def, const BrepEdge *r) {
    return r && r->id > 0 && brep_find_edge(def, r->id) == r;
}
bool owned(const SolidDefinition *def, const BrepVertex *r) {
    return r && r->id > 0 && brep_find_vertex(def, r->id) == r;
}

BrepEdge *need_edge(SolidDefinition *def, int32_t id) {
    BrepEdge *r = brep_find_edge(def, id);
    if (!r) vel_printf("%s", kMsgFailedToFindAddress);
    return r;
}

BrepLoop *need_loop(SolidDefinition *def, int32_t id) {
    BrepLoop *r = brep_find_loop(def, id);
    if (!r) vel_printf("%s", kMsgFailedToFindAddress);
    return r;
}

BrepFace *need_face(SolidDefinition *def, int32_t id) {
    BrepFace *r = brep_find_face(def, id);
    if (!r) vel_printf("%s", kMsgFailedToFindAddress);
    return r;
}

BrepShell *need_shell(SolidDefinition *def, int32_t id) {
    BrepShell *r = brep_find_shell(def, id);
    if (!r) vel_printf("%s", kMsgFailedToFindAddress);
    return r;
}

BrepVertex *need_vertex(SolidDefinition *def, int32_t id) {
    BrepVertex *r = brep_find_vertex(def, id);
    if (!r) vel_printf("%s", kMsgFailedToFindAddress);
    return r;
}

// Puts n between e and its neighbour a on side f. Counter-clockwise the order is a, n, e for f 1,
// and e, n, a otherwise. If e was alone, a is e, and e and n become both wings of each other. v
// must already be n's start.
int insert_at_start(SolidDefinition *def, BrepEdge *n, int32_t v, BrepEdge *e, int f) {
    BrepEdge *a = need_edge(def, neighbour_rule(e, v, f));
    if (!a) return 0;
    if (f == 1) {
        n->pcw = a->id;
        n->nccw = e->id;
        set_ccw_wing_at(a, v, n->id);
        set_cw_wing_at(e, v, n->id);
    } else {
        n->pcw = e->id;
        n->nccw = a->id;
        set_ccw_wing_at(e, v, n->id);
        set_cw_wing_at(a, v, n->id);
    }
    return 1;
}

int insert_at_end(SolidDefinition *def, BrepEdge *n, int32_t v, BrepEdge *e, int f) {
    BrepEdge *g = need_edge(def, neighbour_rule(e, v, f));
    if (!g) return 0;
    if (f == 1) {
        n->ncw = g->id;
        n->pccw = e->id;
        set_ccw_wing_at(g, v, n->id);
        set_cw_wing_at(e, v, n->id);
    } else {
        n->ncw = e->id;
        n->pccw = g->id;
        set_ccw_wing_at(e, v, n->id);
        set_cw_wing_at(g, v, n->id);
    }
    return 1;
}

int32_t *walk_side(LoopWalk pos) { return pos.at == pos.edge->vstart ? &pos.edge->ploop : &pos.edge->nloop; }

int walk_next(SolidDefinition *def, LoopWalk *pos) {
    BrepEdge *k = pos->edge;
    int32_t next;
    if (pos->at == k->vstart) {
        pos->at = k->vend;
        next = k->pccw;
    } else {
        pos->at = k->vstart;
        next = k->nccw;
    }
    // A wing of 0 or the edge itself marks a loose end: the walk stays on the edge and returns
    // along its other side. A lone edge thus takes two steps, which is why a spur counts 2.
    if (next > 0 && next != k->id) {
        BrepEdge *n = need_edge(def, next);
        if (!n) return 0;
        pos->edge = n;
    }
    return 1;
}

// Stretches a box to hold p, creating a record at p for a corner that has none. Example: with
// corners (0,0,0) and (1,1,1), the point (-1,2,0) gives (-1,0,0) and (1,2,1).
int grow_box(SolidDefinition *def, int32_t *min_id, int32_t *max_id, const double p[3]) {
    int32_t *ids[2] = {min_id, max_id};
    for (int corner = 0; corner < 2; ++corner) {
        if (*ids[corner] <= 0) {
            BrepGeometry *g = brep_new_geometry_at(def, p);
            if (!g) {
                vel_printf("\nError - failed to create a geometry record\n");
                return 0;
            }
            *ids[corner] = g->id;
            continue;
        }
        BrepGeometry *g = brep_find_geometry(def, *ids[corner]);
        if (!g) {
            vel_printf("%s", kMsgFailedToFindAddress);
            return 0;
        }
        for (int i = 0; i < 3; ++i) {
            if (corner == 0 && p[i] < g->xyz[i]) g->xyz[i] = p[i];
            if (corner == 1 && p[i] > g->xyz[i]) g->xyz[i] = p[i];
        }
    }
    return 1;
}

// The solid comes first, and a failure there leaves the shell's box as it was. Face boxes are not
// touched.
int grow_solid_boxes(SolidDefinition *def, BrepShell *shell, const double p[3]) {
    return grow_box(def, &def->box_min, &def->box_max, p) && grow_box(def, &shell->box_min, &shell->box_max, p);
}

// Collapses the box to the point p. Existing corner records are reused, so their ids stay valid.
int set_box(SolidDefinition *def, int32_t *min_id, int32_t *max_id, const double p[3]) {
    for (int32_t *id : {min_id, max_id}) {
        BrepGeometry *g = *id > 0 ? brep_find_geometry(def, *id) : brep_new_geometry(def);
        if (!g) {
            vel_printf(*id > 0 ? kMsgFailedToFindAddress : "\nError - failed to create a geometry record\n");
            return 0;
        }
        *id = g->id;
        for (int i = 0; i < 3; ++i) g->xyz[i] = p[i];
    }
    return 1;
}

int merge_box(SolidDefinition *def, int32_t *x_min, int32_t *x_max, int32_t *y_min, int32_t *y_max) {
    int32_t *xs[2] = {x_min, x_max}, *ys[2] = {y_min, y_max};
    for (int corner = 0; corner < 2; ++corner) {
        if (*xs[corner] <= 0) continue;
        // When y lacks the corner, the record itself passes to y and x's id becomes 0, so the two
        // boxes do not share it. Otherwise y is stretched and x keeps its record.
        if (*ys[corner] <= 0) {
            *ys[corner] = *xs[corner];
            *xs[corner] = 0;
            continue;
        }
        BrepGeometry *x = brep_find_geometry(def, *xs[corner]), *y = brep_find_geometry(def, *ys[corner]);
        if (!x || !y) {
            vel_printf("%s", kMsgFailedToFindAddress);
            return 0;
        }
        for (int i = 0; i < 3; ++i) {
            if (corner == 0 && x->xyz[i] < y->xyz[i]) y->xyz[i] = x->xyz[i];
            if (corner == 1 && x->xyz[i] > y->xyz[i]) y->xyz[i] = x->xyz[i];
        }
    }
    return 1;
}

namespace {
// Takes an edge out of the fan at its end v, whose counter-clockwise and
// clockwise wings are ccw and cw.
int unhook_end(SolidDefinition *def, int32_t v, int32_t ccw, int32_t cw) {
    // Links the two neighbours to each other. In a fan of two both wings are the same edge, which
    // is now alone and gets 0 for each wing, not a link to itself.
    if (ccw > 0) {
        BrepEdge *x = need_edge(def, ccw);
        if (!x) return 0;
        set_cw_wing_at(x, v, cw == ccw ? 0 : cw);
    }
    if (cw > 0) {
        BrepEdge *y = need_edge(def, cw);
        if (!y) return 0;
        set_ccw_wing_at(y, v, cw == ccw ? 0 : ccw);
    }
    return 1;
}
}  // namespace

// The edge's own wings and the vertices' valence and edge fields stay as they are, so a vertex
// that enters its fan through e must be given another edge by the caller.
int unhook_edge(SolidDefinition *def, BrepEdge *e, int at_start, int at_end) {
    if (at_start && !unhook_end(def, e->vstart, e->nccw, e->pcw)) return 0;
    if (at_end && !unhook_end(def, e->vend, e->pccw, e->ncw)) return 0;
    return 1;
}
