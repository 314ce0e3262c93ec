// Vertex normals of faceted curved surfaces (graphics/solid_drawing/smooth_normals.h).
#include "graphics/solid_drawing/smooth_normals.h"

#include <cmath>
#include <map>
#include <tuple>

namespace {

using V = std::array<double, 3>;

V unit(const V &v) {
    const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (l < 1e-300) return v;
    return {v[0] / l, v[1] / l, v[2] / l};
}

double dot(const V &a, const V &b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Corners shared by neighbouring facets carry the same coordinates from
// the modeller's walk; a grid far finer than any facet joins them even
// when the last digits differ.
using Key = std::tuple<long long, long long, long long>;

Key key_of(const V &p, double cell) {
    return Key{std::llround(p[0] / cell), std::llround(p[1] / cell), std::llround(p[2] / cell)};
}

}  // namespace

std::vector<std::vector<V>> smooth_vertex_normals(const std::vector<SmoothFacet> &facets, double crease_cos) {
    double extent = 0.0;
    for (const SmoothFacet &f : facets)
        for (const V &p : f.points)
            for (double c : p) extent = std::fmax(extent, std::fabs(c));
    const double cell = std::fmax(extent, 1.0) * 1e-9;
    std::map<Key, std::vector<size_t>> at;  // corner -> facets meeting there
    for (size_t i = 0; i < facets.size(); ++i)
        for (const V &p : facets[i].points) {
            std::vector<size_t> &list = at[key_of(p, cell)];
            if (list.empty() || list.back() != i) list.push_back(i);
        }
    std::vector<std::vector<V>> normals(facets.size());
    for (size_t i = 0; i < facets.size(); ++i) {
        const V own = unit(facets[i].normal);
        for (const V &p : facets[i].points) {
            V sum = {0, 0, 0};
            for (size_t j : at[key_of(p, cell)]) {
                const V other = unit(facets[j].normal);
                if (dot(own, other) < crease_cos) continue;
                for (int k = 0; k < 3; ++k) sum[size_t(k)] += other[size_t(k)];
            }
            normals[i].push_back(unit(sum));
        }
    }
    return normals;
}
