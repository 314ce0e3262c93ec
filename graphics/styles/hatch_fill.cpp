// Filling and hatching closed outlines in window coordinates: the family
// line generator (parallel lines cut by the outline, even-odd) and
// draw_hatch_pattern, which sends the area to the plot file as one polygon
// record and to the screen as a fill and hatch lines.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "graphics/plot/plot_writer.h"
#include "graphics/primitives/primitives.h"
#include "graphics/styles/hatch_scan.h"
#include "graphics/styles/polygon_pieces.h"
#include "graphics/styles/hatches.h"
#include "graphics/styles/line_styles.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/containers/arrays.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/pen_word.h"
#include "model/api/api_settings.h"

namespace {

const int kHatchSwitch = 2, kFillSwitch = 3;
const double kPointTolerance = 1e-7;

bool same_point(const double *a, const double *b) {
    return std::fabs(a[0] - b[0]) < kPointTolerance && std::fabs(a[1] - b[1]) < kPointTolerance;
}

// Fewer than 3 points, or all on one line.
bool degenerate(const std::vector<double> &xy) {
    const size_t n = xy.size() / 2;
    if (n < 3) return true;
    double extent = 0.0;
    for (size_t i = 1; i < n; ++i)
        extent = std::max(extent, std::hypot(xy[2 * i] - xy[0], xy[2 * i + 1] - xy[1]));
    for (size_t i = 1; i + 1 < n; ++i) {
        const double ax = xy[2 * i] - xy[0], ay = xy[2 * i + 1] - xy[1];
        for (size_t k = i + 1; k < n; ++k) {
            const double bx = xy[2 * k] - xy[0], by = xy[2 * k + 1] - xy[1];
            if (std::fabs(ax * by - ay * bx) > kPointTolerance * std::max(extent * extent, 1e-300)) return false;
        }
    }
    return true;
}

// The outline as pixels in a kernel array of two integers per vertex, then
// filled by the primitive in a colour and a pattern slot.
// The part inside the window only: an area reaching far out of it would
// give pixel positions beyond what the device takes.
void native_fill(const std::vector<double> &xy, int colour, int slot) {
    std::vector<double> points;
    for (size_t i = 0; i + 1 < xy.size(); i += 2) points.insert(points.end(), {xy[i], 0.0, xy[i + 1]});
    int reset = 1, count = 0;
    const double *piece = nullptr;
    polygon_next_piece(&reset, points.data(), int(points.size() / 3), 0, 0, 0, 1, &piece, &count, nullptr);
    for (; count > 0; polygon_next_piece(&reset, nullptr, 0, 0, 0, 0, 1, &piece, &count, nullptr)) {
        const int n = count, size = 8;
        int handle = 0, status = 0;
        kernel_array_alloc(size, n, &handle, &status);
        if (status != 0) return;
        for (int i = 0; i < n; ++i) {
            int p[2];
            window_to_pixel(piece[3 * i], piece[3 * i + 2], &p[0], &p[1]);
            const int at = i + 1;
            kernel_array_store(handle, at, 1, p);
        }
        polmft(handle, n, colour, slot);
        kernel_array_free(handle);
    }
}


// The sparse kind the families of the area being drawn take (0: every line).
int &pattern_kind() {
    static int kind = 0;
    return kind;
}

}  // namespace

void hatch_family_segments(const std::vector<std::vector<double>> &rings, double angle, const double *gaps, int n_gaps,
                           double seen_lo, double seen_hi,
                           const std::function<void(const double a[2], const double b[2])> &segment) {
    if (n_gaps < 1) return;
    double period = 0.0;
    for (int k = 0; k < n_gaps; ++k) {
        if (!(gaps[k] > 0.0)) return;
        period += gaps[k];
    }
    double c = std::cos(angle * kRadiansPerDegree), s = std::sin(angle * kRadiansPerDegree);
    // Right angles exactly: the rounding of cos 90 would put an edge along
    // the lines just off them and lay a line over it.
    if (std::fabs(c) < 1e-12) c = 0;
    if (std::fabs(s) < 1e-12) s = 0;
    // Lines run along (c, s); their offsets are measured along (-s, c).
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    for (const std::vector<double> &xy : rings)
        for (size_t i = 0; i + 1 < xy.size(); i += 2) {
            const double o = -s * xy[i] + c * xy[i + 1];
            lo = std::min(lo, o);
            hi = std::max(hi, o);
        }
    lo = std::max(lo, seen_lo - period);
    hi = std::min(hi, seen_hi + period);
    if (lo > hi) return;
    // Whole periods from the origin keep the gaps' order in place.
    double offset = std::floor(lo / period) * period;
    int k = 0;
    std::vector<double> cuts;
    for (; offset <= hi; offset += gaps[k], k = (k + 1) % n_gaps) {
        if (offset <= lo) continue;
        cuts.clear();
        for (const std::vector<double> &xy : rings) {
            const size_t count = xy.size() / 2;
            for (size_t i = 0; i < count; ++i) {
                const double *a = &xy[2 * i], *b = &xy[2 * ((i + 1) % count)];
                const double oa = -s * a[0] + c * a[1], ob = -s * b[0] + c * b[1];
                // Half-open on each edge so that a vertex on the line counts once.
                if ((oa > offset) == (ob > offset)) continue;
                const double t = (offset - oa) / (ob - oa);
                const double x = a[0] + t * (b[0] - a[0]), y = a[1] + t * (b[1] - a[1]);
                cuts.push_back(c * x + s * y);
            }
        }
        std::sort(cuts.begin(), cuts.end());
        for (size_t j = 0; j + 1 < cuts.size(); j += 2) {
            // Back from (along, offset) to the outline's coordinates.
            const double p[2] = {c * cuts[j] - s * offset, s * cuts[j] + c * offset};
            const double q[2] = {c * cuts[j + 1] - s * offset, s * cuts[j + 1] + c * offset};
            segment(p, q);
        }
    }
}

// A family's gap as window units: scaled, paper millimetres for negative
// values.
double hatch_gap_units(double gap, double scale) {
    const double g = gap * scale;
    return g >= 0.0 ? g : paper_length_to_units(-g);
}

int hatch_pattern_kind(int kind) {
    const int was = pattern_kind();
    pattern_kind() = kind >= 0 && kind <= 5 ? kind : 0;
    return was;
}

void hatch_family_lines_of_kind(const double *xy, int count, double angle, const double gaps[4], int pen_word,
                                int kind) {
    if (count < 3 || pen_word <= 0) return;
    const double min_gap = 0.25 * view_parameters().units_per_pixel;
    double used[4];
    int n_gaps = 0;
    for (int k = 0; k < 4 && gaps[k] != 0.0; ++k) used[n_gaps++] = std::max(std::fabs(gaps[k]), min_gap);
    if (n_gaps == 0) return;
    hatch_scan_fill(count, xy, n_gaps, used, angle, pen_word, kind);
}

extern "C" {

void hatch_family_lines(const double *xy, int count, double angle, const double gaps[4], int pen_word) {
    hatch_family_lines_of_kind(xy, count, angle, gaps, pen_word, 0);
}

void draw_hatch_pattern(int count, int handle, const int fill[3], double scale, int is_3d, const double u[3],
                        const double v[3]) {
    const int hatch = fill[0], slot = fill[2];
    int colour = fill[1];
    const HatchEntry *entry = hatch > 0 ? hatch_entry_at(hatch) : nullptr;
    if (entry && (!entry->defined || !entry->shown)) entry = nullptr;
    bool hatch_lines = entry != nullptr;
    if (entry && entry->pens[0] <= 0) {
        hatch_lines = false;
        if (colour <= 0) colour = -entry->pens[0];
    }
    std::vector<double> xy = kernel_array_xy(handle, count);
    while (xy.size() >= 4 && same_point(&xy[xy.size() - 2], &xy[0])) xy.resize(xy.size() - 2);
    const int n = int(xy.size() / 2);
    const bool flat = degenerate(xy);

    DisplayState &d = display_state();
    bool polygon_written = false;
    if (d.plot_active) {
        if (flat) {
            int pen_word = 0, zero = 0;
            pen_word = pack_pen_word(1, zero, zero);
            const int move = 0;
            for (int i = 0; i < n; ++i) window_to_pixel_clipped(xy[2 * size_t(i)], xy[2 * size_t(i) + 1], i ? pen_word : move);
        } else {
            const int spec[3] = {hatch, colour > 0 ? colour : -1, slot};
            plot_put_polygon(n, handle, spec, scale, is_3d, u, v);
            polygon_written = true;
        }
        if (!d.screen_output) return;
    }
    if (flat) return;

    const StyleState &s = style_state();
    // The plot file has the area already: the lines below are for the
    // screen only.
    const int plot_was = d.plot_active;
    if (polygon_written) d.plot_active = 0;
    if (colour > 0) {
        if (!s.device.native_fill || program_switches().drawing[kFillSwitch]) {
            const double gaps[4] = {0.5 * view_parameters().units_per_pixel, 0, 0, 0};
            int word = 0, zero = 0;
            word = pack_pen_word(colour, zero, zero);
            hatch_family_lines(xy.data(), n, 0.0, gaps, word);
        } else {
            native_fill(xy, colour, 0);
        }
    }
    if (slot > 0 && s.device.native_patterns) native_fill(xy, -1, slot);
    const bool device_hatch =
        s.device.native_hatch && !program_switches().drawing[kHatchSwitch] && hatch <= s.device.hatch_count;
    if (hatch_lines && !device_hatch) {
        for (int f = 0; f < 2 && entry->angles[f] != kNoFamily; ++f) {
            double angle = entry->angles[f], factor = 1.0;
            if (is_3d) hatch_angle_in_plane(&angle, u, v, &factor);
            double gaps[4];
            for (int g = 0; g < 4; ++g) gaps[g] = hatch_gap_units(entry->gaps[4 * f + g], scale) * factor;
            hatch_family_lines_of_kind(xy.data(), n, angle, gaps, entry->pens[f], pattern_kind());
        }
    }
    d.plot_active = plot_was;
}

}  // extern "C"
