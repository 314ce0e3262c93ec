// Small builders for the clipping engine's tests: regions from lists of
// (x, z) contours, the boolean of two regions as the polygon operations run
// it, and the total area of a result list.
#pragma once

#include <utility>
#include <vector>

#include "hiddenline/polygon/clip_engine.h"

using Contour2 = std::vector<std::pair<double, double>>;

// A region whose first contour is the outer one (contours as given).
inline ClipRegion *test_region(const std::vector<Contour2> &contours) {
    ClipRegion *r = clip_region_new();
    ClipContour **tail = &r->first;
    for (const Contour2 &pts : contours) {
        ClipContour *c = clip_contour_new();
        for (size_t k = 0; k < pts.size(); ++k) {
            ClipVertex *v = clip_contour_append(c, pts[k].first, 0.0, pts[k].second);
            v->source_first = uint16_t(k + 1);
            v->source_second = 1;
        }
        *tail = c;
        tail = &c->next;
    }
    return r;
}

// Sum of the areas of a region list.
inline double test_area(const ClipRegion *list) {
    double a = 0.0;
    for (; list; list = list->next) a += clip_region_area(list, nullptr);
    return a;
}

inline int test_count(const ClipRegion *list) {
    int n = 0;
    for (; list; list = list->next) ++n;
    return n;
}

// Links, crosses, traces and attaches holes as the polygon operations do;
// 1 done (*result the outer regions), 0 failed. The operands are released.
inline int test_boolean(ClipRegion *a, ClipRegion *b, int operation, ClipRegion **result, int *b_used = nullptr) {
    *result = nullptr;
    int status = 0, used = 0;
    int ok = clip_make_links(a, 1) && clip_make_links(b, 0) && clip_intersect_regions(a, b, operation, &status) &&
             clip_boolean_attached(operation, 0, a, b, result, &used, &status);
    if (b_used) *b_used = used;
    clip_region_release(a);
    clip_region_release(b);
    return ok;
}
