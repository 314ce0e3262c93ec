// The Euler operators and record inquiries reached by instance and record
// ids in world coordinates, and the record-level steps around a vertex.
#include "modeller/ufo_euler_by_id.h"

#include <algorithm>

#include "kernel/messages/output.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/euler_support.h"
#include "modeller/modeller_geometry.h"
#include "modeller/ufo_instances.h"

namespace {

// Lookups of the entries, each printing its own text when it fails.
UfoInstance *instance_or_error(const int32_t *id, int32_t *err) {
    *err = 0;
    UfoInstance *inst = nullptr;
    if (!ufo_find_instance(*id, &inst)) {
        vel_printf("\nError - failed to find the instance\n");
        *err = 1;
        return nullptr;
    }
    return inst;
}

// The record found, or null after the failure text naming its kind.
template <typename Record>
Record *record_or_error(Record *found, const char *kind, int32_t *err) {
    if (!found) {
        vel_printf("\nError - failed to find the %s record\n", kind);
        *err = 1;
    }
    return found;
}

BrepEdge *edge_or_error(UfoInstance *inst, int32_t id, int32_t *err) {
    return record_or_error(brep_find_edge(inst->def, id), "edge", err);
}
BrepFace *face_or_error(UfoInstance *inst, int32_t id, int32_t *err) {
    return record_or_error(brep_find_face(inst->def, id), "face", err);
}
BrepVertex *vertex_or_error(UfoInstance *inst, int32_t id, int32_t *err) {
    return record_or_error(brep_find_vertex(inst->def, id), "vertex", err);
}
BrepLoop *loop_or_error(UfoInstance *inst, int32_t id, int32_t *err) {
    return record_or_error(brep_find_loop(inst->def, id), "loop", err);
}

// Reports an operator's failure text and sets the flag.
void operation_failed(const char *text, int32_t *err) {
    vel_printf("%s", text);
    *err = 1;
}

void to_definition(const UfoInstance *inst, const double world[3], double local[3]) {
    mat4_apply_point(inst->inverse_placement, world, local);
}

void to_world(const UfoInstance *inst, const double local[3], double world[3]) {
    mat4_apply_point(inst->placement, local, world);
}

// A face's plane normal in world coordinates; 0, 0, 0 without a plane.
void world_normal(const UfoInstance *inst, const BrepFace *f, double out[3]) {
    out[0] = out[1] = out[2] = 0.0;
    const double *n = f ? brep_point(inst->def, f->normal) : nullptr;
    if (!n) return;
    double q[3];
    mat3_apply_vector(inst->normal_matrix, n, q);
    if (!vec_unit3(q, out)) vec_copy3(q, out);
}

int32_t face_of_loop(const SolidDefinition *def, int32_t loop_id) {
    const BrepLoop *l = brep_find_loop(def, loop_id);
    return l ? l->face : 0;
}

}  // namespace

void ufo_mvfs(const int32_t *id, int32_t *vertex, const double point[3], int32_t *shell, int32_t *face,
              int32_t *err) {
    UfoInstance *inst = instance_or_error(id, err);
    if (!inst) return;
    double p[3];
    to_definition(inst, point, p);
    BrepVertex *v = nullptr;
    BrepFace *f = nullptr;
    BrepShell *s = nullptr;
    const int ok = brep_mvfs(inst->def, p, nullptr, &v, &f, &s);
    if (v) *vertex = v->id;
    if (f) *face = f->id;
    if (s) *shell = s->id;
    if (!ok) operation_failed("\nError - failed to make vertex face shell\n", err);
}

void ufo_mev(int32_t id, int32_t vertex, int32_t side, int32_t edge,
             int32_t *new_vertex, const double point[3], int32_t *new_edge, int32_t tag, int32_t *err) {
    UfoInstance *inst = instance_or_error(&id, err);
    if (!inst) return;
    BrepVertex *v = vertex_or_error(inst, vertex, err);
    if (!v) return;
    BrepEdge *e = nullptr;
    if (edge >= 1 && !(e = edge_or_error(inst, edge, err))) return;
    double p[3];
    to_definition(inst, point, p);
    BrepVertex *w = nullptr;
    BrepEdge *n = nullptr;
    const int ok = brep_mev(inst->def, v, side, e, tag, 0, p, &w, &n);
    if (w) *new_vertex = w->id;
    if (n) *new_edge = n->id;
    if (!ok) operation_failed("\nError - failed to make edge vertex\n", err);
}

void ufo_mef(int32_t id, int32_t v1, int32_t side1, int32_t e1, int32_t v2,
             int32_t side2, int32_t e2, int32_t *new_edge, int32_t tag, int32_t *new_face,
             int32_t *err) {
    UfoInstance *inst = instance_or_error(&id, err);
    if (!inst) return;
    BrepVertex *a = vertex_or_error(inst, v1, err);
    BrepEdge *ea = a ? edge_or_error(inst, e1, err) : nullptr;
    BrepVertex *b = ea ? vertex_or_error(inst, v2, err) : nullptr;
    BrepEdge *eb = b ? edge_or_error(inst, e2, err) : nullptr;
    if (!eb) return;
    BrepEdge *n = nullptr;
    BrepFace *f = nullptr;
    const int ok = brep_mef(inst->def, a, side1, ea, b, side2, eb, tag, 0, nullptr, &n, &f);
    if (n) *new_edge = n->id;
    if (f) *new_face = f->id;
    if (!ok) operation_failed("\nError - failed to make edge face\n", err);
}

void ufo_mekr(const int32_t *id, const int32_t *v1, const int32_t *side1, const int32_t *e1, const int32_t *v2,
              const int32_t *side2, const int32_t *e2, int32_t *new_edge, const int32_t *tag, int32_t *err) {
    UfoInstance *inst = instance_or_error(id, err);
    if (!inst) return;
    BrepVertex *a = vertex_or_error(inst, *v1, err);
    BrepEdge *ea = a ? edge_or_error(inst, *e1, err) : nullptr;
    BrepVertex *b = ea ? vertex_or_error(inst, *v2, err) : nullptr;
    BrepEdge *eb = b ? edge_or_error(inst, *e2, err) : nullptr;
    if (!eb) return;
    BrepEdge *n = nullptr;
    const int ok = brep_mekr(inst->def, a, *side1, ea, b, *side2, eb, *tag, &n);
    if (n) *new_edge = n->id;
    if (!ok) operation_failed("\nError - failed to make edge kill ring\n", err);
}

void ufo_semv(int32_t id, int32_t edge, int32_t *new_vertex, const double point[3], int32_t *new_edge,
              int32_t *err) {
    UfoInstance *inst = instance_or_error(&id, err);
    BrepEdge *e = inst ? edge_or_error(inst, edge, err) : nullptr;
    if (!e) return;
    double p[3];
    to_definition(inst, point, p);
    BrepEdge *n = nullptr;
    BrepVertex *w = nullptr;
    const int ok = brep_semv(inst->def, e, p, &n, &w);
    if (n) *new_edge = n->id;
    if (w) *new_vertex = w->id;
    if (!ok) operation_failed("\nError - failed to split edge make vertex\n", err);
}

void ufo_kef(int32_t id, int32_t edge, int32_t face, int32_t *err) {
    UfoInstance *inst = instance_or_error(&id, err);
    BrepEdge *e = inst ? edge_or_error(inst, edge, err) : nullptr;
    BrepFace *f = e ? face_or_error(inst, face, err) : nullptr;
    if (!f) return;
    if (!brep_kef(inst->def, e, f)) operation_failed("\nError - failed to kill edge face\n", err);
}

void ufo_kejv(const int32_t *id, const int32_t *edge, int32_t *err) {
    UfoInstance *inst = instance_or_error(id, err);
    BrepEdge *e = inst ? edge_or_error(inst, *edge, err) : nullptr;
    BrepVertex *v = e ? vertex_or_error(inst, e->vend, err) : nullptr;
    if (!v) return;
    if (!brep_kejv(inst->def, e, v)) operation_failed("\nError - failed to kill edge join vertices\n", err);
}

void ufo_kev(int32_t id, int32_t vertex, int32_t edge, int32_t *err) {
    UfoInstance *inst = instance_or_error(&id, err);
    BrepEdge *e = inst ? edge_or_error(inst, edge, err) : nullptr;
    BrepVertex *v = e ? vertex_or_error(inst, vertex, err) : nullptr;
    if (!v) return;
    if (!brep_kev(inst->def, e, v)) operation_failed("\nError - failed to kill edge vertex\n", err);
}

void ufo_kfmrg(const int32_t *id, const int32_t *f1, const int32_t *f2, int32_t *err) {
    UfoInstance *inst = instance_or_error(id, err);
    BrepFace *a = inst ? face_or_error(inst, *f1, err) : nullptr;
    BrepFace *b = a ? face_or_error(inst, *f2, err) : nullptr;
    if (!b) return;
    if (!brep_kfmrg(inst->def, a, b)) operation_failed("\nError - failed to kill face make ring genus\n", err);
}

void ufo_inq_edge(const int32_t *id, const int32_t *edge, int32_t *shell, int32_t *nloop, int32_t *ploop,
                  int32_t *nface, int32_t *pface, int32_t *pccw, int32_t *nccw, int32_t *pcw, int32_t *ncw,
                  int32_t *vstart, int32_t *vend, int32_t *tag, int32_t *class_word, int32_t *err) {
    UfoInstance *inst = instance_or_error(id, err);
    BrepEdge *e = inst ? edge_or_error(inst, *edge, err) : nullptr;
    BrepLoop *nl = e ? loop_or_error(inst, e->nloop, err) : nullptr;
    BrepLoop *pl = nl ? loop_or_error(inst, e->ploop, err) : nullptr;
    if (!pl) return;
    *shell = e->shell;
    *nloop = e->nloop;
    *ploop = e->ploop;
    *nface = nl->face;
    *pface = pl->face;
    *pccw = e->pccw;
    *nccw = e->nccw;
    *pcw = e->pcw;
    *ncw = e->ncw;
    *vstart = e->vstart;
    *vend = e->vend;
    *tag = e->tag;
    *class_word = e->class_word;
}

void ufo_inq_edge_faces(const int32_t *id, const int32_t *edge, int32_t *vstart, int32_t *vend, int32_t *nface,
                        int32_t *pface, double normal1[3], double normal2[3], int32_t *err) {
    UfoInstance *inst = instance_or_error(id, err);
    BrepEdge *e = inst ? edge_or_error(inst, *edge, err) : nullptr;
    BrepLoop *nl = e ? loop_or_error(inst, e->nloop, err) : nullptr;
    BrepLoop *pl = nl ? loop_or_error(inst, e->ploop, err) : nullptr;
    BrepFace *nf = pl ? face_or_error(inst, nl->face, err) : nullptr;
    BrepFace *pf = nf ? face_or_error(inst, pl->face, err) : nullptr;
    if (!pf) return;
    *vstart = e->vstart;
    *vend = e->vend;
    *nface = nf->id;
    *pface = pf->id;
    world_normal(inst, nf, normal1);
    world_normal(inst, pf, normal2);
}

void ufo_inq_vertex(const int32_t *id, const int32_t *vertex, int32_t *shell, double point[3], int32_t *edge,
                    int32_t *class_word, int32_t *err) {
    UfoInstance *inst = instance_or_error(id, err);
    BrepVertex *v = inst ? vertex_or_error(inst, *vertex, err) : nullptr;
    if (!v) return;
    const double *p = brep_vertex_point(inst->def, v);
    if (!p) {
        vel_printf("\nError - failed to find the geometry record\n");
        *err = 1;
        return;
    }
    *shell = v->shell;
    to_world(inst, p, point);
    *edge = v->edge;
    *class_word = v->class_word;
}

void ufo_inq_intersection_edge(const int32_t *id, const int32_t *edge, const int32_t *vertex, int32_t *out_edge,
                               int32_t *out_vertex, double point[3], int32_t *face1, int32_t *face2,
                               int32_t *tag, int32_t *err) {
    *out_edge = *out_vertex = *face1 = *face2 = *tag = 0;
    point[0] = point[1] = point[2] = 0.0;
    UfoInstance *inst = instance_or_error(id, err);
    BrepEdge *e = inst ? edge_or_error(inst, *edge, err) : nullptr;
    BrepLoop *nl = e ? loop_or_error(inst, e->nloop, err) : nullptr;
    BrepLoop *pl = nl ? loop_or_error(inst, e->ploop, err) : nullptr;
    BrepFace *nf = pl ? face_or_error(inst, nl->face, err) : nullptr;
    BrepFace *pf = nf ? face_or_error(inst, pl->face, err) : nullptr;
    if (!pf) return;
    const int32_t t1 = nf->tag, t2 = pf->tag;
    if (t1 == 0 || t2 == 0 || t1 == t2) {
        operation_failed("\nError - edge is not an intersection edge\n", err);
        return;
    }
    const BrepEdge *k = e;
    for (int guard = 0;; ++guard) {
        BrepEdge *next;
        BrepLoop *a, *b;
        BrepVertex *far;
        const double *fp;
        if (guard > 100000 || !brep_edge_from_edge(inst->def, k, *vertex, 1, &next, &a, &b, &far, &fp)) {
            operation_failed("\nError - failed to get an edge from an edge\n", err);
            return;
        }
        if (next == e) return;
        const BrepFace *fa = brep_find_face(inst->def, a->face), *fb = brep_find_face(inst->def, b->face);
        const int32_t ta = fa ? fa->tag : 0, tb = fb ? fb->tag : 0;
        if ((ta == t1 && tb == t2) || (ta == t2 && tb == t1)) {
            *out_edge = next->id;
            *out_vertex = far->id;
            *face1 = a->face;
            *face2 = b->face;
            *tag = next->tag;
            to_world(inst, fp, point);
            return;
        }
        k = next;
    }
}

void ufo_edge_from_edge(const int32_t *id, const int32_t *edge, const int32_t *vertex, const int32_t *sense,
                        int32_t *out_edge, int32_t *far_vertex, double point[3], int32_t *nface, int32_t *pface,
                        int32_t *tag, int32_t *err) {
    UfoInstance *inst = instance_or_error(id, err);
    BrepEdge *e = inst ? edge_or_error(inst, *edge, err) : nullptr;
    if (!e) return;
    BrepEdge *next;
    BrepLoop *a, *b;
    BrepVertex *far;
    const double *fp;
    if (!brep_edge_from_edge(inst->def, e, *vertex, *sense, &next, &a, &b, &far, &fp)) {
        operation_failed("\nError - failed to get an edge from an edge\n", err);
        return;
    }
    *out_edge = next->id;
    *far_vertex = far->id;
    to_world(inst, fp, point);
    *nface = a->face;
    *pface = b->face;
    *tag = next->tag;
}

void ufo_set_face_plane(const int32_t *id, const int32_t *face, const double normal[3], int32_t *err) {
    UfoInstance *inst = instance_or_error(id, err);
    BrepFace *f = inst ? face_or_error(inst, *face, err) : nullptr;
    if (!f) return;
    BrepGeometry *g = f->normal > 0 ? brep_find_geometry(inst->def, f->normal) : nullptr;
    if (!g) {
        g = brep_new_geometry(inst->def);
        if (!g) {
            operation_failed("\nError - failed to create geometry record\n", err);
            return;
        }
        f->normal = g->id;
    }
    double q[3];
    mat3_apply_vector(inst->inverse_normal_matrix, normal, q);
    if (!vec_unit3(q, g->xyz)) vec_copy3(q, g->xyz);
}

void ufo_set_face_tag(int32_t id, int32_t face, int32_t tag, int32_t *err) {
    UfoInstance *inst = instance_or_error(&id, err);
    BrepFace *f = inst ? face_or_error(inst, face, err) : nullptr;
    if (!f) return;
    f->tag = tag;
    inst->def->highest_face_tag = std::max(inst->def->highest_face_tag, tag);
}

void ufo_set_edge_tag(const int32_t *id, const int32_t *edge, const int32_t *tag, int32_t *err) {
    UfoInstance *inst = instance_or_error(id, err);
    BrepEdge *e = inst ? edge_or_error(inst, *edge, err) : nullptr;
    if (e) e->tag = *tag;
}

int brep_edge_from_edge_vertex(const SolidDefinition *def, const BrepEdge *e, int32_t v, int sense,
                               BrepEdge **next, BrepVertex **far, const double **far_point) {
    int32_t wing;
    if (e->vstart == v)
        wing = sense == 1 ? e->nccw : e->pcw;
    else if (e->vend == v)
        wing = sense == 1 ? e->pccw : e->ncw;
    else
        return 0;
    if (wing <= 0) return 0;
    BrepEdge *n = brep_find_edge(def, wing);
    if (!n) return 0;
    BrepVertex *f = brep_find_vertex(def, n->vstart == v ? n->vend : n->vstart);
    const double *p = f ? brep_vertex_point(def, f) : nullptr;
    if (!p) return 0;
    *next = n;
    *far = f;
    *far_point = p;
    return 1;
}

int brep_edge_from_edge(const SolidDefinition *def, const BrepEdge *e, int32_t v, int sense, BrepEdge **next,
                        BrepLoop **nloop, BrepLoop **ploop, BrepVertex **far, const double **far_point) {
    BrepEdge *n;
    BrepVertex *f;
    const double *p;
    if (!brep_edge_from_edge_vertex(def, e, v, sense, &n, &f, &p)) return 0;
    BrepLoop *a = brep_find_loop(def, n->nloop), *b = brep_find_loop(def, n->ploop);
    if (!a || !b) return 0;
    *next = n;
    *nloop = a;
    *ploop = b;
    *far = f;
    *far_point = p;
    return 1;
}

int brep_edge_to_face(const SolidDefinition *def, const BrepEdge *e, int32_t f, int32_t v, int sense,
                      int *found) {
    *found = 1;
    const BrepEdge *k = e;
    for (int guard = 0;; ++guard) {
        BrepEdge *next;
        BrepLoop *a, *b;
        BrepVertex *far;
        const double *p;
        if (guard > 100000 || !brep_edge_from_edge(def, k, v, sense, &next, &a, &b, &far, &p)) {
            vel_printf("\nError - failed to get edge from edge\n");
            return 0;
        }
        if (a->face == f || b->face == f) return 1;
        if (next->tag == 0 || next == e) {
            *found = 0;
            return 1;
        }
        k = next;
    }
}

int brep_join_vertices(SolidDefinition *def, BrepVertex *v1, int s1, BrepEdge *e1, BrepVertex *v2, int s2,
                       BrepEdge *e2, const double n[3], int32_t face_tag, BrepEdge **new_edge,
                       BrepFace **new_face) {
    const int32_t l1 = e1 ? side_rule_loop(e1, v1->id, s1) : v1->ring_loop;
    const int32_t l2 = e2 ? side_rule_loop(e2, v2->id, s2) : v2->ring_loop;
    if (l1 <= 0 || l2 <= 0 || !brep_find_loop(def, l1) || !brep_find_loop(def, l2)) {
        vel_printf("%s", kMsgFailedToFindAddress);
        return 0;
    }
    if (face_of_loop(def, l1) != face_of_loop(def, l2)) {
        vel_printf("\nError - there is no common face\n");
        return 0;
    }
    if (l1 == l2) {
        if (!brep_mef(def, v1, s1, e1, v2, s2, e2, 0, kMefRingTransfer, n, new_edge, new_face)) {
            vel_printf("\nError - failed to make edge face\n");
            return 0;
        }
        (*new_face)->tag = face_tag;
        return 1;
    }
    if (!brep_mekr(def, v1, s1, e1, v2, s2, e2, 0, new_edge)) {
        vel_printf("\nError - failed to make edge kill ring\n");
        return 0;
    }
    return 1;
}

namespace {

// The wing of e on one side at its end v: the first side is the clockwise
// wing at v, the second the counter-clockwise one. 0 when there is none.
int32_t prune_wing(const BrepEdge *e, int32_t v, bool first) {
    const bool ends_at_v = e->vend == v;
    const int32_t w = first ? (ends_at_v ? e->ncw : e->pcw) : (ends_at_v ? e->pccw : e->nccw);
    return w == e->id ? 0 : w;
}

int32_t far_end(const BrepEdge *e, int32_t v) { return e->vstart == v ? e->vend : e->vstart; }

// Kills the edges met on one side of e around v (see brep_prune_vertex);
// stop is a wing id that ends the walk as well. The last wing met is left
// in *last. 0 after a message.
int prune_side(SolidDefinition *def, BrepEdge *e, BrepVertex *v, BrepLoop **l, int32_t f, bool first,
               int32_t stop, int32_t *last) {
    int32_t previous = -1;
    for (;;) {
        const int32_t w = prune_wing(e, v->id, first);
        if (w <= 0 || w == previous || w == stop) return 1;
        previous = w;
        *last = w;
        BrepEdge *wing = brep_find_edge(def, w);
        if (!wing) {
            vel_printf("%s", kMsgFailedToFindAddress);
            return 0;
        }
        if (wing->class_word < 0) return 1;
        if (wing->nloop == wing->ploop) {
            BrepVertex *far = brep_find_vertex(def, far_end(wing, v->id));
            if (!far) {
                vel_printf("%s", kMsgFailedToFindAddress);
                return 0;
            }
            if (!brep_prune_vertex(def, wing, far, *l, f)) return 0;
            continue;
        }
        BrepLoop *across = brep_find_loop(def, wing->nloop == (*l)->id ? wing->ploop : wing->nloop);
        BrepFace *own = across ? brep_find_face(def, (*l)->face) : nullptr;
        BrepFace *other = across ? brep_find_face(def, across->face) : nullptr;
        if (!across || !own || !other) {
            vel_printf("%s", kMsgFailedToFindAddress);
            return 0;
        }
        // The face of l goes and the loop across takes over, unless l's
        // face is the one to keep.
        const bool keep_own = own->id == f;
        if (!brep_kef(def, wing, keep_own ? other : own)) {
            vel_printf("\nError - failed to kill edge face\n");
            return 0;
        }
        if (!keep_own) *l = across;
    }
}

}  // namespace

int brep_prune_vertex(SolidDefinition *def, BrepEdge *e, BrepVertex *v, BrepLoop *l, int32_t f) {
    if (!def || !e || !v || !l || (e->vstart != v->id && e->vend != v->id)) {
        vel_printf("%s", kMsgFailedToFindAddress);
        return 0;
    }
    const bool ends_at_v = e->vend == v->id;
    if (prune_wing(e, v->id, true) == 0) {
        // v is a free end.
        const int32_t far_id = far_end(e, v->id);
        const int32_t far_ccw = ends_at_v ? e->nccw : e->pccw;
        const bool far_alone = far_ccw <= 0 || far_ccw == e->id;
        if (!brep_kev(def, e, v)) {
            vel_printf("\nError - failed to kill edge vertex\n");
            return 0;
        }
        if (far_alone) {
            BrepVertex *far = brep_find_vertex(def, far_id);
            if (!far || !brep_kvr(def, far)) {
                vel_printf("\nError - failed to kill edge vertex\n");
                return 0;
            }
        }
        return 1;
    }
    int32_t last = 0, unused = 0;
    if (!prune_side(def, e, v, &l, f, true, 0, &last)) return 0;
    if (!prune_side(def, e, v, &l, f, false, last, &unused)) return 0;
    const int32_t far_cw = ends_at_v ? e->pcw : e->ncw;
    if (far_cw > 0 && far_cw != e->id) {
        if (!brep_kemr(def, e, ends_at_v ? 1 : 0)) {
            vel_printf("\nError - failed to kill edge make ring\n");
            return 0;
        }
        // v is left alone in the ring the edge made: it goes too, as the
        // far end of a strut does.
        if (v->ring_loop > 0 && !brep_kvr(def, v)) {
            vel_printf("\nError - failed to kill edge vertex\n");
            return 0;
        }
        return 1;
    }
    BrepVertex *far = brep_find_vertex(def, far_end(e, v->id));
    if (!far || !brep_kev(def, e, far)) {
        vel_printf("\nError - failed to kill edge vertex\n");
        return 0;
    }
    return 1;
}
