// Intersection lines between faces; see hl_face_cuts.h.
//
// The line where the two planes meet is cut by the contours of each face:
// along the line the boundary crossings of a face, in order, alternately
// enter and leave it (a contour vertex on the other plane counts once, on
// the side of the plane it is assigned to), so the parts inside a face are
// the intervals between the first and second, third and fourth crossing and
// so on. The overlap of the two faces' intervals is the visible cut.
#include "hiddenline/output/hl_face_cuts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_state.h"
#include "hiddenline/output/hl_face_grid.h"
#include "hiddenline/output/hl_hide_edges.h"
#include "kernel/state/flags.h"

namespace {

struct Leaf {
    HlObject *face;
    const HlObject *top;
};

void gather(HlObject *o, const HlObject *top, std::vector<Leaf> &faces) {
    if ((o->type_word & 3u) == kHlObjectGroup) {
        const HlGroup *g = static_cast<const HlGroup *>(o->body);
        for (HlObject *c = g->children; c; c = c->next) gather(c, top, faces);
    } else if (o->body && static_cast<const HlFace *>(o->body)->contours) {
        faces.push_back({o, top});
    }
}

double plane_value(const double p[4], const HlPoint *q) { return p[0] * q->x + p[1] * q->y + p[2] * q->z - p[3]; }

// Puts cut c into the chain at *first, before the first cut with a greater
// parameter (after the cuts at the same one).
void insert_cut(HlCut **first, HlCut *c) {
    HlCut *before = nullptr, *after = *first;
    while (after && after->t <= c->t) {
        before = after;
        after = after->next;
    }
    c->previous = before;
    c->next = after;
    if (after) after->previous = c;
    if (before)
        before->next = c;
    else
        *first = c;
}

// The cuts along the line (origin o, direction u) where the contours of
// face f cross the plane p, in ascending order of their parameter; each
// lies inside the edge from its on_edge vertex. false when no cut record
// could be taken (the cuts taken so far are in *first).
bool crossings(const HlFace *f, const double p[4], const double o[3], const double u[3], double tol,
               HlCut **first) {
    *first = nullptr;
    for (const HlLoop *c = f->contours; c; c = c->next) {
        HlVertex *v = c->ring;
        if (!v) continue;
        do {
            const HlPoint *a = v->point, *b = v->next->point;
            double ea = plane_value(p, a), eb = plane_value(p, b);
            // A vertex on the plane counts as lying on its positive side.
            const bool pa = ea > -tol, pb = eb > -tol;
            if (pa != pb) {
                if (std::fabs(ea) <= tol) ea = 0;
                if (std::fabs(eb) <= tol) eb = 0;
                const double k = ea / (ea - eb);
                HlCut *cut = hl_cut_new();
                if (!cut) return false;
                cut->x = a->x + k * (b->x - a->x);
                cut->y = a->y + k * (b->y - a->y);
                cut->z = a->z + k * (b->z - a->z);
                cut->t = (cut->x - o[0]) * u[0] + (cut->y - o[1]) * u[1] + (cut->z - o[2]) * u[2];
                cut->on_edge = v;
                insert_cut(first, cut);
            }
            v = v->next;
        } while (v != c->ring);
    }
    return true;
}

bool add_segment(HlObject *a, const double o[3], const double u[3], double t0, double t1) {
    HlFace *f = static_cast<HlFace *>(a->body);
    HlPoint *p = hl_point_new(), *q = p ? hl_point_new() : nullptr;
    HlVertex *s = q ? hl_vertex_new() : nullptr, *e = s ? hl_vertex_new() : nullptr;
    if (!e) {
        hl_point_release_unused(p);
        hl_point_release_unused(q);
        hl_vertex_release(s);
        return false;
    }
    for (int k = 0; k < 3; ++k) {
        (&p->x)[k] = o[k] + t0 * u[k];
        (&q->x)[k] = o[k] + t1 * u[k];
    }
    s->point = p;
    e->point = q;
    ++p->use_count;
    ++q->use_count;
    s->flags = e->flags = kHlVertexBase;
    s->colour = uint8_t((a->type_word >> 7) & 0xff);
    s->thickness = uint8_t((a->type_word >> 15) & 0xff);
    s->dash = a->dash;
    s->fragment = a->fragment;
    s->item = a->item;
    s->next = e;
    e->previous = s;
    e->next = f->segments;
    if (f->segments) f->segments->previous = e;
    f->segments = s;
    if (s->colour) f->flags |= kHlFaceColouredCut;
    return true;
}

// The cut of two faces; false when memory ran out.
bool face_pair(HlObject *a, HlObject *b, double tol) {
    const HlFace *fa = static_cast<const HlFace *>(a->body), *fb = static_cast<const HlFace *>(b->body);
    const double *na = fa->plane, *nb = fb->plane;
    double u[3] = {na[1] * nb[2] - na[2] * nb[1], na[2] * nb[0] - na[0] * nb[2], na[0] * nb[1] - na[1] * nb[0]};
    const double len = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    if (len < 1e-9) return true;  // parallel planes do not cut
    for (double &c : u) c /= len;
    // A point on both planes: the one nearest the origin.
    const double l2 = len * len;
    const double ca[3] = {nb[1] * u[2] - nb[2] * u[1], nb[2] * u[0] - nb[0] * u[2], nb[0] * u[1] - nb[1] * u[0]};
    const double cb[3] = {u[1] * na[2] - u[2] * na[1], u[2] * na[0] - u[0] * na[2], u[0] * na[1] - u[1] * na[0]};
    double o[3];
    for (int k = 0; k < 3; ++k) o[k] = (na[3] * ca[k] + nb[3] * cb[k]) * len / l2;
    HlCut *cuts_a = nullptr, *cuts_b = nullptr;
    bool done = crossings(fa, nb, o, u, tol, &cuts_a) && crossings(fb, na, o, u, tol, &cuts_b);
    // The parts inside a face run from each odd cut to the next one.
    for (const HlCut *i = cuts_a; done && i && i->next; i = i->next->next)
        for (const HlCut *j = cuts_b; done && j && j->next; j = j->next->next) {
            const double t0 = std::max(i->t, j->t), t1 = std::min(i->next->t, j->next->t);
            if (t1 - t0 > tol && !add_segment(a, o, u, t0, t1)) done = false;
        }
    hl_cut_chain_release(cuts_a);
    hl_cut_chain_release(cuts_b);
    return done;
}

bool boxes_overlap(const double a[4], const double b[4], double tol) {
    return !(a[2] - b[0] <= -tol || a[0] - b[2] >= tol || a[3] - b[1] <= -tol || a[1] - b[3] >= tol);
}

bool meet_end_to_end(const HlObject *a, const HlObject *b) {
    if ((a->type_word & 3u) != kHlObjectGroup || (b->type_word & 3u) != kHlObjectGroup) return false;
    if (!(a->status & kHlObjectHasAxes) || !(b->status & kHlObjectHasAxes)) return false;
    HlJoint joint;
    return hl_find_joint_axes(static_cast<const HlGroup *>(a->body)->axes, static_cast<const HlGroup *>(b->body)->axes,
                              &joint) &&
           joint.opposite;
}

}  // namespace

int hl_face_intersections(HlObject *objects, int, int) {
    std::vector<Leaf> faces;
    for (HlObject *o = objects; o; o = o->next) gather(o, o, faces);
    std::sort(faces.begin(), faces.end(), [](const Leaf &x, const Leaf &y) { return x.face->ymin < y.face->ymin; });
    const double tol = hl_hide_tolerance(), tol2 = hl_state().tol2;
    // Only faces whose screen boxes overlap can cut each other: the grid
    // over the boxes gives each face those that may, so the work follows
    // the faces that overlap on the screen, not every pair at a depth.
    std::vector<const double *> boxes;
    boxes.reserve(faces.size());
    for (const Leaf &l : faces) boxes.push_back(static_cast<const HlFace *>(l.face->body)->contours->box);
    HlFaceGrid grid(boxes, tol);
    for (size_t i = 0; i < faces.size(); ++i) {
        if (end_of_command_reset()) return 1;
        const HlFace *fi = static_cast<const HlFace *>(faces[i].face->body);
        // Ascending indexes: each pair once, the nearer face first, as the
        // walk in depth order takes them.
        for (const int k : grid.candidates(fi->contours->box)) {
            const size_t j = size_t(k);
            if (j <= i) continue;
            if (faces[j].face->ymin - faces[i].face->ymax > -tol2) break;
            // Faces of one item meet only along their shared edges.
            if (faces[j].top == faces[i].top) continue;
            // Two pipe-like items that run into each other end to end meet
            // in their joint ring, not in a line of their own.
            if (meet_end_to_end(faces[i].top, faces[j].top)) continue;
            const HlFace *fj = static_cast<const HlFace *>(faces[j].face->body);
            if (!boxes_overlap(fi->contours->box, fj->contours->box, tol)) continue;
            if (!face_pair(faces[i].face, faces[j].face, tol)) return 0;
        }
    }
    return 1;
}
