// Free-list pools of the boolean engine's working records. Each pool hands
// out records of one type from blocks of a fixed count, takes back whole
// chains (with the chains that hang from them) by one walk to their end,
// and gives its memory back only when it is emptied as a whole. The pools
// are module-wide; one boolean operation uses them at a time and empties
// them when it is over.
#pragma once
#include <cstdlib>

#include "kernel/messages/output.h"
#include "modeller/boolean/bool_records.h"
#include "modeller/brep_store.h"

// One pool of records of type T, N to a block, chained through T::next.
template <typename T, int N>
class RecordPool {
public:
    // A record from the free list (growing the pool by one block when it is
    // empty), or null with the out-of-memory message; the pool is unchanged
    // then. The fields are as they were when the record was returned (all
    // zero for a record never handed out); callers clear what they must.
    T *take() {
        if (!free_) {
            Block *b = static_cast<Block *>(std::calloc(1, sizeof(Block)));
            if (!b) {
                vel_printf("%s", kMsgOutOfMemory);
                return nullptr;
            }
            b->prev = blocks_;
            blocks_ = b;
            ++block_count_;
            for (int i = 0; i < N - 1; ++i) b->records[i].next = &b->records[i + 1];
            b->records[N - 1].next = nullptr;
            free_ = &b->records[0];
        }
        T *r = free_;
        free_ = r->next;
        return r;
    }
    // Puts a chain linked through next at the head of the free list; null is
    // ignored (emptying is free_all).
    void give_back(T *chain) {
        if (!chain) return;
        T *last = chain;
        while (last->next) last = last->next;
        last->next = free_;
        free_ = chain;
    }
    // Frees every block and empties the free list.
    void free_all() {
        while (blocks_) {
            Block *prev = blocks_->prev;
            std::free(blocks_);
            blocks_ = prev;
        }
        block_count_ = 0;
        free_ = nullptr;
    }
    int block_count() const { return block_count_; }
    // The record that take() would hand out next without growing, or null.
    const T *free_head() const { return free_; }

private:
    struct Block {
        Block *prev;
        T records[N];
    };
    T *free_ = nullptr;
    Block *blocks_ = nullptr;
    int block_count_ = 0;
};

// Records per block of each pool.
constexpr int kInterceptsPerBlock = 32;
constexpr int kIntervalsPerBlock = 16;
constexpr int kIsectFacesPerBlock = 64;
constexpr int kIsectVerticesPerBlock = 128;
constexpr int kIsectEdgesPerBlock = 256;
constexpr int kIsectLoopsPerBlock = 16;
constexpr int kNullEdgePairsPerBlock = 256;

using InterceptPool = RecordPool<Intercept, kInterceptsPerBlock>;
using IntervalPool = RecordPool<Interval, kIntervalsPerBlock>;
using IsectFacePool = RecordPool<IntersectionFace, kIsectFacesPerBlock>;
using IsectVertexPool = RecordPool<IntersectionVertex, kIsectVerticesPerBlock>;
using IsectEdgePool = RecordPool<IntersectionEdge, kIsectEdgesPerBlock>;
using IsectLoopPool = RecordPool<IntersectionLoop, kIsectLoopsPerBlock>;
using NullEdgePairPool = RecordPool<NullEdgePair, kNullEdgePairsPerBlock>;

// The module-wide pools (for inspection; use the routines below).
InterceptPool &intercept_pool();
IntervalPool &interval_pool();
IsectFacePool &isect_face_pool();
IsectVertexPool &isect_vertex_pool();
IsectEdgePool &isect_edge_pool();
IsectLoopPool &isect_loop_pool();
NullEdgePairPool &null_edge_pair_pool();

// A record of the pool, or null when memory runs out (message printed).
// Cleared on the way out: an intercept's vertex, edge and next; an
// interval's fields from the point flag on; an intersection face, loop and
// null-edge pair wholly; an intersection vertex's fields after its three
// points; an intersection edge's fields after its angle.
Intercept *pool_get_intercept();
Interval *pool_get_interval();
IntersectionFace *pool_get_isect_face();
IntersectionVertex *pool_get_isect_vertex();
IntersectionEdge *pool_get_isect_edge();
IntersectionLoop *pool_get_isect_loop();
NullEdgePair *pool_get_null_edge_pair();

// Return a chain linked through next to its pool, with the nested chains:
// an intersection face's vertex chain (and their edge chains), an
// intersection vertex's edge chain, a loop's null-edge pairs. With null,
// frees every block of that pool only (the nested pools keep theirs).
void pool_put_intercepts(Intercept *chain);
void pool_put_intervals(Interval *chain);
void pool_put_isect_faces(IntersectionFace *chain);
void pool_put_isect_vertices(IntersectionVertex *chain);
void pool_put_isect_edges(IntersectionEdge *chain);
void pool_put_isect_loops(IntersectionLoop *chain);
void pool_put_null_edge_pairs(NullEdgePair *chain);
