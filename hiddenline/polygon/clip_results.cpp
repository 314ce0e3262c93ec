// The clipping engine's entries for hidden-line removal: result regions
// become depth-ranged polygons, a polygon is split by another into the
// pieces inside and outside it, and a self-crossing polygon is untangled.
#include <algorithm>
#include <cfloat>

#include "hiddenline/polygon/clip_engine.h"

namespace {

// Kept across calls. Zero, the starting value, selects the parallel formula in plane_depth.
double &eye_distance() {
    static double h = 0.0;
    return h;
}

// The depth of (x, z) on the plane a x + b y + c z = d of the source's face.
double plane_depth(const double plane[4], double x, double z) {
    double h = eye_distance();
    if (h != 0.0) {
        // With an eye distance, x and z are scaled by y / h at depth y, so a x y/h + b y + c z y/h
        // = d is solved for y. With a = 1, b = 1, c = 0, d = 6, x = 5 and h = 10, den is 1.5 and
        // the depth 4; the parallel formula below would give 1.
        double den = plane[0] * x / h + plane[1] + plane[2] * z / h;
        return den != 0.0 ? plane[3] / den : 0.0;
    }
    return plane[1] != 0.0 ? (plane[3] - plane[0] * x - plane[2] * z) / plane[1] : 0.0;
}

// Null for a missing source, a source that is not a face, or a face without a body; callers must
// then do without depths.
const double *source_plane(void *source) {
    const HlObject *object = static_cast<const HlObject *>(source);
    if (!object || (object->type_word & 3u) != kHlObjectFace || !object->body) return nullptr;
    return static_cast<const HlFace *>(object->body)->plane;
}

// Strips both regions (a soft failure's way out).
int abandon(ClipRegion *p, ClipRegion *q) {
    // Returning 1 lets the caller carry on as if the split were done, with nothing added to its
    // lists.
    clip_strip_region(p);
    clip_strip_region(q);
    return 1;
}

// One operation of the split: 1 done or soft failure handled (*soft set),
// 0 hard failure.
int split_part(int operation, ClipPolygon *q, ClipRegion *qr, ClipRegion *pr, ClipPolygon **list, double box[6],
               double range[2], bool *soft) {
    ClipRegion *outer = nullptr;
    int p_used = 0, status = 0;
    *soft = false;
    // The q side is passed first, so a difference is q minus p. With the hidden-line flag at 1,
    // only edges of q bring their pen along; edges cut by p stay without one.
    if (!clip_boolean_attached(operation, 1, qr, pr, &outer, &p_used, &status)) {
        if (status == 1) return 0;
        *soft = true;
        return 1;
    }
    if (!outer) return 1;
    ClipPolygon *made = nullptr;
    // Pieces inherit the source of q, so their depths are computed on the plane of q's face.
    if (!clip_regions_to_polygons(outer, q->owner, qr->source, &made, box, box + 3, range)) return 0;
    if (made) {
        ClipPolygon *last = made;
        while (last->next) last = last->next;
        // The new pieces go in front of those already listed, which needs the end of the new
        // chain.
        last->next = *list;
        *list = made;
    }
    return 1;
}

}  // namespace

void clip_set_eye_distance(double h) { eye_distance() = h; }

// Takes over the whole region chain: each region ends up as a polygon's body or is released, also
// on failure. Polygons are appended to the list, and the box and range are only widened, so the
// caller must initialise them.
int clip_regions_to_polygons(ClipRegion *regions, void *owner, void *source, ClipPolygon **list,
                             double box_min[3], double box_max[3], double range[2]) {
    const double eps = clip_tolerance().eps;
    ClipPolygon **tail = list;
    while (*tail) tail = &(*tail)->next;
    ClipRegion *r = regions;
    while (r) {
        ClipRegion *next = r->next;
        // Detached so that each polygon holds one region; the rest of the chain is reachable only
        // through next.
        r->next = nullptr;
        double perimeter = 0.0;
        double area = clip_region_area(r, &perimeter);
        // Drops slivers. A strip 100 long and 0.01 wide has area 1 and perimeter 200.02, a ratio
        // of about 0.005, roughly half its width.
        if (perimeter <= 0.0 || eps > area / perimeter) {
            clip_region_release(r);
            r = next;
            continue;
        }
        ClipPolygon *polygon = clip_polygon_new();
        if (!polygon) {
            clip_region_list_release(r);
            clip_region_list_release(next);
            return 0;
        }
        polygon->kind = kClipPolygonRegion;
        polygon->body = r;
        polygon->owner = owner;
        r->source = source;
        *tail = polygon;
        tail = &polygon->next;
        const double *plane = source_plane(source);
        ClipContour *outer = r->first;
        ClipVertex *v = outer->first;
        do {
            if (plane) {
                double y = plane_depth(plane, v->point->x, v->point->z);
                polygon->ymin = std::min(polygon->ymin, y);
                polygon->ymax = std::max(polygon->ymax, y);
            }
            // Marks go back to 0 because a later trace skips a vertex that already carries its
            // operation's mark.
            clip_set_trace_mark(v, 0);
            v = v->next;
        } while (v != outer->first);
        // The contour box is ordered x min, z min, x max, z max, while the result box has depth in
        // the middle.
        box_min[0] = std::min(box_min[0], outer->box[0]);
        box_min[1] = std::min(box_min[1], polygon->ymin);
        box_min[2] = std::min(box_min[2], outer->box[1]);
        box_max[0] = std::max(box_max[0], outer->box[2]);
        box_max[1] = std::max(box_max[1], polygon->ymax);
        box_max[2] = std::max(box_max[2], outer->box[3]);
        range[0] = std::min(range[0], polygon->ymin);
        range[1] = std::max(range[1], polygon->ymin);
        r = next;
    }
    return 1;
}

int clip_split_by_polygon(ClipPolygon *p, ClipPolygon *q, ClipPolygon **inside, ClipPolygon **outside,
                          double inside_box[6], double outside_box[6], double inside_range[2],
                          double outside_range[2]) {
    ClipRegion *qr = static_cast<ClipRegion *>(q->body), *pr = static_cast<ClipRegion *>(p->body);
    // The flag is 1 for the region that plays Q in the trace and 0 for the one that plays P.
    if (!clip_make_links(qr, 1) || !clip_make_links(pr, 0)) return 0;
    int status = 0;
    if (!clip_intersect_regions(qr, pr, kClipIntersection, &status)) {
        if (status == 1) return 0;
        return abandon(pr, qr);
    }
    bool soft = false;
    // Both operations run on one set of crossings, so the regions are stripped only after the
    // second. Each trace marks vertices with its own number, operation + 1, so marks left by this
    // one do not block the next.
    if (!split_part(kClipIntersection, q, qr, pr, inside, inside_box, inside_range, &soft)) return 0;
    if (soft) return abandon(pr, qr);
    // The difference reads the same joined strands: the join does not depend
    // on the operation except for coinciding edges.
    if (!split_part(kClipDifference, q, qr, pr, outside, outside_box, outside_range, &soft)) return 0;
    clip_strip_region(pr);
    clip_strip_region(qr);
    return 1;
}

int clip_untangle_polygon(ClipPolygon *polygon, ClipPolygon **list, int *changed) {
    *list = nullptr;
    *changed = 0;
    ClipRegion *r = static_cast<ClipRegion *>(polygon->body);
    if (!clip_make_links(r, 1)) return 0;
    int none = 1, status = 0;
    if (!clip_self_intersect(r, &none, &status)) {
        if (status == 1) return 0;
        // On a soft failure the polygon is gone although 1 is returned: the list stays null and
        // changed stays 0.
        clip_polygon_release(polygon);
        return 1;
    }
    if (none) {
        clip_strip_region(r);
        *list = polygon;
        return 1;
    }
    ClipRegion *outer = nullptr, *holes = nullptr;
    if (!clip_untangle_trace(r, &outer, &holes, &status)) {
        if (status == 1) return 0;
        clip_polygon_release(polygon);
        return 1;
    }
    if (!outer || !clip_attach_holes(outer, &holes)) {
        // Attached holes have already moved into their outer regions and left the hole list, so
        // releasing both lists frees each contour once.
        clip_region_list_release(outer);
        clip_region_list_release(holes);
        clip_polygon_release(polygon);
        return 1;
    }
    // Local extents to satisfy the call; their values are not passed on.
    double box_min[3] = {DBL_MAX, DBL_MAX, DBL_MAX}, box_max[3] = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
    double range[2] = {DBL_MAX, -DBL_MAX};
    if (!clip_regions_to_polygons(outer, polygon->owner, r->source, list, box_min, box_max, range)) return 0;
    *changed = 1;
    // Released only now because its owner and the region's source were still needed for the
    // pieces.
    clip_polygon_release(polygon);
    return 1;
}
