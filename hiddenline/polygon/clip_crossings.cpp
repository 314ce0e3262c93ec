// Linking regions into strands and finding their crossings: the edge
// intersection with its touching cases, the insertion of crossing vertices
// sorted along their edges, the table of coincident vertex pairs, and the
// searches of two regions against each other and of one against itself.
// The strands are joined at the pairs by clip_join.cpp.
#include <cmath>
#include <cstring>

#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/polygon/clip_engine.h"
#include "hiddenline/polygon/clip_internal.h"

namespace {

// Finds where the edges of two regions, or of one region with itself, cross or touch, and adds
// vertices to both rings there. Coincident vertices are entered as pairs in one shared table,
// which clip_join_crossings works from before the table is emptied. An edge runs from one base
// vertex to the next; inserted vertices are not base, so the searches step over them and the rings
// can grow during a walk. clip_make_links gives the vertices their strand links beforehand, and
// clip_strip_region takes links and inserted vertices away again.
const int kPairBuckets = 101;

// Chains are kept sorted by pair_before, which lets adding and finding stop at the first entry
// that is not smaller.
struct PairTable {
    ClipPair *bucket[kPairBuckets] = {};
};

PairTable &table() {
    // There is one table for the whole program, so searches cannot be nested or overlap.
    static PairTable t;
    return t;
}

// The bucket of a pair: a hash of the first four bytes of the Q vertex's
// record (the low-order half of its parameter).
int pair_bucket(const ClipVertex *q) {
    unsigned char b[4];
    // Depends on the layout of ClipVertex. These bytes must not change while the vertex is in the
    // table, or its pair would be looked for in another bucket.
    std::memcpy(b, q, 4);
    unsigned long h = b[0];
    // Bytes 1, 0, 0, 2 give 1, 31, 961 and 29793, which is bucket 99.
    for (int k = 1; k < 4; ++k) h = h * 31 + b[k];
    return int(h % kPairBuckets);
}

// Orders by the address of q and then of p, so the order of pairs may differ from run to run.
bool pair_before(const ClipPair *pair, const ClipVertex *q, const ClipVertex *p) {
    if (pair->q != q) return reinterpret_cast<uintptr_t>(pair->q) < reinterpret_cast<uintptr_t>(q);
    return reinterpret_cast<uintptr_t>(pair->p) < reinterpret_cast<uintptr_t>(p);
}

struct Edge {
    ClipVertex *start;
    // Both ends as x and z, the unit direction and the length. The direction is set only when
    // make_edge returns true.
    double a0[2], a1[2], u[2], length;
};

// The next base vertex after v (v itself for a one-vertex ring).
ClipVertex *next_base(ClipVertex *v) {
    // Passing over inserted vertices keeps an edge whole however many crossings it has already
    // received.
    ClipVertex *w = v->next;
    while (w != v && !clip_is_base(w)) w = w->next;
    return w;
}

bool make_edge(ClipVertex *start, Edge *e) {
    ClipVertex *end = next_base(start);
    e->start = start;
    e->a0[0] = start->point->x;
    e->a0[1] = start->point->z;
    e->a1[0] = end->point->x;
    e->a1[1] = end->point->z;
    double dx = e->a1[0] - e->a0[0], dz = e->a1[1] - e->a0[1];
    e->length = std::sqrt(dx * dx + dz * dz);
    // Coincident ends have no direction; the searches leave such an edge out.
    if (e->length <= 0.0) return false;
    e->u[0] = dx / e->length;
    e->u[1] = dz / e->length;
    return true;
}

double distance(const double a[2], const double b[2]) { return std::hypot(a[0] - b[0], a[1] - b[1]); }

// p lies inside edge e: near its line and between its ends.
bool inside_edge(const double p[2], const Edge &e, double t2) {
    double d0[2] = {p[0] - e.a0[0], p[1] - e.a0[1]};
    // With a unit direction the cross product is the distance from the edge's line.
    if (std::fabs(d0[0] * e.u[1] - d0[1] * e.u[0]) >= t2) return false;
    double d1[2] = {p[0] - e.a1[0], p[1] - e.a1[1]};
    double l0 = std::hypot(d0[0], d0[1]), l1 = std::hypot(d1[0], d1[1]);
    if (l0 <= 0.0 || l1 <= 0.0) return false;
    // Seen from p, the two ends must lie in opposite directions. On an edge from 0 to 10, p at 4
    // gives offsets 4 and -6 and is inside; p at 12 gives 12 and 2 and is not.
    return (d0[0] * d1[0] + d0[1] * d1[1]) / (l0 * l1) < 0.0;
}

// Compares the edge's extent with the box, so a slanted edge passing a corner may be let through;
// that costs time but loses no crossing.
bool segment_meets_box(const Edge &e, const double box[4], double d) {
    if (std::max(e.a0[0], e.a1[0]) - box[0] < -d || std::min(e.a0[0], e.a1[0]) - box[2] > d) return false;
    if (std::max(e.a0[1], e.a1[1]) - box[1] < -d || std::min(e.a0[1], e.a1[1]) - box[3] > d) return false;
    return true;
}

bool pair_vertices(ClipVertex *q, ClipVertex *p) {
    if (!clip_pair_add(q, p)) return false;
    // Marks both contours as taking part in a pair; clip_strip_region sets the mark back to 0.
    q->contour->crossing_mark = -2;
    p->contour->crossing_mark = -2;
    return true;
}

// Edge A of Q against edge B of P; false when a record cannot be taken.
bool intersect_edges(const Edge &a, const Edge &b) {
    const ClipTolerance &tol = clip_tolerance();
    const double t2 = tol.eps2, dg = tol.diagonal;
    bool touched = false, case1 = false, start_settled = false, end_settled = false;
    // Pairs are made where an edge starts. Touches at the far ends are merely noted, because the
    // following edge of the ring starts there and will make the pair.
    if (distance(b.a0, a.a0) < dg) {
        if (!pair_vertices(a.start, b.start)) return false;
        touched = case1 = true;
    }
    if (distance(b.a0, a.a1) < dg) {
        touched = end_settled = true;
    } else if (!case1 && inside_edge(b.a0, a, t2)) {
        // The start of B lies within A, so A gets a vertex there, at its distance t from A's
        // start, to pair with it.
        double t = (b.a0[0] - a.a0[0]) * a.u[0] + (b.a0[1] - a.a0[1]) * a.u[1];
        ClipVertex *v = clip_insert_vertex(a.start, t, a.a0[0] + t * a.u[0], a.a0[1] + t * a.u[1]);
        if (!v || !pair_vertices(v, b.start)) return false;
        touched = true;
    }
    if (distance(b.a1, a.a0) < dg) {
        touched = start_settled = true;
    } else if (!case1 && inside_edge(a.a0, b, t2)) {
        // The mirrored case: the start of A lies within B, and B is split.
        double s = (a.a0[0] - b.a0[0]) * b.u[0] + (a.a0[1] - b.a0[1]) * b.u[1];
        ClipVertex *v = clip_insert_vertex(b.start, s, b.a0[0] + s * b.u[0], b.a0[1] + s * b.u[1]);
        if (!v || !pair_vertices(a.start, v)) return false;
        touched = true;
    }
    if (!(start_settled && end_settled)) {
        if (distance(b.a1, a.a1) < dg || inside_edge(b.a1, a, t2) || inside_edge(a.a1, b, t2)) touched = true;
    }
    // Edges that touch are not intersected as well, which would put a second crossing right beside
    // the touch.
    if (touched) return true;
    // The cross product of two unit directions is the sine of the angle between them; near 0 the
    // edges are parallel and have no single crossing.
    double den = b.u[0] * a.u[1] - b.u[1] * a.u[0];
    if (std::fabs(den) <= tol.eps) return true;
    double d[2] = {b.a0[0] - a.a0[0], b.a0[1] - a.a0[1]};
    // Solves for the distances along both edges. With A from (0,0) to (10,0) and B from (4,-3) to
    // (4,5), den is -1, t is 4 and s is 3.
    double t = (b.u[0] * d[1] - b.u[1] * d[0]) / den;
    double s = (a.u[0] * d[1] - a.u[1] * d[0]) / den;
    // Crossings at or beyond an end are dropped; those at an end belong to the touching cases
    // above.
    if (t <= t2 || t > a.length - t2 || s <= t2 || s > b.length - t2) return true;
    ClipVertex *va = clip_insert_vertex(a.start, t, a.a0[0] + t * a.u[0], a.a0[1] + t * a.u[1]);
    if (!va) return false;
    ClipVertex *vb = clip_insert_vertex(b.start, s, b.a0[0] + s * b.u[0], b.a0[1] + s * b.u[1]);
    return vb && pair_vertices(va, vb);
}

bool boxes_meet(const double a[4], const double b[4], double d) {
    return !(a[2] < b[0] - d || b[2] < a[0] - d || a[3] < b[1] - d || b[3] < a[1] - d);
}

void edge_box(const Edge &e, double box[4]) {
    box[0] = std::min(e.a0[0], e.a1[0]);
    box[1] = std::min(e.a0[1], e.a1[1]);
    box[2] = std::max(e.a0[0], e.a1[0]);
    box[3] = std::max(e.a0[1], e.a1[1]);
}

// Edge a of Q against every edge of contour c (between base vertices);
// false when a record cannot be taken.
bool edge_against_contour(const Edge &a, ClipContour *c) {
    ClipVertex *v = c->first;
    do {
        Edge b;
        // Vertices inserted during this walk are not base and start no edge, so they are passed
        // over.
        if (clip_is_base(v) && make_edge(v, &b) && !intersect_edges(a, b)) return false;
        v = v->next;
    } while (v != c->first);
    return true;
}

// Status 1 stands for a search that could not take a record, 0 for a failed join. The table is
// emptied so that no pair outlasts the failed run.
int search_failed(int *status, int kind) {
    *status = kind;
    clip_pairs_clear();
    return 0;
}

}  // namespace

int clip_pair_add(ClipVertex *q, ClipVertex *p) {
    ClipPair **slot = &table().bucket[pair_bucket(q)];
    while (*slot && pair_before(*slot, q, p)) slot = &(*slot)->next;
    // The same touch can be found from neighbouring edges, so a repeated pair counts as success
    // and takes no record.
    if (*slot && (*slot)->q == q && (*slot)->p == p) return 1;
    ClipPair *pair = clip_pair_new();
    if (!pair) return 0;
    pair->q = q;
    pair->p = p;
    pair->next = *slot;
    *slot = pair;
    return 1;
}

ClipPair *clip_pair_find(const ClipVertex *q, const ClipVertex *p) {
    ClipPair *pair = table().bucket[pair_bucket(q)];
    while (pair && pair_before(pair, q, p)) pair = pair->next;
    return pair && pair->q == q && pair->p == p ? pair : nullptr;
}

ClipPair *clip_pairs_first(int *bucket) {
    for (*bucket = 0; *bucket < kPairBuckets; ++*bucket)
        if (table().bucket[*bucket]) return table().bucket[*bucket];
    return nullptr;
}

// Continues in the chain, then in the next filled bucket. The caller keeps *bucket between calls
// and must not change the table meanwhile.
ClipPair *clip_pairs_next(ClipPair *pair, int *bucket) {
    if (pair->next) return pair->next;
    for (++*bucket; *bucket < kPairBuckets; ++*bucket)
        if (table().bucket[*bucket]) return table().bucket[*bucket];
    return nullptr;
}

// Empties the chains and resets the pair records together, so pointers to pairs must not be kept
// across this call.
void clip_pairs_clear(void) {
    for (ClipPair *&b : table().bucket) b = nullptr;
    clip_pairs_reset();
}

// Vertices between two base vertices are sorted by their distance from e0, which must be the base
// vertex starting the edge. With vertices at 2 and 5, a new one at 3 goes before 5.
ClipVertex *clip_insert_vertex(ClipVertex *e0, double t, double x, double z) {
    const double t2 = clip_tolerance().eps2;
    ClipVertex *at = e0->next;
    while (!clip_is_base(at) && at != e0) {
        // A crossing within the tolerance of an earlier one reuses that vertex, so several edges
        // through one point share it.
        if (std::fabs(t - at->parameter) < t2) return at;
        if (t - at->parameter <= -t2) break;
        at = at->next;
    }
    ClipVertex *v = clip_vertex_new();
    HlPoint *point = v ? hl_point_new() : nullptr;
    ClipLink *inner = point ? clip_link_new() : nullptr;
    ClipLink *outer = inner ? clip_link_new() : nullptr;
    // The four records are taken before the ring is touched, so a failure leaves the ring as it
    // was.
    if (!outer) {
        if (point) hl_point_release(point);
        clip_link_release(inner);
        if (v) {
            v->point = nullptr;
            clip_vertex_release(v);
        }
        return nullptr;
    }
    point->x = x;
    point->z = z;
    point->use_count = 1;
    v->parameter = t;
    v->point = point;
    v->contour = e0->contour;
    // The new vertex starts the rest of the same edge and therefore takes over its pen, kind and
    // side. The base flag is left out, which is how inserted vertices are told apart.
    v->attributes = e0->attributes;
    v->flags = e0->flags & (kClipDashMask | kClipKindMask | kClipSideQ);
    ClipVertex *before = at->previous;
    v->previous = before;
    v->next = at;
    before->next = v;
    at->previous = v;
    ClipLink *links[2] = {inner, outer};
    ClipLink *before_links[2] = {before->inner, before->outer};
    for (int k = 0; k < 2; ++k) {
        links[k]->vertex = v;
        ClipLink *prev = before_links[k];
        // If the vertex before has no links yet, the new links stay unconnected.
        if (!prev) continue;
        ClipLink *succ = prev->slot[1];
        links[k]->slot[0] = prev;
        links[k]->slot[1] = succ;
        prev->slot[1] = links[k];
        // The back link is changed only if it still points at the vertex before, so a strand
        // already joined otherwise keeps its connection.
        if (succ && succ->slot[0] == prev) succ->slot[0] = links[k];
    }
    v->inner = inner;
    v->outer = outer;
    return v;
}

int clip_make_links(ClipRegion *region, int side) {
    for (ClipContour *c = region->first; c; c = c->next) {
        ClipVertex *v = c->first;
        if (!v) continue;
        do {
            if (side) v->flags |= kClipSideQ;
            else v->flags &= ~kClipSideQ;
            v->inner = clip_link_new();
            v->outer = v->inner ? clip_link_new() : nullptr;
            if (!v->outer) return 0;
            v->inner->vertex = v->outer->vertex = v;
            v = v->next;
        } while (v != c->first);
        // A second walk is needed because the links of both neighbours must exist before they can
        // be connected.
        do {
            v->inner->slot[0] = v->previous->inner;
            v->inner->slot[1] = v->next->inner;
            v->outer->slot[0] = v->previous->outer;
            v->outer->slot[1] = v->next->outer;
            v = v->next;
        } while (v != c->first);
    }
    return 1;
}

int clip_strip_region(ClipRegion *region) {
    for (ClipContour *c = region->first; c; c = c->next) {
        ClipVertex *v = c->first;
        if (!v) continue;
        // Make sure the ring starts at a base vertex so that removals never
        // move the start under the walk.
        int n = clip_contour_count(c);
        // The count is taken before anything is removed, so the walk covers the original ring once
        // although it shrinks on the way.
        for (int k = 0; k < n; ++k) {
            ClipVertex *next = v->next;
            clip_link_release(v->inner);
            clip_link_release(v->outer);
            v->inner = v->outer = nullptr;
            clip_set_trace_mark(v, 0);
            if (!clip_is_base(v)) clip_vertex_remove(v);
            v = next;
        }
        c->crossing_mark = 0;
    }
    return 1;
}

// Tests the edges of q against the contours of p and then joins the strands for the operation. If
// p has no contour, it succeeds without joining anything.
int clip_intersect_regions(ClipRegion *q, ClipRegion *p, int operation, int *status) {
    const ClipTolerance &tol = clip_tolerance();
    clip_pairs_clear();
    ClipContour *p_outer = p->first;
    if (!p_outer) return 1;
    for (ClipContour *c = q->first; c; c = c->next) {
        ClipVertex *v = c->first;
        if (!v) continue;
        ClipVertex *stop = c->first;
        do {
            ClipVertex *next = next_base(v);
            Edge a;
            // An edge clear of p's outline box cannot meet p's holes either, so one test spares
            // the whole region.
            if (clip_is_base(v) && make_edge(v, &a) && segment_meets_box(a, p_outer->box, tol.diagonal)) {
                double box[4];
                edge_box(a, box);
                for (ClipContour *pc = p_outer; pc; pc = pc->next) {
                    if (pc != p_outer && !boxes_meet(pc->box, box, tol.diagonal)) continue;
                    if (pc->first && !edge_against_contour(a, pc))
                        return search_failed(status, 1);
                }
            }
            v = next;
        } while (v != stop);
    }
    if (!clip_join_crossings(operation)) return search_failed(status, 0);
    clip_pairs_clear();
    return 1;
}

int clip_self_intersect(ClipRegion *region, int *none_found, int *status) {
    const ClipTolerance &tol = clip_tolerance();
    *none_found = 1;
    clip_pairs_clear();
    for (ClipContour *c = region->first; c; c = c->next) {
        ClipVertex *v = c->first;
        if (!v) continue;
        do {
            ClipVertex *next = next_base(v);
            Edge a;
            if (make_edge(v, &a)) {
                // Later edges of the same contour, the neighbours apart.
                ClipVertex *w = next;
                // Looking just at later edges tests each pair of the contour once.
                while (w != c->first) {
                    ClipVertex *wn = next_base(w);
                    Edge b;
                    // Neighbouring edges share a vertex and would be reported as touching. In a
                    // ring of edges 0 to 4, edge 0 is tested against 2 and 3.
                    bool adjacent = (w == next) || (wn == v);
                    if (!adjacent && make_edge(w, &b) && !intersect_edges(a, b)) return search_failed(status, 1);
                    w = wn;
                }
                double box[4];
                edge_box(a, box);
                for (ClipContour *oc = c->next; oc; oc = oc->next) {
                    bool last_edge = next == c->first;
                    if (!last_edge && !boxes_meet(oc->box, box, tol.diagonal)) continue;
                    if (oc->first && !edge_against_contour(a, oc))
                        return search_failed(status, 1);
                }
            }
            v = next;
        } while (v != c->first);
    }
    int bucket = 0;
    // Has to be read before the table is cleared. Touches count as found too, not just true
    // crossings.
    if (clip_pairs_first(&bucket)) *none_found = 0;
    if (!clip_join_crossings(kClipIntersection)) return search_failed(status, 0);
    clip_pairs_clear();
    return 1;
}
