// Shared edges, triangle merging and planarity (model/geometry/geometry_surfaces.h).
#include "model/geometry/geometry_surfaces.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "kernel/geometry/geometry.h"
#include "kernel/geometry/vectors.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/store/model_stack.h"
#include "model/index/partitions.h"
#include "model/geometry/service_hooks.h"

namespace {

// Finds shared edges by comparing surface outlines vertex by vertex, and uses that to drive the
// joining of neighbouring triangles. The merge picks a pair with triangle and surfaces_share_edge,
// hands the two ids to the polygon punch hook and then searches the changed chain afresh. The
// planarity test stands apart: it works on a bare point array, without items.
const double kTolerance = 1e-7;

bool same_point(const double a[3], const double b[3]) { return dist3d(a, b) < kTolerance; }

// The type's sign is dropped, so an item with a negative type qualifies as well. With four
// vertices the last must repeat the first; a true quadrilateral fails.
bool triangle(const ItemRecord *item) {
    if (std::abs(item->type) != kSurface) return false;
    const int n = item_vertex_count(item);
    if (n == 3) return true;
    if (n != 4) return false;
    double first[3], last[3];
    item_vertex(item, kFirstPolygon, 0, first);
    item_vertex(item, kFirstPolygon, 3, last);
    return same_point(first, last);
}

}  // namespace

extern "C" {

int surfaces_share_edge(const ItemRecord *surface1, const ItemRecord *surface2) {
    const int n1 = item_vertex_count(surface1), n2 = item_vertex_count(surface2);
    for (int i = 0; i < n1; ++i) {
        double a[3], b[3];
        item_vertex(surface1, kFirstPolygon, i, a);
        item_vertex(surface1, kFirstPolygon, (i + 1) % n1, b);
        // An outline that repeats its first vertex ends in such an edge: for A, B, C, A the edges
        // AB, BC and CA are compared first, and the walk stops at the step from the last A to the
        // first.
        if (same_point(a, b)) return 0;
        for (int j = 0; j < n2; ++j) {
            double c[3], d[3];
            item_vertex(surface2, kFirstPolygon, j, c);
            item_vertex(surface2, kFirstPolygon, (j + 1) % n2, d);
            if ((same_point(a, c) && same_point(b, d)) || (same_point(a, d) && same_point(b, c))) return 1;
        }
    }
    return 0;
}

int adjacent_triangles_merge(void) {
    ModelServiceHooks &h = model_service_hooks();
    if (!h.polygon_punch) {
        service_missing("polygon punch");
        return 0;
    }
    // Both orders of a joined pair are kept, because the search may meet it either way round. If a
    // punch leaves both ids in the chain, this keeps the loop from choosing them for ever.
    std::set<std::pair<int, int>> joined;
    int joins = 0;
    for (;;) {
        // From the newest item back, the first triangle with a partner. The
        // punch may free both, so neither is touched after it.
        ItemRecord *first = nullptr, *second = nullptr;
        for (ItemRecord *t1 = active_stack()->tail; t1 && !first; t1 = t1->prev) {
            if (!triangle(t1)) continue;
            for (ItemRecord *t2 = active_stack()->tail; t2; t2 = t2->prev) {
                if (t2 != t1 && triangle(t2) && !joined.count({t1->id, t2->id}) && surfaces_share_edge(t1, t2)) {
                    first = t1;
                    second = t2;
                    break;
                }
            }
        }
        if (!first) return joins;
        const int id1 = first->id, id2 = second->id;
        joined.insert({id1, id2});
        joined.insert({id2, id1});
        // Cleared first, so that an error left by earlier work does not end the merging after a
        // successful punch.
        set_model_error_code(0);
        if (!h.polygon_punch(id1, id2, 1) || model_error_code() != 0) return joins;
        ++joins;
    }
}

int polygon_is_planar(int n, const double *points) {
    if (n <= 2) return 1;
    // The first triple (with the first point) that spans a plane; points
    // before its third are on the line of the first two, so every point is
    // tested against that plane.
    for (int j = 1; j < n; ++j)
        for (int k = j + 1; k < n; ++k) {
            double normal[3];
            int status = 0;
            plane_normal3(points, &points[3 * j], &points[3 * k], normal, &status);
            if (status != 0) continue;
            // The plane's offset along its normal. For (0,0,0), (1,0,0), (2,0,0), (0,1,0), (0,0,1)
            // the first triple is collinear, the next one gives a normal along z and d = 0, and
            // the last point is 1 off, so the result is 0.
            const double d = vec_dot(normal, points);
            for (int m = 1; m < n; ++m)
                if (std::fabs(vec_dot(normal, &points[3 * m]) - d) > kTolerance) return 0;
            return 1;
        }
    return 1;
}
}
