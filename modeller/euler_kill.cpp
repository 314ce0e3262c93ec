// The eight kill operators, inverses of the make operators: each removes a
// fixed set of records and rewires the winged-edge links around them.
// Boxes are merged, never shrunk.
#include <initializer_list>
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/euler_support.h"

namespace {

const char *const kMsgKillEdge = "\nError - failed to kill edge record\n";
const char *const kMsgKillLoop = "\nError - failed to kill loop record\n";
const char *const kMsgKillFace = "\nError - failed to kill face record\n";
const char *const kMsgKillShell = "\nError - failed to kill shell record\n";
const char *const kMsgKillVertex = "\nError - failed to kill vertex record\n";

// The edges around vertex v other than e, turning clockwise from e's
// clockwise wing. Empty when e has no wing at v.
int edges_around(SolidDefinition *def, const BrepEdge *e, int32_t v, int limit, std::vector<BrepEdge *> *out) {
    int32_t next = cw_wing_at(e, v);
    while (next > 0 && next != e->id) {
        if (static_cast<int>(out->size()) > limit) return euler_fail("\nError - invalid solid definition\n");
        BrepEdge *k = need_edge(def, next);
        if (!k) return 0;
        out->push_back(k);
        next = cw_wing_at(k, v);
    }
    return 1;
}

// Relabels a loop walk from pos until it comes back to edge stop.
int relabel_until(SolidDefinition *def, LoopWalk pos, const BrepEdge *stop, int32_t label, int limit,
                  int *sides) {
    for (int guard = limit; pos.edge != stop; --guard) {
        if (guard <= 0) return euler_fail("\nError - invalid solid definition\n");
        *walk_side(pos) = label;
        if (sides) *sides += 1;
        if (!walk_next(def, &pos)) return 0;
    }
    return 1;
}

}  // namespace

int brep_kef(SolidDefinition *def, BrepEdge *e, BrepFace *f) {
    const char *pre = "\nError - cannot kill edge face\n";
    if (!def || !owned(def, e) || !owned(def, f) || e->nloop == e->ploop) return euler_fail(pre);
    BrepLoop *pl = need_loop(def, e->ploop), *nl = need_loop(def, e->nloop);
    if (!pl || !nl) return 0;
    const bool p_in = pl->face == f->id, n_in = nl->face == f->id;
    // Both sides in f would join two loops of one face: not this operator.
    if (p_in == n_in) return euler_fail(pre);
    BrepLoop *x = p_in ? pl : nl, *k = p_in ? nl : pl;
    BrepFace *c = need_face(def, k->face);
    if (!c) return 0;
    for (int32_t wing : {e->pccw, e->nccw, e->pcw, e->ncw})
        if (!need_edge(def, wing)) return 0;
    if (x->prev != 0) {
        BrepLoop *outer = need_loop(def, f->first_loop);
        if (!outer || !brep_unlink_loop(def, f, outer) || !brep_prepend_loop(def, c, outer)) return 0;
    }
    LoopWalk pos{e, x == pl ? e->vstart : e->vend};
    if (!walk_next(def, &pos) || !relabel_until(def, pos, e, k->id, loop_walk_limit(x), nullptr)) return 0;
    k->ring_edge = e->pccw;
    k->edge_count += x->edge_count - 2;
    if (!merge_box(def, &f->box_min, &f->box_max, &c->box_min, &c->box_max)) return 0;
    if (!unhook_edge(def, e, 1, 1)) return 0;
    BrepVertex *vs = need_vertex(def, e->vstart), *ve = need_vertex(def, e->vend);
    if (!vs || !ve) return 0;
    vs->valence -= 1;
    vs->edge = e->nccw;
    ve->valence -= 1;
    ve->edge = e->pccw;
    if (!brep_kill_edge(e->id, e, nullptr, def)) return euler_fail(kMsgKillEdge);
    if (!brep_kill_loop(x->id, x, f, def)) return euler_fail(kMsgKillLoop);
    while (f->first_loop > 0) {
        BrepLoop *rest = need_loop(def, f->first_loop);
        if (!rest || !brep_unlink_loop(def, f, rest) || !brep_append_loop(def, c, rest)) return 0;
    }
    if (!brep_kill_face(f->id, f, nullptr, def)) return euler_fail(kMsgKillFace);
    return 1;
}

int brep_kejv(SolidDefinition *def, BrepEdge *e, BrepVertex *v) {
    const char *pre = "\nError - cannot kill edge join vertices\n";
    if (!def || !owned(def, e) || !owned(def, v) || (e->vstart != v->id && e->vend != v->id) || e->vstart == e->vend)
        return euler_fail(pre);
    const bool v_is_start = e->vstart == v->id;
    BrepVertex *q = need_vertex(def, v_is_start ? e->vend : e->vstart);
    if (!q) return 0;
    const bool start_wings = e->pcw > 0 || e->nccw > 0, end_wings = e->pccw > 0 || e->ncw > 0;
    // The edges that move from v to q, collected before the fans change.
    std::vector<BrepEdge *> moving;
    if (!edges_around(def, e, v->id, v->valence + 2, &moving)) return 0;
    int32_t a = 0, b = 0;
    if (start_wings && end_wings) {
        BrepEdge *pcw = need_edge(def, e->pcw), *nccw = need_edge(def, e->nccw);
        BrepEdge *pccw = need_edge(def, e->pccw), *ncw = need_edge(def, e->ncw);
        if (!pcw || !nccw || !pccw || !ncw) return 0;
        set_ccw_wing_at(pcw, e->vstart, e->pccw);
        set_cw_wing_at(nccw, e->vstart, e->ncw);
        set_cw_wing_at(pccw, e->vend, e->pcw);
        set_ccw_wing_at(ncw, e->vend, e->nccw);
    } else if (start_wings || end_wings) {
        // Only one end has other edges: taking e out of that fan is all.
        if (!unhook_edge(def, e, start_wings, end_wings)) return 0;
    }
    if (start_wings) {
        a = e->pcw;
        b = e->nccw;
    }
    if (end_wings) {
        if (a <= 0) a = e->pccw;
        if (b <= 0) b = e->ncw;
    }
    for (BrepEdge *k : moving) {
        if (k->vstart == v->id) k->vstart = q->id;
        if (k->vend == v->id) k->vend = q->id;
    }
    BrepLoop *pl = need_loop(def, e->ploop);
    if (!pl) return 0;
    pl->ring_edge = a > 0 ? a : 0;
    if (a <= 0) pl->ring_vertex = q->id;
    if (e->nloop == e->ploop) {
        pl->edge_count -= 2;
    } else {
        BrepLoop *nl = need_loop(def, e->nloop);
        if (!nl) return 0;
        pl->edge_count -= 1;
        nl->edge_count -= 1;
        nl->ring_edge = b;
    }
    q->valence += v->valence - 2;
    q->edge = a > 0 ? a : 0;
    if (a <= 0) q->ring_loop = e->ploop;
    if (!brep_kill_edge(e->id, e, nullptr, def)) return euler_fail(kMsgKillEdge);
    if (!brep_kill_vertex(v->id, v, nullptr, def)) return euler_fail(kMsgKillVertex);
    return 1;
}

int brep_kemr(SolidDefinition *def, BrepEdge *e, int f) {
    const char *pre = "\nError - cannot kill edge make ring\n";
    if (!def || !owned(def, e) || e->nloop != e->ploop) return euler_fail(pre);
    BrepLoop *l = need_loop(def, e->ploop);
    BrepFace *face = l ? need_face(def, l->face) : nullptr;
    if (!face || !need_shell(def, face->shell)) return 0;
    BrepLoop *r = brep_new_loop(face, def);
    if (!r) return euler_fail("\nError - failed to create a loop record\n");
    const int32_t p2id = f == 1 ? e->vend : e->vstart, p3id = f == 1 ? e->vstart : e->vend;
    const int32_t b = f == 1 ? e->pccw : e->nccw, a = f == 1 ? e->nccw : e->pccw;
    BrepVertex *p2 = need_vertex(def, p2id), *p3 = need_vertex(def, p3id);
    if (!p2 || !p3) return 0;
    if (a <= 0) return euler_fail(pre);
    p3->edge = a;
    r->ring_edge = b > 0 ? b : 0;
    if (b <= 0) {
        r->ring_vertex = p2->id;
        p2->edge = 0;
        p2->ring_loop = r->id;
    } else {
        p2->edge = b;
        BrepEdge *be = need_edge(def, b);
        if (!be || !relabel_until(def, LoopWalk{be, p2id}, e, r->id, loop_walk_limit(l), &r->edge_count)) return 0;
    }
    p3->valence -= 1;
    p2->valence -= 1;
    l->ring_edge = a;
    l->edge_count -= r->edge_count + 2;
    const bool kept_is_start = p3id == e->vstart;
    if (!unhook_edge(def, e, kept_is_start || b > 0, !kept_is_start || b > 0)) return 0;
    if (!brep_kill_edge(e->id, e, nullptr, def)) return euler_fail(kMsgKillEdge);
    return 1;
}

int brep_kev(SolidDefinition *def, BrepEdge *e, BrepVertex *v) {
    const char *pre = "\nError - cannot kill edge vertex\n";
    if (!def || !owned(def, e) || !owned(def, v) || e->nloop != e->ploop) return euler_fail(pre);
    const bool v_start = e->vstart == v->id;
    if (!v_start && e->vend != v->id) return euler_fail(pre);
    if (v_start ? (e->nccw != 0 || e->pcw != 0) : (e->pccw != 0 || e->ncw != 0)) return euler_fail(pre);
    if (v->valence != 1 || v->edge != e->id) return euler_fail(pre);
    BrepVertex *r = need_vertex(def, v_start ? e->vend : e->vstart);
    BrepLoop *l = r ? need_loop(def, e->ploop) : nullptr;
    if (!l) return 0;
    const int32_t a = v_start ? e->pccw : e->nccw;
    r->valence -= 1;
    r->edge = a > 0 ? a : 0;
    if (a <= 0) r->ring_loop = l->id;
    l->edge_count -= 2;
    l->ring_edge = a > 0 ? a : 0;
    if (a <= 0) l->ring_vertex = r->id;
    if (a > 0 && !unhook_edge(def, e, !v_start, v_start)) return 0;
    if (!brep_kill_vertex(v->id, v, nullptr, def)) return euler_fail(kMsgKillVertex);
    if (!brep_kill_edge(e->id, e, nullptr, def)) return euler_fail(kMsgKillEdge);
    return 1;
}

int brep_kfmrg(SolidDefinition *def, BrepFace *f1, BrepFace *f2) {
    const char *pre = "\nError - cannot kill face make ring genus\n";
    if (!def || !owned(def, f1) || !owned(def, f2) || f1 == f2 || f1->first_loop <= 0 ||
        f1->first_loop != f1->last_loop || f1->shell != f2->shell)
        return euler_fail(pre);
    BrepLoop *l = need_loop(def, f1->first_loop);
    if (!l || !brep_unlink_loop(def, f1, l) || !brep_append_loop(def, f2, l)) return 0;
    if (!merge_box(def, &f1->box_min, &f1->box_max, &f2->box_min, &f2->box_max)) return 0;
    if (!brep_kill_face(f1->id, f1, nullptr, def)) return euler_fail(kMsgKillFace);
    return 1;
}

namespace {
// Joins the list first..last of one shell to another's, after its records
// or (before) ahead of them, and makes the other shell the owner of every
// record moved.
template <typename Record>
int join_list(SolidDefinition *def, Record *(*find)(const SolidDefinition *, int32_t), int32_t Record::*owner,
              int32_t *from_first, int32_t *from_last, int32_t *to_first, int32_t *to_last, int32_t new_owner,
              bool before) {
    if (*from_first <= 0) return 1;
    // The owners while the moved list still ends at its own last record.
    for (int32_t id = *from_first; id > 0;) {
        Record *r = find(def, id);
        if (!r) return euler_fail(kMsgFailedToFindAddress);
        r->*owner = new_owner;
        id = r->next;
    }
    const int32_t join_at = before ? *to_first : *to_last;
    if (join_at > 0) {
        Record *tail = find(def, before ? *from_last : join_at), *head = find(def, before ? join_at : *from_first);
        if (!tail || !head) return euler_fail(kMsgFailedToFindAddress);
        tail->next = head->id;
        head->prev = tail->id;
    }
    if (before || join_at <= 0) *to_first = *from_first;
    if (!before || join_at <= 0) *to_last = *from_last;
    *from_first = *from_last = 0;
    return 1;
}

// Moves shell s right after shell at in the definition's shell list.
int shell_after(SolidDefinition *def, BrepShell *s, BrepShell *at) {
    BrepShell *p = s->prev > 0 ? brep_find_shell(def, s->prev) : nullptr;
    BrepShell *n = s->next > 0 ? brep_find_shell(def, s->next) : nullptr;
    if ((s->prev > 0 && !p) || (s->next > 0 && !n)) return euler_fail(kMsgFailedToFindAddress);
    if (p) p->next = s->next;
    else def->first_shell = s->next;
    if (n) n->prev = s->prev;
    else def->last_shell = s->prev;
    BrepShell *after = at->next > 0 ? brep_find_shell(def, at->next) : nullptr;
    if (at->next > 0 && !after) return euler_fail(kMsgFailedToFindAddress);
    s->prev = at->id;
    s->next = at->next;
    if (after) after->prev = s->id;
    else def->last_shell = s->id;
    at->next = s->id;
    return 1;
}
}  // namespace

int brep_kfsmr(SolidDefinition *def, BrepFace *f1, BrepFace *f2) {
    if (!def || !owned(def, f1) || !owned(def, f2) || f1->shell == f2->shell)
        return euler_fail("\nError - cannot kill face shell make ring\n");
    BrepShell *s1 = need_shell(def, f1->shell), *s2 = need_shell(def, f2->shell);
    if (!s1 || !s2) return 0;
    while (f1->first_loop > 0) {
        BrepLoop *l = need_loop(def, f1->first_loop);
        if (!l || !brep_unlink_loop(def, f1, l) || !brep_append_loop(def, f2, l)) return 0;
    }
    if (!merge_box(def, &f1->box_min, &f1->box_max, &f2->box_min, &f2->box_max)) return 0;
    if (!brep_kill_face(f1->id, f1, s1, def)) return euler_fail(kMsgKillFace);
    // The records of s1 join those of s2, after them. When s1 is the
    // larger shell (its faces counted against the other's only as far as
    // the shorter list) s2's records are put before s1's instead and s1
    // takes s2's place in the shell list: the same records in the same
    // order, at the cost of the small piece joined to a large solid.
    {
        const BrepFace *x = brep_find_face(def, s1->first_face), *y = brep_find_face(def, s2->first_face);
        while (x && y) x = brep_find_face(def, x->next), y = brep_find_face(def, y->next);
        if (x) {
            if (!join_list<BrepFace>(def, brep_find_face, &BrepFace::shell, &s2->first_face, &s2->last_face,
                                     &s1->first_face, &s1->last_face, s1->id, true) ||
                !join_list<BrepEdge>(def, brep_find_edge, &BrepEdge::shell, &s2->first_edge, &s2->last_edge,
                                     &s1->first_edge, &s1->last_edge, s1->id, true) ||
                !join_list<BrepVertex>(def, brep_find_vertex, &BrepVertex::shell, &s2->first_vertex,
                                       &s2->last_vertex, &s1->first_vertex, &s1->last_vertex, s1->id, true))
                return 0;
            if (!merge_box(def, &s2->box_min, &s2->box_max, &s1->box_min, &s1->box_max)) return 0;
            if (!shell_after(def, s1, s2)) return 0;
            if (!brep_kill_shell(s2->id, s2, def)) return euler_fail(kMsgKillShell);
            return 1;
        }
    }
    if (!join_list<BrepFace>(def, brep_find_face, &BrepFace::shell, &s1->first_face, &s1->last_face,
                             &s2->first_face, &s2->last_face, s2->id, false) ||
        !join_list<BrepEdge>(def, brep_find_edge, &BrepEdge::shell, &s1->first_edge, &s1->last_edge,
                             &s2->first_edge, &s2->last_edge, s2->id, false) ||
        !join_list<BrepVertex>(def, brep_find_vertex, &BrepVertex::shell, &s1->first_vertex, &s1->last_vertex,
                               &s2->first_vertex, &s2->last_vertex, s2->id, false))
        return 0;
    if (!merge_box(def, &s1->box_min, &s1->box_max, &s2->box_min, &s2->box_max)) return 0;
    if (!brep_kill_shell(s1->id, s1, def)) return euler_fail(kMsgKillShell);
    return 1;
}

int brep_kvje(SolidDefinition *def, BrepVertex *v, BrepEdge *e) {
    const char *pre = "\nError - cannot kill vertex join edges\n";
    if (!def || !owned(def, v) || !owned(def, e) || v->valence != 2) return euler_fail(pre);
    BrepEdge *r;
    int32_t qid;
    if (e->vstart == v->id) {
        if (e->pcw != e->nccw || e->pcw <= 0 || e->pcw == e->id) return euler_fail(pre);
        r = need_edge(def, e->pcw);
        if (!r) return 0;
        if (r->vend == v->id) {
            r->vend = e->vend;
            r->pccw = e->pccw;
            r->ncw = e->ncw;
        } else {
            r->vstart = e->vend;
            r->pcw = e->ncw;
            r->nccw = e->pccw;
        }
        qid = e->vend;
    } else if (e->vend == v->id) {
        if (e->pccw != e->ncw || e->pccw <= 0 || e->pccw == e->id) return euler_fail(pre);
        r = need_edge(def, e->pccw);
        if (!r) return 0;
        if (r->vstart == v->id) {
            r->vstart = e->vstart;
            r->pcw = e->pcw;
            r->nccw = e->nccw;
        } else {
            r->vend = e->vstart;
            r->pccw = e->nccw;
            r->ncw = e->pcw;
        }
        qid = e->vstart;
    } else {
        return euler_fail(pre);
    }
    BrepVertex *q = need_vertex(def, qid);
    if (!q) return 0;
    const int32_t ccw = ccw_wing_at(r, qid), cw = cw_wing_at(r, qid);
    if (ccw > 0) {
        BrepEdge *x = need_edge(def, ccw);
        if (!x) return 0;
        set_cw_wing_at(x, qid, r->id);
    }
    if (cw > 0) {
        BrepEdge *y = need_edge(def, cw);
        if (!y) return 0;
        set_ccw_wing_at(y, qid, r->id);
    }
    q->edge = r->id;
    BrepLoop *pl = need_loop(def, e->ploop);
    if (!pl) return 0;
    pl->ring_edge = r->id;
    if (e->nloop == e->ploop) {
        pl->edge_count -= 2;
    } else {
        BrepLoop *nl = need_loop(def, e->nloop);
        if (!nl) return 0;
        pl->edge_count -= 1;
        nl->edge_count -= 1;
        nl->ring_edge = r->id;
    }
    if (!brep_kill_edge(e->id, e, nullptr, def)) return euler_fail(kMsgKillEdge);
    if (!brep_kill_vertex(v->id, v, nullptr, def)) return euler_fail(kMsgKillVertex);
    return 1;
}

int brep_kvr(SolidDefinition *def, BrepVertex *v) {
    if (!def || !owned(def, v) || v->valence > 0 || v->edge > 0 || v->ring_loop <= 0)
        return euler_fail("\nError - cannot kill vertex ring\n");
    BrepLoop *l = need_loop(def, v->ring_loop);
    BrepFace *face = l ? need_face(def, l->face) : nullptr;
    if (!face || !need_shell(def, face->shell)) return 0;
    if (l->ring_vertex != v->id) return euler_fail("\nError - cannot kill vertex ring\n");
    if (!brep_kill_vertex(v->id, v, nullptr, def)) return euler_fail(kMsgKillVertex);
    if (!brep_kill_loop(l->id, l, face, def)) return euler_fail(kMsgKillLoop);
    return 1;
}
