// The band-by-band fill of a polygon too large for the device: the y table
// of the vertices decides where the bands end. A band grows from y value to
// y value while its estimated point count stays within the polygon limit;
// a band whose estimate alone is too large is cut into trapezoids, any
// other band is clipped out of the polygon and sent as one polygon.
#include <algorithm>
#include <cmath>
#include <new>

#include "plotutil/console.h"
#include "plotutil/drivers/hpgl2/hpb_driver.h"
#include "plotutil/drivers/hpgl2/hpf_fill.h"

namespace {

// The fill works downwards through integer device heights. Points are scaled and rings closed,
// then a table with one record per distinct y tells how many edges leave downwards, arrive from
// above or lie flat there. Walking that table with one record of lookahead, the splitter keeps a
// running point estimate and closes a band when the next height would exceed the limit. Bands must
// go out from top to bottom, because the level reader moves forward only and pruning discards what
// lies above. A polygon of one single height is drawn as lines instead.
int32_t to_units(double value) {
    const HpbDriverState &s = hpb_state();
    long double v = static_cast<long double>(s.units_f) * static_cast<long double>(float(value)) *
                    static_cast<long double>(s.scale);
    // NaN fails to equal itself and becomes 0, since converting it to an integer is undefined.
    if (!(v == v)) v = 0;
    // With both ends held to one thousand million, the difference of two coordinates is at most
    // 2000000000 and still fits in int32_t.
    v = std::max<long double>(std::min<long double>(v, 1.0e9L), -1.0e9L);
    return int32_t(v);
}

// The field order must match the order in which hpf_ytable writes the words.
bool read_record(std::FILE *file, HpfYRecord *r) {
    return hpf_read_int(file, &r->y) && hpf_read_int(file, &r->down) && hpf_read_int(file, &r->up) &&
           hpf_read_int(file, &r->horizontal);
}

}  // namespace

// Binary search in a descending table, hence the reversed tests: a middle value above y sends the
// search to higher indexes.
int hpf_bsrc(const HpfYRecord *table, int count, int32_t y) {
    int lo = 0, hi = count - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (table[mid].y > y)
            lo = mid + 1;
        else if (table[mid].y < y)
            hi = mid - 1;
        else
            return mid;
    }
    con_printf("ERROR (hpf_bsrc, hpf_pedg): y not found.\n");
    return -1;
}

// Counts one edge at both of its ends: the higher end gains a down, the lower end an up. A flat
// edge counts once, as horizontal. A negative index makes it look up y1, and *next_index receives
// the slot of y2, so a caller following a ring searches once per edge.
void hpf_pedg(HpfYRecord *table, int count, int32_t y1, int32_t y2, int index, int *next_index) {
    if (index < 0) index = hpf_bsrc(table, count, y1);
    if (y1 == y2) {
        if (index >= 0) ++table[index].horizontal;
        *next_index = index;
        return;
    }
    const int j = hpf_bsrc(table, count, y2);
    *next_index = j;
    if (index < 0 || j < 0) return;
    if (y1 > y2) {
        ++table[index].down;
        ++table[j].up;
    } else {
        ++table[index].up;
        ++table[j].down;
    }
}

// Returns the number of distinct heights, or -1 when the scratch file fails. The heights are
// sorted in a copy because the polygon's points must stay in ring order.
int hpf_ytable(const HpfPolygon &polygon, HpfScratch &scratch) {
    std::vector<int32_t> ys(polygon.y);
    heap_sort_ints(ys.data(), int(ys.size()));
    const int n = hpf_unique(ys.data(), int(ys.size()));
    std::vector<HpfYRecord> table(size_t(n), HpfYRecord{0, 0, 0, 0});
    for (int i = 0; i < n; ++i) table[size_t(i)].y = ys[size_t(i)];
    size_t at = 0;
    for (int32_t size : polygon.ring_sizes) {
        int index = hpf_bsrc(table.data(), n, polygon.y[at]);
        for (size_t i = at; i + 1 < at + size_t(size); ++i)
            hpf_pedg(table.data(), n, polygon.y[i], polygon.y[i + 1], index, &index);
        at += size_t(size);
    }
    std::FILE *file = scratch.rewrite(kHpfYTable);
    if (!file) return -1;
    std::vector<int32_t> words;
    words.reserve(size_t(n) * 4);
    for (const HpfYRecord &r : table) words.insert(words.end(), {r.y, r.down, r.up, r.horizontal});
    if (!hpf_write_ints(file, words.data(), words.size())) return -1;
    return n;
}

// Shortens the rings to what matters below the level. A stretch at or above it shrinks to the
// points where the ring leaves and re-enters, joined by a chord that stays at or above the level.
// Heights 10, 8, 2, 9, 10 with level 5 become 8, 2, 9, 8.
void hpf_prune(HpfPolygon &polygon, int32_t level) {
    HpfPolygon kept;
    size_t at = 0;
    for (int32_t size : polygon.ring_sizes) {
        const int32_t *X = polygon.x.data() + at, *Y = polygon.y.data() + at;
        at += size_t(size);
        const size_t ring_start = kept.x.size();
        long last_kept = -1;
        auto keep = [&](long i) {
            // Two rules below can ask for the same point in succession; it is stored once.
            if (i == last_kept) return;
            kept.x.push_back(X[i]);
            kept.y.push_back(Y[i]);
            last_kept = i;
        };
        long start = -1;
        // Looks for the first point below the level; the last point is left out because it repeats
        // the first.
        for (long i = 0; i + 1 < size && start < 0; ++i) {
            if (Y[i] >= level) continue;
            if (i == 0) {
                keep(0);
                start = 0;
            } else if (Y[i - 1] >= level) {
                keep(i - 1);
                keep(i);
                start = i;
            }
        }
        if (start < 0) continue;  // nothing of the ring lies below the level
        for (long i = start + 1; i < size; ++i) {
            const bool below = Y[i] < level, on = Y[i] == level, prev_below = Y[i - 1] < level;
            if ((below && !prev_below) || (on && prev_below)) {
                keep(i - 1);
                keep(i);
            } else if (prev_below && !on) {
                keep(i);
            }
        }
        // A ring that began in its middle no longer ends where it starts, and the other steps need
        // closed rings.
        if (kept.x[ring_start] != kept.x.back() || kept.y[ring_start] != kept.y.back()) {
            kept.x.push_back(kept.x[ring_start]);
            kept.y.push_back(kept.y[ring_start]);
        }
        kept.ring_sizes.push_back(int32_t(kept.x.size() - ring_start));
    }
    polygon = std::move(kept);
}

// Draws a polygon without height as line pieces, by the even-odd rule over the ends of the rings'
// x ranges.
void hpf_flat(const HpfPolygon &polygon, int32_t y) {
    std::vector<int32_t> ranges;
    size_t at = 0;
    for (int32_t size : polygon.ring_sizes) {
        const auto first = polygon.x.begin() + long(at), last = first + size;
        at += size_t(size);
        const auto [low, high] = std::minmax_element(first, last);
        if (*low != *high) ranges.insert(ranges.end(), {*low, *high});
    }
    if (ranges.empty()) return;
    heap_sort_ints(ranges.data(), int(ranges.size()));
    std::vector<int32_t> kept;
    for (size_t i = 0; i < ranges.size(); ++i) {
        // Two equal ends cancel: ranges 0 to 10 and 10 to 20 sort to 20, 10, 10, 0 and leave one
        // line from 20 to 0. Dropping pairs keeps the count even for the pairing below.
        if (i + 1 < ranges.size() && ranges[i] == ranges[i + 1]) {
            ++i;
            continue;
        }
        kept.push_back(ranges[i]);
    }
    auto send = [&](int32_t from, int32_t to) {
        hpb_pe_move_units(from, y, 0, 0);
        hpb_end_pe();
        hpb_put_string("PUPAPM0");
        hpb_state().absolute_next = true;
        hpb_pe_move_units(to, y, 1, 0);
        hpb_end_pe();
        hpb_put_string("PUPM2FP");
        hpb_state().absolute_next = true;
    };
    // When the ranges cancel completely, a line of no length still marks the polygon.
    if (kept.empty()) {
        send(ranges[0], ranges[0]);
        return;
    }
    for (size_t i = 0; i + 1 < kept.size(); i += 2) send(kept[i], kept[i + 1]);
}

// Returns 1 when the polygon is done or has nothing to draw, 0 when memory runs out and -1 when a
// scratch file fails.
int hpf_split_polygon(int total, const float *x, const float *y, const int *ring_sizes, int rings, int open_rings,
                      const std::string &scratch_base) {
    try {
        HpfPolygon polygon;
        polygon.x.reserve(size_t(total) + size_t(std::max(open_rings, 0)));
        polygon.y.reserve(polygon.x.capacity());
        int at = 0;
        for (int r = 0; r < rings; ++r) {
            const int size = ring_sizes[r];
            const float *rx = x + at, *ry = y + at;
            at += size;
            const bool differ = size >= 2 && (rx[0] != rx[size - 1] || ry[0] != ry[size - 1]);
            // The offset has already moved on, so a skipped ring does not shift the points of
            // later ones.
            if (size < 2 || (size == 2 && !differ)) continue;
            for (int i = 0; i < size; ++i) {
                polygon.x.push_back(to_units(rx[i]));
                polygon.y.push_back(to_units(ry[i]));
            }
            if (differ) {
                polygon.x.push_back(to_units(rx[0]));
                polygon.y.push_back(to_units(ry[0]));
            }
            polygon.ring_sizes.push_back(size + (differ ? 1 : 0));
        }
        if (polygon.ring_sizes.empty()) return 1;

        HpfScratch scratch(scratch_base);
        const int n = hpf_ytable(polygon, scratch);
        if (n < 0) return -1;
        std::FILE *table = scratch.reread(kHpfYTable);
        HpfYRecord current{}, next{};
        if (!table || !read_record(table, &current) || (n > 1 && !read_record(table, &next))) return -1;
        if (n == 1) {
            hpf_flat(polygon, current.y);
            return 1;
        }
        const int64_t limit = hpb_state().polygon_limit;
        HpfLevelReader levels;
        bool have_levels = false;
        auto open_levels = [&] {
            // The levels cost a comparison of every edge pair, so they are computed at the first
            // band that needs trapezoids and then kept for the later ones.
            if (have_levels) return true;
            const int64_t count = hpf_level_table(polygon, scratch);
            if (count < 0) return false;
            levels.file = scratch.reread(kHpfLevels);
            if (!levels.file) return false;
            levels.left = -1;
            // left counts the levels still unread after the current one; -1 means there is no
            // current level.
            if (count > 0 && hpf_read_int(levels.file, &levels.current)) levels.left = count - 1;
            have_levels = true;
            return true;
        };
        HpfYRecord top = current;
        int64_t sum = top.horizontal, active = top.down, carried = 0;
        int bands = 1;
        for (int r = 1; r <= n - 2; ++r) {
            current = next;
            if (!read_record(table, &next)) return -1;
            // f estimates the band from top down to current. An edge entering through the band's
            // top is in both active and carried, so it weighs more than one that starts inside.
            // For a triangle with heights 100, 60 and 0, the whole band gives 1 + 2 * 2 - 2 = 3.
            const int64_t f = sum + 2 * (active + carried) - current.up + current.horizontal;
            // g judges the band extended to next, and is never below the f that the next round
            // would compute. An extended band therefore stays within the limit, and f can exceed
            // it just when current directly follows top.
            const int64_t g = f + 2 * int64_t(current.down) + next.up + next.horizontal;
            if (g <= limit) {
                sum += current.horizontal + current.up;
                active += current.down - current.up;
                continue;
            }
            if (f > limit) {
                if (!open_levels()) return -1;
                hpf_band_trapezoids(top.y, current.y, polygon, levels);
            } else {
                hpf_band_clip(top.y, current.y, polygon);
            }
            if (bands == 10) {
                // After every tenth band the polygon is cut down to the part below, which shortens
                // the scans of the bands still to come.
                hpf_prune(polygon, current.y);
                bands = 0;
            }
            ++bands;
            top = current;
            // Edges passing through the cut continue into the next band; those that ended at
            // current are taken off, those starting there are added to active.
            carried = active - current.up;
            sum = current.horizontal;
            active = carried + current.down;
        }
        const int64_t f = sum + 2 * (active + carried) - next.up + next.horizontal;
        if (f > limit) {
            if (!open_levels()) return -1;
            hpf_band_trapezoids(top.y, next.y, polygon, levels);
        } else {
            hpf_band_clip(top.y, next.y, polygon);
        }
        return 1;
    } catch (const std::bad_alloc &) {
        return 0;
    }
}

// Sends rings as they are, with 0 for a ring's first point and 1 for the rest, and repeats the
// first point where the ring is open.
void hpb_polygon_rings(const float *x, const float *y, const int *ring_sizes, int rings) {
    int at = 0;
    for (int r = 0; r < rings; ++r) {
        const int size = ring_sizes[r];
        if (size < 1) continue;
        const float *rx = x + at, *ry = y + at;
        at += size;
        hpb_pe_move(rx[0], ry[0], 0);
        for (int i = 1; i < size; ++i) hpb_pe_move(rx[i], ry[i], 1);
        if (rx[size - 1] != rx[0] || ry[size - 1] != ry[0]) hpb_pe_move(rx[0], ry[0], 1);
    }
}
