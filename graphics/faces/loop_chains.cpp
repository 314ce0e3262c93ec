// Chaining segments into loops and splitting loop lists
// (graphics/faces/loop_chains.h).
#include "graphics/faces/loop_chains.h"

#include <cmath>

#include "kernel/geometry/constants.h"

namespace {

bool matches(const double a[3], const double b[3]) {
    const double tol = kernel_constants().coincidence_tolerance;
    return std::fabs(a[0] - b[0]) <= tol && std::fabs(a[1] - b[1]) <= tol && std::fabs(a[2] - b[2]) <= tol;
}

// One chain from point s: each segment adds its start point in the chain
// word; it ends when it comes back to s (closed) or finds no unused point
// at its end.
std::vector<PointPen> chain_from(const std::vector<PointPen> &seg, std::vector<char> &used, size_t s) {
    std::vector<PointPen> out;
    const int32_t word = seg[s].word;
    const double *start = seg[s].point;
    size_t cur = s;
    const size_t n = seg.size() & ~size_t(1);
    for (;;) {
        PointPen p = seg[cur];
        p.word = word;
        out.push_back(p);
        const size_t partner = cur ^ 1;
        used[cur] = used[partner] = 1;
        const double *end = seg[partner].point;
        if (matches(end, start)) break;
        size_t next = n;
        for (size_t j = 0; j < n; ++j)
            if (!used[j] && matches(seg[j].point, end)) {
                next = j;
                break;
            }
        if (next == n) break;
        cur = next;
    }
    return out;
}

}  // namespace

std::vector<PointPen> chain_segments_to_loops(const std::vector<PointPen> &segments, int *several) {
    *several = 0;
    std::vector<PointPen> out;
    const size_t n = segments.size() & ~size_t(1);
    std::vector<char> used(n, 0);
    bool first_loop = true;
    for (;;) {
        size_t s = n;
        for (size_t j = 0; j < n; ++j)
            if (!used[j]) {
                s = j;
                break;
            }
        if (s == n) break;
        std::vector<PointPen> loop = chain_from(segments, used, s);
        // Branches: a chain from an unused point at a loop point is spliced
        // in front of it, so the loop passes that point before and after.
        for (size_t b = 0; b < loop.size(); ++b) {
            for (size_t j = 0; j < n; ++j) {
                if (used[j] || !matches(segments[j].point, loop[b].point)) continue;
                std::vector<PointPen> branch = chain_from(segments, used, j);
                loop.insert(loop.begin() + long(b), branch.begin(), branch.end());
                break;
            }
        }
        if (!first_loop && !out.empty()) {
            const PointPen before = out.back();
            out.back().word = kLoopGapWord;
            PointPen bridge = loop.front();
            bridge.word = kLoopGapWord;
            out.insert(out.end(), loop.begin(), loop.end());
            out.push_back(bridge);
            out.push_back(before);
            *several = 1;
        } else {
            out.insert(out.end(), loop.begin(), loop.end());
        }
        first_loop = false;
    }
    return out;
}

int split_loops(const std::vector<PointPen> &points, std::vector<int> *per_point,
                std::vector<std::pair<int, int>> *table) {
    const int n = int(points.size());
    per_point->assign(size_t(n), 1);
    table->assign(1, {0, n - 1});
    int loops = 1;
    for (int i = 0; i < n; ++i) {
        if (points[size_t(i)].word != kLoopGapWord || (*per_point)[size_t(i)] != 1) continue;
        int close = -1;
        for (int j = i + 1; j < n; ++j) {
            const double *a = points[size_t(j)].point, *g = points[size_t(i)].point;
            if (a[0] == g[0] && a[1] == g[1] && a[2] == g[2]) {
                close = j;
                break;
            }
        }
        // Without a closing point the loop is dropped and the split ends.
        if (close < 0) break;
        const int k = ++loops;
        (*per_point)[size_t(i)] = -k;
        for (int j = i + 1; j < close; ++j) (*per_point)[size_t(j)] = k;
        (*per_point)[size_t(close - 1)] = -k;
        table->push_back({i + 1, close - 2});
    }
    return loops;
}

int find_first_loop_vertex(const std::vector<std::pair<int, int>> &entries, int selector, int fallback) {
    for (const auto &e : entries) {
        const int v = selector == 0 ? e.first : e.second;
        if (v > 0) return v;
    }
    return fallback;
}

int loop_has_gap(const std::vector<PointPen> &points) {
    if (points.size() <= 8) return 0;
    for (const PointPen &p : points)
        if (p.word == kLoopGapWord) return 1;
    return 0;
}

int split_outline_loops(const std::vector<PointPen> &points, std::vector<PointPen> *out, std::vector<int> *counts) {
    out->clear();
    counts->assign(1, 0);
    std::vector<std::vector<PointPen>> holes;
    bool in_hole = false;
    for (const PointPen &p : points) {
        if (p.word == kLoopGapWord) {
            // A separator opens a hole, or closes the one open and returns
            // to the outer loop (the outline comes back to the vertex it
            // left it at).
            in_hole = !in_hole;
            if (in_hole) holes.emplace_back();
            continue;
        }
        if (in_hole) {
            holes.back().push_back(p);
        } else {
            out->push_back(p);
            ++counts->front();
        }
    }
    for (const auto &h : holes) {
        out->insert(out->end(), h.begin(), h.end());
        counts->push_back(int(h.size()));
    }
    return int(counts->size());
}
