// Triangles of an imported drawing joined into quadrilaterals
// (exchange/dxf/dwg_unite_faces.h).
#include "exchange/dxf/dwg_unite_faces.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "kernel/containers/arrays.h"
#include "kernel/geometry/point_records.h"
#include "kernel/state/pen_word.h"
#include "model/build/item_builders.h"
#include "model/public/velko_api.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/store/model_stack.h"

namespace {

using P = std::array<double, 3>;
const double kTolerance = 1e-7;

struct Triangle {
    ItemRecord *item = nullptr;
    P p[3];
    int word[3] = {0, 0, 0};  // of the edge leaving each corner
    double normal[3] = {0, 0, 0};
    bool used = false;
};

bool same(const P &a, const P &b) {
    return std::fabs(a[0] - b[0]) <= kTolerance && std::fabs(a[1] - b[1]) <= kTolerance &&
           std::fabs(a[2] - b[2]) <= kTolerance;
}

P minus(const P &a, const P &b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
P cross(const P &a, const P &b) { return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}; }
double dot(const P &a, const P &b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

bool read_triangle(ItemRecord *item, Triangle *t) {
    if (item->type != kSurface) return false;
    std::vector<P> points;
    std::vector<int> words;
    if (!item_vertices_and_words(item, kFirstPolygon, kFirstWords, &points, &words)) return false;
    if (points.size() == 4 && same(points[3], points[0])) points.pop_back();
    if (points.size() != 3) return false;
    for (int k = 0; k < 3; ++k) {
        t->p[k] = points[size_t(k)];
        t->word[k] = words[size_t(k)];
    }
    const P n = cross(minus(t->p[1], t->p[0]), minus(t->p[2], t->p[0]));
    const double l = std::sqrt(dot(n, n));
    if (l < kTolerance) return false;
    for (int k = 0; k < 3; ++k) t->normal[k] = n[size_t(k)] / l;
    t->item = item;
    return true;
}

// An edge's key: both ends rounded to a grid finer than the drawing's
// tolerance needs, the smaller end first.
using Key = std::pair<std::array<long long, 3>, std::array<long long, 3>>;
std::array<long long, 3> grid(const P &p) {
    return {std::llround(p[0] * 1e6), std::llround(p[1] * 1e6), std::llround(p[2] * 1e6)};
}
Key edge_key(const P &a, const P &b) {
    std::array<long long, 3> ga = grid(a), gb = grid(b);
    if (gb < ga) std::swap(ga, gb);
    return {ga, gb};
}

bool hidden(int word) { return word <= 0; }

// The word of t's edge between a and b (either way round); 1 (drawn) when
// t has no such edge.
int edge_word(const Triangle &t, const P &a, const P &b) {
    for (int k = 0; k < 3; ++k) {
        const P &p = t.p[k], &q = t.p[(k + 1) % 3];
        if ((same(p, a) && same(q, b)) || (same(p, b) && same(q, a))) return t.word[k];
    }
    return 1;
}

// The corner of t that is neither a nor b; -1 when t does not hold both.
int apex(const Triangle &t, const P &a, const P &b) {
    int found = 0, other = -1;
    for (int k = 0; k < 3; ++k) {
        if (same(t.p[k], a) || same(t.p[k], b)) ++found;
        else other = k;
    }
    return found == 2 ? other : -1;
}

// Whether a and b (edge k of a, from corner k) may be joined across it.
bool joinable(const Triangle &a, int k, const Triangle &b) {
    const ItemRecord *x = a.item, *y = b.item;
    if (x->layer != y->layer || x->occurrence != y->occurrence || x->attr_off != 0 || y->attr_off != 0) return false;
    if (item_int(x, surface_layout::style) != item_int(y, surface_layout::style)) return false;
    const P &e0 = a.p[k], &e1 = a.p[(k + 1) % 3];
    const int c = apex(b, e0, e1);
    if (c < 0) return false;
    if (!hidden(a.word[k]) || !hidden(edge_word(b, e0, e1))) return false;
    // One plane: b's apex on a's plane, the normals parallel.
    const P an = {a.normal[0], a.normal[1], a.normal[2]}, bn = {b.normal[0], b.normal[1], b.normal[2]};
    if (std::fabs(std::fabs(dot(an, bn)) - 1.0) > 1e-9) return false;
    if (std::fabs(dot(minus(b.p[c], e0), an)) > kTolerance) return false;
    // On either side of the edge: a's third corner and b's apex.
    const P &third = a.p[(k + 2) % 3];
    const P side_a = cross(minus(e1, e0), minus(third, e0)), side_b = cross(minus(e1, e0), minus(b.p[c], e0));
    return dot(side_a, side_b) < 0;
}

// The quadrilateral of a and b joined across a's edge k, in a's winding:
// the edge's first corner, b's apex, the edge's second corner, a's third.
bool add_joined(const Triangle &a, int k, const Triangle &b) {
    const P &e0 = a.p[k], &e1 = a.p[(k + 1) % 3];
    const P &third = a.p[(k + 2) % 3];
    const P &top = b.p[apex(b, e0, e1)];
    const P corners[4] = {e0, top, e1, third};
    const int words[4] = {edge_word(b, e0, top), edge_word(b, top, e1), a.word[(k + 1) % 3], a.word[(k + 2) % 3]};
    int size = kPointPenRecordSize, count = 4, handle = 0, status = 0;
    kernel_array_alloc(size, count, &handle, &status);
    if (status != 0) return false;
    std::vector<unsigned char> bytes(size_t(count) * kPointPenRecordSize);
    for (int i = 0; i < 4; ++i) {
        PointPen r;
        for (int j = 0; j < 3; ++j) r.point[j] = corners[i][size_t(j)];
        r.word = words[i];
        point_pen_write(bytes.data(), i, r);
    }
    kernel_array_store(handle, 1, count, bytes.data());
    const int word = item_int(a.item, surface_layout::style);
    int layer = a.item->layer + 1, flags = word & 7, style = word / 8, id = 0;
    const int display[2] = {0, 0};
    const int made = build_surface_item(layer, count, handle, a.normal, flags, style, display, &id);
    kernel_array_free(handle);
    return made == 1 && id > 0;
}

}  // namespace

int dwg_unite_triangle_surfaces(const std::vector<ItemRecord *> &items) {
    std::vector<Triangle> triangles;
    for (ItemRecord *item : items) {
        Triangle t;
        if (read_triangle(item, &t)) triangles.push_back(t);
    }
    std::multimap<Key, size_t> edges;
    for (size_t i = 0; i < triangles.size(); ++i)
        for (int k = 0; k < 3; ++k) edges.emplace(edge_key(triangles[i].p[k], triangles[i].p[(k + 1) % 3]), i);
    std::vector<ItemRecord *> joined;
    int joins = 0;
    for (size_t i = 0; i < triangles.size(); ++i) {
        Triangle &a = triangles[i];
        for (int k = 0; k < 3 && !a.used; ++k) {
            const auto range = edges.equal_range(edge_key(a.p[k], a.p[(k + 1) % 3]));
            for (auto e = range.first; e != range.second; ++e) {
                Triangle &b = triangles[e->second];
                if (e->second == i || b.used || !joinable(a, k, b)) continue;
                if (!add_joined(a, k, b)) continue;
                a.used = b.used = true;
                joined.push_back(a.item);
                joined.push_back(b.item);
                ++joins;
                break;
            }
        }
    }
    if (!joined.empty()) delete_items(active_stack(), joined, true);
    return joins;
}
