// The built-in hatch generator and the direction rule of hatch lines.
#include "graphics/styles/hatch_scan.h"

#include <cmath>
#include <vector>

#include "graphics/primitives/primitives.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/flags.h"

namespace {

const double kTolerance = 1e-7;

}  // namespace

HatchPlacement &hatch_placement() {
    static HatchPlacement p;
    return p;
}

extern "C" {

void hatch_scan_fill(int count, const double *outline, int spacing_count, const double *spacings, double angle,
                     int pen, int kind) {
    if (count < 3 || !outline || !spacings) return;
    // The leading positive spacings; their sum is the period of the lines.
    std::vector<double> steps;
    for (int k = 0; k < spacing_count && k < 4 && spacings[k] > 0.0; ++k) steps.push_back(spacings[k]);
    double period = 0.0;
    for (double s : steps) period += s;
    if (steps.empty() || !(period > kTolerance)) return;
    if (kind < 0 || kind > 5) kind = 0;
    if (kind > 0) angle = 45.0;
    while (angle < 0.0) angle += 360.0;
    const double c = std::cos(angle * kTableRadiansPerDegree), s = std::sin(angle * kTableRadiansPerDegree);
    // The outline turned by -angle, closed: the lines run along u at fixed v.
    std::vector<double> u(size_t(count) + 1), v(size_t(count) + 1);
    double vmin = HUGE_VAL, vmax = -HUGE_VAL;
    for (int i = 0; i <= count; ++i) {
        const double x = outline[2 * (i % count)], y = outline[2 * (i % count) + 1];
        u[size_t(i)] = x * c + y * s;
        v[size_t(i)] = y * c - x * s;
        vmin = std::fmin(vmin, v[size_t(i)]);
        vmax = std::fmax(vmax, v[size_t(i)]);
    }
    // For every segment drawn, lines that cannot cross the window are
    // left out: an area far larger than the window costs only what is seen.
    // The sparse kinds count segments over all lines and keep them all.
    double seen_lo = vmin, seen_hi = vmax;
    if (kind == 0) {
        const ViewParameters &w = view_parameters();
        if (w.xmax > w.xmin && w.ymax > w.ymin) {
            seen_lo = HUGE_VAL;
            seen_hi = -HUGE_VAL;
            for (const double x : {w.xmin, w.xmax})
                for (const double y : {w.ymin, w.ymax}) {
                    seen_lo = std::fmin(seen_lo, y * c - x * s);
                    seen_hi = std::fmax(seen_hi, y * c - x * s);
                }
            seen_lo -= period;
            seen_hi += period;
        }
    }
    // The first line: whole periods below vmin, then the spacings in turn
    // until the line lies above vmin; whole periods on to the window.
    double line = double(static_cast<long long>(vmin >= 0 ? vmin / period : vmin / period - 1.0)) * period;
    size_t entry = 0;
    while (line <= vmin) {
        line += steps[entry];
        entry = (entry + 1) % steps.size();
    }
    if (seen_lo > line) line += std::floor((seen_lo - line) / period) * period;
    const int n = 2 * kind, cycle = 2 * n + 2;
    const int hatch_pen = std::abs(pen), move = 0;
    double last[2] = {12345.0, -12345.0};
    int emitted = 0;
    bool ascending = false;
    std::vector<double> cuts;
    const double end = std::fmin(vmax, seen_hi);
    for (; line < end; line += steps[entry], entry = (entry + 1) % steps.size()) {
        ascending = !ascending;
        cuts.clear();
        for (int i = 0; i < count; ++i) {
            const double yp = v[size_t(i)], yq = v[size_t(i) + 1];
            if (!(std::fmin(yp, yq) <= line && line < std::fmax(yp, yq))) continue;
            const double xp = u[size_t(i)], xq = u[size_t(i) + 1];
            const double x = xp - (xp - xq) * (yp - line) / (yp - yq);
            // Insertion in order; equal values keep the order they came in.
            auto at = cuts.begin();
            while (at != cuts.end() && (ascending ? *at <= x : *at >= x)) ++at;
            cuts.insert(at, x);
        }
        for (size_t k = 0; k < cuts.size(); ++k) {
            if (break_key_pressed()) return;
            const double p[2] = {cuts[k] * c - line * s, cuts[k] * s + line * c};
            if (std::fabs(p[0] - last[0]) < kTolerance && std::fabs(p[1] - last[1]) < kTolerance) continue;
            const int number = emitted % cycle + 1;
            ++emitted;
            if (kind > 0 && number < cycle - 1) continue;
            int drawn = 0;
            move_draw_world(p[0], p[1], k % 2 == 0 ? move : hatch_pen, &drawn);
            last[0] = p[0];
            last[1] = p[1];
        }
    }
}

void hatch_line_direction(const double normal[3], const double direction[3], const double view[3], int *flag,
                          double axis[3], double cross[3], int *visible) {
    const int was_set = *flag;
    *flag = 0;
    const double d = view_state().is_3d
                         ? view[0] * direction[0] + view[1] * direction[1] + view[2] * direction[2]
                         : direction[1];
    if (std::fabs(d) <= 0.0175) {
        *visible = 0;
        return;
    }
    *visible = 1;
    if (was_set == 0 || std::fabs(direction[1]) <= 0.999) {
        const HatchPlacement &p = hatch_placement();
        double a[3] = {p.default_axis[0], p.default_axis[1], p.default_axis[2]};
        if (std::fabs(normal[2]) <= 0.999) {
            const double l = std::hypot(normal[0], normal[1]);
            a[0] = -normal[1] / l;
            a[1] = normal[0] / l;
            a[2] = 0.0;
        }
        rotate_to_view(a, axis);
    }
    if (std::fabs(axis[1]) <= 0.999) {
        cross[0] = direction[1] * axis[2] - direction[2] * axis[1];
        cross[1] = direction[2] * axis[0] - direction[0] * axis[2];
        cross[2] = direction[0] * axis[1] - direction[1] * axis[0];
        if (std::fabs(cross[1]) <= 0.999) *flag = 1;
    }
}

}  // extern "C"
