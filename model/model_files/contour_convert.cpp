// The conversion of the slit contours of layouts 9 and 10: an inner contour
// there is reached from the outer one by a slit, an edge A-B run again from
// B back to A later in the list, both with vertex word 0. The current
// convention lists the outer contour first and then each inner contour
// closed on its first vertex, followed by the outer contour's last vertex
// again, with -1 on the vertices where the outline jumps.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kernel/geometry/vectors.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/model_files/model_file_older.h"
#include "model/store/model_memory.h"

namespace {

bool same_point(const double *a, const double *b) {
    return vec_equal_tol(a, b, 3) != 0;
}

// Checks that an array of count elements of width bytes at the block offset
// stored at pointer_at lies inside the block.
bool array_inside(const ItemRecord *item, size_t pointer_at, int count, size_t width) {
    const int64_t at = item_int(item, pointer_at);
    return at >= int64_t(item_fixed_size(std::abs(item->type))) &&
           at + int64_t(count) * int64_t(width) <= int64_t(item->member_off);
}

// Converts the polygon(s) of an item whose count, point and word offsets
// are at the given places (points2/words2 0 for one polygon).
int convert(ItemRecord *item, size_t count_at, size_t points_at, size_t words_at, size_t points2_at,
            size_t words2_at) {
    const int n = item_int(item, count_at);
    const bool two = points2_at != 0;
    if (n < 0 || !array_inside(item, points_at, n, 24) || !array_inside(item, words_at, n, 4) ||
        (two && (!array_inside(item, points2_at, n, 24) || !array_inside(item, words2_at, n, 4)))) {
        model_message(16, 9);
        return 0;
    }
    // A polygon without vertices has no slits to convert.
    if (n == 0) return 1;
    // Work on aligned copies of the arrays and store them back when done.
    std::vector<double> p(size_t(3 * n)), q(two ? size_t(3 * n) : 0);
    std::vector<int32_t> f(static_cast<size_t>(n)), g(two ? static_cast<size_t>(n) : 0);
    unsigned char *d = item->data;
    std::memcpy(p.data(), d + item_int(item, points_at), p.size() * 8);
    std::memcpy(f.data(), d + item_int(item, words_at), f.size() * 4);
    if (two) {
        std::memcpy(q.data(), d + item_int(item, points2_at), q.size() * 8);
        std::memcpy(g.data(), d + item_int(item, words2_at), g.size() * 4);
    }
    ContourArrays arrays;
    arrays.n = n;
    arrays.p = p.data();
    arrays.f = f.data();
    arrays.q = two ? q.data() : nullptr;
    arrays.g = two ? g.data() : nullptr;
    contour_mark_slits(&arrays);
    if (!contour_rebuild(&arrays)) {
        model_message(16, 9);
        return 0;
    }
    std::memcpy(d + item_int(item, points_at), p.data(), p.size() * 8);
    std::memcpy(d + item_int(item, words_at), f.data(), f.size() * 4);
    if (two) {
        std::memcpy(d + item_int(item, points2_at), q.data(), q.size() * 8);
        std::memcpy(d + item_int(item, words2_at), g.data(), g.size() * 4);
    }
    return 1;
}

}  // namespace

void contour_mark_slits(ContourArrays *a) {
    const int n = a->n;
    auto zero = [&](int k) { return a->f[k] == 0 && (!a->g || a->g[k] == 0); };
    auto pair = [&](const double *pts, int i, int j) {
        return same_point(pts + 3 * i, pts + 3 * (j + 1)) && same_point(pts + 3 * (i + 1), pts + 3 * j);
    };
    for (int i = 0; i < n; ++i) {
        if (!zero(i)) continue;
        for (int j = i + 4; j + 1 < n; ++j) {
            if (!zero(j) || !pair(a->p, i, j) || (a->q && !pair(a->q, i, j))) continue;
            a->f[i] = a->f[j] = -1;
            if (a->g) a->g[i] = a->g[j] = -1;
            break;
        }
    }
}

bool contour_rebuild(ContourArrays *a) {
    const int n = a->n;
    const bool two = a->q != nullptr;
    // The copy the scan reads; the output goes into the arrays themselves.
    const std::vector<double> cp(a->p, a->p + 3 * n);
    const std::vector<int32_t> cf(a->f, a->f + n);
    const std::vector<double> cq = two ? std::vector<double>(a->q, a->q + 3 * n) : std::vector<double>();
    const std::vector<int32_t> cg = two ? std::vector<int32_t>(a->g, a->g + n) : std::vector<int32_t>();

    auto put = [&](int slot, int src) {
        std::memcpy(a->p + 3 * slot, cp.data() + 3 * src, 24);
        if (two) std::memcpy(a->q + 3 * slot, cq.data() + 3 * src, 24);
    };
    auto copy_slot = [&](int to, int from) {  // output point to output point
        std::memmove(a->p + 3 * to, a->p + 3 * from, 24);
        if (two) std::memmove(a->q + 3 * to, a->q + 3 * from, 24);
    };
    auto set_word = [&](int slot, int32_t fw, int32_t gw) {
        a->f[slot] = fw;
        if (two) a->g[slot] = gw;
    };

    int out = 0, restart = -1, breaks = 0, start = 0, outer_last = -1, inner = 0;
    bool emitting = true, resume = false, first_pass = true, first_set = false;
    int32_t first_f = 0, first_g = 0;
    int j = 0;
    while (j < n) {
        if (two && ((cf[j] < 0) != (cg[j] < 0))) return false;
        if (resume) emitting = out < n && same_point(cp.data() + 3 * j, a->p + 3 * out);
        if (!first_set && cf[j] < 0) ++breaks;
        if (emitting) {
            resume = false;
            if (out >= n) return false;
            put(out, j);
            if (cf[j] >= 0) {
                set_word(out, cf[j], two ? cg[j] : 0);
                ++out;
            } else {
                emitting = false;
                if (restart < 0 && (first_pass || !same_point(cp.data() + 3 * j, a->p + 3 * start))) restart = j;
            }
        } else {
            resume = cf[j] < 0;
            if (resume && restart < 0) restart = j;
        }
        if (j == n - 1) {
            if (first_pass) {
                if (!emitting || out < 1) return false;
                outer_last = out - 1;
                first_f = a->f[outer_last];
                first_g = two ? a->g[outer_last] : 0;
                first_set = true;
                if (first_f < 0 || first_g < 0 || breaks % 2) return false;
                inner = breaks / 2;
            } else {
                if (emitting || out + 2 > n) return false;
                copy_slot(out, start);
                set_word(out, -1, -1);
                copy_slot(out + 1, outer_last);
                set_word(out + 1, -1, -1);
                out += 2;
            }
            first_pass = false;
            if (inner > 0) {
                if (restart < 0 || out < 1) return false;
                --inner;
                start = out;
                set_word(out - 1, -1, -1);
                j = restart + 1;
                emitting = true;
                restart = -1;
                resume = false;
                continue;
            }
        }
        ++j;
    }
    if (first_set && out >= 1) set_word(out - 1, first_f, first_g);
    return out == n;
}

extern "C" {

int contour_convert_surface(ItemRecord *item) {
    if (!item || std::abs(item->type) != kSurface) return 0;
    return convert(item, surface_layout::count, surface_layout::points, surface_layout::words, 0, 0);
}

int contour_convert_solid(ItemRecord *item) {
    if (!item || std::abs(item->type) != kSolid) return 0;
    return convert(item, solid_layout::count, solid_layout::points, solid_layout::words, 0, 0);
}

int contour_convert_irregular(ItemRecord *item) {
    if (!item || std::abs(item->type) != kIrregular) return 0;
    using namespace irregular_layout;
    return convert(item, count, points1, words1, points2, words2);
}
}

int older_contour_convert(ItemRecord *item) {
    switch (std::abs(item->type)) {
        case kSurface: return contour_convert_surface(item);
        case kSolid: return contour_convert_solid(item);
        case kIrregular: return contour_convert_irregular(item);
        default: return 1;
    }
}
