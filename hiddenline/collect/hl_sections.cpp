// The near-plane section faces of a solid; see hl_sections.h.
#include "hiddenline/collect/hl_sections.h"

#include <cmath>
#include <vector>

#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/hl_box.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_state.h"
#include "kernel/geometry/vectors.h"
#include "model/store/model_memory.h"

// Builds the faces that the near plane cuts out of a solid. Cut segments are gathered one at a
// time on the section ring of the shared collect state, as pairs of start and end vertices.
// hl_section_faces then takes the ring apart, chains pairs whose ends meet in x and z into closed
// loops and splits these by their sense of rotation into outer contours and holes. hl_loop_in_loop
// finds the outer contour for each hole. The ring must be turned into faces before another item
// adds segments, or the two would mix.
int hl_add_section_segment(HlPoint *a, HlPoint *b, int colour, int dash, int thickness, int fragment) {
    HlCollectState &c = hl_collect();
    // Colour 0 marks an edge that is not drawn, so no override may give it a pen.
    if (colour) hl_override_pen(&colour, &dash, &thickness);
    if (!c.section_ring) {
        HlBoxNode *node = hl_box_new();
        if (!node) return 0;
        c.section_ring = &node->loop;
    }
    HlVertex *start = hl_vertex_new();
    if (!start) return 0;
    HlVertex *end = hl_vertex_new();
    if (!end) {
        hl_vertex_release(start);
        return 0;
    }
    start->point = a;
    end->point = b;
    ++a->use_count;
    ++b->use_count;
    start->colour = uint8_t(colour);
    start->dash = uint8_t(dash);
    start->thickness = uint8_t(thickness);
    start->fragment = uint8_t(fragment);
    start->item = c.current_item;
    start->flags = end->flags = kHlVertexBase;
    // For now this is an open chain of pairs and not a ring: after two segments it reads start 2,
    // end 2, start 1, end 1. hl_section_faces walks it in steps of two.
    start->next = end;
    end->previous = start;
    end->next = c.section_ring->ring;
    c.section_ring->ring = start;
    return 1;
}

namespace {

// The two screen-plane coordinates of a point with the axis of the normal's
// largest component dropped.
void plane_coords(const HlPoint *p, int dropped, double *u, double *v) {
    // Dropping axis 0 leaves y and z, axis 1 leaves x and z, axis 2 leaves x and y.
    const double q[3] = {p->x, p->y, p->z};
    *u = q[dropped == 0 ? 1 : 0];
    *v = q[dropped == 2 ? 1 : 2];
}

// Crossings of the ray from (u0, v0) at the angle with the contour: -1 when
// the origin lies on the contour (undecidable), -2 when the ray grazes a
// vertex or runs along an edge (turn and cast again).
int ray_crossings(const HlLoop *k, int dropped, double u0, double v0, double angle) {
    const double t2 = hl_state().tol2;
    const double du = std::cos(angle), dv = std::sin(angle);
    int count = 0;
    const HlVertex *w = k->ring;
    do {
        double au, av, bu, bv;
        plane_coords(w->point, dropped, &au, &av);
        plane_coords(w->next->point, dropped, &bu, &bv);
        // Coordinates along the ray (s) and across it (h).
        const double as = (au - u0) * du + (av - v0) * dv, ah = -(au - u0) * dv + (av - v0) * du;
        const double bs = (bu - u0) * du + (bv - v0) * dv, bh = -(bu - u0) * dv + (bv - v0) * du;
        if (std::hypot(as, ah) <= t2) return -1;
        const double len = std::hypot(bs - as, bh - ah);
        if (len > 0) {
            // The distance of the origin from the line of the edge, with f the place of the foot
            // point along it; only a foot between 0 and 1 lies on the edge itself.
            const double dist = std::fabs(as * (bh - ah) - ah * (bs - as)) / len;
            const double f = -(as * (bs - as) + ah * (bh - ah)) / (len * len);
            if (dist <= t2 && f >= 0 && f <= 1) return -1;
        }
        // A vertex on the ray ahead belongs to two edges and could be counted twice or not at all,
        // so the caller has to try another angle.
        if (std::fabs(ah) <= t2 && as > 0) return -2;
        if (std::fabs(ah) <= t2 && std::fabs(bh) <= t2 && (as > 0 || bs > 0)) return -2;
        // The ends lie on different sides of the ray's line. With ah = 2, bh = -2, as = 3 and bs =
        // 5 the crossing is at s = 4, ahead of the origin, and counts; a negative s lies behind
        // it.
        if ((ah > 0) != (bh > 0)) {
            const double s = as + (bs - as) * (ah / (ah - bh));
            if (s > 0) ++count;
        }
        w = w->next;
    } while (w != k->ring);
    return count;
}

// The boxes hold the lower corner in 0 and 1 and the upper one in 2 and 3; boxes that touch within
// t count as overlapping.
bool boxes_overlap(const double a[4], const double b[4], double t) {
    return !(a[0] > b[2] + t || b[0] > a[2] + t || a[1] > b[3] + t || b[1] > a[3] + t);
}

// Takes a pair (start, end) off the section ring's list.
struct Pair {
    HlVertex *start, *end;
    bool used;
};

}  // namespace

// Sets *result to -1 when the contour lies inside the outer contour of the face and outside its
// holes, and to 1 otherwise; returns 0 when that can't be decided. Only the first vertex of the
// contour is tested, so the answer is good for the whole contour only if contours don't cross.
int hl_loop_in_loop(const HlLoop *contour, const HlObject *face, int *result) {
    const HlFace *f = static_cast<const HlFace *>(face->body);
    const double n[3] = {std::fabs(f->plane[0]), std::fabs(f->plane[1]), std::fabs(f->plane[2])};
    // Dropping the largest component of the normal keeps the projected face from collapsing to a
    // line. A section face has the normal (0, -1, 0), so y is dropped and x and z are compared.
    const int dropped = n[0] >= n[1] && n[0] >= n[2] ? 0 : n[1] >= n[2] ? 1 : 2;
    double u0, v0;
    plane_coords(contour->ring->point, dropped, &u0, &v0);
    bool outer = true;
    for (const HlLoop *k = f->contours; k; k = k->next, outer = false) {
        bool inside;
        if (!boxes_overlap(contour->box, k->box, hl_state().tol2)) {
            inside = false;
        } else {
            int count = -2;
            for (double angle = 0; count == -2; angle += 0.1) {
                // The angle grows by 0.1 radian, so the attempts end after about one full turn.
                if (angle > 6.2) return 0;
                count = ray_crossings(k, dropped, u0, v0, angle);
                if (count == -1) return 0;
            }
            // An odd number of crossings means inside: 1 or 3 are inside, 0 or 2 outside.
            inside = count % 2 == 1;
        }
        // The point must be inside the first contour and outside each later one; the first
        // mismatch settles it.
        if (inside != outer) {
            *result = 1;
            return 1;
        }
    }
    *result = -1;
    return 1;
}

int hl_section_faces(int item_type, int hatch_number, HlHatchFrame *hatch, HlObject **list) {
    HlCollectState &c = hl_collect();
    if (!c.section_ring) return 1;
    std::vector<Pair> pairs;
    for (HlVertex *s = c.section_ring->ring; s && s->next;) {
        HlVertex *e = s->next;
        pairs.push_back({s, e, false});
        s = e->next;
    }
    for (Pair &p : pairs) p.start->next = p.start->previous = p.end->next = p.end->previous = nullptr;
    // The pairs hold the vertices from here on, so the loop is released with an empty ring.
    c.section_ring->ring = nullptr;
    hl_loop_release(c.section_ring);
    c.section_ring = nullptr;

    auto new_face = [&]() -> HlObject * {
        HlObject *o = hl_object_new();
        HlFace *f = o ? hl_face_new() : nullptr;
        HlBoxNode *loop = f ? hl_box_new() : nullptr;
        if (!loop) {
            // The face is not yet the body of the object here, so each is given back separately.
            if (f) hl_face_release(f);
            if (o) hl_object_release(o);
            return nullptr;
        }
        o->body = f;
        o->type_word = kHlObjectFace;
        f->contours = &loop->loop;
        // The plane -y = -near: its normal points to the viewer and it lies at the near depth.
        f->plane[1] = -1;
        f->plane[3] = -c.near;
        return o;
    };
    std::vector<HlObject *> outer, holes;
    size_t next_unused = 0;
    bool failed = false;
    while (!failed) {
        while (next_unused < pairs.size() && pairs[next_unused].used) ++next_unused;
        if (next_unused == pairs.size()) break;
        HlObject *o = new_face();
        if (!o) {
            failed = true;
            break;
        }
        HlFace *f = static_cast<HlFace *>(o->body);
        HlLoop *loop = f->contours;
        double sum = 0;
        int nodes = 0;
        bool closed = false;
        Pair *p = &pairs[next_unused];
        for (;;) {
            p->used = true;
            HlVertex *s = p->start;
            // The end coordinates are read before the vertex is released. The start of the next
            // pair stands for the same corner, so a square of four segments keeps four vertices.
            const double xe = p->end->point->x, ze = p->end->point->z;
            hl_vertex_release(p->end);
            if (!loop->ring) {
                loop->ring = s->next = s->previous = s;
            } else {
                HlVertex *last = loop->ring->previous;
                last->next = s;
                s->previous = last;
                s->next = loop->ring;
                loop->ring->previous = s;
            }
            ++nodes;
            // Sums up to twice the signed area. In (x, z) the unit square (0,0), (1,0), (1,1),
            // (0,1) gives -2 and is an outer contour; run the other way it gives +2 and is a hole.
            sum += (s->point->z - ze) * (s->point->x + xe);
            hl_box_widen(loop->box, s->point->x, s->point->z);
            if (s->colour) f->flags |= kHlFaceHasDrawnEdge;
            const double end_xz[2] = {xe, ze};
            const double first_xz[2] = {loop->ring->point->x, loop->ring->point->z};
            if (vec_equal_tol(end_xz, first_xz, 2)) {
                closed = true;
                break;
            }
            p = nullptr;
            // Segments are joined only from end to start and never turned round, so the sense of
            // rotation they were added with is kept.
            for (Pair &q : pairs) {
                if (q.used) continue;
                const double start_xz[2] = {q.start->point->x, q.start->point->z};
                if (vec_equal_tol(end_xz, start_xz, 2)) {
                    p = &q;
                    break;
                }
            }
            if (!p) break;
        }
        // Chains that don't close, have fewer than three segments or enclose almost no area make
        // no face.
        if (!closed || nodes < 3 || std::fabs(sum) < hl_state().tol) {
            hl_object_release(o);
            continue;
        }
        (sum > 0 ? holes : outer).push_back(o);
    }
    if (failed) {
        for (Pair &p : pairs)
            if (!p.used) {
                hl_vertex_release(p.start);
                hl_vertex_release(p.end);
            }
        return 0;
    }
    for (HlObject *h : holes) {
        HlFace *hf = static_cast<HlFace *>(h->body);
        // A hole that no outer contour holds is dropped.
        for (HlObject *o : outer) {
            int result = 0;
            if (!hl_loop_in_loop(hf->contours, o, &result)) {
                hl_message(12);
                return 0;
            }
            if (result == -1) {
                HlFace *of = static_cast<HlFace *>(o->body);
                // The hole goes in right behind the first contour, which must stay the outer one.
                // Taking it off h keeps it from being released together with h below.
                hf->contours->next = of->contours->next;
                of->contours->next = hf->contours;
                hf->contours = nullptr;
                break;
            }
        }
        hl_object_release(h);
    }
    bool first = true;
    for (HlObject *o : outer) {
        HlFace *f = static_cast<HlFace *>(o->body);
        o->ymin = o->ymax = c.near;
        o->type_word = kHlObjectFace | (uint32_t(item_type & 31) << 2) | (uint32_t(c.colour & 0xff) << 7) |
                       (uint32_t(c.thickness & 0xff) << 15);
        o->dash = uint8_t(c.dash);
        o->fragment = uint8_t(c.fragment);
        o->item = c.current_item;
        f->flags |= (uint32_t(hatch_number & 31) << kHlFaceHatchKindShift) | kHlFaceSection;
        // One face takes the hatch frame. The raised use count tells hl_finish_item_faces that the
        // frame is in use and must not go back to its pool.
        if (first && hatch) {
            f->hatch = hatch;
            ++hatch->use_count;
        }
        first = false;
        o->next = *list;
        *list = o;
    }
    return 1;
}
