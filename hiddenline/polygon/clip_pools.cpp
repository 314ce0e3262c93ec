// The pools of the clipping engine's records, the take and release of each
// record, the tolerances and the small ring helpers; see clip_records.h.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "hiddenline/hl_box.h"
#include "hiddenline/hl_pool.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_state.h"
#include "hiddenline/polygon/clip_pools_internal.h"
#include "hiddenline/polygon/clip_records.h"

// Supplies the engine's records from six pools, held together with the tolerances in one static
// object that is built on first use, so all callers share one state. Takes hand out cleared
// records and then set the few fields whose empty value is not zero. Releases run down the
// ownership chain from polygon to region, contour, vertex and finally link and point, each pushing
// its record back to its pool. The ring helpers keep contours circular, which the counting and
// releasing loops rely on.
ClipPools &clip_pools() {
    static ClipPools p;
    return p;
}

namespace {

template <typename Pool>
auto take_zeroed(Pool &pool) -> decltype(pool.take(nullptr)) {
    return pool.take_cleared(&hl_state().bytes_used);
}

// All tolerances are written together here, so their ratios hold whichever setter was called. With
// eps 1e-5, eps2 is 2e-5, eps2_squared 4e-10 and diagonal about 2.83e-5.
void set_eps(double eps) {
    ClipTolerance &t = clip_pools().tolerance;
    t.eps = eps;
    t.eps2 = 2.0 * eps;
    t.eps10 = 10.0 * eps;
    t.eps2_squared = t.eps2 * t.eps2;
    t.diagonal = t.eps2 * 1.4142135623730951;
}

}  // namespace

const ClipTolerance &clip_tolerance(void) { return clip_pools().tolerance; }

// Only the longest side counts: a box of 100 x 50 x 20 gives eps 1e-5.
void clip_set_tolerance_box(const double minimum[3], const double maximum[3]) {
    double largest = -DBL_MAX;
    for (int k = 0; k < 3; ++k) largest = std::max(largest, maximum[k] - minimum[k]);
    set_eps(1e-7 * largest);
}

// The value given becomes eps10, so 1e-4 sets eps to 1e-5.
void clip_set_tolerance(double value) { set_eps(value / 10.0); }

// Values are masked to their fields, so an oversized one cannot spill into its neighbours:
// thickness 17 is stored as 1. The fragment bits stay as they were; colour 5 with thickness 3 sets
// the low twelve bits to 0x305.
void clip_set_pen(ClipVertex *v, int colour, int dash, int thickness) {
    v->attributes = (v->attributes & ~(kClipColourMask | kClipThicknessMask)) | (uint32_t(colour) & kClipColourMask) |
                    ((uint32_t(thickness) << kClipThicknessShift) & kClipThicknessMask);
    v->flags = (v->flags & ~kClipDashMask) | (uint32_t(dash) & kClipDashMask);
}

void clip_copy_pen(ClipVertex *to, const ClipVertex *from) {
    // Unlike clip_set_pen, this carries the fragment along. Side, base, kind and trace bits of the
    // target survive.
    const uint32_t pen = kClipColourMask | kClipThicknessMask | kClipFragmentMask;
    to->attributes = (to->attributes & ~pen) | (from->attributes & pen);
    to->flags = (to->flags & ~kClipDashMask) | (from->flags & kClipDashMask);
}

ClipVertex *clip_vertex_new(void) { return take_zeroed(clip_pools().vertices); }

ClipContour *clip_contour_new(void) {
    ClipContour *c = take_zeroed(clip_pools().contours);
    // A cleared box would be the point (0, 0), and widening it would wrongly keep the origin
    // inside.
    if (c) hl_box_empty(c->box);
    return c;
}

ClipRegion *clip_region_new(void) { return take_zeroed(clip_pools().regions); }

ClipLink *clip_link_new(void) {
    ClipLink *l = take_zeroed(clip_pools().links);
    // The taker holds this first use; whoever shares the link must add its own, since each release
    // drops one.
    if (l) l->use_count = 1;
    return l;
}

ClipPair *clip_pair_new(void) { return take_zeroed(clip_pools().pairs); }

ClipPolygon *clip_polygon_new(void) {
    ClipPolygon *p = take_zeroed(clip_pools().polygons);
    if (p) {
        // Inverted limits let the first depth merged by minimum and maximum replace both.
        p->ymin = DBL_MAX;
        p->ymax = -DBL_MAX;
    }
    return p;
}

void clip_link_release(ClipLink *link) {
    if (!link || --link->use_count > 0) return;
    clip_pools().links.push(link);
}

void clip_vertex_release(ClipVertex *vertex) {
    if (!vertex) return;
    hl_point_release(vertex->point);
    clip_link_release(vertex->inner);
    clip_link_release(vertex->outer);
    clip_pools().vertices.push(vertex);
}

void clip_contour_release(ClipContour *contour) {
    if (!contour) return;
    ClipVertex *v = contour->first;
    // Cutting the ring before first turns it into a chain ending in null, so the loop stops
    // without comparing against a vertex already released. For a single vertex, previous is the
    // vertex itself and the cut still works.
    if (v) v->previous->next = nullptr;
    while (v) {
        // The successor is read first because the record belongs to the pool once released.
        ClipVertex *next = v->next;
        clip_vertex_release(v);
        v = next;
    }
    clip_pools().contours.push(contour);
}

void clip_region_release(ClipRegion *region) {
    if (!region) return;
    ClipContour *c = region->first;
    while (c) {
        ClipContour *next = c->next;
        clip_contour_release(c);
        c = next;
    }
    clip_pools().regions.push(region);
}

void clip_region_list_release(ClipRegion *first) {
    while (first) {
        ClipRegion *next = first->next;
        clip_region_release(first);
        first = next;
    }
}

void clip_polygon_release(ClipPolygon *polygon) {
    if (!polygon) return;
    if (polygon->kind == kClipPolygonRegion) {
        clip_region_release(static_cast<ClipRegion *>(polygon->body));
    } else if (polygon->kind == kClipPolygonGroup && polygon->body) {
        HlGroup *group = static_cast<HlGroup *>(polygon->body);
        ClipPolygon *child = reinterpret_cast<ClipPolygon *>(group->children);
        // Children may be groups themselves, so the release recurses to the depth of the nesting.
        while (child) {
            ClipPolygon *next = child->next;
            clip_polygon_release(child);
            child = next;
        }
        // The children are already back in the pool, so the group must not reach them when it is
        // released in turn.
        group->children = nullptr;
        hl_group_release(group);
    }
    clip_pools().polygons.push(polygon);
}

void clip_pairs_reset(void) {
    // Pairs live only from one crossing search to its end, so their blocks
    // go back with them.
    clip_pools().pairs.free_all();
}

void clip_pools_free(void) {
    ClipPools &p = clip_pools();
    p.vertices.free_all();
    p.contours.free_all();
    p.regions.free_all();
    p.links.free_all();
    p.pairs.free_all();
    p.polygons.free_all();
}

void clip_contour_widen(ClipContour *contour, double x, double z) { hl_box_widen(contour->box, x, z); }

void clip_ring_insert_after(ClipContour *contour, ClipVertex *after, ClipVertex *v) {
    v->contour = contour;
    if (!contour->first) {
        // A lone vertex is its own neighbour on both sides, so no link in a ring is ever null.
        contour->first = v->next = v->previous = v;
        return;
    }
    v->previous = after;
    v->next = after->next;
    // This must come before after->next changes, as it still needs the old successor. In a
    // one-vertex ring that successor is after itself, which gives a correct ring of two.
    after->next->previous = v;
    after->next = v;
}

int clip_contour_count(const ClipContour *contour) {
    int n = 0;
    const ClipVertex *v = contour->first;
    if (!v) return 0;
    do {
        ++n;
        v = v->next;
    } while (v != contour->first);
    return n;
}

ClipVertex *clip_contour_append(ClipContour *contour, double x, double y, double z) {
    ClipVertex *v = clip_vertex_new();
    HlPoint *point = v ? hl_point_new() : nullptr;
    if (!point) {
        // Reached with a null vertex or with a vertex that got no point; the contour has not been
        // touched yet in either case.
        clip_vertex_release(v);
        return nullptr;
    }
    point->x = x;
    point->y = y;
    point->z = z;
    // This use belongs to the vertex and is dropped by clip_vertex_release.
    point->use_count = 1;
    v->point = point;
    v->flags |= kClipBase;
    clip_ring_insert_after(contour, contour->first ? contour->first->previous : nullptr, v);
    clip_contour_widen(contour, x, z);
    return v;
}

void clip_vertex_remove(ClipVertex *vertex) {
    ClipContour *c = vertex->contour;
    // Removing the last vertex empties the contour but leaves the contour record with its owner.
    // The box is never narrowed, so after a removal it may be larger than the ring.
    if (vertex->next == vertex) {
        if (c) c->first = nullptr;
    } else {
        vertex->previous->next = vertex->next;
        vertex->next->previous = vertex->previous;
        if (c && c->first == vertex) c->first = vertex->next;
    }
    clip_vertex_release(vertex);
}
