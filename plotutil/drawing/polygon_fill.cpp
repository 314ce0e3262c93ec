// Polygon fill and hatching (plotutil/drawing/polygon_fill.h).
#include "plotutil/drawing/polygon_fill.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kernel/geometry/constants.h"
#include "plotutil/device/device_model.h"
#include "plotutil/device/device_ops.h"
#include "plotutil/device/plot_output.h"
#include "plotutil/drawing/draw_state.h"
#include "plotutil/drawing/line_render.h"
#include "plotutil/drawing/plot_draw.h"
#include "plotutil/plot_messages.h"
#include "plotutil/plotfile/plot_transform.h"
#include "plotutil/settings/pen_switches.h"

namespace {

// Fills the current polygon record in up to three ways: a solid tile colour, a device tiling and
// two families of hatch lines. plot_fill_polygon selects the pen for the tile or family, then
// calls the device with paper coordinates or plot_hatch_polygon with drawing coordinates. The
// record and the draw state are shared, so the record must be complete before the call. An
// interrupt is polled inside the hatching and again between families.
bool interrupted() {
    int flag = 0;
    plot_interrupt_flag(&flag);
    return flag != 0;
}

int npens() {
    const int n = device_model().npens;
    return n > 0 && n <= kPenCount ? n : kPenCount;
}

// A gap of zero or more is in file units. A negative one is divided by ten times the plot scale,
// so -5 at scale 2 gives 0.25; a zero scale gives 0, which plot_hatch_polygon refuses as a first
// gap.
double gap_length(float gap) {
    if (gap >= 0) return gap * plot_transform().units_factor;
    const double scale = plot_transform().scale;
    return scale != 0 ? -gap / (scale * 10) : 0;
}

// The direction in degrees of the longest edge, the closing edge included.
double longest_edge_angle(const PolygonRecord &p) {
    // Starting below zero lets even a zero-length edge set the angle; of equal edges the first
    // wins.
    double best = -1, angle = 0;
    for (int i = 0; i < p.count; ++i) {
        const double *a = p.vertices[i], *b = p.vertices[(i + 1) % p.count];
        const double length = std::hypot(b[0] - a[0], b[1] - a[1]);
        if (length > best) {
            best = length;
            angle = std::atan2(b[1] - a[1], b[0] - a[0]) * 180 / kPi;
        }
    }
    return angle;
}

}  // namespace

PolygonRecord &polygon_record() {
    static PolygonRecord record;
    return record;
}

// Turns the outline by minus the angle so that the hatch lines become level, cuts it at one height
// y0 after another, and turns each crossing back before drawing.
bool plot_hatch_polygon(int n, const double (*v)[2], const double gaps[4], double a, int strokes, double spacing) {
    // The smallest step that still ends on a drawing: a millionth of its size.
    double extent = 0;
    for (int i = 0; i < n; ++i) extent = std::max({extent, std::fabs(v[i][0]), std::fabs(v[i][1])});
    const double smallest = std::max(extent, 1.0) * 1e-6;
    double total = 0;
    for (int g = 0; g < 4; ++g) total += std::fabs(gaps[g]);
    // The first gap must be usable by itself, because the starting height is found by dividing by
    // it.
    if (std::fabs(gaps[0]) < smallest || total < smallest) {
        plot_print(" (E) A hatch gap of %.6g is too small to hatch with; the hatching is left out \n", gaps[0]);
        return false;
    }
    while (a < 0) a += 360;
    const double r = a * kPi / 180, c = std::cos(r), s = std::sin(r);
    std::vector<double> X(size_t(n) + 1), Y(size_t(n) + 1);
    double ymin = 1e20, ymax = -1e20;
    for (int i = 0; i < n; ++i) {
        X[size_t(i)] = v[i][0] * c + v[i][1] * s;
        Y[size_t(i)] = v[i][1] * c - v[i][0] * s;
        ymin = std::min(ymin, Y[size_t(i)]);
        ymax = std::max(ymax, Y[size_t(i)]);
    }
    X[size_t(n)] = X[0];
    Y[size_t(n)] = Y[0];
    const double g1 = std::fabs(gaps[0]);
    // Heights start on a multiple of the first gap counted from the coordinate origin, not from
    // the polygon. With a gap of 1, ymin = 2.5 starts at 3 and ymin = -2.5 starts at -3, just
    // below the outline.
    double y0 = std::trunc(ymin / g1) * g1 + (ymin >= 0 ? g1 : -g1);
    bool descending = false;
    int gap_index = 0;
    DrawState &st = draw_state();
    std::vector<double> crossings;
    while (y0 <= ymax) {
        descending = !descending;
        crossings.clear();
        for (int i = 0; i < n; ++i) {
            // An interrupt also returns true; false is kept for refused gaps.
            if (interrupted()) return true;
            const double ya = Y[size_t(i)], yb = Y[size_t(i) + 1];
            // The lower end counts and the upper does not, so a vertex the outline passes through
            // is met once and a peak or dip twice or not at all. Level edges never match, which
            // keeps ya - yb from being zero in the division.
            if (std::min(ya, yb) <= y0 && y0 < std::max(ya, yb))
                crossings.push_back(X[size_t(i)] - (ya - y0) * (X[size_t(i)] - X[size_t(i) + 1]) / (ya - yb));
        }
        // Alternate heights are drawn from opposite ends, which shortens the pen's way between
        // lines.
        if (descending)
            std::sort(crossings.begin(), crossings.end(), std::greater<double>());
        else
            std::sort(crossings.begin(), crossings.end());
        double from[2] = {};
        for (size_t k = 0; k < crossings.size(); ++k) {
            const double p[2] = {crossings[k] * c - y0 * s, crossings[k] * s + y0 * c};
            // Crossings pair up as entry and exit, so holes and overlaps are left open by the
            // even-odd rule.
            if (k % 2 == 0) {
                plot_move_draw(p, 0);
                from[0] = p[0];
                from[1] = p[1];
            } else if (strokes <= 1) {
                plot_move_draw(p, 1);
            } else {
                const int keep = st.thickness;
                st.thickness = strokes;
                plot_thick_segment(spacing, from, p);
                st.thickness = keep;
            }
        }
        // Steps through the four gaps in turn and skips zeros: gaps 1, 0.2, 0, 0 advance by 1,
        // 0.2, 1, 0.2. The loop ends because the first gap is known not to be zero.
        do {
            y0 += std::fabs(gaps[gap_index]);
            const bool zero = gaps[gap_index] == 0;
            gap_index = (gap_index + 1) % 4;
            if (!zero) break;
        } while (true);
    }
    return true;
}

void plot_fill_polygon() {
    const PenSwitches &sw = pen_switches();
    DrawState &st = draw_state();
    PolygonRecord &p = polygon_record();
    if (!sw.vectors || !sw.hatching || st.fragment_excluded || p.count < 1) return;
    std::vector<float> paper(size_t(p.count) * 2);
    for (int i = 0; i < p.count; ++i) {
        double out[2];
        plot_to_paper(p.vertices[i], out);
        paper[size_t(2 * i)] = float(out[0]);
        paper[size_t(2 * i + 1)] = float(out[1]);
    }
    std::vector<double> closed(size_t(p.count + 1) * 2);
    auto *outline = reinterpret_cast<double(*)[2]>(closed.data());
    // Runs one past the last vertex, and the modulo repeats the first there; hence count + 1 in
    // the hatch calls.
    for (int i = 0; i <= p.count; ++i) {
        outline[i][0] = p.vertices[i % p.count][0];
        outline[i][1] = p.vertices[i % p.count][1];
    }
    const int n = npens();
    if (p.tile != 0) {
        if (dev_query_fill() & 1) {
            const int pen = p.tile % n;
            if (!plot_select_pen(pen_word_pack(pen, 0, 0))) return;
            dev_fill_polygon(p.count, paper.data(), pen, p.tile);
        } else {
            // The tile number wraps round the pen count, and 0 becomes pen 1: with 16 pens, tile
            // 19 gives 3 and tile 16 gives 1.
            int pen = p.tile % n;
            if (pen == 0) pen = 1;
            if (!plot_select_pen(pen_word_pack(pen, 0, 0))) return;
            const double spacing = pen_spacing(st.logical_pen);
            // Without a device fill the area is covered by lines one pen spacing apart, laid along
            // the longest edge.
            const double gaps[4] = {spacing, spacing, spacing, spacing};
            st.thickness = 1;
            plot_hatch_polygon(p.count + 1, outline, gaps, longest_edge_angle(p), 1, spacing);
        }
    }
    if (p.tiling > 0 && (dev_query_fill() & 2)) dev_tile_polygon(p.count, paper.data(), p.tiling);
    if (p.hatch != 0) {
        double gaps[8];
        // Reals 2 to 5 are the gaps of the first family and 6 to 9 those of the second.
        for (int g = 0; g < 8; ++g) gaps[g] = gap_length(p.fill_reals[2 + g]);
        for (int f = 0; f < 2; ++f) {
            const int32_t word = p.fill_pens[f] < 0 ? -p.fill_pens[f] : p.fill_pens[f];
            // An angle of -999 marks a family that is not there; the test comes first so that no
            // pen is selected for it.
            if (p.fill_reals[f] != -999.0f && plot_select_pen(word)) {
                const double spacing = pen_spacing(st.logical_pen);
                const int strokes = sw.thickness ? st.thickness : 1;
                plot_hatch_polygon(p.count + 1, outline, gaps + 4 * f, p.fill_reals[f], strokes, spacing);
            }
            if (interrupted()) return;
        }
    }
}
