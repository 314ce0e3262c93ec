// Small builders of hidden-line scene records for the tests: points and
// closed contours taken from the pools, each contour node counting a use of
// its point as the producers do.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "hiddenline/hl_scene_pools.h"

// A point from the pool at (x, y, z), no uses yet.
inline HlPoint *hl_test_point(double x, double y, double z) {
    HlPoint *p = hl_point_new();
    p->x = x;
    p->y = y;
    p->z = z;
    return p;
}

// A closed contour through pts, in order.
inline HlLoop *hl_test_contour(std::initializer_list<HlPoint *> pts) {
    HlLoop *loop = &hl_box_new()->loop;
    HlVertex *first = nullptr, *last = nullptr;
    for (HlPoint *p : pts) {
        HlVertex *v = hl_vertex_new();
        v->point = p;
        ++p->use_count;
        if (!first) {
            first = v;
        } else {
            last->next = v;
            v->previous = last;
        }
        last = v;
    }
    last->next = first;
    first->previous = last;
    loop->ring = first;
    return loop;
}

// The nodes of a contour ring, and the undrawn edges (colour 0) among them.
struct HlRingCount {
    int nodes = 0, undrawn = 0;
    std::vector<const HlVertex *> undrawn_starts;
};
inline HlRingCount hl_test_ring_count(const HlLoop *c) {
    HlRingCount r;
    const HlVertex *v = c->ring;
    do {
        ++r.nodes;
        if (v->colour == 0) {
            ++r.undrawn;
            r.undrawn_starts.push_back(v);
        }
        v = v->next;
    } while (v != c->ring);
    return r;
}

// A front-view square face (x, z in [x0, x0 + size]) at depth y, every edge
// drawn in colour 1.
inline HlObject *hl_test_square_face(double x0, double z0, double size, double y) {
    HlObject *o = hl_object_new();
    HlFace *f = hl_face_new();
    o->body = f;
    o->type_word = kHlObjectFace | (1u << 7);
    HlLoop *c = hl_test_contour({hl_test_point(x0, y, z0), hl_test_point(x0 + size, y, z0),
                                 hl_test_point(x0 + size, y, z0 + size), hl_test_point(x0, y, z0 + size)});
    HlVertex *v = c->ring;
    do {
        v->colour = 1;
        v->flags = kHlVertexBase;
        v = v->next;
    } while (v != c->ring);
    c->box[0] = x0, c->box[1] = z0, c->box[2] = x0 + size, c->box[3] = z0 + size;
    f->contours = c;
    f->plane[0] = 0, f->plane[1] = 1, f->plane[2] = 0, f->plane[3] = y;
    f->flags = kHlFaceHasDrawnEdge;
    o->ymin = o->ymax = y;
    return o;
}

// Tilts a face into the plane y = d - a x - c z (its points follow).
inline void hl_test_tilt(HlObject *o, double a, double c, double d) {
    HlFace *f = static_cast<HlFace *>(o->body);
    f->plane[0] = a, f->plane[1] = 1, f->plane[2] = c, f->plane[3] = d;
    o->ymin = 1e300, o->ymax = -1e300;
    for (HlLoop *l = f->contours; l; l = l->next) {
        HlVertex *v = l->ring;
        do {
            v->point->y = d - a * v->point->x - c * v->point->z;
            o->ymin = std::min(o->ymin, v->point->y);
            o->ymax = std::max(o->ymax, v->point->y);
            v = v->next;
        } while (v != l->ring);
    }
}

// A rectangle face (x in [x0, x1], z in [z0, z1]) at depth y, edges in
// colour 1.
inline HlObject *hl_test_rectangle_face(double x0, double z0, double x1, double z1, double y) {
    HlObject *o = hl_test_square_face(x0, z0, 1, y);
    HlVertex *v = static_cast<HlFace *>(o->body)->contours->ring;
    const double xs[4] = {x0, x1, x1, x0}, zs[4] = {z0, z0, z1, z1};
    for (int k = 0; k < 4; ++k, v = v->next) v->point->x = xs[k], v->point->z = zs[k];
    double *box = static_cast<HlFace *>(o->body)->contours->box;
    box[0] = x0, box[1] = z0, box[2] = x1, box[3] = z1;
    return o;
}
