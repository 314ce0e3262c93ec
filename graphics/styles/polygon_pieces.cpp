// Slab clipping, the split of long outlines into slabs of bounded vertex
// counts, and the piece iterator of the area drawing.
#include "graphics/styles/polygon_pieces.h"

#include <algorithm>
#include <cmath>

#include "graphics/faces/slab_clipping.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/projection/window_mapping.h"

namespace {

// Cuts polygons, held as flat arrays of x, y, z triples, by clipping them between two limits on an
// axis and by cutting off ears, and hands the results out through two resumable iterators. Each
// iterator keeps its progress in one static state, so starting a new polygon discards whatever is
// left of the previous one. The split counts vertices in buckets, joins neighbouring buckets into
// slabs and clips the whole outline to one slab at a time. The drawing iterator applies view axes
// and ear cutting at once, then depth clip, perspective and window clip piece by piece as calls
// ask for more.
const int kBuckets = 250;

// Twice the signed area of the triangle o, a, b in the u, v plane, positive when b lies to the
// left of the line from o to a. With o (0, 0), a (1, 0) and b (0, 1) it gives 1.
double cross_z(const double *o, const double *a, const double *b, int u, int v) {
    return (a[u] - o[u]) * (b[v] - o[v]) - (a[v] - o[v]) * (b[u] - o[u]);
}

// The split's iteration: slabs as bucket runs along one axis.
struct SplitState {
    std::vector<double> piece;
    std::vector<std::vector<double>> slab_pieces;  // of the current slab, last first
    // Borrowed from the caller and read again for each slab, so the array must stay alive and
    // unchanged until the iteration ends.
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
        // With min 0 and width 2, a vertex at 3 falls in bucket 2. The vertex at the maximum, 500,
        // would give 251 and is pulled back to 250. An axis without extent has width 0; all its
        // vertices go to bucket 1 instead of dividing by zero.
        int b = width > 0 ? int((points[3 * i + axis] - min) / width) + 1 : 1;
        b = std::min(std::max(b, 1), kBuckets);
        if (counts[size_t(b)] > limit - 3) return false;
        ++counts[size_t(b)];
    }
    return true;
}

struct PieceState {
    std::vector<std::vector<double>> pending;  // pieces still to clip, last first
    std::vector<std::vector<double>> ready;    // clipped pieces, last first
    // Owns the points last handed out, because the caller's pointer must outlive their removal
    // from ready.
    std::vector<double> out;
};
PieceState &piece_state() {
    static PieceState s;
    return s;
}

// Every piece of every part between lo and hi on the axis, in order.
std::vector<std::vector<double>> clip_pieces(const std::vector<std::vector<double>> &parts, int axis, double lo,
                                             double hi) {
    std::vector<std::vector<double>> out;
    for (const std::vector<double> &p : parts)
        for (std::vector<double> &q : polygon_slab_pieces(p.data(), int(p.size() / 3), axis, lo, hi))
            out.push_back(std::move(q));
    return out;
}

}  // namespace

std::vector<std::vector<double>> polygon_slab_pieces(const double *points, int count, int axis, double lo,
                                                     double hi) {
    std::vector<std::vector<double>> pieces;
    if (count < 3) return pieces;
    double min = HUGE_VAL, max = -HUGE_VAL;
    for (int i = 0; i < count; ++i) {
        min = std::min(min, points[3 * i + axis]);
        max = std::max(max, points[3 * i + axis]);
    }
    if (min >= lo && max <= hi) {
        // Nothing to clip: the polygon passes as it is.
        pieces.emplace_back(points, points + 3 * size_t(count));
        return pieces;
    }
    std::vector<PointPen> outline(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < 3; ++k) outline[size_t(i)].point[k] = points[3 * i + k];
    SlabClip clip;
    // The clipper counts axes from 1, hence axis + 1. Its result is read by sign: negative for
    // nothing inside, 0 for contact with a limit only, positive for rings to be collected from
    // outline and clip.
    const int inside = clip_outline_to_slab(outline, axis + 1, lo, hi, 0, &clip);
    if (inside < 0) return pieces;
    if (inside == 0) {
        // Lying on one limit only, the polygon is within the closed slab:
        // a face in the plane of the near limit is still seen.
        pieces.emplace_back(points, points + 3 * size_t(count));
        return pieces;
    }
    // Each call with the same outline and clip gives one more ring, and an empty ring ends the
    // loop. A ring of one or two points encloses no area and is dropped.
    for (std::vector<PointPen> ring = link_pieces(outline, &clip); !ring.empty(); ring = link_pieces(outline, &clip)) {
        if (ring.size() < 3) continue;
        std::vector<double> xyz;
        xyz.reserve(3 * ring.size());
        for (const PointPen &p : ring) xyz.insert(xyz.end(), p.point, p.point + 3);
        pieces.push_back(std::move(xyz));
    }
    return pieces;
}

std::vector<std::vector<double>> polygon_convex_pieces(const double *points, int count) {
    std::vector<std::vector<double>> pieces;
    if (count < 3) return pieces;
    // The plane the polygon lies in most: its ears are found in that plane.
    double n[3] = {0, 0, 0};
    // Newell's sum over the edges gives a normal as long as twice the area, for concave outlines
    // too. The unit square run anticlockwise in x and y gives (0, 0, 2).
    for (int i = 0; i < count; ++i) {
        const double *a = points + 3 * i, *b = points + 3 * ((i + 1) % count);
        n[0] += (a[1] - b[1]) * (a[2] + b[2]);
        n[1] += (a[2] - b[2]) * (a[0] + b[0]);
        n[2] += (a[0] - b[0]) * (a[1] + b[1]);
    }
    int drop = 2;
    if (std::fabs(n[0]) >= std::fabs(n[1]) && std::fabs(n[0]) >= std::fabs(n[2])) drop = 0;
    else if (std::fabs(n[1]) >= std::fabs(n[2])) drop = 1;
    // Taking u and v in cyclic order keeps the sign of the projected area equal to that of
    // n[drop]: dropping y gives u = 2 and v = 0, not the reverse. Multiplying by sense then makes
    // convex corners positive whichever way the outline runs.
    const int u = (drop + 1) % 3, v = (drop + 2) % 3;
    const double sense = n[drop] >= 0 ? 1.0 : -1.0;
    std::vector<int> left(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) left[size_t(i)] = i;
    auto p = [&](int i) { return points + 3 * i; };
    size_t guard = 0;
    // Each cut removes one vertex, so an octagon that finds an ear in every pass gives five
    // triangles here and a sixth as the rest. A pass without an ear sets guard to the vertex
    // count, which ends the loop.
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
                // A vertex on an edge of the triangle counts as inside and blocks the ear. Since
                // corners are excluded by index, another vertex at the same place as a corner
                // blocks it too.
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
        // Slabs are filled up to limit - 10 vertices, so a limit below 11 would leave room for
        // none. The caller gets its own array back, and more stays 0.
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
        // Longest extent first, which makes order[1] the fallback when vertices crowd into one
        // bucket of order[0].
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
            // Buckets are joined while the sum stays within limit - 10. With limit 20 and counts
            // 4, 5, 3, the first slab takes two buckets (9), as the third would make 12. A bucket
            // already above the bound forms a slab alone.
            int sum = counts[size_t(b)], last = b;
            while (last < kBuckets && sum + counts[size_t(last) + 1] <= limit - 10) sum += counts[size_t(++last)];
            s.slab_first.push_back(b);
            s.slab_last.push_back(last);
            b = last + 1;
        }
        s.next_slab = 0;
        s.slab_pieces.clear();
        *more = 1;
    }
    // Slabs are clipped on demand, and one that yields no piece is passed over, so an empty answer
    // means the end and not a gap.
    while (s.slab_pieces.empty() && s.next_slab < s.slab_first.size()) {
        const size_t k = s.next_slab++;
        // The upper limit of one slab and the lower limit of the next come from the same bucket
        // number, so the slabs meet without gap or overlap.
        double a = s.min + (s.slab_first[k] - 1) * s.width, b = s.min + s.slab_last[k] * s.width;
        // The outermost limits are moved out by 0.5 so that rounding in the bucket width cannot
        // shave off the extreme vertices.
        if (k == 0) a = s.min - 0.5;
        if (k + 1 == s.slab_first.size()) b = s.max + 0.5;
        s.slab_pieces = polygon_slab_pieces(s.points, s.count, s.axis, a, b);
        std::reverse(s.slab_pieces.begin(), s.slab_pieces.end());
    }
    if (!s.slab_pieces.empty()) {
        // Moved into the state before the pop, since the caller's pointer refers to this storage
        // until the next call.
        s.piece = std::move(s.slab_pieces.back());
        s.slab_pieces.pop_back();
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
        s.ready.clear();
        // The copy means the caller's array is needed only during the reset call. A negative count
        // becomes an empty polygon, which yields no piece.
        std::vector<double> polygon(points, points + 3 * size_t(std::max(count, 0)));
        if (convert)
            for (int i = 0; i < count; ++i) world_to_view(points + 3 * i, &polygon[3 * size_t(i)]);
        // Taken after the conversion, as view_xy works on view coordinates, and before any
        // clipping, so the pixel may lie outside the window.
        if (pixel && count > 0) {
            double x = 0, vertical = 0;
            view_xy(polygon.data(), &x, &vertical);
            window_to_pixel(x, vertical, &pixel[0], &pixel[1]);
        }
        // Outlines of up to 7 points go on uncut even when they are concave.
        if (split && count >= 8) {
            s.pending = polygon_convex_pieces(polygon.data(), count);
            std::reverse(s.pending.begin(), s.pending.end());
        } else {
            s.pending.push_back(polygon);
        }
    }
    const ViewParameters &w = view_parameters();
    while (s.ready.empty() && !s.pending.empty()) {
        std::vector<std::vector<double>> parts{std::move(s.pending.back())};
        s.pending.pop_back();
        double near = 0, far = 0;
        // Axis 1 is the depth. When view_depth_range reports no range, the piece goes on
        // unclipped.
        if (clip_depth && view_depth_range(&near, &far)) parts = clip_pieces(parts, 1, near, far);
        // Window points are divided already; view points of a view with
        // perspective are divided once their depth is clipped.
        if (convert && view_state().is_3d)
            for (std::vector<double> &p : parts)
                for (size_t i = 0; i + 2 < p.size(); i += 3) perspective_xy(&p[i]);
        // The window limits apply to divided coordinates, so this follows the perspective step. A
        // window without extent is not clipped against. The vertical clip works on the parts the
        // horizontal one left.
        if (clip_window && w.xmax > w.xmin && w.ymax > w.ymin) {
            parts = clip_pieces(parts, 0, w.xmin, w.xmax);
            parts = clip_pieces(parts, 2, w.ymin, w.ymax);
        }
        // Counting down stores the last part first, so that pop_back returns them in order. Nine
        // doubles are three points, the fewest that enclose an area.
        for (size_t k = parts.size(); k-- > 0;)
            if (parts[k].size() >= 9) s.ready.push_back(std::move(parts[k]));
    }
    if (!s.ready.empty()) {
        s.out = std::move(s.ready.back());
        s.ready.pop_back();
        *piece = s.out.data();
        *piece_count = int(s.out.size() / 3);
        return;
    }
    s.out.clear();
    *piece = nullptr;
    *piece_count = 0;
}

}  // extern "C"
