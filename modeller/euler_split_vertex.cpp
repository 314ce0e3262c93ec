// brep_svme: splits a vertex between two faces with a new edge to a new
// vertex, handing the edges on one side of the split to the new vertex.
#include <utility>

#include "kernel/messages/output.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/euler_support.h"

namespace {

const char *const kPre = "\nError - cannot split vertex make edge\n";

// The face of a loop id, or 0 when the loop cannot be found.
int32_t face_of(SolidDefinition *def, int32_t loop_id) {
    const BrepLoop *l = brep_find_loop(def, loop_id);
    return l ? l->face : 0;
}

// Loop on the clockwise (or counter-clockwise) side of e at v.
int32_t cw_side_loop(const BrepEdge *e, int32_t v) { return e->vstart == v ? e->ploop : e->nloop; }
int32_t ccw_side_loop(const BrepEdge *e, int32_t v) { return e->vstart == v ? e->nloop : e->ploop; }

}  // namespace

int brep_svme(SolidDefinition *def, BrepVertex *v, int32_t face_a, int32_t face_b, int32_t tag,
              const double point[3], BrepEdge **new_edge, BrepVertex **new_vertex) {
    if (!def || !owned(def, v) || face_a <= 0 || face_b <= 0) return euler_fail(kPre);
    BrepShell *s = need_shell(def, v->shell);
    if (!s) return 0;
    BrepEdge *n = brep_new_edge(s, def);
    if (!n) return euler_fail("\nError - failed to create an edge record\n");
    if (new_edge) *new_edge = n;
    BrepVertex *w = brep_new_vertex(s, def);
    if (!w) return euler_fail("\nError - failed to create a vertex record\n");
    if (new_vertex) *new_vertex = w;
    BrepGeometry *geom = brep_new_geometry_at(def, point);
    if (!geom) return euler_fail("\nError - failed to create a geometry record\n");
    w->point = geom->id;
    w->valence = 1;
    w->edge = n->id;
    n->vstart = v->id;
    n->vend = w->id;
    n->tag = tag;
    const int32_t vid = v->id;
    const int guard_max = v->valence + 2;

    // The first edge, turning clockwise, whose clockwise side lies in a or b.
    BrepEdge *g = need_edge(def, v->edge);
    if (!g) return 0;
    int32_t l = 0, m = 0;
    for (int guard = guard_max;; --guard) {
        if (guard <= 0) return euler_fail(kPre);
        l = cw_side_loop(g, vid);
        m = face_of(def, l);
        if (m == face_a || m == face_b) break;
        const int32_t next = cw_wing_at(g, vid);
        if (next <= 0 || next == v->edge) return euler_fail(kPre);
        g = need_edge(def, next);
        if (!g) return 0;
    }
    BrepEdge *o;
    if (g->nloop == g->ploop) {
        o = g;
        for (int guard = guard_max; o->nloop == o->ploop; --guard) {
            const int32_t next = m == face_a ? ccw_wing_at(o, vid) : cw_wing_at(o, vid);
            if (guard <= 0 || next <= 0) return euler_fail(kPre);
            o = need_edge(def, next);
            if (!o) return 0;
        }
        if (!(m == face_b && face_a != face_b)) std::swap(g, o);
    } else {
        o = need_edge(def, cw_wing_at(g, vid) > 0 ? cw_wing_at(g, vid) : g->id);
        if (!o) return 0;
    }
    BrepLoop *lrec = need_loop(def, l);
    if (!lrec) return 0;
    set_cw_wing_at(g, vid, n->id);
    set_ccw_wing_at(o, vid, n->id);
    lrec->edge_count += 1;

    const bool at_a = m == face_a;
    BrepEdge *first = at_a ? g : o;
    if (at_a) {
        n->ploop = l;
        n->pccw = g->id;
        n->pcw = o->id;
    } else {
        n->nloop = l;
        n->nccw = g->id;
        n->ncw = o->id;
    }
    // Hand edges to w, turning away from the side where the split began,
    // until the loop beyond lies in the other face.
    BrepEdge *k = first, *last = nullptr;
    int32_t u = 0, beyond = 0;
    for (int guard = guard_max;; --guard) {
        if (guard <= 0) return euler_fail(kPre);
        u = at_a ? ccw_side_loop(k, vid) : cw_side_loop(k, vid);
        beyond = at_a ? ccw_wing_at(k, vid) : cw_wing_at(k, vid);
        if (k->vstart == vid)
            k->vstart = w->id;
        else
            k->vend = w->id;
        w->valence += 1;
        last = k;
        const int32_t uf = face_of(def, u);
        if (uf == (at_a ? face_a : face_b) && face_a != face_b) return euler_fail(kPre);
        if (uf == (at_a ? face_b : face_a)) break;
        if (beyond <= 0) return euler_fail(kPre);
        k = need_edge(def, beyond);
        if (!k) return 0;
    }
    BrepEdge *vb = need_edge(def, beyond);
    BrepLoop *urec = vb ? need_loop(def, u) : nullptr;
    if (!urec) return 0;
    if (at_a) {
        set_cw_wing_at(vb, vid, n->id);
        set_ccw_wing_at(last, w->id, n->id);
        n->nloop = u;
        n->nccw = vb->id;
        n->ncw = last->id;
    } else {
        set_cw_wing_at(last, w->id, n->id);
        set_ccw_wing_at(vb, vid, n->id);
        n->ploop = u;
        n->pccw = last->id;
        n->pcw = vb->id;
    }
    urec->edge_count += 1;
    v->valence = v->valence + 2 - w->valence;
    v->edge = n->id;
    return grow_solid_boxes(def, s, point);
}
