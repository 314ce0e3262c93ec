// The face polygons of the polygon method; see hl_polygons.h.
#include "hiddenline/visibility/hl_polygons.h"

#include <algorithm>
#include <vector>

#include "hiddenline/polygon/clip_engine.h"

// Turns scene faces into polygons of the clipping engine and handles the next-linked lists they
// travel in. A region's source leads back to the face object, whose body is the face. Sorting and
// prepending only relink polygons, while releasing consumes the whole chain.
HlObject *hl_polygon_source(const ClipPolygon *polygon) {
    if (!polygon || polygon->kind != kClipPolygonRegion || !polygon->body) return nullptr;
    return static_cast<HlObject *>(static_cast<const ClipRegion *>(polygon->body)->source);
}

HlFace *hl_polygon_face(const ClipPolygon *polygon) {
    HlObject *o = hl_polygon_source(polygon);
    return o ? static_cast<HlFace *>(o->body) : nullptr;
}

// Copies each loop to a contour in the same order, so the face's first loop supplies the box that
// hl_polygon_box returns. A loop without a ring leaves an empty contour.
ClipPolygon *hl_face_to_polygon(HlObject *face, void *owner) {
    const HlFace *f = static_cast<const HlFace *>(face->body);
    ClipPolygon *polygon = clip_polygon_new();
    ClipRegion *region = clip_region_new();
    if (!polygon || !region) {
        clip_polygon_release(polygon);
        clip_region_release(region);
        return nullptr;
    }
    polygon->kind = kClipPolygonRegion;
    polygon->ymin = face->ymin;
    polygon->ymax = face->ymax;
    polygon->owner = owner;
    polygon->body = region;
    region->source = face;
    if (f->flags & kHlFaceHasDrawnEdge) region->flags |= kClipRegionDrawn;
    ClipContour **tail = &region->first;
    for (const HlLoop *loop = f->contours; loop; loop = loop->next) {
        ClipContour *contour = clip_contour_new();
        if (!contour) {
            clip_polygon_release(polygon);
            return nullptr;
        }
        *tail = contour;
        tail = &contour->next;
        const HlVertex *v = loop->ring;
        if (!v) continue;
        do {
            ClipVertex *c = clip_vertex_new();
            if (!c) {
                clip_polygon_release(polygon);
                return nullptr;
            }
            c->point = v->point;
            // The vertex shares the scene's point, so it is counted as one more user.
            ++v->point->use_count;
            c->flags |= kClipBase | ((uint32_t(v->flags) & 3u) << kClipKindShift);
            clip_set_pen(c, v->colour, v->dash & 15, v->thickness & 15);
            c->attributes |= (uint32_t(v->fragment) << kClipFragmentShift) & kClipFragmentMask;
            // The ring is circular: the vertex before the first is the last, so inserting there
            // keeps the loop's order.
            clip_ring_insert_after(contour, contour->first ? contour->first->previous : nullptr, c);
            clip_contour_widen(contour, v->point->x, v->point->z);
            v = v->next;
        } while (v && v != loop->ring);
    }
    return polygon;
}

ClipPolygon *hl_polygons_sorted(ClipPolygon *list) {
    std::vector<ClipPolygon *> all;
    for (ClipPolygon *p = list; p; p = p->next) all.push_back(p);
    if (all.size() < 2) return list;
    std::stable_sort(all.begin(), all.end(), [](const ClipPolygon *a, const ClipPolygon *b) { return a->ymin < b->ymin; });
    for (size_t i = 0; i + 1 < all.size(); ++i) all[i]->next = all[i + 1];
    all.back()->next = nullptr;
    return all.front();
}

// Walks to the end of the chain, not of the list, so the cost depends on the chain's length; the
// chain keeps its order.
void hl_polygons_prepend(ClipPolygon *chain, ClipPolygon **list) {
    if (!chain) return;
    ClipPolygon *last = chain;
    while (last->next) last = last->next;
    last->next = *list;
    *list = chain;
}

void hl_polygons_release(ClipPolygon *list) {
    while (list) {
        // The link is read before the release and cleared, so each polygon is released singly.
        ClipPolygon *next = list->next;
        list->next = nullptr;
        clip_polygon_release(list);
        list = next;
    }
}

const double *hl_polygon_box(const ClipPolygon *polygon) {
    return static_cast<const ClipRegion *>(polygon->body)->first->box;
}

// With tol 0.1, a box ending at x = 5 overlaps one starting at 5.05 (-0.05 > -0.1) but not one
// starting at 5.2. With tol 0, boxes that only touch count as apart.
bool hl_polygon_boxes_overlap(const double a[4], const double b[4], double tol) {
    return !(a[2] - b[0] <= -tol || b[2] - a[0] <= -tol || a[3] - b[1] <= -tol || b[3] - a[1] <= -tol);
}
