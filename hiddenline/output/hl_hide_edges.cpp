// Hiding edges behind faces; see hl_hide_edges.h.
//
// A segment from r to q on the screen is split at the crossings of the
// covering face's contours and at the point where it passes through the
// face's plane; each piece between two such parameters is then wholly
// inside or outside the outline and wholly in front or behind, so its middle
// decides. The depth measure is linear along the screen segment (the depth
// itself in a parallel view, the inverse depth in a perspective one), so
// one crossing parameter is enough.
#include "hiddenline/output/hl_hide_edges.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_state.h"

namespace {

struct Vec2 {
    double x, z;
};

// Node access for face contour rings and extra segments (HlVertex).
struct VertexNodes {
    using Node = HlVertex;
    static Node *next(Node *n) { return n->next; }
    static bool base(const Node *n) { return (n->flags & kHlVertexBase) != 0; }
    static bool hidden(const Node *n) { return (n->flags & kHlVertexHidden) != 0; }
    static void mark(Node *n) { n->flags |= kHlVertexHidden; }
    static Node *insert_after(Node *n, HlPoint *p) {
        HlVertex *v = hl_vertex_new();
        if (!v) return nullptr;
        v->point = p;
        ++p->use_count;
        v->colour = n->colour;
        v->thickness = n->thickness;
        v->dash = n->dash;
        v->fragment = n->fragment;
        v->item = n->item;
        v->flags = n->flags & (kHlVertexStartOutline | kHlVertexEndOutline | kHlVertexHidden);
        v->next = n->next;
        v->previous = n;
        if (n->next) n->next->previous = v;
        n->next = v;
        return v;
    }
};

// Node access for polyline chains (HlEdge).
struct EdgeNodes {
    using Node = HlEdge;
    static Node *next(Node *n) { return n->segment_end; }
    static bool base(const Node *n) { return (n->flags & 2u) != 0; }
    static bool hidden(const Node *n) { return (n->flags & 1u) != 0; }
    static void mark(Node *n) { n->flags |= 1u; }
    static Node *insert_after(Node *n, HlPoint *p) {
        HlEdge *e = hl_edge_new();
        if (!e) return nullptr;
        e->point = p;
        ++p->use_count;
        e->colour = n->colour;
        e->thickness = n->thickness;
        e->dash = n->dash;
        e->fragment = n->fragment;
        e->item = n->item;
        e->flags = n->flags & 1u;
        e->segment_end = n->segment_end;
        n->segment_end = e;
        return e;
    }
};

template <class N>
void clear_pen(N *n) {
    n->colour = n->thickness = n->dash = n->fragment = 0;
    n->item = 0;
}

// The screen geometry of one segment: start r, unit direction u, length L.
struct Segment {
    Vec2 r, u;
    double length;
    double param(const HlPoint *p) const { return (p->x - r.x) * u.x + (p->z - r.z) * u.z; }
};

// The node at parameter t of the segment from s to its base end: an
// existing one within the tolerance, else a node inserted into the piece
// that holds t (copying that piece's pen). Null when no node can be taken;
// *failed says so.
template <class Ops>
typename Ops::Node *node_at(typename Ops::Node *s, const Segment &g, double t, double tol, bool *failed) {
    using Node = typename Ops::Node;
    Node *n = s;
    double tn = g.param(s->point);
    for (;;) {
        if (std::fabs(tn - t) <= tol) return n;
        Node *m = Ops::next(n);
        const double tm = Ops::base(m) ? g.length : g.param(m->point);
        if (t < tm - tol) {
            HlPoint *p = hl_point_new();
            if (!p) {
                *failed = true;
                return nullptr;
            }
            const double k = tm > tn ? (t - tn) / (tm - tn) : 0.0;
            p->x = g.r.x + t * g.u.x;
            p->z = g.r.z + t * g.u.z;
            p->y = n->point->y + (m->point->y - n->point->y) * k;
            Node *made = Ops::insert_after(n, p);
            if (!made) {
                hl_point_release_unused(p);
                *failed = true;
            }
            return made;
        }
        if (Ops::base(m)) return m;
        n = m;
        tn = tm;
    }
}

// Hides [t0, t1] of the segment from s (its nodes up to the base end).
template <class Ops>
int hide_interval(typename Ops::Node *s, const Segment &g, double t0, double t1, bool clear, double tol) {
    using Node = typename Ops::Node;
    bool failed = false;
    Node *a = node_at<Ops>(s, g, t0, tol, &failed);
    if (failed) return 0;
    Node *b = node_at<Ops>(a, g, t1, tol, &failed);
    if (failed) return 0;
    for (Node *n = a; n != b; n = Ops::next(n)) {
        if (n->colour == 0 && n->dash == 0 && n->thickness == 0) continue;
        if (clear)
            clear_pen(n);
        else
            Ops::mark(n);
    }
    return 1;
}

// Whether the screen point lies inside the face's outline (even-odd over all
// contours), and, through *on_drawn, whether it lies on a drawn outline edge
// (*on_edge: on any outline edge).
bool inside_outline(const HlFace *f, double x, double z, double tol, bool *on_edge, bool *on_drawn) {
    bool inside = false;
    *on_edge = *on_drawn = false;
    for (const HlLoop *c = f->contours; c; c = c->next) {
        const HlVertex *v = c->ring;
        if (!v) continue;
        do {
            const HlPoint *a = v->point, *b = v->next->point;
            if ((a->z > z) != (b->z > z)) {
                const double xc = a->x + (z - a->z) * (b->x - a->x) / (b->z - a->z);
                if (xc > x) inside = !inside;
            }
            const double dx = b->x - a->x, dz = b->z - a->z, len2 = dx * dx + dz * dz;
            double s = len2 > 0 ? ((x - a->x) * dx + (z - a->z) * dz) / len2 : 0;
            s = std::min(1.0, std::max(0.0, s));
            const double ex = a->x + s * dx - x, ez = a->z + s * dz - z;
            if (ex * ex + ez * ez <= tol * tol) {
                *on_edge = true;
                if (v->colour || v->dash || v->thickness) *on_drawn = true;
            }
            v = v->next;
        } while (v != c->ring);
    }
    return inside;
}

// The parameters at which the segment crosses the edges of the outline.
// A corner of the outline within tol of the segment's line counts as on
// it: an edge of the outline that runs along the line (edges of two items
// that one view shows on one line) must split the segment at its ends, and
// a corner just off the line must not leave its two edges uncounted.
void outline_crossings(const HlFace *f, const Segment &g, double tol, std::vector<double> &ts) {
    for (const HlLoop *c = f->contours; c; c = c->next) {
        const HlVertex *v = c->ring;
        if (!v) continue;
        do {
            const HlPoint *a = v->point, *b = v->next->point;
            // Signed distances of the edge's ends from the segment's line.
            const double sa = (a->z - g.r.z) * g.u.x - (a->x - g.r.x) * g.u.z;
            const double sb = (b->z - g.r.z) * g.u.x - (b->x - g.r.x) * g.u.z;
            const bool a_on = std::fabs(sa) <= tol, b_on = std::fabs(sb) <= tol;
            if (a_on) ts.push_back(g.param(a));
            if (b_on) ts.push_back(g.param(b));
            if (!a_on && !b_on && (sa < 0) != (sb < 0)) {
                const double k = sa / (sa - sb);
                ts.push_back(g.param(a) + k * (g.param(b) - g.param(a)));
            }
            v = v->next;
        } while (v != c->ring);
    }
}

// The point of the hidden-line frame a node's point stands for: in a
// perspective view its x and z are projected.
void frame_point(const HlPoint *p, double out[3]) {
    const HlCollectState &cs = hl_collect();
    const double k = cs.perspective && cs.eye != 0 ? p->y / cs.eye : 1.0;
    out[0] = p->x * k;
    out[1] = p->y;
    out[2] = p->z * k;
}

// A face whose edges are hidden, with the way its outer contour runs about
// its plane's normal (1 counter-clockwise, -1 clockwise): the face lies to
// the left of its edges about orientation x normal.
struct OwnFace {
    const HlFace *face;
    double orientation;
};

// An edge of the face from p to q that lies in the plane of `cover`: whether
// the face next to the edge lies behind the cover's plane (a point just
// inside the face from the edge's middle is tested).
bool face_turns_behind(const OwnFace &own, const HlFace *cover, const HlPoint *p, const HlPoint *q) {
    double a[3], b[3];
    frame_point(p, a);
    frame_point(q, b);
    const double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double *nf = own.face->plane;
    double n[3] = {nf[1] * d[2] - nf[2] * d[1], nf[2] * d[0] - nf[0] * d[2], nf[0] * d[1] - nf[1] * d[0]};
    const double nl = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    const double dl = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (nl == 0 || dl == 0) return false;
    const double step = 1e-3 * dl * own.orientation / nl;
    double m[3];
    for (int k = 0; k < 3; ++k) m[k] = 0.5 * (a[k] + b[k]) + step * n[k];
    const HlCollectState &cs = hl_collect();
    if (cs.perspective && cs.eye != 0) {
        if (m[1] <= 0) return false;
        m[0] *= cs.eye / m[1];
        m[2] *= cs.eye / m[1];
    }
    return hl_depth_behind(cover, m[0], m[1], m[2]) > 0;
}

// The way the face's outer contour runs about its normal.
double outer_orientation(const HlFace *f) {
    double s[3] = {0, 0, 0};
    const HlVertex *v = f->contours ? f->contours->ring : nullptr;
    if (!v) return 1;
    do {
        double a[3], b[3];
        frame_point(v->point, a);
        frame_point(v->next->point, b);
        s[0] += (a[1] - b[1]) * (a[2] + b[2]);
        s[1] += (a[2] - b[2]) * (a[0] + b[0]);
        s[2] += (a[0] - b[0]) * (a[1] + b[1]);
        v = v->next;
    } while (v != f->contours->ring);
    return s[0] * f->plane[0] + s[1] * f->plane[1] + s[2] * f->plane[2] < 0 ? -1 : 1;
}

// Hides the segment from s (screen ends p, q at depths yp, yq) behind cover;
// own is the face the segment is an edge of (null for a polyline).
template <class Ops>
int segment_behind_face(typename Ops::Node *s, const HlPoint *p, const HlPoint *q, const HlObject *cover,
                        bool clear, const OwnFace *own = nullptr) {
    const double tol = hl_hide_tolerance();
    Segment g;
    g.r = {p->x, p->z};
    const double dx = q->x - p->x, dz = q->z - p->z;
    g.length = std::sqrt(dx * dx + dz * dz);
    if (g.length < tol) return 1;
    g.u = {dx / g.length, dz / g.length};
    const HlFace *f = static_cast<const HlFace *>(cover->body);
    // The depth measure at both ends, linear in between.
    const double b0 = hl_depth_behind(f, p->x, p->y, p->z), b1 = hl_depth_behind(f, q->x, q->y, q->z);
    const double depth_tol = 1e-9 * std::max({1.0, std::fabs(b0), std::fabs(b1)}) + hl_state().tol10;
    // An edge lying in the cover's plane is hidden, inside the outline
    // only, when its own face lies on the far side of the cover there.
    const bool coplanar = std::fabs(b0) <= depth_tol && std::fabs(b1) <= depth_tol;
    if (coplanar && !(own && face_turns_behind(*own, f, p, q))) return 1;
    if (!coplanar && b0 <= depth_tol && b1 <= depth_tol) return 1;
    std::vector<double> ts{0.0, g.length};
    if ((b0 > depth_tol) != (b1 > depth_tol)) ts.push_back(g.length * b0 / (b0 - b1));
    outline_crossings(f, g, tol, ts);
    for (double &t : ts) t = std::min(g.length, std::max(0.0, t));
    std::sort(ts.begin(), ts.end());
    // The hidden pieces, merged where they touch with the same treatment.
    struct Piece {
        double t0, t1;
        bool clear;
    };
    std::vector<Piece> pieces;
    for (size_t i = 0; i + 1 < ts.size(); ++i) {
        const double t0 = ts[i], t1 = ts[i + 1];
        if (t1 - t0 <= tol) continue;
        const double tm = 0.5 * (t0 + t1);
        const double behind = b0 + (b1 - b0) * tm / g.length;
        if (!coplanar && behind <= depth_tol) continue;
        bool on_edge = false, on_drawn = false;
        const bool inside = inside_outline(f, g.r.x + tm * g.u.x, g.r.z + tm * g.u.z, tol, &on_edge, &on_drawn);
        bool piece_clear;
        if (coplanar) {
            if (!inside || on_edge) continue;
            piece_clear = clear;
        } else if (on_drawn)
            piece_clear = true;  // the covering face's own edge is drawn there
        else if (inside && !on_edge)
            piece_clear = clear;
        else
            continue;
        if (!pieces.empty() && pieces.back().clear == piece_clear && t0 - pieces.back().t1 <= tol)
            pieces.back().t1 = t1;
        else
            pieces.push_back({t0, t1, piece_clear});
    }
    for (const Piece &pc : pieces)
        if (!hide_interval<Ops>(s, g, pc.t0, pc.t1, pc.clear, tol)) return 0;
    return 1;
}

// Whether the segment from s to its base end still has a drawn node that is
// not yet hidden (or hidden only, when clearing: hidden nodes can still be
// cleared).
template <class Ops>
bool segment_drawn(typename Ops::Node *s, bool clear) {
    for (typename Ops::Node *n = s;; n = Ops::next(n)) {
        if (n != s && Ops::base(n)) return false;
        if ((n->colour || n->dash || n->thickness) && (clear || !Ops::hidden(n))) return true;
    }
}

template <class Ops>
typename Ops::Node *base_end(typename Ops::Node *s) {
    typename Ops::Node *n = Ops::next(s);
    while (n && !Ops::base(n)) n = Ops::next(n);
    return n;
}

bool boxes_overlap(const double a[4], const double b[4], double tol) {
    return !(a[2] - b[0] <= -tol || a[0] - b[2] >= tol || a[3] - b[1] <= -tol || a[1] - b[3] >= tol);
}

bool segment_meets_box(const HlPoint *p, const HlPoint *q, const double box[4], double tol) {
    const double seg[4] = {std::min(p->x, q->x), std::min(p->z, q->z), std::max(p->x, q->x), std::max(p->z, q->z)};
    return boxes_overlap(seg, box, tol);
}

// Hides the segments of a contour ring or extra-segment list behind cover;
// for a ring the walk stops when it comes round to its start.
// The pipe-joint rules for a ring segment v-w on the face's outline at the
// joint: an edge of the face's end cap there that turns away from the
// viewer is hidden; true when the cover, itself on its outline at the
// joint, is not to hide the segment.
bool joint_rules(HlVertex *v, HlVertex *w, const OwnFace &own, const HlFace *cover, const HlJoint &joint) {
    if (!joint.end_face || !(v->flags & uint32_t(joint.end_face))) return false;
    const HlFace *f = own.face;
    const int cap = int((f->flags >> kHlFaceCapShift) & 3u);
    if (joint.opposite && cap == joint.end_face && segment_drawn<VertexNodes>(v, false)) {
        double a[3], b[3];
        frame_point(v->point, a);
        frame_point(w->point, b);
        double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        if (l > 0) {
            for (double &x : d) x /= l;
            const double *n = f->plane;
            const double q[3] = {d[1] * n[2] - d[2] * n[1], d[2] * n[0] - d[0] * n[2], d[0] * n[1] - d[1] * n[0]};
            const HlCollectState &cs = hl_collect();
            const double depth = cs.perspective && cs.eye != 0 ? q[0] * a[0] + q[1] * a[1] + q[2] * a[2] : q[1];
            if (depth >= hl_state().tol)
                for (HlVertex *n2 = v; n2 != w; n2 = n2->next) n2->flags |= kHlVertexHidden;
        }
    }
    const uint32_t cover_outline = joint.end_cover == 1   ? uint32_t(kHlFaceStartOutline)
                                   : joint.end_cover == 2 ? uint32_t(kHlFaceEndOutline)
                                                          : 0u;
    return cover_outline && (cover->flags & cover_outline);
}

int ring_vs_face(HlVertex *first, const HlObject *cover, bool clear, bool ring, const OwnFace *own,
                 const HlJoint &joint) {
    const HlFace *f = static_cast<const HlFace *>(cover->body);
    const double tol = hl_hide_tolerance();
    HlVertex *v = first;
    while (v) {
        HlVertex *w = base_end<VertexNodes>(v);
        if (!w) return 1;
        const bool spared = ring && own && joint_rules(v, w, *own, f, joint);
        if (!spared && segment_drawn<VertexNodes>(v, clear) &&
            segment_meets_box(v->point, w->point, f->contours->box, tol) &&
            !segment_behind_face<VertexNodes>(v, v->point, w->point, cover, clear, ring ? own : nullptr))
            return 0;
        if (ring) {
            v = w;
            if (v == first) return 1;
        } else {
            v = w->next;  // extra segments come in pairs of base nodes
        }
    }
    return 1;
}

}  // namespace

double hl_hide_tolerance(void) { return std::max(hl_state().tol10 * 100.0, 1e-12); }

double hl_depth_behind(const HlFace *f, double x, double y, double z) {
    const double a = f->plane[0], b = f->plane[1], c = f->plane[2], d = f->plane[3];
    const HlCollectState &cs = hl_collect();
    if (cs.perspective && cs.eye != 0) {
        // Along the ray through (x, z) the plane lies at depth d / k.
        const double k = a * x / cs.eye + b + c * z / cs.eye;
        if (d == 0 || y <= 0) return -1;
        return k / d - 1.0 / y;
    }
    if (b == 0) return -1;
    return y - (d - a * x - c * z) / b;
}

bool hl_face_hides(const HlObject *o) {
    if ((o->type_word & 3u) != kHlObjectFace) return false;
    const HlFace *f = static_cast<const HlFace *>(o->body);
    if (!f || !f->contours || !f->contours->ring || (f->flags & kHlFaceNotHider)) return false;
    const double n = std::sqrt(f->plane[0] * f->plane[0] + f->plane[1] * f->plane[1] + f->plane[2] * f->plane[2]);
    if (n == 0) return false;
    const HlCollectState &cs = hl_collect();
    if (cs.perspective) return f->plane[3] != 0;
    return std::fabs(f->plane[1]) > 1e-9 * n;
}

int hl_face_edges_vs_face(HlObject *face, const HlObject *cover, int clear, const HlJoint &joint) {
    HlFace *f = static_cast<HlFace *>(face->body);
    const HlFace *a = static_cast<const HlFace *>(cover->body);
    const double tol = hl_hide_tolerance();
    const OwnFace own{f, outer_orientation(f)};
    if (f->flags & kHlFaceHasDrawnEdge) {
        for (HlLoop *c = f->contours; c; c = c->next) {
            if (!c->ring || !boxes_overlap(c->box, a->contours->box, tol)) continue;
            HlVertex *start = c->ring;
            // A ring walk starts at a base vertex.
            for (int guard = 0; !(start->flags & kHlVertexBase) && guard < 1 << 20; ++guard) start = start->next;
            if (!(start->flags & kHlVertexBase)) continue;
            if (!ring_vs_face(start, cover, clear != 0, true, &own, joint)) return 0;
        }
    }
    if ((f->flags & kHlFaceColouredCut) && f->segments && !ring_vs_face(f->segments, cover, clear != 0, false, &own, joint))
        return 0;
    return 1;
}

int hl_polylines_vs_face(HlEdge *start, const HlObject *cover, int clear, int *visible_left) {
    const HlFace *f = static_cast<const HlFace *>(cover->body);
    const double tol = hl_hide_tolerance();
    int left = 0;
    for (HlEdge *s = start; s; s = s->next_segment) {
        HlEdge *e = base_end<EdgeNodes>(s);
        if (!e) continue;
        if (segment_drawn<EdgeNodes>(s, clear != 0) && segment_meets_box(s->point, e->point, f->contours->box, tol) &&
            !segment_behind_face<EdgeNodes>(s, s->point, e->point, cover, clear != 0))
            return 0;
        if (segment_drawn<EdgeNodes>(s, false)) left = 1;
    }
    if (visible_left) *visible_left = left;
    return 1;
}

bool hl_find_joint_axes(const HlPipeAxis *a, const HlPipeAxis *b, HlJoint *joint) {
    const double tol = hl_state().tol, tol2 = hl_state().tol2;
    int ia = 1;
    for (const HlPipeAxis *p = a; p; p = p->link, ++ia) {
        int ib = 1;
        for (const HlPipeAxis *q = b; q; q = q->link, ++ib) {
            double d2 = 0, dot = 0;
            for (int k = 0; k < 3; ++k) {
                d2 += (p->point[k] - q->point[k]) * (p->point[k] - q->point[k]);
                dot += p->direction[k] * q->direction[k];
            }
            if (d2 >= tol2 * tol2 || std::fabs(std::fabs(dot) - 1) > tol) continue;
            joint->end_face = ia == 1 ? 1 : 2;
            joint->end_cover = ib == 1 ? 1 : 2;
            joint->opposite = dot < 0 ? 1 : 0;
            return true;
        }
    }
    return false;
}
