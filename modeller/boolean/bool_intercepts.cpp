// Intercepts of a face with a line in its plane: the walk over the face's
// loops (bridge edges processed once, the holes skipped when the outer loop
// is missed), the listing by parameter, and the two finders.
#include "modeller/boolean/bool_intercepts.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/boolean/bool_pools.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/brep_store.h"
#include "modeller/euler_support.h"
#include "modeller/modeller_geometry.h"

namespace {

// Walks the loops of face f in list order. on_ring(loop, vertex) and
// on_edge(edge, from vertex, to vertex, from point, to point) return the
// number of intercepts they listed, or -1 on failure; after_loop(loop,
// count) follows every loop walked. A bridge edge is handed over on its
// first side only. limit > 0 caps the edges of one loop. The loop with id
// subst_loop (when positive) is seen as a ring of subst_vertex. 1 done, 0
// failed.
// skip(loop) true passes a loop over as if it gave no intercept. With
// only, just those loops are walked, in its order (the others passed
// over).
bool first_loop_holds_the_others(const SolidDefinition *def, const BrepFace *f);
bool outline_holds(const SolidDefinition *def, const BrepLoop *first);

template <typename RingFn, typename EdgeFn, typename LoopFn, typename SkipFn>
int walk_face_loops(SolidDefinition *def, const BrepFace *f, int limit, int32_t subst_loop, int32_t subst_vertex,
                    RingFn on_ring, EdgeFn on_edge, LoopFn after_loop, SkipFn skip,
                    const std::vector<int32_t> *only = nullptr) {
    size_t at_only = 0;
    for (int32_t lid = only ? (only->empty() ? 0 : (*only)[0]) : f->first_loop; lid > 0;) {
        BrepLoop *l = brep_find_loop(def, lid);
        if (!l) return modeller_fail(kMsgFailedToFindAddress);
        int found = 0;
        const bool substituted = subst_loop > 0 && l->id == subst_loop;
        if (!substituted && l->ring_edge > 0 && skip(l)) {
            // Passed over: no edge of it reaches the line.
        } else if (l->ring_edge <= 0 || substituted) {
            BrepVertex *v = brep_find_vertex(def, substituted ? subst_vertex : l->ring_vertex);
            if (!v) return modeller_fail(kMsgFailedToFindAddress);
            const int r = on_ring(l, v);
            if (r < 0) return 0;
            found += r;
        } else {
            BrepEdge *ring = brep_find_edge(def, l->ring_edge);
            if (!ring) return modeller_fail(kMsgFailedToFindAddress);
            const int32_t start = ring->ploop == l->id ? ring->vstart : ring->vend;
            BrepEdge *k = ring;
            int32_t at = start;
            const int guard = loop_walk_limit(l);
            int steps = 0;
            do {
                ++steps;
                if (limit > 0 && steps > limit) return modeller_fail("\nError - failed to analyze face \n");
                if (steps > guard) return modeller_fail("\nError - failed to get edge from edge\n");
                const bool positive = at == k->vstart;
                const int32_t to = positive ? k->vend : k->vstart;
                const int32_t next = positive ? k->pccw : k->nccw;
                bool process = true;
                if (k->ploop == k->nloop) {
                    process = !(k->flags & kEdgeFlagBridgeSeen);
                    k->flags ^= kEdgeFlagBridgeSeen;
                }
                if (process) {
                    BrepVertex *vc = brep_find_vertex(def, at), *vd = brep_find_vertex(def, to);
                    const double *c = vc ? brep_vertex_point(def, vc) : nullptr;
                    const double *d = vd ? brep_vertex_point(def, vd) : nullptr;
                    if (!c || !d) return modeller_fail(kMsgFailedToFindAddress);
                    const int r = on_edge(k, vc, vd, c, d);
                    if (r < 0) return 0;
                    found += r;
                }
                if (next > 0) {
                    k = brep_find_edge(def, next);
                    if (!k) return modeller_fail(kMsgFailedToFindAddress);
                }
                at = to;
            } while (!(k == ring && at == start));
        }
        after_loop(l, found);
        if (found == 0 && l->prev <= 0 && first_loop_holds_the_others(def, f)) break;
        lid = !only ? l->next : ++at_only < only->size() ? (*only)[at_only] : 0;
    }
    return 1;
}

// The boxes of the loops of the definitions being intersected, each made
// by one walk the first time a plane is tried against the loop; live only
// inside a BoolLoopBoxScope. Splitting an edge at a point on it leaves
// its loop's box as it was, so the boxes stay true through the stage.
struct LoopBox {
    double lo[3], hi[3];
};
std::unordered_map<const SolidDefinition *, std::unordered_map<int32_t, LoopBox>> *loop_boxes = nullptr;

// The loops of a face in list order with their boxes (ring loops have
// none), kept beside the loop boxes: a face with many holes is then tried
// against each plane by its boxes alone, loop records looked up only for
// the loops that may meet the plane.
struct FaceLoop {
    int32_t id;
    bool boxed;
    LoopBox box;
};
std::unordered_map<const SolidDefinition *, std::unordered_map<int32_t, std::vector<FaceLoop>>> *face_loops = nullptr;

// Whether every point of the loop lies clearly to one side of the plane
// n . x = c (beyond a hundred tolerances), so that the plane cannot meet
// it. False when no box is kept or the loop cannot be walked.
bool box_clear_of_plane(const LoopBox &b, const double n[3], double c) {
    double lo = 0.0, hi = 0.0, size = 1.0;
    for (int i = 0; i < 3; ++i) {
        lo += n[i] * (n[i] > 0 ? b.lo[i] : b.hi[i]);
        hi += n[i] * (n[i] > 0 ? b.hi[i] : b.lo[i]);
        size = std::max({size, std::fabs(b.lo[i]), std::fabs(b.hi[i])});
    }
    const double margin = 100.0 * modeller_tol * (size + std::fabs(c));
    return lo - c > margin || c - hi > margin;
}

const LoopBox *kept_loop_box(const SolidDefinition *def, const BrepLoop *l);

bool loop_clear_of_plane(const SolidDefinition *def, const BrepLoop *l, const double n[3], double c) {
    const LoopBox *b = kept_loop_box(def, l);
    return b && box_clear_of_plane(*b, n, c);
}

// The kept box of loop l, made by one walk the first time; null when no
// boxes are kept or the loop cannot be walked.
const LoopBox *kept_loop_box(const SolidDefinition *def, const BrepLoop *l) {
    if (!loop_boxes) return nullptr;
    auto &boxes = (*loop_boxes)[def];
    auto it = boxes.find(l->id);
    if (it == boxes.end()) {
        LoopBox box{{HUGE_VAL, HUGE_VAL, HUGE_VAL}, {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL}};
        const BrepEdge *ring = brep_find_edge(def, l->ring_edge);
        if (!ring) return nullptr;
        const BrepEdge *k = ring;
        int32_t at = ring->ploop == l->id ? ring->vstart : ring->vend;
        const int32_t start = at;
        const int guard = loop_walk_limit(l);
        for (int steps = 0;; ++steps) {
            if (steps > guard) return nullptr;
            const double *p = brep_vertex_point(def, brep_find_vertex(def, at));
            if (!p) return nullptr;
            for (int i = 0; i < 3; ++i) box.lo[i] = std::min(box.lo[i], p[i]), box.hi[i] = std::max(box.hi[i], p[i]);
            const bool positive = at == k->vstart;
            const int32_t next = positive ? k->pccw : k->nccw;
            at = positive ? k->vend : k->vstart;
            if (next > 0 && !(k = brep_find_edge(def, next))) return nullptr;
            if (k == ring && at == start) break;
        }
        it = boxes.emplace(l->id, box).first;
    }
    return &it->second;
}

// The answers of first_loop_holds_the_others by face, kept beside the loop
// boxes.
std::unordered_map<const SolidDefinition *, std::unordered_map<int32_t, bool>> *outline_first = nullptr;

// Whether the box of the face's first loop holds the boxes of its other
// loops, as an outline holds its holes; true when no boxes are kept. A
// face whose first loop is not its outline (left so by an earlier
// boolean) must not be passed over because that loop misses the line.

bool first_loop_holds_the_others(const SolidDefinition *def, const BrepFace *f) {
    const BrepLoop *first = brep_find_loop(def, f->first_loop);
    if (!loop_boxes || !outline_first || !first || first->ring_edge <= 0 || first->next <= 0) return true;
    auto &known = (*outline_first)[def];
    const auto at = known.find(f->id);
    if (at != known.end()) return at->second;
    const bool holds = outline_holds(def, first);
    known.emplace(f->id, holds);
    return holds;
}

// Whether the box of the first loop holds the boxes of the loops after it.
bool outline_holds(const SolidDefinition *def, const BrepLoop *first) {
    const LoopBox *b = kept_loop_box(def, first);
    if (!b) return true;
    const LoopBox outline = *b;
    double size = 1.0;
    for (int i = 0; i < 3; ++i) size = std::max({size, std::fabs(outline.lo[i]), std::fabs(outline.hi[i])});
    const double margin = 100.0 * modeller_tol * size;
    for (const BrepLoop *l = brep_find_loop(def, first->next); l; l = brep_find_loop(def, l->next)) {
        if (l->ring_edge > 0) {
            const LoopBox *h = kept_loop_box(def, l);
            if (!h) return true;
            for (int i = 0; i < 3; ++i)
                if (h->lo[i] < outline.lo[i] - margin || h->hi[i] > outline.hi[i] + margin) return false;
        }
        if (l->next <= 0) break;
    }
    return true;
}

// The loops of face f that may meet the plane n . x = c, in list order,
// into *ids; false (nothing filled) when no boxes are kept or a loop
// cannot be boxed. None when the first loop lies clear (the holes are
// then passed over as the walk would).
bool loops_near_plane(const SolidDefinition *def, const BrepFace *f, const double n[3], double c,
                      const double *near_lo, const double *near_hi, std::vector<int32_t> *ids) {
    if (!loop_boxes || !face_loops) return false;
    auto &faces = (*face_loops)[def];
    auto it = faces.find(f->id);
    if (it == faces.end()) {
        std::vector<FaceLoop> loops;
        for (const BrepLoop *l = brep_find_loop(def, f->first_loop); l; l = brep_find_loop(def, l->next)) {
            FaceLoop fl{l->id, l->ring_edge > 0, {}};
            if (fl.boxed) {
                const LoopBox *b = kept_loop_box(def, l);
                if (!b) return false;
                fl.box = *b;
            }
            loops.push_back(fl);
        }
        it = faces.emplace(f->id, std::move(loops)).first;
    }
    ids->clear();
    for (size_t i = 0; i < it->second.size(); ++i) {
        const FaceLoop &fl = it->second[i];
        if (fl.boxed && box_clear_of_plane(fl.box, n, c)) {
            if (i == 0 && first_loop_holds_the_others(def, f)) break;
            continue;
        }
        if (i > 0 && fl.boxed && near_lo && near_hi && first_loop_holds_the_others(def, f)) {
            // A hole clear of the other face's box crosses the line only
            // where that face has no interval, and in pairs, so that the
            // face's intervals over the other face stay as they are.
            bool apart = false;
            for (int k = 0; k < 3 && !apart; ++k) apart = fl.box.hi[k] < near_lo[k] || fl.box.lo[k] > near_hi[k];
            if (apart) continue;
        }
        ids->push_back(fl.id);
    }
    return true;
}

// Lists at point with parameter (point - p0) . d; the count listed or -1.
int list_at(Intercept **list, BrepVertex *v, BrepEdge *e, const double point[3], const double p0[3],
            const double d[3]) {
    double w[3];
    vec_sub3(point, p0, w);
    if (!bool_list_intercept(list, v, e, vec_dot3(w, d), point)) {
        vel_printf("\nError - failed to list intercept\n");
        return -1;
    }
    return 1;
}

// The edge-versus-plane listing shared by both finders: the plane is
// p . x = c; the count listed or -1.
int list_edge_v_plane(Intercept **list, BrepEdge *e, BrepVertex *vc, BrepVertex *vd, const double c_pt[3],
                      const double d_pt[3], const double p[3], double c, const double p0[3], const double d[3]) {
    int crosses = 0, code = 0;
    double x[3];
    if (!EDGEVPLA(p, c, c_pt, d_pt, &crosses, &code, x, kBoolBand)) return 0;
    if (!crosses) {
        if (list_at(list, vc, e, c_pt, p0, d) < 0 || list_at(list, vd, e, d_pt, p0, d) < 0) return -1;
        return 2;
    }
    if (code == kPosFirstEnd) return list_at(list, vc, e, c_pt, p0, d);
    if (code == kPosSecondEnd) return list_at(list, vd, e, d_pt, p0, d);
    return list_at(list, nullptr, e, x, p0, d);
}

// A ring vertex on the plane p . x = c is listed; the count or -1.
int list_ring_vertex(Intercept **list, BrepVertex *v, const double *pt, const double p[3], double c,
                     const double p0[3], const double d[3]) {
    if (!pt) return modeller_fail(kMsgFailedToFindAddress) - 1;
    if (!tol_zero(vec_dot3(p, pt) - c)) return 0;
    return list_at(list, v, nullptr, pt, p0, d);
}

}  // namespace

int bool_list_intercept(Intercept **list, BrepVertex *vertex, BrepEdge *edge, double parameter,
                        const double point[3]) {
    Intercept **link = list;
    for (Intercept *r = *list; r; link = &r->next, r = r->next) {
        const double delta = parameter - r->parameter, t = (std::fabs(delta) + 1.0) * modeller_tol;
        if (delta < -t) break;
        if (std::fabs(delta) < t) {
            if (vertex == r->vertex) return 1;
            if (!edge) {
                link = &r->next;
                break;
            }
            if (r->edge) return modeller_fail("\nError - invalid solid definition\n");
            break;
        }
    }
    Intercept *n = pool_get_intercept();
    if (!n) return 0;
    n->parameter = parameter;
    vec_copy3(point, n->point);
    n->vertex = vertex;
    n->edge = edge;
    n->next = *link;
    *link = n;
    return 1;
}

int PLANEVFACE(SolidDefinition *def, BrepFace *face, const double nf[3], const double pf[3], const double nc[3],
               const double pc[3], const double p0[3], const double d[3], Intercept **list, const double *near_lo,
               const double *near_hi) {
    double p[3], cross[3];
    vec_cross(nf, d, cross);
    if (!vec_unit3(cross, p)) return 0;
    const double c = vec_dot3(p, p0);
    auto on_ring = [&](BrepLoop *, BrepVertex *v) {
        return list_ring_vertex(list, v, brep_vertex_point(def, v), p, c, p0, d);
    };
    auto on_edge = [&](BrepEdge *e, BrepVertex *vc, BrepVertex *vd, const double *c_pt, const double *d_pt) {
        if (e->ploop != e->nloop) {
            const int32_t walked = vc->id == e->vstart ? e->ploop : e->nloop;
            const BrepLoop *other = brep_find_loop(def, walked == e->ploop ? e->nloop : e->ploop);
            const BrepFace *nb = other ? brep_find_face(def, other->face) : nullptr;
            const double *nn = nb ? brep_point(def, nb->normal) : nullptr;
            if (!nn) return modeller_fail(kMsgFailedToFindAddress) - 1;
            double x[3];
            if (plane3_point(nf, pf, nc, pc, nn, c_pt, x)) {
                int code = 0;
                if (!pt_on_segment(c_pt, d_pt, x, &code, kBoolBand)) return 0;
                if (code == kPosFirstEnd) return list_at(list, vc, e, c_pt, p0, d);
                if (code == kPosSecondEnd) return list_at(list, vd, e, d_pt, p0, d);
                return list_at(list, nullptr, e, x, p0, d);
            }
        }
        return list_edge_v_plane(list, e, vc, vd, c_pt, d_pt, p, c, p0, d);
    };
    // A loop clear of the cutting plane cannot meet the line: on a face
    // with many holes only those near the line are walked.
    const double cut = vec_dot3(nc, pc);
    auto clear = [&](const BrepLoop *l) { return loop_clear_of_plane(def, l, nc, cut); };
    std::vector<int32_t> near;
    if (loops_near_plane(def, face, nc, cut, near_lo, near_hi, &near)) {
        if (near.empty()) return 1;
        return walk_face_loops(def, face, ex_face_limit(), 0, 0, on_ring, on_edge, [](BrepLoop *, int) {},
                               [](const BrepLoop *) { return false; }, &near);
    }
    return walk_face_loops(def, face, ex_face_limit(), 0, 0, on_ring, on_edge, [](BrepLoop *, int) {}, clear);
}

BoolLoopBoxScope::BoolLoopBoxScope() {
    if (!loop_boxes) {
        loop_boxes = new std::unordered_map<const SolidDefinition *, std::unordered_map<int32_t, LoopBox>>();
        face_loops =
            new std::unordered_map<const SolidDefinition *, std::unordered_map<int32_t, std::vector<FaceLoop>>>();
        outline_first = new std::unordered_map<const SolidDefinition *, std::unordered_map<int32_t, bool>>();
        owner_ = true;
    }
}

BoolLoopBoxScope::~BoolLoopBoxScope() {
    if (!owner_) return;
    delete loop_boxes;
    loop_boxes = nullptr;
    delete face_loops;
    face_loops = nullptr;
    delete outline_first;
    outline_first = nullptr;
}

int LINEVFACE(SolidDefinition *def, BrepFace *face, int32_t report_loop, int32_t subst_loop, int32_t subst_vertex,
              const double p0[3], const double d[3], const double n[3], int *hit, Intercept **list) {
    *hit = 0;
    double p[3], cross[3];
    vec_cross(n, d, cross);
    if (!vec_unit3(cross, p)) return 0;
    const double c = vec_dot3(p, p0);
    auto on_ring = [&](BrepLoop *, BrepVertex *v) {
        return list_ring_vertex(list, v, brep_vertex_point(def, v), p, c, p0, d);
    };
    auto on_edge = [&](BrepEdge *e, BrepVertex *vc, BrepVertex *vd, const double *c_pt, const double *d_pt) {
        return list_edge_v_plane(list, e, vc, vd, c_pt, d_pt, p, c, p0, d);
    };
    auto after_loop = [&](BrepLoop *l, int found) {
        if (l->id == report_loop) *hit = found > 0 ? 1 : 0;
    };
    return walk_face_loops(def, face, 0, subst_loop, subst_vertex, on_ring, on_edge, after_loop,
                           [](const BrepLoop *) { return false; });
}

bool bool_kept_loop_box(const SolidDefinition *def, const BrepLoop *l, double lo[3], double hi[3]) {
    const LoopBox *b = l && l->ring_edge > 0 ? kept_loop_box(def, l) : nullptr;
    if (!b) return false;
    for (int i = 0; i < 3; ++i) lo[i] = b->lo[i], hi[i] = b->hi[i];
    return true;
}
