// Slab clipping, the split of long outlines into slabs of bounded vertex
// counts, and the piece iterator of the area drawing.
#include "graphics/styles/polygon_pieces.h"

#include <algorithm>
#include <cmath>

#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/projection/window_mapping.h"

namespace {

const int kBuckets = 250;

// Sutherland-Hodgman against one side of a limit: keep (keep_above) the
// part at or above the limit, or the part at or below it.
std::vector<double> clip_side(const std::vector<double> &in, int axis, double limit, bool keep_above) {
    std::vector<double> out;
    const size_t n = in.size() / 3;
    if (n == 0) return out;
    auto inside = [&](const double *p) { return keep_above ? p[axis] >= limit : p[axis] <= limit; };
    for (size_t i = 0; i < n; ++i) {
        const double *a = &in[3 * i], *b = &in[3 * ((i + 1) % n)];
        const bool ia = inside(a), ib = inside(b);
        if (ia) out.insert(out.end(), a, a + 3);
        if (ia != ib) {
            const double t = (limit - a[axis]) / (b[axis] - a[axis]);
            for (int k = 0; k < 3; ++k) out.push_back(k == axis ? limit : a[k] + t * (b[k] - a[k]));
        }
    }
    return out;
}

double cross_z(const double *o, const double *a, const double *b, int u, int v) {
    return (a[u] - o[u]) * (b[v] - o[v]) - (a[v] - o[v]) * (b[u] - o[u]);
}

// The split's iteration: slabs as bucket runs along one axis.
struct SplitState {
    std::vector<double> piece;
    const double *points = nullptr;
    int count = 0, axis = 0;
    double min = 0, max = 0, width = 0;
    std::vector<int> slab_first, slab_last;  // 1-based buckets
    size_t next_slab = 0;
};
SplitState &split_state() {
    static SplitState s;
    return s;
}

// Vertex counts of the buckets along an axis; false when a bucket fills
// beyond limit - 3 (the counts so far stay).
bool count_buckets(const double *points, int count, int axis, double min, double width, int limit,
                   std::vector<int> &counts) {
    counts.assign(kBuckets + 1, 0);
    for (int i = 0; i < count; ++i) {
        int b = width > 0 ? int((points[3 * i + axis] - min) / width) + 1 : 1;
        b = std::min(std::max(b, 1), kBuckets);
        if (counts[size_t(b)] > limit - 3) return false;
        ++counts[size_t(b)];
    }
    return true;
}

struct PieceState {
    std::vector<std::vector<double>> pending;  // pieces still to clip
    std::vector<double> out;
};
PieceState &piece_state() {
    static PieceState s;
    return s;
}

}  // namespace

std::vector<double> polygon_slab_clip(const double *points, int count, int axis, double lo, double hi) {
    std::vector<double> ring(points, points + 3 * size_t(std::max(count, 0)));
    ring = clip_side(clip_side(ring, axis, lo, true), axis, hi, false);
    if (ring.size() < 9) ring.clear();
    return ring;
}

std::vector<std::vector<double>> polygon_convex_pieces(const double *points, int count) {
    std::vector<std::vector<double>> pieces;
    if (count < 3) return pieces;
    // The plane the polygon lies in most: its ears are found in that plane.
    double n[3] = {0, 0, 0};
    for (int i = 0; i < count; ++i) {
        const double *a = points + 3 * i, *b = points + 3 * ((i + 1) % count);
        n[0] += (a[1] - b[1]) * (a[2] + b[2]);
        n[1] += (a[2] - b[2]) * (a[0] + b[0]);
        n[2] += (a[0] - b[0]) * (a[1] + b[1]);
    }
    int drop = 2;
    if (std::fabs(n[0]) >= std::fabs(n[1]) && std::fabs(n[0]) >= std::fabs(n[2])) drop = 0;
    else if (std::fabs(n[1]) >= std::fabs(n[2])) drop = 1;
    const int u = (drop + 1) % 3, v = (drop + 2) % 3;
    const double sense = n[drop] >= 0 ? 1.0 : -1.0;
    std::vector<int> left(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) left[size_t(i)] = i;
    auto p = [&](int i) { return points + 3 * i; };
    size_t guard = 0;
    while (left.size() > 3 && guard < left.size()) {
        const size_t m = left.size();
        bool cut = false;
        for (size_t k = 0; k < m; ++k) {
            const int a = left[(k + m - 1) % m], b = left[k], c = left[(k + 1) % m];
            if (sense * cross_z(p(a), p(b), p(c), u, v) <= 0) continue;  // reflex or flat corner
            bool empty = true;
            for (size_t j = 0; j < m && empty; ++j) {
                const int q = left[j];
                if (q == a || q == b || q == c) continue;
                empty = !(sense * cross_z(p(a), p(b), p(q), u, v) >= 0 &&
                          sense * cross_z(p(b), p(c), p(q), u, v) >= 0 &&
                          sense * cross_z(p(c), p(a), p(q), u, v) >= 0);
            }
            if (!empty) continue;
            std::vector<double> t(p(a), p(a) + 3);
            t.insert(t.end(), p(b), p(b) + 3);
            t.insert(t.end(), p(c), p(c) + 3);
            pieces.push_back(t);
            left.erase(left.begin() + long(k));
            cut = true;
            break;
        }
        // A polygon that crosses itself has no ear left: the rest goes whole.
        guard = cut ? 0 : m;
    }
    std::vector<double> rest;
    for (int i : left) rest.insert(rest.end(), p(i), p(i) + 3);
    pieces.push_back(rest);
    return pieces;
}

extern "C" {

void polygon_split_pieces(const double *points, int count, const double **piece, int *piece_count, int *more,
                          int limit) {
    SplitState &s = split_state();
    if (*more == 0) {
        if (count <= limit || limit < 11) {
            *piece = points;
            *piece_count = count;
            return;
        }
        double lo[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, hi[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
        for (int i = 0; i < count; ++i)
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], points[3 * i + k]);
                hi[k] = std::max(hi[k], points[3 * i + k]);
            }
        int order[3] = {0, 1, 2};
        std::sort(order, order + 3, [&](int a, int b) { return hi[a] - lo[a] > hi[b] - lo[b]; });
        std::vector<int> counts;
        int axis = order[0];
        if (!count_buckets(points, count, axis, lo[axis], (hi[axis] - lo[axis]) / kBuckets, limit, counts)) {
            axis = order[1];
            count_buckets(points, count, axis, lo[axis], (hi[axis] - lo[axis]) / kBuckets, limit, counts);
        }
        s.points = points;
        s.count = count;
        s.axis = axis;
        s.min = lo[axis];
        s.max = hi[axis];
        s.width = (hi[axis] - lo[axis]) / kBuckets;
        s.slab_first.clear();
        s.slab_last.clear();
        for (int b = 1; b <= kBuckets;) {
            int sum = counts[size_t(b)], last = b;
            while (last < kBuckets && sum + counts[size_t(last) + 1] <= limit - 10) sum += counts[size_t(++last)];
            s.slab_first.push_back(b);
            s.slab_last.push_back(last);
            b = last + 1;
        }
        s.next_slab = 0;
        *more = 1;
    }
    while (s.next_slab < s.slab_first.size()) {
        const size_t k = s.next_slab++;
        double a = s.min + (s.slab_first[k] - 1) * s.width, b = s.min + s.slab_last[k] * s.width;
        if (k == 0) a = s.min - 0.5;
        if (k + 1 == s.slab_first.size()) b = s.max + 0.5;
        s.piece = polygon_slab_clip(s.points, s.count, s.axis, a, b);
        if (s.piece.empty()) continue;
        *piece = s.piece.data();
        *piece_count = int(s.piece.size() / 3);
        return;
    }
    s.piece.clear();
    *piece = nullptr;
    *piece_count = 0;
    *more = 0;
}

void polygon_next_piece(int *reset, const double *points, int count, int convert, int split, int clip_depth,
                        int clip_window, const double **piece, int *piece_count, int pixel[2]) {
    PieceState &s = piece_state();
    if (*reset) {
        *reset = 0;
        s.pending.clear();
        std::vector<double> polygon(points, points + 3 * size_t(std::max(count, 0)));
        if (convert)
            for (int i = 0; i < count; ++i) world_to_view(points + 3 * i, &polygon[3 * size_t(i)]);
        if (pixel && count > 0) {
            double x = 0, vertical = 0;
            view_xy(polygon.data(), &x, &vertical);
            window_to_pixel(&x, &vertical, &pixel[0], &pixel[1]);
        }
        if (split && count >= 8) {
            s.pending = polygon_convex_pieces(polygon.data(), count);
            std::reverse(s.pending.begin(), s.pending.end());
        } else {
            s.pending.push_back(polygon);
        }
    }
    const ViewParameters &w = view_parameters();
    while (!s.pending.empty()) {
        std::vector<double> p = std::move(s.pending.back());
        s.pending.pop_back();
        double near = 0, far = 0;
        if (clip_depth && view_depth_range(&near, &far)) p = polygon_slab_clip(p.data(), int(p.size() / 3), 1, near, far);
        // Window points are divided already; view points of a view with
        // perspective are divided once their depth is clipped.
        if (convert && view_state().is_3d)
            for (size_t i = 0; i + 2 < p.size(); i += 3) perspective_xy(&p[i]);
        if (clip_window && w.xmax > w.xmin && w.ymax > w.ymin) {
            p = polygon_slab_clip(p.data(), int(p.size() / 3), 0, w.xmin, w.xmax);
            p = polygon_slab_clip(p.data(), int(p.size() / 3), 2, w.ymin, w.ymax);
        }
        if (p.size() < 9) continue;
        s.out = std::move(p);
        *piece = s.out.data();
        *piece_count = int(s.out.size() / 3);
        return;
    }
    s.out.clear();
    *piece = nullptr;
    *piece_count = 0;
}

}  // extern "C"
