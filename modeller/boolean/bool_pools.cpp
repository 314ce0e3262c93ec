// The module-wide record pools of the boolean engine and their hand-out
// and take-back rules (which fields are cleared, which nested chains go
// back with a chain).
#include "modeller/boolean/bool_pools.h"

#include <cstddef>
#include <cstring>

namespace {

// Zeroes the bytes of r from the field at offset `from` to its end.
template <typename T>
T *clear_from(T *r, size_t from) {
    // A null r passes straight through, so a take() that yields nothing reaches the caller as
    // null. Bytes ahead of `from` keep what the record held before; from = 0 zeroes the whole
    // record.
    if (r) std::memset(reinterpret_cast<char *>(r) + from, 0, sizeof(T) - from);
    return r;
}

}  // namespace

// Built on the first call and shared by all callers from then on, as are the other pools below.
InterceptPool &intercept_pool() {
    static InterceptPool pool;
    return pool;
}
IntervalPool &interval_pool() {
    static IntervalPool pool;
    return pool;
}
IsectFacePool &isect_face_pool() {
    static IsectFacePool pool;
    return pool;
}
IsectVertexPool &isect_vertex_pool() {
    static IsectVertexPool pool;
    return pool;
}
IsectEdgePool &isect_edge_pool() {
    static IsectEdgePool pool;
    return pool;
}
IsectLoopPool &isect_loop_pool() {
    static IsectLoopPool pool;
    return pool;
}
NullEdgePairPool &null_edge_pair_pool() {
    static NullEdgePairPool pool;
    return pool;
}

Intercept *pool_get_intercept() {
    Intercept *r = intercept_pool().take();
    if (r) {
        // Just these three pointers are reset; the caller must set the other fields before reading
        // them.
        r->vertex = nullptr;
        r->edge = nullptr;
        r->next = nullptr;
    }
    return r;
}

// Clearing depends on declaration order: fields declared ahead of point_flag are left as they
// were, so moving a field across it changes whether it starts at zero.
Interval *pool_get_interval() { return clear_from(interval_pool().take(), offsetof(Interval, point_flag)); }

IntersectionFace *pool_get_isect_face() { return clear_from(isect_face_pool().take(), 0); }

IntersectionVertex *pool_get_isect_vertex() {
    return clear_from(isect_vertex_pool().take(), offsetof(IntersectionVertex, vertex));
}

IntersectionEdge *pool_get_isect_edge() {
    return clear_from(isect_edge_pool().take(), offsetof(IntersectionEdge, loop));
}

IntersectionLoop *pool_get_isect_loop() { return clear_from(isect_loop_pool().take(), 0); }

NullEdgePair *pool_get_null_edge_pair() { return clear_from(null_edge_pair_pool().take(), 0); }

// A null chain is not a no-op: it runs free_all() on the whole pool, so a caller with an empty
// chain must skip the call.
void pool_put_intercepts(Intercept *chain) {
    if (chain)
        intercept_pool().give_back(chain);
    else
        intercept_pool().free_all();
}

void pool_put_intervals(Interval *chain) {
    if (chain)
        interval_pool().give_back(chain);
    else
        interval_pool().free_all();
}

void pool_put_isect_edges(IntersectionEdge *chain) {
    if (chain)
        isect_edge_pool().give_back(chain);
    else
        isect_edge_pool().free_all();
}

// With null, the edge pool is left alone and needs its own call.
void pool_put_isect_vertices(IntersectionVertex *chain) {
    if (!chain) {
        isect_vertex_pool().free_all();
        return;
    }
    // Edges go back first, while the vertices that lead to them are still held; clearing
    // first_edge keeps a returned vertex from pointing at them.
    for (IntersectionVertex *v = chain; v; v = v->next) {
        if (v->first_edge) isect_edge_pool().give_back(v->first_edge);
        v->first_edge = nullptr;
    }
    isect_vertex_pool().give_back(chain);
}

void pool_put_isect_faces(IntersectionFace *chain) {
    if (!chain) {
        isect_face_pool().free_all();
        return;
    }
    for (IntersectionFace *f = chain; f; f = f->next) {
        // Without this test, a face with no vertices would empty the entire vertex pool.
        if (f->first_vertex) pool_put_isect_vertices(f->first_vertex);
        f->first_vertex = nullptr;
    }
    isect_face_pool().give_back(chain);
}

void pool_put_null_edge_pairs(NullEdgePair *chain) {
    if (chain)
        null_edge_pair_pool().give_back(chain);
    else
        null_edge_pair_pool().free_all();
}

void pool_put_isect_loops(IntersectionLoop *chain) {
    if (!chain) {
        isect_loop_pool().free_all();
        return;
    }
    // The pairs' own chains are returned before the loops, whose next links this walk still reads.
    for (IntersectionLoop *l = chain; l; l = l->next) {
        if (l->first_pair) null_edge_pair_pool().give_back(l->first_pair);
        l->first_pair = nullptr;
    }
    isect_loop_pool().give_back(chain);
}
