// Near-crossings of the two operands' edges, decided once per boolean. An
// edge of A passing within the tolerance of an edge of B, both away from
// their ends, is met by the cutting line of every face pair around the
// two; each line meets them at its own slant, so the two interval ends it
// finds there lie anywhere from the gap to several times it apart. Left to
// the plain band, one face pair took the ends for one point and the next
// kept them apart, and the intersection loop did not close ("failed to
// find next intersection"). The pairs are listed once before any face
// pair runs, with the gap between them, and every face pair near one
// applies the same decision (see bool_edge_crossing_at).
#include "modeller/boolean/bool_edge_crossings.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/boolean/bool_intercepts.h"
#include "modeller/brep_store.h"
#include "modeller/brep_store_walk.h"
#include "modeller/euler_support.h"
#include "modeller/modeller_geometry.h"

namespace {

// The near-crossings of the running stage: the closest points on A's edge
// and on B's.
struct Crossing {
    double on_a[3], on_b[3];
    double gap;
};
std::vector<Crossing> crossings;

struct Segment {
    int32_t edge;
    double p[3], q[3], lo[3], hi[3];
    const double *normal[2];  // the planes of the two faces at the edge, through p
};

// The normal of the face holding loop id, or null.
const double *loop_normal(const SolidDefinition *def, int32_t loop) {
    const BrepLoop *l = loop > 0 ? brep_find_loop(def, loop) : nullptr;
    const BrepFace *f = l ? brep_find_face(def, l->face) : nullptr;
    return f ? brep_point(def, f->normal) : nullptr;
}

// Whether segment x lies in the plane of a face at edge y (both its ends
// on it within the tolerance): then the two run along one face and the
// along-edge rules of the face pairs decide them.
bool lies_in_face_of(const Segment &x, const Segment &y) {
    for (const double *n : y.normal) {
        if (!n) return true;
        double u[3], v[3];
        vec_sub3(x.p, y.p, u);
        vec_sub3(x.q, y.p, v);
        if (tol_zero(vec_dot3(n, u)) && tol_zero(vec_dot3(n, v))) return true;
    }
    return false;
}

// Whether the box blo..bhi lies clear of lo..hi widened by margin.
bool box_apart(const double blo[3], const double bhi[3], const double lo[3], const double hi[3], double margin) {
    for (int i = 0; i < 3; ++i)
        if (bhi[i] < lo[i] - margin || blo[i] > hi[i] + margin) return true;
    return false;
}

// The ids of the edges of def that may meet the box lo..hi widened by
// margin, in id order: those of the loops (by their kept boxes) of the
// faces (by their boxes) that reach it, so that a large solid beside a
// small one is not walked whole. False when a loop box cannot be had.
bool edge_ids_near(const SolidDefinition *def, const double lo[3], const double hi[3], double margin,
                   std::vector<int32_t> *ids) {
    bool ok = true;
    brep_for_each_live<BrepFace>(def, [&](const BrepFace &f) {
        if (!ok) return;
        const double *flo = brep_point(def, f.box_min), *fhi = brep_point(def, f.box_max);
        if (flo && fhi && box_apart(flo, fhi, lo, hi, margin)) return;
        for (const BrepLoop *l = brep_find_loop(def, f.first_loop); l && ok; l = brep_find_loop(def, l->next)) {
            if (l->ring_edge <= 0) continue;
            double llo[3], lhi[3];
            if (!bool_kept_loop_box(def, l, llo, lhi)) {
                ok = false;
                return;
            }
            if (box_apart(llo, lhi, lo, hi, margin)) continue;
            const BrepEdge *ring = brep_find_edge(def, l->ring_edge), *k = ring;
            int32_t at = ring ? (ring->ploop == l->id ? ring->vstart : ring->vend) : 0;
            const int32_t start = at;
            const int guard = loop_walk_limit(l);
            for (int steps = 0; k; ++steps) {
                if (steps > guard) {
                    ok = false;
                    return;
                }
                ids->push_back(k->id);
                const bool positive = at == k->vstart;
                const int32_t next = positive ? k->pccw : k->nccw;
                at = positive ? k->vend : k->vstart;
                if (next > 0) k = brep_find_edge(def, next);
                if (!k) ok = false;
                if (k == ring && at == start) break;
            }
        }
    });
    std::sort(ids->begin(), ids->end());
    ids->erase(std::unique(ids->begin(), ids->end()), ids->end());
    return ok;
}

// The live edges of def whose box meets the box lo..hi widened by margin.
std::vector<Segment> edges_near(const SolidDefinition *def, const double lo[3], const double hi[3],
                                double margin) {
    std::vector<Segment> out;
    auto consider = [&](const BrepEdge &e) {
        const BrepVertex *vs = brep_find_vertex(def, e.vstart), *ve = brep_find_vertex(def, e.vend);
        const double *p = vs ? brep_vertex_point(def, vs) : nullptr;
        const double *q = ve ? brep_vertex_point(def, ve) : nullptr;
        if (!p || !q) return;
        Segment s{e.id, {}, {}, {}, {}, {nullptr, nullptr}};
        for (int i = 0; i < 3; ++i) {
            s.p[i] = p[i];
            s.q[i] = q[i];
            s.lo[i] = std::min(p[i], q[i]) - margin;
            s.hi[i] = std::max(p[i], q[i]) + margin;
            if (s.hi[i] < lo[i] || s.lo[i] > hi[i]) return;
        }
        // The face planes only for the few edges near the other solid:
        // most edges of a large solid lie far from a small one.
        s.normal[0] = loop_normal(def, e.ploop);
        s.normal[1] = loop_normal(def, e.nloop);
        out.push_back(s);
    };
    std::vector<int32_t> ids;
    if (edge_ids_near(def, lo, hi, margin, &ids)) {
        for (int32_t id : ids)
            if (const BrepEdge *e = brep_find_edge(def, id)) consider(*e);
    } else {
        brep_for_each_live<BrepEdge>(def, consider);
    }
    return out;
}

}  // namespace

bool bool_edges_near_crossing(const double pa[3], const double qa[3], const double pb[3], const double qb[3],
                              double *sa, double *sb, double on_a[3], double on_b[3]) {
    double u[3], v[3], w[3];
    vec_sub3(qa, pa, u);
    vec_sub3(qb, pb, v);
    vec_sub3(pa, pb, w);
    const double a = vec_dot3(u, u), b = vec_dot3(u, v), c = vec_dot3(v, v);
    const double d = vec_dot3(u, w), e = vec_dot3(v, w);
    const double det = a * c - b * b;
    // Edges within a thousandth of a radian of parallel run along each
    // other; the face pairs decide those by the edge-on-edge rules.
    if (!(a > 0.0 && c > 0.0) || det <= 1e-6 * a * c) return false;
    const double s = (b * e - c * d) / det, t = (a * e - b * d) / det;
    const double la = std::sqrt(a), lb = std::sqrt(c);
    // Away from the ends of both: a crossing at an end is a vertex on the
    // other edge, which the face pairs already see as one point.
    if (!tol_beyond(s * la, 0.0) || !tol_beyond((1.0 - s) * la, 0.0)) return false;
    if (!tol_beyond(t * lb, 0.0) || !tol_beyond((1.0 - t) * lb, 0.0)) return false;
    double gap[3];
    for (int i = 0; i < 3; ++i) {
        on_a[i] = pa[i] + s * u[i];
        on_b[i] = pb[i] + t * v[i];
    }
    vec_sub3(on_a, on_b, gap);
    if (!tol_zero(vec_len3(gap))) return false;
    *sa = s;
    *sb = t;
    return true;
}

int bool_record_edge_crossings(const SolidDefinition *a, const SolidDefinition *b) {
    crossings.clear();
    const double *alo = brep_point(a, a->box_min), *ahi = brep_point(a, a->box_max);
    const double *blo = brep_point(b, b->box_min), *bhi = brep_point(b, b->box_max);
    if (!alo || !ahi || !blo || !bhi) {
        vel_printf("%s", kMsgFailedToFindAddress);
        return 0;
    }
    double size = 1.0;
    for (int i = 0; i < 3; ++i)
        size = std::max({size, std::fabs(alo[i]), std::fabs(ahi[i]), std::fabs(blo[i]), std::fabs(bhi[i])});
    const double margin = 2.0 * modeller_tol * size;
    const std::vector<Segment> ea = edges_near(a, blo, bhi, margin), eb = edges_near(b, alo, ahi, margin);
    for (const Segment &x : ea)
        for (const Segment &y : eb) {
            bool apart = false;
            for (int i = 0; i < 3 && !apart; ++i) apart = x.hi[i] < y.lo[i] || y.hi[i] < x.lo[i];
            if (apart || lies_in_face_of(x, y) || lies_in_face_of(y, x)) continue;
            Crossing c{};
            double sa, sb, gap[3];
            if (!bool_edges_near_crossing(x.p, x.q, y.p, y.q, &sa, &sb, c.on_a, c.on_b)) continue;
            vec_sub3(c.on_a, c.on_b, gap);
            c.gap = vec_len3(gap);
            // Edges that meet to the rounding of the data give the same
            // end to every face pair; they need no decision.
            if (c.gap > 1e-3 * modeller_tol) crossings.push_back(c);
        }
    return 1;
}

int bool_edge_crossing_at(const double end_a[3], const double end_b[3]) {
    const double reach = 10.0 * modeller_tol;
    for (const Crossing &c : crossings) {
        double u[3], v[3];
        vec_sub3(end_a, c.on_a, u);
        vec_sub3(end_b, c.on_b, v);
        if (vec_len3(u) < reach && vec_len3(v) < reach) return c.gap > 0.75 * modeller_tol ? 1 : -1;
    }
    return 0;
}

BoolEdgeCrossingScope::~BoolEdgeCrossingScope() { crossings.clear(); }
