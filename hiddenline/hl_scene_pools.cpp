// The scene pools of hidden-line removal and the take and release
// operations of every scene record; see hl_scene_pools.h.
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_scene_pools_internal.h"
#include "hiddenline/tess/tess_records.h"

#include <cfloat>

#include "hiddenline/hl_box.h"
#include "hiddenline/hl_pool.h"
#include "hiddenline/hl_state.h"

ScenePools &hl_scene_pools() {
    static ScenePools p;
    return p;
}

namespace {

// Takes a record from pool and value-initialises it.
template <typename Pool>
auto take_zeroed(Pool &pool) -> decltype(pool.take(nullptr)) {
    return pool.take_cleared(&hl_state().bytes_used);
}

// Returns the nodes of a chain linked through next (a ring already opened).
void release_vertex_chain(HlVertex *v) {
    while (v) {
        HlVertex *next = v->next;
        hl_vertex_release(v);
        v = next;
    }
}

// Returns the edges of an object's chain (through segment_end).
void release_edge_chain(HlEdge *e) {
    while (e) {
        HlEdge *next = e->segment_end;
        hl_edge_release(e);
        e = next;
    }
}

void release_axes(HlPipeAxis *a) {
    while (a) {
        HlPipeAxis *next = a->link;
        hl_scene_pools().axes.push(a);
        a = next;
    }
}

// Returns an object record after its body and edges are released.
void release_object_parts(HlObject *o) {
    if ((o->type_word & 3u) == kHlObjectFace) hl_face_release(static_cast<HlFace *>(o->body));
    else if ((o->type_word & 3u) == kHlObjectGroup) hl_group_release(static_cast<HlGroup *>(o->body));
    o->body = nullptr;
    release_edge_chain(o->edges);
    o->edges = nullptr;
    hl_scene_pools().objects.push(o);
}

}  // namespace

HlPoint *hl_point_new(void) { return take_zeroed(hl_scene_pools().points); }

HlVertex *hl_vertex_new(void) { return take_zeroed(hl_scene_pools().vertices); }

HlBoxNode *hl_box_new(void) {
    HlBoxNode *n = take_zeroed(hl_scene_pools().boxes);
    if (n) hl_box_empty(n->loop.box);
    return n;
}

// Bits 28-31 of the face flags keep what the last user left.
HlFace *hl_face_new(void) {
    HlFace *f = hl_scene_pools().faces.take(&hl_state().bytes_used);
    if (!f) return nullptr;
    uint32_t kept = f->flags & ~kHlFaceTakeClears;
    *f = {};
    f->flags = kept;
    return f;
}

HlObject *hl_object_new(void) {
    HlObject *o = take_zeroed(hl_scene_pools().objects);
    if (!o) return nullptr;
    o->ymin = DBL_MAX;
    o->ymax = -DBL_MAX;
    o->status = kHlObjectUnshaded;
    return o;
}

HlEdge *hl_edge_new(void) { return take_zeroed(hl_scene_pools().edges); }

HlLineSet *hl_lineset_new(void) {
    HlLineSet *l = take_zeroed(hl_scene_pools().linesets);
    if (!l) return nullptr;
    hl_box_empty(l->box);
    l->ymin = DBL_MAX;
    l->ymax = -DBL_MAX;
    return l;
}

HlCut *hl_cut_new(void) { return take_zeroed(hl_scene_pools().cuts); }

HlHatchFrame *hl_hatch_new(void) {
    HlHatchFrame *h = take_zeroed(hl_scene_pools().hatches);
    if (h) h->scale = 1.0;
    return h;
}

HlPipeAxis *hl_pipe_axis_new(void) { return take_zeroed(hl_scene_pools().axes); }
ScanEdge *scan_edge_new(void) { return take_zeroed(hl_scene_pools().scan_edges); }
ScanActive *scan_active_new(void) { return take_zeroed(hl_scene_pools().scan_active); }
ScanFaceRef *scan_face_new(void) { return take_zeroed(hl_scene_pools().scan_faces); }

// A point back in its pool keeps this use count (the free-list link lies
// over its x only), so that neither release below takes it for one still
// to be returned: a producer's clean-up of the points it made runs after
// the faces it built were released, and a point a face held and gave back
// then still read 0 and went onto the free list a second time; the pool
// handed it out twice and the second user's coordinates overwrote the link.
constexpr int32_t kPointInPool = -1;

void hl_point_release(HlPoint *point) {
    if (!point || point->use_count <= 0) return;
    if (--point->use_count == 0) {
        hl_scene_pools().points.push(point);
        point->use_count = kPointInPool;
    }
}

void hl_point_release_unused(HlPoint *point) {
    if (!point || point->use_count != 0) return;
    hl_scene_pools().points.push(point);
    point->use_count = kPointInPool;
}

void hl_vertex_release(HlVertex *vertex) {
    if (!vertex) return;
    hl_point_release(vertex->point);
    vertex->point = nullptr;
    vertex->previous = vertex->next = nullptr;
    hl_scene_pools().vertices.push(vertex);
}

void hl_edge_release(HlEdge *edge) {
    if (!edge) return;
    hl_point_release(edge->point);
    edge->point = nullptr;
    edge->segment_end = edge->next_segment = nullptr;
    hl_scene_pools().edges.push(edge);
}

void hl_hatch_release(HlHatchFrame *frame) {
    if (!frame) return;
    if (frame->use_count-- == 1) hl_scene_pools().hatches.push(frame);
}

void hl_loop_release(HlLoop *loop) {
    if (!loop) return;
    if (HlVertex *ring = loop->ring) {
        if (ring->previous) ring->previous->next = nullptr;
        release_vertex_chain(ring);
    }
    loop->ring = nullptr;
    hl_scene_pools().boxes.push(reinterpret_cast<HlBoxNode *>(loop));
}

void hl_face_release(HlFace *face) {
    if (!face) return;
    HlLoop *c = face->contours;
    while (c) {
        HlLoop *next = c->next;
        hl_loop_release(c);
        c = next;
    }
    face->contours = nullptr;
    // The extra segments are pairs linked through next; a ring is opened first.
    if (HlVertex *s = face->segments) {
        if (s->previous && s->previous->next == s) s->previous->next = nullptr;
        release_vertex_chain(s);
    }
    face->segments = nullptr;
    hl_hatch_release(face->hatch);
    face->hatch = nullptr;
    hl_scene_pools().faces.push(face);
}

void hl_object_release(HlObject *object) {
    if (object) release_object_parts(object);
}

void hl_group_release(HlGroup *group) {
    if (!group) return;
    HlObject *child = group->children;
    while (child) {
        HlObject *next = child->next;
        child->next = nullptr;
        release_object_parts(child);
        child = next;
    }
    group->children = nullptr;
    release_axes(group->axes);
    group->axes = nullptr;
    hl_scene_pools().boxes.push(reinterpret_cast<HlBoxNode *>(group));
}

void hl_lineset_release(HlLineSet *lineset) {
    if (!lineset) return;
    // Segment-start nodes are listed through next_segment; the node that ends
    // a drawn segment is reachable only from its start when it starts no
    // drawn segment itself. Mark the listed nodes, then release each listed
    // node with an unlisted end. A node behind an undrawn segment is reached
    // by neither and waits for hl_pools_free.
    const uint32_t listed = 1u << 31;
    for (HlEdge *e = lineset->segments; e; e = e->next_segment) e->flags |= listed;
    HlEdge *e = lineset->segments;
    while (e) {
        HlEdge *next = e->next_segment;
        HlEdge *end = e->segment_end;
        if (end && !(end->flags & listed)) hl_edge_release(end);
        hl_edge_release(e);
        e = next;
    }
    lineset->segments = nullptr;
    release_axes(lineset->axes);
    lineset->axes = nullptr;
    hl_scene_pools().linesets.push(lineset);
}

void hl_cut_chain_release(HlCut *first) {
    HlCut *c = first;
    while (c) {
        HlCut *next = c->next;
        c->point = nullptr;
        c->on_edge = nullptr;
        c->previous = nullptr;
        hl_scene_pools().cuts.push(c);
        c = next;
    }
}

void scan_active_release(ScanActive *active) { hl_scene_pools().scan_active.push(active); }
void scan_face_release(ScanFaceRef *face) { hl_scene_pools().scan_faces.push(face); }

void hl_pools_free(void) {
    tess_pools_free();
    ScenePools &p = hl_scene_pools();
    p.points.free_all();
    p.vertices.free_all();
    p.boxes.free_all();
    p.faces.free_all();
    p.objects.free_all();
    p.edges.free_all();
    p.linesets.free_all();
    p.cuts.free_all();
    p.hatches.free_all();
    p.axes.free_all();
}

void scan_pools_free(void) {
    hl_scene_pools().scan_edges.free_all();
    hl_scene_pools().scan_active.free_all();
    hl_scene_pools().scan_faces.free_all();
}

void scan_face_pool_free(void) { hl_scene_pools().scan_faces.free_all(); }

