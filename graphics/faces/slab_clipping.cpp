// Slab levels, slab clipping, crossing order and piece linking
// (graphics/faces/slab_clipping.h).
#include "graphics/faces/slab_clipping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "graphics/faces/loop_chains.h"
#include "graphics/projection/view_parameters.h"
#include "kernel/state/pen_word.h"
#include "kernel/state/settings.h"

namespace {

// Cuts an outline of several loops into slabs between levels along one axis and rebuilds the
// pieces as closed outlines. One call computes the levels. Clipping to a slab then fills a
// SlabClip with the crossings on its two levels and a flat list of reference pairs, first the
// outline's segments and then the runs along each level. Linking walks that list to build one
// piece per call and clears what it uses, so crossings must be collected from the list before it
// is linked. The compatibility switch, the pattern origin and the edge pen override are
// process-wide and keep their values between calls.
const double kLevelTol = 1e-14;

struct SlabState {
    int compatibility = 0;
    int pattern_x = 0, pattern_y = 0;
};

// Built on first use, with the switch off and the origin at 0, 0.
SlabState &state() {
    static SlabState s;
    return s;
}

// The word that a point's reference is recorded under: a link word -j - 10
// names its source point j.
int reference_of(const std::vector<PointPen> &outline, int index0) {
    // The loop's closing copies thus share the reference of their source, which lets pairs from
    // both join up. Word -21 gives 11; a gap word of -1 or a pen word gives the point's own
    // 1-based index.
    const int32_t w = outline[size_t(index0)].word;
    return w < -10 ? -w - 10 : index0 + 1;
}

// Exact comparison without a tolerance, so only bit-for-bit repeats such as shared corners count
// as the same, not near neighbours.
bool same_point(const PointPen &a, const PointPen &b) {
    return a.point[0] == b.point[0] && a.point[1] == b.point[1] && a.point[2] == b.point[2];
}

}  // namespace

// A missing or different value switches it off again. The returned text belongs to this function,
// which frees it; freeing null is harmless.
void read_slab_compatibility_setting(void) {
    char *value = vel_getenv("PATCH2928");
    state().compatibility = value && (value[0] == 'y' || value[0] == 'Y');
    std::free(value);
}

int classify_against_slab(const double point[3], int axis, double lower, double upper) {
    const double v = point[axis - 1];
    if (v < lower - kLevelTol) return -2;
    // With the switch on, a point on the lower level falls through to the tests below and normally
    // ends as 0, which still counts as inside when clipping.
    if (std::fabs(v - lower) <= kLevelTol && !state().compatibility) return -1;
    if (v > upper + kLevelTol) return 2;
    if (std::fabs(v - upper) <= kLevelTol) return 1;
    return 0;
}

int slab_levels(std::vector<PointPen> *outline, int *kind, std::vector<double> *levels) {
    levels->clear();
    *kind = 0;
    std::vector<int> per_point;
    std::vector<std::pair<int, int>> table;
    const int loops = split_loops(*outline, &per_point, &table);
    // Here the levels are empty, the kind is 0 and the outline's words are untouched.
    if (loops < 2 || outline->empty()) return 0;
    double lo[2] = {HUGE_VAL, HUGE_VAL}, hi[2] = {-HUGE_VAL, -HUGE_VAL};
    for (const PointPen &p : *outline)
        for (int a = 0; a < 2; ++a) {
            lo[a] = std::min(lo[a], p.point[a]);
            hi[a] = std::max(hi[a], p.point[a]);
        }
    // Equal extents choose y.
    const int axis = hi[0] - lo[0] > hi[1] - lo[1] ? 0 : 1;
    *kind = axis == 0 ? 1 : 3;
    // Each loop's interval: loop 1 its own points, loop k >= 2 its table run.
    std::vector<std::pair<double, double>> interval(size_t(loops), {HUGE_VAL, -HUGE_VAL});
    // A point that belongs to no loop's run, such as a bridge copy, is skipped so that it can't
    // stretch an interval. The table runs are 0-based and include both ends.
    for (size_t i = 0; i < outline->size(); ++i) {
        int k = per_point[i] == 1 ? 1 : 0;
        for (int j = 2; j <= loops && !k; ++j)
            if (int(i) >= table[size_t(j - 1)].first && int(i) <= table[size_t(j - 1)].second) k = j;
        if (!k) continue;
        auto &iv = interval[size_t(k - 1)];
        iv.first = std::min(iv.first, (*outline)[i].point[axis]);
        iv.second = std::max(iv.second, (*outline)[i].point[axis]);
    }
    std::vector<char> grouped(size_t(loops), 0);
    std::vector<double> mids;
    // Stopping at 498 midpoints leaves room for the two outer levels within the limit of 500.
    for (int g = 0; g < loops && int(mids.size()) < kMaxSlabLevels - 2; ++g) {
        if (grouped[size_t(g)] || interval[size_t(g)].first > interval[size_t(g)].second) continue;
        grouped[size_t(g)] = 1;
        std::pair<double, double> span = interval[size_t(g)];
        for (int k = 0; k < loops; ++k) {
            const auto &iv = interval[size_t(k)];
            if (grouped[size_t(k)] || iv.first > iv.second) continue;
            // The comparison is strict, so loops that merely touch stay in separate groups.
            // Intervals 0 to 4, 3 to 6 and 8 to 10 give groups 0 to 6 and 8 to 10, and so the
            // levels -1, 3, 9 and 11.
            if (iv.first < span.second && iv.second > span.first) {
                grouped[size_t(k)] = 1;
                span.first = std::min(span.first, iv.first);
                span.second = std::max(span.second, iv.second);
            }
        }
        mids.push_back(0.5 * (span.first + span.second));
    }
    std::sort(mids.begin(), mids.end());
    // The outer levels lie one unit beyond the outline, so no point falls on them.
    levels->push_back(lo[axis] - 1);
    levels->insert(levels->end(), mids.begin(), mids.end());
    if (int(levels->size()) < kMaxSlabLevels) levels->push_back(hi[axis] + 1);
    // Bridge ends whose words are both negative get link words: the gap
    // point names the copy that closes its bridge, the copy before it names
    // the loop's first point.
    for (int k = 2; k <= loops; ++k) {
        const int first = table[size_t(k - 1)].first, last = table[size_t(k - 1)].second;
        const int gap = first - 1, copy = last + 1;
        if (gap < 0 || copy + 1 >= int(outline->size())) continue;
        PointPen &g = (*outline)[size_t(gap)], &c = (*outline)[size_t(copy)];
        // Only negative words are replaced; a pen word at either end leaves both ends as they
        // were.
        if (g.word >= 0 || c.word >= 0) continue;
        // Links hold 1-based indices. For a loop at 5 to 8 the gap is 4 and the copy 9, so the gap
        // gets -21 (point 11) and the copy gets -16 (point 6).
        g.word = -(copy + 2) - 10;
        c.word = -(first + 1) - 10;
    }
    return int(levels->size());
}

void add_crossing(const PointPen &a, const PointPen &b, int32_t word, int axis, double level,
                  std::vector<PointPen> *crossings) {
    const int k = axis - 1;
    const double d = a.point[k] - b.point[k];
    // From 1 to 5 with level 2, t is (1 - 2) / -4 = 0.25. A segment parallel to the level has no
    // quotient and takes its first point.
    const double t = d != 0.0 ? (a.point[k] - level) / d : 0.0;
    PointPen c;
    for (int i = 0; i < 3; ++i) c.point[i] = a.point[i] + t * (b.point[i] - a.point[i]);
    // Sets the coordinate exactly, since the interpolation can round off the level.
    c.point[k] = level;
    c.word = word;
    crossings->push_back(c);
}

// Selection sort on each crossing's projection onto the line from the first crossing to the first
// one that differs from it. Which end comes first depends on the input order, but neighbours are
// paired either way. If all coincide, the keys are equal and the input order stays.
void sort_crossings(const std::vector<PointPen> &crossings, int base, std::vector<int> *pairs) {
    const size_t n = crossings.size();
    if (n == 0) return;
    double dir[3] = {0, 0, 0};
    for (size_t j = 1; j < n; ++j)
        if (!same_point(crossings[j], crossings[0])) {
            for (int i = 0; i < 3; ++i) dir[i] = crossings[j].point[i] - crossings[0].point[i];
            break;
        }
    std::vector<double> key(n);
    for (size_t j = 0; j < n; ++j)
        key[j] = crossings[j].point[0] * dir[0] + crossings[j].point[1] * dir[1] + crossings[j].point[2] * dir[2];
    const size_t start = pairs->size();
    for (size_t round = 0; round < n; ++round) {
        size_t best = 0;
        for (size_t j = 1; j < n; ++j)
            if (key[j] < key[best]) best = j;
        pairs->push_back(base - int(best + 1));
        // Takes the crossing out of later rounds; real keys must therefore stay below 1e20.
        key[best] = 1e20;
    }
    // Three lower crossings at x = 5, 1, 3 give -1, -3, -2 and a mark; the last pair then becomes
    // two marks, so -2 is not joined along the level.
    if ((pairs->size() - start) % 2) pairs->push_back(kMissingPartner);
    for (size_t e = start; e + 1 < pairs->size(); e += 2)
        if ((*pairs)[e] == kMissingPartner || (*pairs)[e + 1] == kMissingPartner)
            (*pairs)[e] = (*pairs)[e + 1] = kMissingPartner;
}

// Returns the one shared instance by reference, so a caller changes the style by writing to it.
EdgePenOverride &edge_pen_override() {
    static EdgePenOverride o;
    return o;
}

int clip_outline_to_slab(const std::vector<PointPen> &outline_in, int axis, double lower, double upper, int pen,
                         SlabClip *clip) {
    // Works on a copy, so the pens set below never reach the caller's outline.
    std::vector<PointPen> outline = outline_in;
    const int view = view_state().view_kind;
    if (outline.size() == 4 && axis == 2 && (view == 1 || view == 2 || view == 4 || view == 5)) {
        // Four-point outlines carry their edge pens; an edge without one
        // takes the given pen, solid.
        for (PointPen &p : outline)
            if (p.word <= 0) {
                int number = 0, dash = 0, thickness = 0, word = pen, solid = 0, no_dash = 0;
                unpack_pen_word(word, &number, &dash, &thickness);
                solid = pack_pen_word(number, no_dash, thickness);
                p.word = solid;
            }
        const EdgePenOverride &o = edge_pen_override();
        if (o.on)
            for (PointPen &p : outline) {
                int number = 0, dash = 0, thickness = 0, word = p.word;
                unpack_pen_word(word, &number, &dash, &thickness);
                if (o.pen > 0) number = o.pen;
                if (o.dash > 0) dash = o.dash;
                // Values above 0 mean "set", so the thickness is stored one higher to let 1 stand
                // for thickness 0.
                if (o.thickness > 0) thickness = o.thickness - 1;
                p.word = pack_pen_word(number, dash, thickness);
            }
    }
    clip->lower.clear();
    clip->upper.clear();
    clip->pairs.clear();
    const size_t n = outline.size();
    if (n == 0) return -1;
    std::vector<int> cls(n);
    bool seen[5] = {false, false, false, false, false};
    for (size_t i = 0; i < n; ++i) {
        cls[i] = classify_against_slab(outline[i].point, axis, lower, upper);
        seen[cls[i] + 2] = true;
    }
    // An outline flat on a single level has no area in the slab and leaves the pair list empty.
    const bool on_one_level =
        (seen[1] && !seen[0] && !seen[2] && !seen[3] && !seen[4]) || (seen[3] && !seen[0] && !seen[1] && !seen[2] && !seen[4]);
    if (on_one_level) return 0;
    auto inside = [](int c) { return c >= -1 && c <= 1; };
    bool part_inside = false;
    for (size_t i = 0; i < n; ++i) {
        // The first segment runs from the last point to point 0, which closes the outline. Each
        // segment carries the word of its starting point.
        const size_t prev = (i + n - 1) % n;
        const PointPen &a = outline[prev], &b = outline[i];
        const int ca = cls[prev], cb = cls[i];
        const int32_t word = a.word;
        const int ra = reference_of(outline, int(prev)), rb = reference_of(outline, int(i));
        // The crossing must be appended before the size is read, so that the first one becomes -1,
        // or -32769 on the upper level.
        auto lower_ref = [&] {
            add_crossing(a, b, word, axis, lower, &clip->lower);
            return -int(clip->lower.size());
        };
        auto upper_ref = [&] {
            add_crossing(a, b, word, axis, upper, &clip->upper);
            return kUpperCrossingBase - int(clip->upper.size());
        };
        int from = 0, to = 0;
        // Points on a level count as inside. If such a point's neighbour lies beyond that level,
        // the crossing repeats the point, and linking drops the repeat.
        if (inside(ca) && inside(cb)) {
            from = ra, to = rb;
        } else if (inside(ca)) {
            from = ra, to = cb < 0 ? lower_ref() : upper_ref();
        } else if (inside(cb)) {
            from = ca < 0 ? lower_ref() : upper_ref(), to = rb;
        } else if (ca < 0 && cb > 0) {
            from = lower_ref(), to = upper_ref();
        } else if (ca > 0 && cb < 0) {
            from = upper_ref(), to = lower_ref();
        } else {
            continue;
        }
        clip->pairs.push_back(from);
        clip->pairs.push_back(to);
        part_inside = true;
    }
    // No pair means that the whole outline lies on one side of the slab.
    if (clip->pairs.empty()) return -1;
    // These pairs close the pieces along the levels. A square from 0 to 4 cut at y = 1 and 3 gives
    // -32769, -1, -2, -32770 from its sides, then -1, -2 and -32769, -32770.
    sort_crossings(clip->lower, 0, &clip->pairs);
    sort_crossings(clip->upper, kUpperCrossingBase, &clip->pairs);
    return part_inside ? 1 : 0;
}

// Call repeatedly until the result is empty; each call that finds a start clears at least that
// element. For the square above it visits -32769, -1, -2, -32770 and stops when the partner is the
// first reference again.
std::vector<PointPen> link_pieces(const std::vector<PointPen> &outline, SlabClip *clip) {
    std::vector<PointPen> out;
    std::vector<int> &pairs = clip->pairs;
    auto point_of = [&](int ref, PointPen *p) {
        // The missing mark must be ruled out first, because it is also below the upper crossing
        // base.
        if (ref == 0 || ref == kMissingPartner) return false;
        if (ref >= 1) {
            if (size_t(ref) > outline.size()) return false;
            *p = outline[size_t(ref - 1)];
        } else if (ref <= kUpperCrossingBase - 1) {
            const size_t k = size_t(kUpperCrossingBase - ref - 1);
            if (k >= clip->upper.size()) return false;
            *p = clip->upper[k];
        } else {
            const size_t k = size_t(-ref - 1);
            if (k >= clip->lower.size()) return false;
            *p = clip->lower[k];
        }
        return true;
    };
    size_t start = pairs.size();
    for (size_t e = 0; e < pairs.size(); ++e)
        if (pairs[e] != 0 && pairs[e] != kMissingPartner) {
            start = e;
            break;
        }
    if (start == pairs.size()) return out;
    const int first_ref = pairs[start];
    size_t cur = start;
    for (size_t guard = 0; guard <= pairs.size(); ++guard) {
        PointPen p;
        if (point_of(pairs[cur], &p) && (out.empty() || !same_point(out.back(), p))) out.push_back(p);
        pairs[cur] = 0;
        // Pairs start at even positions, so flipping the lowest bit gives the other end.
        const size_t partner = cur ^ 1;
        if (partner >= pairs.size()) break;
        const int next_ref = pairs[partner];
        // Both ends are cleared before the search, so it finds the same reference in another pair,
        // not in this one.
        pairs[partner] = 0;
        if (next_ref == first_ref || next_ref == 0 || next_ref == kMissingPartner) break;
        size_t found = pairs.size();
        for (size_t e = 0; e < pairs.size(); ++e)
            if (pairs[e] == next_ref) {
                found = e;
                break;
            }
        // No other pair continues from here, so the piece ends with this point as an open chain.
        if (found == pairs.size()) {
            if (point_of(next_ref, &p) && !same_point(out.back(), p)) out.push_back(p);
            break;
        }
        cur = found;
    }
    // Drops a closing repeat of the first point, but only while at least three points remain.
    if (out.size() >= 4 && same_point(out.front(), out.back())) out.pop_back();
    return out;
}

void collect_crossing_points(const SlabClip &clip, size_t first_pair, std::vector<PointPen> *lower_out,
                             std::vector<PointPen> *upper_out) {
    lower_out->clear();
    upper_out->clear();
    // An odd start is rounded down to its pair, so 5 becomes 4.
    for (size_t e = first_pair & ~size_t(1); e + 1 < clip.pairs.size(); e += 2) {
        const int a = clip.pairs[e], b = clip.pairs[e + 1];
        // Segment pairs never have both ends on the same level, so only the pairs made by sorting
        // pass.
        const bool lower_pair = a < 0 && a > kUpperCrossingBase && b < 0 && b > kUpperCrossingBase;
        const bool upper_pair = a <= kUpperCrossingBase - 1 && b <= kUpperCrossingBase - 1 && a != kMissingPartner &&
                                b != kMissingPartner;
        if (lower_pair || upper_pair) {
            const std::vector<PointPen> &src = lower_pair ? clip.lower : clip.upper;
            const int base = lower_pair ? 0 : kUpperCrossingBase;
            const size_t ia = size_t(base - a - 1), ib = size_t(base - b - 1);
            if (ia >= src.size() || ib >= src.size() || same_point(src[ia], src[ib])) continue;
            std::vector<PointPen> *dst = lower_pair ? lower_out : upper_out;
            // Skips the pair rather than stopping, since the other level's list may still have
            // room.
            if (dst->size() + 2 > size_t(kMaxCollectedCrossings)) continue;
            dst->push_back(src[ia]);
            dst->push_back(src[ib]);
        }
    }
}

void set_fill_pattern_origin(int x, int y) {
    state().pattern_x = x;
    state().pattern_y = y;
}

void get_fill_pattern_origin(int *x, int *y) {
    *x = state().pattern_x;
    *y = state().pattern_y;
}
