// Filled areas of one or more closed polygons: with a fill pattern the
// device fills them from their vertex moves; with pattern 0 the driver
// hatches them with parallel lines, paired from the crossings of each line
// with the edges (touching points cancel; an unpaired last crossing is
// dropped rather than drawn to nowhere).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <list>
#include <vector>

#include "kernel/geometry/constants.h"
#include "plotutil/drivers/daro/daro_driver.h"
#include "plotutil/drivers/daro/daro_requests.h"

namespace {

// Draws polygons whose vertices lie one after another in x and y, with one count per polygon
// telling where the next begins. The pattern held here outlives a call and decides the path in
// daro_fill_polygons: above 0 the outlines go to device_fill, at 0 the pen draws the segments
// worked out by daro_hatch_segments. It must therefore be set before the drawing call, either by
// daro_set_polygon_fill or by a call whose first count is below 1.
int g_pattern = 0;
constexpr int kMostCrossings = 40;

void op(int operation, int a1 = 0, int a2 = 0) { daro_operation(&a1, &a2, operation, nullptr); }
void move(float x, float y, int code) { daro_move_request(&x, &y, code); }

float scale() {
    float f = 0, ignored = 0;
    const int query = 1005;
    daro_move_request(&f, &ignored, query);
    return f;
}

void device_fill(const float *x, const float *y, const int *counts, int polygons) {
    const int outline = polygons < 0 ? 2 : 3;
    // A pattern below 48 goes out as one code without a query. From 48 on the encoder's radix is
    // the limit: with radix 95, pattern 94 is still one code and 95 takes the three-digit form.
    int threshold = 48;
    if (g_pattern >= 48) {
        int r = 0, room = 0, query = 12;
        daro_operation(&r, &room, query, nullptr);
        threshold = r;
    }
    int first = 0;
    for (int p = 0; p < std::abs(polygons); ++p) {
        const int n = counts[p];
        move(x[first], y[first], 3);
        if (g_pattern < threshold) {
            // The 5 reserved places are these three codes and the two count codes sent further
            // down; the long form needs 7 because its number takes three digits.
            op(6, 5), op(0, 14), op(0, 21), op(0, g_pattern);
        } else {
            op(6, 7), op(0, 14), op(0, 33), op(7, g_pattern, 3);
        }
        const float f = scale();
        // The instruction states its number of points before the points follow, so the count is
        // settled in a first pass over the edges. It starts at n: n - 1 vertices and the closing
        // move.
        int m = n;
        std::vector<bool> degenerate(size_t(n > 0 ? n : 0) + 1, false);
        for (int i = 0; i < n; ++i) {
            const int a = first + i, b = first + (i + 1) % n;
            const float dx = x[b] - x[a], dy = y[b] - y[a];
            // An edge no longer than one device step is taken out of the count and its end vertex
            // is marked to be skipped. The extra slot of the vector takes the mark of the closing
            // edge, where i + 1 is n.
            if ((f * dx) * (f * dx) + (f * dy) * (f * dy) <= 1) {
                --m;
                degenerate[size_t(i + 1)] = true;
            }
            // An edge longer than 32767 steps in x or y adds to the count: 70000 steps add 2.
            m += std::max(int(std::fabs(dx) * f / 32767), int(std::fabs(dy) * f / 32767));
        }
        // The count travels as two base-64 digits, so 130 points are sent as 2 and 2.
        op(0, m / 64), op(0, m % 64);
        for (int i = 1; i < n; ++i)
            if (!degenerate[size_t(i)]) move(x[first + i], y[first + i], outline);
        move(x[first], y[first], outline);
        first += n;
    }
}

}  // namespace

void daro_set_polygon_fill(const int *pattern) {
    if (*pattern >= 0 && *pattern <= 1024) g_pattern = *pattern;
}

int daro_polygon_fill() { return g_pattern; }

std::vector<DaroHatch> daro_hatch_segments(const float *x, const float *y, const int *counts, int polygons,
                                           float angle, float spacing) {
    std::vector<DaroHatch> out;
    const int np = std::abs(polygons);
    if (spacing < 0.0001f) spacing = 0.1f;
    int total = 0;
    for (int p = 0; p < np; ++p) {
        // The result is still empty here, so one count below 1 means no hatching for the whole
        // set.
        if (counts[p] < 1) return out;
        total += counts[p];
    }
    if (total == 0) return out;
    float xmin = x[0], xmax = x[0], ymin = y[0], ymax = y[0];
    for (int i = 1; i < total; ++i) {
        xmin = std::min(xmin, x[i]), xmax = std::max(xmax, x[i]);
        ymin = std::min(ymin, y[i]), ymax = std::max(ymax, y[i]);
    }
    const double a = angle * kPlotPi / 180, s = std::sin(a), c = std::cos(a);
    // The first line passes through the corner of the bounding box from which stepping along (s,
    // -c) crosses the whole box. At angle 0 that is the top edge: a box 2 high with spacing 0.5
    // gets int(4) + 1 = 5 lines, going down.
    double x0 = s < 0 ? xmax : xmin, y0 = c < 0 ? ymin : ymax;
    const int lines = int(((xmin + xmax - 2 * x0) * s - (ymin + ymax - 2 * y0) * c) / spacing) + 1;
    const double sx = s * spacing, sy = -c * spacing;
    // Steps back once because the loop advances before it uses the point.
    x0 -= sx, y0 -= sy;
    // Crossings are sorted by the coordinate that changes more along the line; on a vertical line
    // they would all share the same x.
    const bool by_x = std::fabs(s) < std::fabs(c);
    for (int line = 0; line < lines; ++line) {
        x0 += sx, y0 += sy;
        // A point exactly on the line counts as on the positive side, so a vertex there yields
        // either two crossings or none from its two edges.
        auto side = [&](int i) { return (y[i] - y0) * c - (x[i] - x0) * s >= 0; };
        std::list<DaroHatch> crossings;  // descending by the key
        int held = 0;
        int first = 0;
        for (int p = 0; p < np; ++p) {
            const int n = counts[p];
            for (int i = 0; i < n && held < kMostCrossings; ++i) {
                const int from = first + (i + n - 1) % n, to = first + i;
                // Passing this test means the ends differ, so the length is not zero, and edges
                // parallel to the line, which would make the divisor of t vanish, drop out.
                if (side(from) == side(to)) continue;
                const double dx = x[to] - x[from], dy = y[to] - y[from], length = std::hypot(dx, dy);
                const double j = dy / length, k = dx / length;
                const double t = ((x[from] - x0) * j - (y[from] - y0) * k) / (j * c - k * s);
                const DaroHatch point{float(x0 + c * t), float(y0 + s * t)};
                const float key = by_x ? point.x : point.y;
                auto at = crossings.begin();
                bool cancelled = false;
                for (; at != crossings.end(); ++at) {
                    const float listed = by_x ? at->x : at->y;
                    // Two crossings at the same place remove each other. Squares from 0 to 1 and
                    // from 1 to 2 cross at 0, 1, 1 and 2, which leaves one segment from 2 to 0
                    // without a break at the seam.
                    if (std::fabs(listed - key) <= 0.00001f) {
                        crossings.erase(at);
                        --held;
                        cancelled = true;
                        break;
                    }
                    if (listed < key) break;
                }
                if (!cancelled) {
                    crossings.insert(at, point);
                    ++held;
                }
            }
            first += n;
        }
        // The output is one flat list read in pairs, so an odd count here would shift the pairing
        // of the lines after it. The list is descending, so the crossing dropped has the smallest
        // key.
        if (crossings.size() % 2) crossings.pop_back();
        for (const DaroHatch &h : crossings) out.push_back(h);
    }
    return out;
}

void daro_fill_polygons(const float *x, const float *y, const int *counts, const float *angle, const float *spacing,
                        const int *polygons) {
    // A first count of -12 selects pattern 12 and 0 returns to hatching; nothing is drawn.
    if (counts[0] < 1) {
        g_pattern = std::abs(counts[0]);
        return;
    }
    if (g_pattern > 0) {
        device_fill(x, y, counts, *polygons);
        return;
    }
    const int np = std::abs(*polygons);
    int first = 0;
    // The counts are checked before the first move, so a bad one leaves the paper untouched.
    for (int p = 0; p < np; ++p) {
        if (counts[p] < 1) return;
    }
    for (int p = 0; p < np; ++p) {
        move(x[first], y[first], 3);
        if (*polygons < 0) {
            for (int i = 1; i < counts[p]; ++i) move(x[first + i], y[first + i], 2);
            move(x[first], y[first], 2);
        }
        first += counts[p];
    }
    const std::vector<DaroHatch> segments = daro_hatch_segments(x, y, counts, *polygons, *angle, *spacing);
    for (size_t i = 0; i + 1 < segments.size(); i += 2) {
        move(segments[i].x, segments[i].y, 3);
        move(segments[i + 1].x, segments[i + 1].y, 2);
    }
}
