// Record-level steps of the edge fillet.
#include "modeller/blends/fillet/fillet_topology.h"

#include <algorithm>
#include <cmath>

#include "kernel/messages/output.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/euler_support.h"
#include "modeller/modeller_geometry.h"

namespace {

// An edge at v with a side whose loop belongs to face f, and that side.
bool corner(const SolidDefinition *def, int32_t v, int32_t f, BrepEdge **edge, int *side) {
    // Edges are tried in the order of the walk round v, and the first side that faces f wins. The
    // side number is relative to v, the form brep_mef and brep_mev take, so edge and side can be
    // handed straight on. Both outputs stay untouched when nothing is found.
    for (BrepEdge *e : fillet_edges_at(def, v))
        for (int s = 0; s < 2; ++s)
            if (fillet_face_of_loop(def, side_rule_loop(e, v, s)) == f) {
                *edge = e;
                *side = s;
                return true;
            }
    return false;
}

// The face's plane coordinates: the two axes left when the normal's
// largest component is dropped.
struct Plane2 {
    // The initial axes 0 and 1 serve a normal whose largest component is z. A normal (0.1, -0.9,
    // 0.2) has y largest and gives a = 0, b = 2. Dropping the largest component keeps the
    // projected face from collapsing into a line.
    int a = 0, b = 1;
    explicit Plane2(const double n[3]) {
        const double x = std::fabs(n[0]), y = std::fabs(n[1]), z = std::fabs(n[2]);
        if (x >= y && x >= z)
            a = 1, b = 2;
        else if (y >= z)
            a = 0, b = 2;
    }
};

// Signed distance of r from the line through p and q (in the plane).
double side_of(const Plane2 &pl, const double p[3], const double q[3], const double r[3]) {
    // Positive means r is to the left of p to q in the (a, b) axes: p (0, 0), q (2, 0), r (1, 3)
    // gives (2 * 3 - 0) / 2 = 3. The distance is measured in the projection, so on a tilted face
    // it can be shorter than the true one.
    const double ux = q[pl.a] - p[pl.a], uy = q[pl.b] - p[pl.b];
    const double len = std::hypot(ux, uy);
    // A segment without length has no direction, so every point counts as on its line. on_segment
    // relies on this when it passes r as both ends.
    if (len == 0.0) return 0.0;
    return (ux * (r[pl.b] - p[pl.b]) - uy * (r[pl.a] - p[pl.a])) / len;
}

bool near_zero(double x) { return std::fabs(x) <= 10.0 * modeller_tol; }

// Whether the closed segments pq and rs meet.
bool segments_meet(const Plane2 &pl, const double p[3], const double q[3], const double r[3], const double s[3]) {
    const double d1 = side_of(pl, p, q, r), d2 = side_of(pl, p, q, s);
    const double d3 = side_of(pl, r, s, p), d4 = side_of(pl, r, s, q);
    auto apart = [](double x, double y) {
        // Both ends must be more than ten tolerances off on the same side. Anything nearer counts
        // as contact, so segments that just touch are reported as meeting.
        return (x > 10.0 * modeller_tol && y > 10.0 * modeller_tol) ||
               (x < -10.0 * modeller_tol && y < -10.0 * modeller_tol);
    };
    if (apart(d1, d2) || apart(d3, d4)) return false;
    // Once both r and s are on pq's line the side tests say nothing about position along it, so
    // the extents are compared on the axis where pq is longer, which avoids an axis where it may
    // shrink to a point.
    if (near_zero(d1) && near_zero(d2)) {
        // On one line: they meet when their extents overlap.
        const int k = std::fabs(q[pl.a] - p[pl.a]) >= std::fabs(q[pl.b] - p[pl.b]) ? pl.a : pl.b;
        const double lo = std::min(p[k], q[k]), hi = std::max(p[k], q[k]);
        return std::max(r[k], s[k]) >= lo - 10.0 * modeller_tol && std::min(r[k], s[k]) <= hi + 10.0 * modeller_tol;
    }
    return true;
}

// Whether r lies on the closed segment pq.
bool on_segment(const Plane2 &pl, const double p[3], const double q[3], const double r[3]) {
    // With r as both ends, d3 and d4 are 0 and cannot separate anything. A point off the line is
    // rejected by d1 and d2, and one on it goes to the extent test, where it must fall between p
    // and q within the tolerance.
    return segments_meet(pl, p, q, r, r);
}

// Crossing-number test of r against the closed polygon.
bool inside(const Plane2 &pl, const std::vector<const double *> &poly, const double r[3]) {
    bool in = false;
    const size_t n = poly.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const double *p = poly[i], *q = poly[j];
        // One end is compared strictly and the other not, so a corner level with r is counted for
        // one of its two sides when the outline passes through. A level side is skipped
        // altogether, which also keeps the division below from having a zero divisor.
        if ((p[pl.b] > r[pl.b]) != (q[pl.b] > r[pl.b])) {
            const double x = p[pl.a] + (r[pl.b] - p[pl.b]) * (q[pl.a] - p[pl.a]) / (q[pl.b] - p[pl.b]);
            // Only crossings to the right of r flip the answer. In the unit square with r (0.5,
            // 0.5), the side at 1 flips it and the side at 0 does not, so r is inside. No
            // tolerance is applied here, so points on the outline need on_segment.
            if (r[pl.a] < x) in = !in;
        }
    }
    return in;
}

}  // namespace

// 0 stands for no face, both for a loop id that is not positive and for one that is not found.
// Code comparing two results has to rule out 0 first, as fillet_shared_face does.
int32_t fillet_face_of_loop(const SolidDefinition *def, int32_t loop) {
    const BrepLoop *l = loop > 0 ? brep_find_loop(def, loop) : nullptr;
    return l ? l->face : 0;
}

const double *fillet_vertex_point(const SolidDefinition *def, int32_t v) {
    const BrepVertex *vertex = brep_find_vertex(def, v);
    return vertex ? brep_vertex_point(def, vertex) : nullptr;
}

// v must be an end of e: for any other vertex the result is simply vstart. A closed edge gives
// back v itself.
int32_t fillet_far_end(const BrepEdge *e, int32_t v) { return e->vstart == v ? e->vend : e->vstart; }

std::vector<BrepEdge *> fillet_edges_at(const SolidDefinition *def, int32_t v) { return edges_round_vertex(def, v); }

bool fillet_edge_borders(const SolidDefinition *def, const BrepEdge *e, int32_t f) {
    return fillet_face_of_loop(def, e->nloop) == f || fillet_face_of_loop(def, e->ploop) == f;
}

int32_t fillet_shared_face(const SolidDefinition *def, const BrepEdge *a, const BrepEdge *b, int32_t not1,
                           int32_t not2) {
    // The face on a's negative loop is tried first, so it wins when both of a's faces qualify.
    for (int32_t loop : {a->nloop, a->ploop}) {
        const int32_t f = fillet_face_of_loop(def, loop);
        if (f && f != not1 && f != not2 && fillet_edge_borders(def, b, f)) return f;
    }
    return 0;
}

BrepEdge *fillet_edge_between(const SolidDefinition *def, int32_t a, int32_t b) {
    for (BrepEdge *e : fillet_edges_at(def, a))
        if (fillet_far_end(e, a) == b) return e;
    return nullptr;
}

bool fillet_face_has_vertex(const SolidDefinition *def, int32_t f, int32_t v) {
    BrepEdge *e = nullptr;
    int side = 0;
    return corner(def, v, f, &e, &side);
}

bool fillet_set_plane(SolidDefinition *def, BrepFace *f, const double normal[3]) {
    // A face that already has a normal record keeps its id and gets new values in place; a new
    // record is made only for an id that is not positive.
    BrepGeometry *g = f->normal > 0 ? brep_find_geometry(def, f->normal) : brep_new_geometry(def);
    if (!g) return false;
    vec_copy3(normal, g->xyz);
    f->normal = g->id;
    return true;
}

int fillet_cut_face(SolidDefinition *def, int32_t f, int32_t a, int32_t b, const double normal[3], int32_t edge_tag,
                    BrepEdge **edge, BrepFace **face) {
    BrepEdge *ea = nullptr, *eb = nullptr;
    int sa = 0, sb = 0;
    BrepVertex *va = brep_find_vertex(def, a), *vb = brep_find_vertex(def, b);
    // The corner lookups tell brep_mef where round a and b the new edge is to be inserted, so both
    // vertices must already have an edge bordering f.
    if (!va || !vb || !corner(def, a, f, &ea, &sa) || !corner(def, b, f, &eb, &sb)) {
        vel_printf("%s", kMsgFailedToFindAddress);
        return 0;
    }
    // Joining two vertices of one loop divides that loop and with it the face. Ends on different
    // loops would not separate anything, so they are refused before the records are changed.
    if (side_rule_loop(ea, a, sa) != side_rule_loop(eb, b, sb)) {
        vel_printf("\nError - failed to make edge face\n");
        return 0;
    }
    if (!brep_mef(def, va, sa, ea, vb, sb, eb, edge_tag, kMefRingTransfer, normal, edge, face)) {
        vel_printf("\nError - failed to make edge face\n");
        return 0;
    }
    return 1;
}

int fillet_grow(SolidDefinition *def, int32_t v, int32_t f, const double point[3], BrepVertex **vertex,
                BrepEdge **edge) {
    BrepEdge *e = nullptr;
    int side = 0;
    BrepVertex *from = brep_find_vertex(def, v);
    // The new vertex hangs on a single edge with f on both sides, so a further call can start from
    // that vertex and find f again. This is how profiles are grown in a chain.
    if (!from || !corner(def, v, f, &e, &side)) return 0;
    return brep_mev(def, from, side, e, 0, 0, point, vertex, edge);
}

int fillet_lay_profile(SolidDefinition *def, int32_t f, int32_t t1, int32_t t2, const std::vector<double> &points,
                       int n, const double normal[3], std::vector<int32_t> *ids, BrepFace **made) {
    ids->assign(size_t(n + 1), 0);
    (*ids)[0] = t1;
    (*ids)[size_t(n)] = t2;
    int32_t at = t1;
    // Points 0 and n are never read, since t1 and t2 already exist. With n = 3, points 1 and 2 are
    // grown, ids becomes t1, v1, v2, t2, and the cut runs from v2 to t2. With n = 1 nothing is
    // grown and the face is cut directly from t1 to t2.
    for (int k = 1; k < n; ++k) {
        BrepVertex *nv = nullptr;
        BrepEdge *ne = nullptr;
        if (!fillet_grow(def, at, f, &points[size_t(3 * k)], &nv, &ne)) {
            vel_printf("\nError - failed to make edge vertex\n");
            return 0;
        }
        at = (*ids)[size_t(k)] = nv->id;
    }
    BrepEdge *closing = nullptr;
    // Until this cut the grown chain only dangles inside f. A failure here or in the loop leaves
    // the pieces already grown in place.
    return fillet_cut_face(def, f, at, t2, normal, 0, &closing, made);
}

bool fillet_region_clear(const SolidDefinition *def, int32_t f, const std::vector<const double *> &polygon,
                         int new_from, int new_to, const std::vector<int32_t> &own_vertices,
                         const std::vector<int32_t> &own_edges) {
    const BrepFace *face = brep_find_face(def, f);
    const double *n = face ? brep_point(def, face->normal) : nullptr;
    if (!n) return false;
    const Plane2 pl(n);
    const size_t count = polygon.size();
    auto own = [](const std::vector<int32_t> &ids, int32_t id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    // The callback cannot stop the iteration, so once clear is false the remaining edges return at
    // once.
    bool clear = true;
    brep_for_each_live<BrepEdge>(def, [&](const BrepEdge &e) {
        // A named edge is skipped together with its ends; those ends are still tested if another
        // edge of f reaches them, unless they are named as well.
        if (!clear || !fillet_edge_borders(def, &e, f) || own(own_edges, e.id)) return;
        const double *a = fillet_vertex_point(def, e.vstart), *b = fillet_vertex_point(def, e.vend);
        // An edge whose ends cannot be located cannot be judged, so the region is reported as not
        // clear.
        if (!a || !b) {
            clear = false;
            return;
        }
        // The polygon's other sides are expected to run along f's own edges, where contact is
        // normal, so only the new ones are tested. The modulo lets the last side run back to point
        // 0.
        for (int i = new_from; i < new_to && clear; ++i)
            if (segments_meet(pl, polygon[size_t(i)], polygon[(size_t(i) + 1) % count], a, b)) clear = false;
        for (int32_t v : {e.vstart, e.vend}) {
            if (!clear || own(own_vertices, v)) continue;
            const double *p = fillet_vertex_point(def, v);
            // The inside test catches a vertex enclosed by the region even when its edges cross no
            // new side, such as one belonging to a hole. The segment test after it covers vertices
            // lying on a new side.
            if (inside(pl, polygon, p)) clear = false;
            for (int i = new_from; i < new_to && clear; ++i)
                if (on_segment(pl, polygon[size_t(i)], polygon[(size_t(i) + 1) % count], p)) clear = false;
        }
    });
    return clear;
}

bool fillet_line_meets_segment(const double p[3], const double u[3], const double a[3], const double b[3],
                               double out[3]) {
    double w[3], ap[3];
    vec_sub3(b, a, w);
    vec_sub3(p, a, ap);
    const double uu = vec_dot3(u, u), uw = vec_dot3(u, w), ww = vec_dot3(w, w);
    const double up = vec_dot3(u, ap), wp = vec_dot3(w, ap);
    // s and t are the parameters where the two lines come closest. With p (0, 0, 0), u (1, 0, 0),
    // a (2, -1, 0) and b (2, 3, 0), det is 16, s is 2 and t is 0.25, giving the point (2, 0, 0).
    // det vanishes for parallel lines and for a segment without length.
    const double det = uu * ww - uw * uw;
    if (tol_zero(det)) return false;
    const double s = (uw * wp - ww * up) / det, t = (uu * wp - uw * up) / det;
    double at_line[3], at_segment[3], gap[3];
    for (int i = 0; i < 3; ++i) {
        at_line[i] = p[i] + s * u[i];
        at_segment[i] = a[i] + t * w[i];
    }
    vec_sub3(at_line, at_segment, gap);
    // In space two lines may pass without touching, so the closest points must also coincide. s is
    // left unrestricted: the line reaches both ways from p.
    if (!tol_zero(vec_len3(gap), 10.0)) return false;
    if (!tol_beyond(t, 0.0) || !tol_below(t, 1.0)) return false;
    vec_copy3(at_segment, out);
    return true;
}

int fillet_kill_corner(SolidDefinition *def, const std::vector<int32_t> &corner, int32_t keep) {
    auto in_corner = [&](int32_t v) { return std::find(corner.begin(), corner.end(), v) != corner.end(); };
    for (int guard = 0; guard < 100000; ++guard) {
        // Ids are collected rather than pointers because the kills below remove records. Each id
        // is looked up again before use, and one that has vanished is skipped.
        std::vector<int32_t> edges;
        brep_for_each_live<BrepEdge>(def, [&](const BrepEdge &e) {
            if (in_corner(e.vstart) || in_corner(e.vend)) edges.push_back(e.id);
        });
        if (edges.empty()) return 1;
        bool progress = false;
        for (int32_t id : edges) {
            BrepEdge *e = brep_find_edge(def, id);
            if (!e) continue;
            const int32_t fa = fillet_face_of_loop(def, e->nloop), fb = fillet_face_of_loop(def, e->ploop);
            // The same face on both sides means there is nothing to merge; such an edge waits for
            // the second stage.
            if (fa == fb) continue;
            // With keep 7, faces 7 and 9 lose 9 whichever side it is on. With faces 9 and 8
            // neither is keep, and the one on the positive loop, fb, goes.
            BrepFace *gone = brep_find_face(def, fb == keep ? fa : fb);
            if (!gone) return vel_printf("%s", kMsgFailedToFindAddress), 0;
            if (!brep_kef(def, e, gone)) return vel_printf("\nError - failed to kill edge face\n"), 0;
            progress = true;
        }
        // Edges are gathered afresh until no merge is left. Only then is the remaining tree of
        // edges taken away from its loose ends.
        if (progress) continue;
        for (int32_t id : edges) {
            BrepEdge *e = brep_find_edge(def, id);
            if (!e) continue;
            for (int32_t v : {e->vstart, e->vend}) {
                // A vertex can go with its edge only when that is its last edge. Removing one may
                // leave the next vertex with a single edge, which a later entry or pass then picks
                // up.
                if (!in_corner(v) || fillet_edges_at(def, v).size() != 1) continue;
                BrepVertex *vertex = brep_find_vertex(def, v);
                if (!vertex) return vel_printf("%s", kMsgFailedToFindAddress), 0;
                if (!brep_kev(def, e, vertex)) return vel_printf("\nError - failed to kill edge vertex\n"), 0;
                progress = true;
                break;
            }
        }
        // A pass that removes nothing would repeat unchanged, so it ends in failure instead of
        // running up to the guard.
        if (!progress) return vel_printf("\nError - failed to kill the redundant topology\n"), 0;
    }
    return vel_printf("\nError - failed to kill the redundant topology\n"), 0;
}
