// Gluing the result of a boolean: each pair of cut faces along an
// intersection loop (class k in both copied pieces) is removed and the
// pieces' boundaries are stitched together edge by edge with Euler
// operators; faces that became coplanar neighbours are then merged and
// vertices left between collinear edges removed.
#include <utility>
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/boolean/bool_assemble.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/euler_support.h"
#include "modeller/modeller_geometry.h"

namespace {

// Zips the boundaries of paired faces together until neither face of a pair is left. GLUE gathers
// the pairs by class_word and hands each to bool_glue_faces, which starts from the edges of class
// -1 that TAGEDGE finds, matches the two loops in opposite walk directions and collapses them onto
// the edges of the second. Only when a loop is fully stitched does bool_coplanar_merge tidy its
// edges, since that can delete edges and vertices the stitching still needs. The solid is changed
// in place, so a failure midway leaves it partly glued.
int32_t other_end(const BrepEdge *e, int32_t v) { return e->vstart == v ? e->vend : e->vstart; }

// An edge at v and the side flag that select loop (side rule); false when
// the loop does not pass v.
bool loop_side_at(const SolidDefinition *def, const BrepVertex *v, int32_t loop, BrepEdge **edge, int *side) {
    BrepEdge *e = brep_find_edge(def, v->edge);
    // The turn around v is bounded by its valence, so a wing chain that never reaches the loop
    // still ends.
    for (int step = 0; e && step <= v->valence + 1; ++step) {
        // Side 1 is tried first, so an edge with the loop on both sides is reported with side 1.
        for (int s : {1, 0})
            if (side_rule_loop(e, v->id, s) == loop) {
                *edge = e;
                *side = s;
                return true;
            }
        e = brep_find_edge(def, ccw_wing_at(e, v->id));
    }
    return false;
}

// The edges of loop l in walk order from its ring edge, with the vertex
// each one leaves from.
bool loop_sequence(const SolidDefinition *def, const BrepLoop *l, std::vector<BrepEdge *> *edges,
                   std::vector<int32_t> *from) {
    BrepEdge *first = brep_find_edge(def, l->ring_edge);
    if (!first) return false;
    // A loop on the positive side of its ring edge leaves from vstart, one on the negative side
    // from vend.
    const int32_t start = first->ploop == l->id ? first->vstart : first->vend;
    BrepEdge *k = first;
    int32_t at = start;
    const int limit = loop_walk_limit(l);
    do {
        edges->push_back(k);
        from->push_back(at);
        const bool positive = at == k->vstart;
        const int32_t next = positive ? k->pccw : k->nccw;
        at = positive ? k->vend : k->vstart;
        // Without a next edge k stays as it is while at has moved to its far end, so the walk
        // turns back along the same edge. A lone edge is thus listed twice, once from each end.
        if (next > 0 && !(k = brep_find_edge(def, next))) return false;
        // On failure the vectors keep what was gathered so far; callers must not use them.
        if (static_cast<int>(edges->size()) > limit) return false;
    } while (!(k == first && at == start));
    // Edge and vertex must both match to close the walk, because a bridge edge is passed twice in
    // one loop, once from each end.
    return true;
}

const double *point_of(const SolidDefinition *def, int32_t v) {
    const BrepVertex *r = brep_find_vertex(def, v);
    return r ? brep_vertex_point(def, r) : nullptr;
}

bool coincide(const SolidDefinition *def, int32_t a, int32_t b) {
    const double *p = point_of(def, a), *q = point_of(def, b);
    return p && q && pt_coincident(p, q, 0);
}

// The faces on the two sides of e.
BrepFace *face_on(const SolidDefinition *def, int32_t loop_id) {
    const BrepLoop *l = brep_find_loop(def, loop_id);
    return l ? brep_find_face(def, l->face) : nullptr;
}

// Removes v when exactly two edges meet there running on in one line.
int join_collinear(SolidDefinition *def, BrepVertex *v) {
    if (v->valence != 2) return 1;
    BrepEdge *a = brep_find_edge(def, v->edge);
    BrepEdge *b = a ? brep_find_edge(def, ccw_wing_at(a, v->id)) : nullptr;
    // A single closed edge also gives v a valence of 2; it has no second edge to join with.
    if (!a || !b || a == b) return 1;
    const double *p = brep_vertex_point(def, v), *pa = point_of(def, other_end(a, v->id)),
                 *pb = point_of(def, other_end(b, v->id));
    if (!p || !pa || !pb) return modeller_fail(kMsgFailedToFindAddress);
    double d1[3], d2[3];
    vec_sub3(p, pa, d1);
    vec_sub3(pb, p, d2);
    // Both vectors follow the path through v, so only a straight run passes: ends at x = 0 and 3
    // with v at 1 join, whereas an edge folding back to 0.5 gives opposite directions and v stays.
    if (!vec_same_dir(d1, d2)) return 1;
    if (!brep_kvje(def, v, a)) return modeller_fail("\nError - failed to kill vertex join edges\n");
    return 1;
}

// Removes a chain of dangling edges ending at v.
int remove_dangling(SolidDefinition *def, BrepVertex *v) {
    // Each kill lowers the valence of the far vertex, which may then dangle in turn. The far
    // vertex is looked up before the kill, while e still names it. A null v is accepted and does
    // nothing.
    while (v && v->valence == 1) {
        BrepEdge *e = brep_find_edge(def, v->edge);
        if (!e || e->nloop != e->ploop) return 1;
        BrepVertex *w = brep_find_vertex(def, other_end(e, v->id));
        if (!brep_kev(def, e, v)) return modeller_fail("\nError - failed to kill vertex edge\n");
        v = w;
    }
    // A chain eaten up completely leaves a bare vertex holding a ring, which has to go as well.
    if (v && v->valence == 0 && v->ring_loop > 0 && !brep_kvr(def, v))
        return modeller_fail("\nError - failed to kill vertex ring\n");
    return 1;
}

}  // namespace

int TAGFACE(const SolidDefinition *def, int32_t value, BrepFace **first, BrepFace **second) {
    *first = *second = nullptr;
    for (BrepShell *s = brep_find_shell(def, def->first_shell); s; s = brep_find_shell(def, s->next))
        for (BrepFace *f = brep_find_face(def, s->first_face); f; f = brep_find_face(def, f->next)) {
            if (f->class_word != value) continue;
            if (!*first) {
                *first = f;
            } else {
                *second = f;
                return 1;
            }
        }
    // With just one face of this value *first is set although the result is 0, so callers must go
    // by the result.
    return 0;
}

// Returns 0 silently when no edge has the value, but 0 after a message when a loop cannot be
// walked. Loops without an edge are passed over.
int TAGEDGE(const SolidDefinition *def, const BrepFace *f, int32_t value, BrepLoop **loop, BrepEdge **edge) {
    for (BrepLoop *l = brep_find_loop(def, f->first_loop); l; l = brep_find_loop(def, l->next)) {
        if (l->ring_edge <= 0) continue;
        std::vector<BrepEdge *> edges;
        std::vector<int32_t> from;
        if (!loop_sequence(def, l, &edges, &from)) return modeller_fail(kMsgFailedToFindAddress);
        for (BrepEdge *e : edges)
            if (e->class_word == value) {
                *loop = l;
                *edge = e;
                return 1;
            }
    }
    return 0;
}

// Returns 1 also when nothing had to be merged, and 0 only after a message. The exempt vertex,
// which may be null, is neither removed as a dangling end nor joined away.
int bool_coplanar_merge(SolidDefinition *def, BrepEdge *e, int tag_flag, int glue_flag, BrepVertex *exempt) {
    BrepVertex *vs = brep_find_vertex(def, e->vstart), *ve = brep_find_vertex(def, e->vend);
    if (!vs || !ve) return modeller_fail(kMsgFailedToFindAddress);
    if (e->nloop == e->ploop) {
        // A bridge left inside one face: a dangling end goes with it.
        if (vs->valence == 1 && vs != exempt) {
            if (!brep_kev(def, e, vs)) return modeller_fail("\nError - failed to kill vertex edge\n");
            return remove_dangling(def, ve == exempt ? nullptr : ve);
        }
        if (ve->valence == 1 && ve != exempt) {
            if (!brep_kev(def, e, ve)) return modeller_fail("\nError - failed to kill vertex edge\n");
            return remove_dangling(def, vs == exempt ? nullptr : vs);
        }
        if (!brep_kemr(def, e, 1)) return modeller_fail("\nError - failed to kill edge make ring\n");
        return 1;
    }
    // With tag_flag an edge between two loops only has its tag cleared; the bridge cases above
    // have already been handled regardless of it.
    if (tag_flag) {
        e->tag = 0;
        return 1;
    }
    BrepFace *fn = face_on(def, e->nloop), *fp = face_on(def, e->ploop);
    if (!fn || !fp) return modeller_fail(kMsgFailedToFindAddress);
    const double *nn = brep_point(def, fn->normal), *np = brep_point(def, fp->normal);
    // The faces share e, so equal normals are enough to put them in one plane. Opposite normals do
    // not count, and an edge between two loops of one face is left alone.
    if (fn == fp || !nn || !np || !vec_same_dir(nn, np)) return 1;
    BrepFace *gone;
    // When gluing, a face of negative class outlives its neighbour. Otherwise fn is kept whenever
    // e lies on one of its later loops.
    if (glue_flag)
        gone = fn->class_word < 0 ? fp : fn;
    else
        gone = fn->first_loop == e->nloop ? fn : fp;
    if (!brep_kef(def, e, gone)) return modeller_fail("\nError - failed to kill edge face\n");
    for (BrepVertex *v : {vs, ve}) {
        if (v == exempt) continue;
        // remove_dangling may have deleted v itself, which shows as an id no longer positive; such
        // a vertex must not reach join_collinear.
        if (!remove_dangling(def, v) || (v->id > 0 && !join_collinear(def, v))) return 0;
    }
    return 1;
}

int bool_glue_faces(SolidDefinition *def, BrepFace *f1, BrepFace *f2, int glue_flag) {
    BrepLoop *l1, *l2;
    BrepEdge *e1, *e2;
    if (!TAGEDGE(def, f1, -1, &l1, &e1) || !TAGEDGE(def, f2, -1, &l2, &e2))
        return modeller_fail("\nError - failed to find initial glue edge\n");
    // Cleared so that a later TAGEDGE search for -1 does not pick these edges again.
    e1->class_word = 0;
    e2->class_word = 0;
    // The two loops in walk order; the glue runs l1 forward and l2
    // backward from a pair of coincident vertices of the initial edges.
    std::vector<BrepEdge *> s1, s2;
    std::vector<int32_t> v1s, v2s;
    if (!loop_sequence(def, l1, &s1, &v1s) || !loop_sequence(def, l2, &s2, &v2s) || s1.size() != s2.size())
        return modeller_fail("\nError - gluing vertices are not coincident\n");
    const size_t m = s1.size();
    size_t i1 = 0, i2 = 0;
    while (i1 < m && s1[i1] != e1) ++i1;
    while (i2 < m && s2[i2] != e2) ++i2;
    // s1[i1] leaves v1s[i1]; the l2 edge arriving there is s2[i2] when it
    // ends at a coincident vertex.
    const int32_t v1 = v1s[i1];
    size_t j2 = i2;
    // The initial edges need not be partners. If e1 runs P to Q and e2 runs R to Q, e2 belongs to
    // the edge of l1 that follows e1, so the start moves on by one to Q.
    if (!coincide(def, v1, other_end(s2[j2], v2s[j2]))) {
        const int32_t alt = v1s[(i1 + 1) % m];
        if (!coincide(def, alt, other_end(s2[j2], v2s[j2])))
            return modeller_fail("\nError - gluing vertices are not coincident\n");
        i1 = (i1 + 1) % m;
    }
    const int32_t start1 = v1s[i1];
    const int32_t start2 = other_end(s2[j2], v2s[j2]);
    std::vector<BrepEdge *> forward1, backward2;
    // With m = 4, i1 = 1 and j2 = 2 the forward order is 1, 2, 3, 0 and the backward order 2, 1,
    // 0, 3. Adding m before subtracting k keeps the unsigned index from wrapping.
    for (size_t k = 0; k < m; ++k) {
        forward1.push_back(s1[(i1 + k) % m]);
        backward2.push_back(s2[(j2 + m - k) % m]);
    }
    // Every vertex pair is tested before the first Euler operator, so loops that do not match
    // leave the topology untouched.
    for (size_t k = 0; k < m; ++k) {
        const int32_t a = v1s[(i1 + k) % m], b = other_end(backward2[k], v2s[(j2 + m - k) % m]);
        if (!coincide(def, a, b)) return modeller_fail("\nError - gluing vertices are not coincident\n");
    }
    // Either operator removes f1 and hands its boundary to f2 as a further loop; two separate
    // shells also become one. From here on f2 stands for the whole gap.
    if (f1->shell == f2->shell) {
        if (!brep_kfmrg(def, f1, f2)) return modeller_fail("\nError - failed to kill face make hole ring\n");
    } else if (!brep_kfsmr(def, f1, f2)) {
        return modeller_fail("\nError - failed to kill face shell make ring\n");
    }
    BrepVertex *a = brep_find_vertex(def, start1), *c = brep_find_vertex(def, start2);
    BrepEdge *ea, *ec, *x;
    int sa, sc;
    if (!a || !c || !loop_side_at(def, a, l1->id, &ea, &sa) || !loop_side_at(def, c, l2->id, &ec, &sc))
        return modeller_fail(kMsgFailedToFindAddress);
    // A temporary edge turns the two loops into one and is then collapsed, merging a into c.
    // Stitching needs this single loop, pinched at c, because each step splits a face off it.
    if (!brep_mekr(def, a, sa, ea, c, sc, ec, 0, &x)) return modeller_fail("\nError - failed to make edge kill ring\n");
    if (!brep_kejv(def, x, a)) return modeller_fail("\nError - failed to kill edge join vertices\n");
    std::vector<BrepEdge *> stitched;
    // Each pass closes one pair of edges that meet at c. A new edge n between their far ends cuts
    // off face d, killing j1 removes d again, and collapsing n merges n1 into p2. Thus k2 replaces
    // both edges and p2 is the next pinch point.
    for (size_t k = 0; k + 1 < m; ++k) {
        BrepEdge *j1 = forward1[k], *k2 = backward2[k];
        const int32_t cur = c->id;
        BrepVertex *p2 = brep_find_vertex(def, other_end(k2, cur)), *n1 = brep_find_vertex(def, other_end(j1, cur));
        if (!p2 || !n1) return modeller_fail(kMsgFailedToFindAddress);
        if (!pt_coincident(brep_vertex_point(def, p2), brep_vertex_point(def, n1), 0))
            return modeller_fail("\nError - gluing vertices are not coincident\n");
        // The corners are sought on the first loop of f2, so the unstitched rest must stay that
        // loop throughout.
        const int32_t m_loop = f2->first_loop;
        BrepEdge *ep, *en, *n;
        int spp, snn;
        BrepFace *d;
        if (!loop_side_at(def, p2, m_loop, &ep, &spp) || !loop_side_at(def, n1, m_loop, &en, &snn))
            return modeller_fail(kMsgFailedToFindAddress);
        if (!brep_mef(def, p2, spp, ep, n1, snn, en, 0, kMefNoGeometry, nullptr, &n, &d))
            return modeller_fail("\nError - failed to make edge face\n");
        if (!brep_kef(def, j1, d)) return modeller_fail("\nError - failed to kill edge face\n");
        if (!brep_kejv(def, n, n1)) return modeller_fail("\nError - failed to kill edge join vertices\n");
        stitched.push_back(k2);
        c = p2;
    }
    // After m - 1 passes the last two edges share both ends and bound what is left of f2, so
    // killing one edge together with f2 closes the gap. With m = 4 that is three passes and this
    // step.
    if (!brep_kef(def, forward1[m - 1], f2)) return modeller_fail("\nError - failed to kill edge face\n");
    stitched.push_back(backward2[m - 1]);
    for (BrepEdge *e : stitched) {
        if (e->id <= 0) continue;  // merged away already
        // A failed merge only warns: the boundary is already closed, so the glue still counts as
        // done.
        if (!bool_coplanar_merge(def, e, 0, glue_flag, nullptr))
            vel_printf("\nWarning - failed to complete co-planar test\n");
    }
    return 1;
}

int GLUE(SolidDefinition *def, int n, int glue_flag) {
    // The pairs found by one pass over the faces, in the order TAGFACE
    // finds them; a pair whose faces a glue before it changed is sought
    // again.
    std::vector<std::pair<int32_t, int32_t>> pairs(size_t(n > 0 ? n : 0) + 1, {0, 0});
    for (BrepShell *s = brep_find_shell(def, def->first_shell); s; s = brep_find_shell(def, s->next))
        for (BrepFace *f = brep_find_face(def, s->first_face); f; f = brep_find_face(def, f->next)) {
            if (f->class_word < 1 || f->class_word > n) continue;
            auto &p = pairs[size_t(f->class_word)];
            if (!p.first) p.first = f->id;
            else if (!p.second) p.second = f->id;
        }
    for (int k = 1; k <= n; ++k) {
        // A break returns 1 with the remaining pairs unglued, so the result alone does not show
        // that all were done.
        if (bool_break_requested()) return 1;
        BrepFace *f1 = brep_find_face(def, pairs[size_t(k)].first), *f2 = brep_find_face(def, pairs[size_t(k)].second);
        const bool kept = f1 && f2 && f1->class_word == k && f2->class_word == k;
        if (!kept && !TAGFACE(def, k, &f1, &f2)) return modeller_fail("\nError - failed to find a pair of glue faces\n");
        if (!bool_glue_faces(def, f1, f2, glue_flag)) return modeller_fail("\nError - failed to glue faces\n");
    }
    return 1;
}
