// Small builders of hidden-line scene records for the tests: points and
// closed contours taken from the pools, each contour node counting a use of
// its point as the producers do.
#pragma once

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
