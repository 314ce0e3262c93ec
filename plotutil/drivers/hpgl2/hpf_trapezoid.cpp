// Bands too large for the device's polygon buffer, cut into trapezoids:
// between two consecutive vertex heights no vertex lies inside the band,
// and between two consecutive intersection levels no edges cross, so the
// edges that meet the upper level meet the lower one in the same order and
// pair up (first with second, third with fourth) into trapezoids.
#include <algorithm>
#include <cmath>

#include "plotutil/drivers/hpgl2/hpb_driver.h"
#include "plotutil/drivers/hpgl2/hpf_fill.h"

// A band is sliced at the heights where polygon edges cross. Crossing heights of all edge pairs go
// through a scratch file, are sorted downwards and stripped of duplicates, and a reader then hands
// them out one by one. For each slice the crossings of its upper and lower level are listed from
// left to right and paired into four-cornered polygons. The reader cannot go back, so bands must
// be requested from top to bottom.
bool hpf_intersect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4,
                   int32_t *level) {
    if (y3 == y4 || y1 == y2) return false;
    // Edges whose x ranges are apart or merely touch are dismissed before any division.
    if (std::min(x1, x2) >= std::max(x3, x4) || std::max(x1, x2) <= std::min(x3, x4)) return false;
    const float kp = float(double(x2 - x1) / double(y2 - y1));
    const float kq = float(double(x4 - x3) / double(y4 - y3));
    const float d = kp - kq;
    // Nearly equal slopes count as parallel, which also keeps the division below away from zero.
    if (std::fabs(d) < 0.00001f) return false;
    // Solves x1 + kp * (y - y1) = x3 + kq * (y - y3) for y. The edges (0,0)-(10,10) and
    // (0,10)-(10,0) have slopes 1 and -1, so y = 10 / 2 = 5.
    const double at = (double(y1) * kp - x1 - double(y3) * kq + x3) / d;
    // The negated test also turns away NaN, and the bound keeps the conversion to int32_t defined.
    if (!(std::fabs(at) < 2.0e9)) return false;
    const int32_t l = int32_t(at);
    // A level must lie strictly inside both edges, so neighbours sharing a vertex do not report
    // it; vertex heights already end the bands.
    if (!(std::min(y3, y4) < l && l < std::max(y3, y4) && std::min(y1, y2) < l && l < std::max(y1, y2)))
        return false;
    *level = l;
    return true;
}

// Leaves the distinct crossing heights in kHpfLevels, highest first, and returns their number, or
// -1 when a scratch file fails. The work grows with the square of the edge count.
int64_t hpf_level_table(const HpfPolygon &polygon, HpfScratch &scratch) {
    std::FILE *found = scratch.rewrite(kHpfLevelsFound);
    if (!found) return -1;
    const std::vector<int32_t> &X = polygon.x, &Y = polygon.y;
    // Edge i runs from point i to point i + 1 of its ring.
    std::vector<size_t> ring_end;
    size_t at = 0;
    for (int32_t size : polygon.ring_sizes) ring_end.push_back(at += size_t(size));
    int64_t count = 0;
    std::vector<int32_t> pending;
    auto flush = [&] {
        const bool ok = hpf_write_ints(found, pending.data(), pending.size());
        pending.clear();
        return ok;
    };
    size_t ring_start = 0;
    for (size_t r = 0; r < ring_end.size(); ++r) {
        for (size_t i = ring_start; i + 1 < ring_end[r]; ++i) {
            if (Y[i] == Y[i + 1]) continue;
            // Later edges of this ring, then every edge of the later rings.
            size_t from = i + 1, q_ring = r;
            while (q_ring < ring_end.size()) {
                for (size_t j = from; j + 1 < ring_end[q_ring]; ++j) {
                    int32_t level;
                    if (!hpf_intersect(X[i], Y[i], X[i + 1], Y[i + 1], X[j], Y[j], X[j + 1], Y[j + 1], &level))
                        continue;
                    pending.push_back(level);
                    ++count;
                    // Writing out every 4096 values bounds the memory, however many crossings
                    // there are.
                    if (pending.size() >= 4096 && !flush()) return -1;
                }
                from = ring_end[q_ring];
                ++q_ring;
            }
        }
        ring_start = ring_end[r];
    }
    if (!flush() || !hpf_sort_file(scratch, kHpfLevelsFound, count)) return -1;
    std::FILE *sorted = scratch.reread(kHpfLevelsFound);
    std::FILE *levels = scratch.rewrite(kHpfLevels);
    if (!sorted || !levels) return -1;
    int64_t distinct = 0;
    int32_t last = 0;
    for (int64_t k = 0; k < count; ++k) {
        int32_t v;
        if (!hpf_read_int(sorted, &v)) return -1;
        // The k > 0 test matters because last starts at 0, which can itself be a real level.
        if (k > 0 && v == last) continue;
        if (!hpf_write_ints(levels, &v, 1)) return -1;
        last = v;
        ++distinct;
    }
    if (!scratch.rewrite(kHpfLevelsFound)) return -1;
    return distinct;
}

// Lists where edges meet the level, sorted by x. Kind 1 is an edge that touches it from below,
// kind 2 one that touches it from above, and kind 3 one that passes through.
void hpf_level_crossings(const HpfPolygon &polygon, int32_t level, std::vector<int32_t> &x,
                         std::vector<int32_t> &kind) {
    x.clear();
    kind.clear();
    const std::vector<int32_t> &X = polygon.x, &Y = polygon.y;
    size_t at = 0;
    for (int32_t size : polygon.ring_sizes) {
        for (size_t j = at; j + 1 < at + size_t(size); ++j) {
            const int32_t y0 = Y[j], y1 = Y[j + 1];
            // Each end is classed 0 below, 1 on or 2 above, and the pair is read as a base-3
            // number: from below to above is 0 * 3 + 2 = 2. Equal classes add nothing, so flat
            // edges on the level are ignored.
            const int c0 = y0 < level ? 0 : y0 == level ? 1 : 2, c1 = y1 < level ? 0 : y1 == level ? 1 : 2;
            auto add = [&](int32_t value, int32_t k) {
                x.push_back(value);
                kind.push_back(k);
            };
            auto interpolated = [&] {
                // An edge from (0,0) to (20,10) at level 5 has t = 0.5 and meets it at x = 10.
                const long double t = static_cast<long double>(level - y0) / static_cast<long double>(y1 - y0);
                return int32_t(static_cast<long double>(X[j]) + t * static_cast<long double>(X[j + 1] - X[j]));
            };
            switch (c0 * 3 + c1) {
            case 1: add(X[j + 1], 1); break;   // below, on
            case 2: add(interpolated(), 3); break;  // below, above
            case 3: add(X[j], 1); break;       // on, below
            case 5: add(X[j], 2); break;       // on, above
            case 6: add(interpolated(), 3); break;  // above, below
            case 7: add(X[j + 1], 2); break;   // above, on
            default: break;
            }
        }
        at += size_t(size);
    }
    hpf_sort_crossings(x.data(), kind.data(), int(x.size()));
}

// Edges that touch the upper level from above or the lower level from below lie outside the slice,
// so kinds 2 and 1 are passed over. A vertex where the outline runs straight on thus counts once
// in each list.
void hpf_trapezoids(const std::vector<int32_t> &upper_x, const std::vector<int32_t> &upper_kind, int32_t upper_level,
                    const std::vector<int32_t> &lower_x, const std::vector<int32_t> &lower_kind,
                    int32_t lower_level) {
    hpb_state().absolute_next = true;
    size_t i = 0, j = 0;
    // The next entry of a list that is not of the kind to pass over; false
    // at the list's end (an unpaired entry ends the band).
    auto take = [](const std::vector<int32_t> &xs, const std::vector<int32_t> &kinds, size_t &at, int skip,
                   int32_t *value) {
        while (at < xs.size() && kinds[at] == skip) ++at;
        if (at >= xs.size()) return false;
        *value = xs[at++];
        return true;
    };
    while (true) {
        int32_t xa, xb, xc, xd;
        if (!take(upper_x, upper_kind, i, 2, &xa) || !take(upper_x, upper_kind, i, 2, &xb)) return;
        if (!take(lower_x, lower_kind, j, 1, &xc) || !take(lower_x, lower_kind, j, 1, &xd)) return;
        hpb_pe_move_units(xa, upper_level, 0, 0);
        hpb_end_pe();
        hpb_put_string("PM0");
        hpb_pe_move_units(xb, upper_level, 1, 0);
        // The lower right corner comes before the lower left, so the outline goes round the
        // trapezoid instead of crossing itself.
        hpb_pe_move_units(xd, lower_level, 1, 0);
        hpb_pe_move_units(xc, lower_level, 1, 0);
        hpb_end_pe();
        hpb_put_string("PUPM2FP");
        hpb_state().absolute_next = true;
    }
}

// Steps to the next lower level. After the last one, or when a read fails, left becomes -1, which
// the band loops take as the end.
void HpfLevelReader::advance() {
    if (left == 0) {
        left = -1;
        return;
    }
    if (left < 0) return;
    if (!hpf_read_int(file, &current)) {
        left = -1;
        return;
    }
    --left;
}

void hpf_band_trapezoids(int32_t top, int32_t bottom, const HpfPolygon &polygon, HpfLevelReader &levels) {
    std::vector<int32_t> x[2], kind[2];
    while (levels.left >= 0 && levels.current >= top) levels.advance();
    int upper = 0;
    int32_t upper_level = top;
    hpf_level_crossings(polygon, top, x[upper], kind[upper]);
    // A level equal to bottom stays current; the next band passes over it because that height is
    // its top. With top 100, bottom 40 and levels 120, 70 and 40, the slices are 100 to 70 and 70
    // to 40.
    while (levels.left >= 0 && levels.current > bottom) {
        hpf_level_crossings(polygon, levels.current, x[1 - upper], kind[1 - upper]);
        hpf_trapezoids(x[upper], kind[upper], upper_level, x[1 - upper], kind[1 - upper], levels.current);
        // The lower list becomes the next slice's upper list, which saves computing it twice.
        upper = 1 - upper;
        upper_level = levels.current;
        levels.advance();
    }
    hpf_level_crossings(polygon, bottom, x[1 - upper], kind[1 - upper]);
    hpf_trapezoids(x[upper], kind[upper], upper_level, x[1 - upper], kind[1 - upper], bottom);
}
