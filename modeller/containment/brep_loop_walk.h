// The loop walk by edge-from-edge steps shared by the containment tests and
// the whole-solid passes (template body of brep_walk_loop_sides).
#pragma once
#include "kernel/messages/output.h"
#include "modeller/brep_store.h"
#include "modeller/euler_support.h"
#include "modeller/ufo_euler_by_id.h"

template <typename Fn>
int brep_walk_loop_sides(const SolidDefinition *def, const BrepLoop *l, Fn fn) {
    const BrepEdge *ring = brep_find_edge(def, l->ring_edge);
    if (!ring) {
        vel_printf("%s", kMsgFailedToFindAddress);
        return 0;
    }
    const BrepEdge *k = ring;
    BrepVertex *v = brep_find_vertex(def, ring->nloop == l->id ? ring->vstart : ring->vend);
    const double *p = v ? brep_vertex_point(def, v) : nullptr;
    if (!p) {
        vel_printf("%s", kMsgFailedToFindAddress);
        return 0;
    }
    const int limit = loop_walk_limit(l);
    for (int step = 0; step < limit; ++step) {
        BrepEdge *next;
        BrepVertex *far;
        const double *q;
        if (!brep_edge_from_edge_vertex(def, k, v->id, 1, &next, &far, &q)) break;
        if (!fn(p, q)) return 1;
        if (next == ring) return 1;
        k = next;
        v = far;
        p = q;
    }
    vel_printf("\nError - failed to get edge from edge\n");
    return 0;
}
