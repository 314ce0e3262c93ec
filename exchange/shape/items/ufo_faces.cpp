// Solids of the own modeller turned into faces.
#include "exchange/shape/items/ufo_faces.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "exchange/shape/items/shape_builders.h"
#include "exchange/shape/shape_registry.h"
#include "graphics/placed/ufo_instances.h"
#include "graphics/solid_drawing/modeller_hooks.h"
#include "graphics/solid_drawing/solid_explore.h"
#include "kernel/geometry/vectors.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"

namespace {

using Point = std::array<double, 3>;
using Loop = std::vector<Point>;

// Ceiling on the explore calls for one instance, so a walk that keeps announcing another loop
// still ends.
const int kMaxLoops = 100000;

// A planar face of the loops (the first the outline, the others holes);
// loops of fewer than three edges are dropped. 1 made.
int face_of_loops(const std::vector<Loop> &loops) {
    // The edge list belongs to the shared registry, so edges left by earlier work have to go
    // before the offsets below mean anything.
    wire_edge_list_reset();
    std::vector<int> bounds = {0};
    for (const Loop &loop : loops) {
        const size_t m = loop.size();
        for (size_t k = 0; k < m; ++k) {
            int id = 0;
            segment_edge_make(loop[k].data(), loop[(k + 1) % m].data(), &id);
        }
        const Handle(TopTools_HSequenceOfShape) &edges = shape_registry().wire_edges;
        // The list's growth is counted rather than the loop's points, so an edge that was not
        // appended does not count. A dropped loop's edges are taken off again to keep the offsets
        // right. While bounds holds just its 0, the dropped loop is the outline, and without it
        // there is no face to cut holes in.
        if (edges->Length() - bounds.back() < 3) {
            while (edges->Length() > bounds.back()) edges->Remove(edges->Length());
            if (bounds.size() == 1) return 0;
            continue;
        }
        // Each entry is the end of one group: an outline of 4 edges and a hole of 3 give 0, 4, 7,
        // which is passed on as two groups.
        bounds.push_back(edges->Length());
    }
    int id = 0;
    return bounds.size() > 1 && planar_face_from_edge_groups(bounds.data(), int(bounds.size()) - 1, &id);
}

// A side quad, or its two triangles when its corners are not in a plane.
int side_face(const Point &a, const Point &b, const Point &c, const Point &d) {
    // The corners must come in order round the quad, because the fallback cuts it along the
    // diagonal from a to c. One triangle that succeeds is enough for 1.
    if (face_of_loops({{a, b, c, d}})) return 1;
    return face_of_loops({{a, b, c}}) + face_of_loops({{a, c, d}}) > 0 ? 1 : 0;
}

// The outline split into its loops: an edge with pen word -1 leaves the
// loop (a pen-up move into or out of a hole).
std::vector<Loop> outline_loops(const std::vector<Point> &points, const std::vector<int> &words) {
    std::vector<Loop> loops(1);
    for (size_t k = 0; k < points.size(); ++k) {
        loops.back().push_back(points[k]);
        // A -1 on the very last point opens no further loop, which would stay empty.
        if (words[k] == -1 && k + 1 < points.size()) loops.emplace_back();
    }
    return loops;
}

}  // namespace

extern "C" {

int solid_item_faces(const ItemRecord *item) {
    const int code = std::abs(item->type);
    if ((code != kSolid && code != kIrregular) || !item->data) return 0;
    const int n = item_vertex_count(item);
    if (n < 3) return 0;
    std::vector<Point> bottom(static_cast<size_t>(n)), top(static_cast<size_t>(n));
    std::vector<int> words(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        int32_t w = 0;
        if (!item_vertex(item, kFirstPolygon, i, bottom[size_t(i)].data()) ||
            !item_vertex_word(item, kFirstWords, i, &w))
            return 0;
        words[size_t(i)] = w;
    }
    // A solid's top is its bottom moved by the depth along the direction; an irregular solid
    // stores its own second polygon. Either way top and bottom points pair up by index, and the
    // same words split both.
    if (code == kSolid) {
        double direction[3];
        item_point(item, solid_layout::direction, direction);
        const double depth = item_real(item, solid_layout::depth);
        for (int i = 0; i < n; ++i) movdc(bottom[size_t(i)].data(), top[size_t(i)].data(), direction, depth);
    } else {
        for (int i = 0; i < n; ++i)
            if (!item_vertex(item, kSecondPolygon, i, top[size_t(i)].data())) return 0;
    }
    int made = face_of_loops(outline_loops(bottom, words)) + face_of_loops(outline_loops(top, words));
    // The sides follow the drawn outline edges, each loop closed on itself.
    size_t start = 0;
    // With 8 points and -1 at index 3, side 3 closes back to point 0 and start becomes 4, so side
    // 7 closes back to point 4. This has to split the points just as outline_loops does.
    for (size_t k = 0; k < size_t(n); ++k) {
        const bool last_of_loop = words[k] == -1 || k + 1 == size_t(n);
        const size_t next = last_of_loop ? start : k + 1;
        made += side_face(bottom[k], bottom[next], top[next], top[k]);
        if (last_of_loop) start = k + 1;
    }
    return made ? 1 : 0;
}

int sal_ufo_to_faces(ItemRecord *item, int inquiry_ready) {
    (void)inquiry_ready;
    if (!item || std::abs(item->type) != kInstance) return 0;
    if (!solid_explore_ready()) return 0;
    const int32_t solid = instance_live_solid(item);
    if (!solid) return 0;
    int32_t err = 0;
    solid_explore_start(solid, instance_placement(item), &err);
    if (err != 0) return 0;
    int made = 0;
    std::vector<Loop> face;
    int32_t follows = 1;
    for (int k = 0; follows && k < kMaxLoops; ++k) {
        const SolidLoop loop = solid_explore_next_loop(&follows, &err);
        if (err != 0) break;
        // A loop that is no hole begins a new face, so the face gathered so far is built first.
        // Holes arriving before any outline are skipped.
        if (!loop.hole && !face.empty()) {
            made += face_of_loops(face);
            face.clear();
        }
        if (loop.hole && face.empty()) continue;
        face.emplace_back(loop.points.begin(), loop.points.end());
    }
    // No further outline comes to flush the last face, so it is built here, also when the walk
    // broke off on an error.
    if (!face.empty()) made += face_of_loops(face);
    return made ? 1 : 0;
}

}  // extern "C"
