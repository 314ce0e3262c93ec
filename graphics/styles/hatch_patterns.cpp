// Named hatch patterns laid over an area (graphics/styles/hatch_patterns.h):
// every line set runs through the family line generator; its lines are
// then cut into the set's dashes, each line's dashes shifted along it by
// the set's delta-x for every step across.
#include "graphics/styles/hatch_patterns.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "graphics/projection/view_parameters.h"
#include "graphics/styles/hatches.h"
#include "kernel/geometry/constants.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"

namespace {

const double kTolerance = 1e-7;
// More dashes than this on one stroke draw it solid: the pattern is far
// finer than anything that can be seen.
const double kMaxDashesPerStroke = 100000;

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The dashes a line set draws in one period: the given lengths up to the
// last one that is not 0; none when the set is solid.
std::vector<double> dash_list(const HatchPatternLine &l) {
    int n = 4;
    while (n > 0 && std::fabs(l.dash[n - 1]) <= kTolerance) --n;
    if (n < 2) return {};
    return std::vector<double>(l.dash, l.dash + n);
}

// The dashes of the stroke from t1 to t2 along a line whose pattern starts
// at phase (dash k of period m starting at phase + m * period + the
// lengths before k).
void dashed_stroke(double t1, double t2, double phase, const std::vector<double> &dashes, double period,
                   const std::function<void(double, double)> &piece) {
    if (dashes.empty() || period <= kTolerance || (t2 - t1) / period > kMaxDashesPerStroke) {
        piece(t1, t2);
        return;
    }
    double start = phase + std::floor((t1 - phase) / period) * period;
    for (; start < t2; start += period) {
        double at = start;
        for (double d : dashes) {
            const double length = std::fabs(d);
            if (d >= 0) {
                const double a = std::max(at, t1), b = std::min(at + length, t2);
                // A dot is a dash of no length, drawn where it falls.
                if (a < b || (length <= kTolerance && at >= t1 && at <= t2)) piece(a, std::max(a, b));
            }
            at += length;
        }
    }
}

}  // namespace

NamedHatchHooks &named_hatch_hooks() {
    static NamedHatchHooks h;
    return h;
}

void hatch_pattern_segments(const std::vector<std::vector<double>> &rings, const NamedHatch &hatch,
                            const double reference[2], int max_lines,
                            const std::function<void(const double a[2], const double b[2])> &segment) {
    double lo[2] = {HUGE_VAL, HUGE_VAL}, hi[2] = {-HUGE_VAL, -HUGE_VAL};
    for (const std::vector<double> &xy : rings)
        for (size_t i = 0; i + 1 < xy.size(); i += 2)
            for (int k = 0; k < 2; ++k) {
                lo[k] = std::min(lo[k], xy[i + size_t(k)]);
                hi[k] = std::max(hi[k], xy[i + size_t(k)]);
            }
    if (lo[0] > hi[0]) return;
    const double extent = std::hypot(hi[0] - lo[0], hi[1] - lo[1]);
    const double ca = std::cos(hatch.angle * kRadiansPerDegree), sa = std::sin(hatch.angle * kRadiansPerDegree);
    // DEBUG_SYMB_HATCH "yes...": every line set, line and stroke laid is
    // traced, read afresh for every area.
    char *trace_value = vel_getenv("DEBUG_SYMB_HATCH");
    const bool trace = trace_value && (std::strncmp(trace_value, "yes", 3) == 0 || std::strncmp(trace_value, "YES", 3) == 0);
    std::free(trace_value);
    int traced_points = 0;
    for (const HatchPatternLine &l : hatch.lines) {
        const double gap = std::fabs(double(l.delta_y));
        if (gap <= kTolerance || extent / gap > max_lines) continue;
        // The line set's base point: the pattern origin and the set's own
        // origin in the pattern's turned axes, from the reference point.
        const double ox = hatch.origin[0] + l.x_origin, oy = hatch.origin[1] + l.y_origin;
        const double base[2] = {reference[0] + ox * ca - oy * sa, reference[1] + ox * sa + oy * ca};
        std::vector<std::vector<double>> moved = rings;
        for (std::vector<double> &xy : moved)
            for (size_t i = 0; i + 1 < xy.size(); i += 2) {
                xy[i] -= base[0];
                xy[i + 1] -= base[1];
            }
        const double c = std::cos(l.angle * kRadiansPerDegree), s = std::sin(l.angle * kRadiansPerDegree);
        const std::vector<double> dashes = dash_list(l);
        double period = 0;
        for (double d : dashes) period += std::fabs(d);
        double last_across = HUGE_VAL, across_max = -HUGE_VAL;
        if (trace) {
            for (const std::vector<double> &xy : moved)
                for (size_t i = 0; i + 1 < xy.size(); i += 2) across_max = std::max(across_max, -s * xy[i] + c * xy[i + 1]);
            const double first = dashes.empty() ? 1e20 : std::fabs(dashes[0]), total = dashes.empty() ? 1e20 : period;
            vel_printf("************** STARTING. ANGLE=[%lf] - PT1=[%lf,%lf,%lf] - PT2=[%lf,%lf,%lf] \n", double(l.angle),
                       base[0], base[1], 0.0, base[0] + c, base[1] + s, 0.0);
            vel_printf(">>>>>>         DIRX=[%lf,%lf,%lf] - DIRY=[%lf,%lf,%lf] \n", c, s, 0.0, -s, c, 0.0);
            vel_printf(">>>>>> ISEPN,nrsepn=[%d,%d] - 2_VALS=[%lf,%lf] - FIRSTSEGLEN,TOTLENSEG=[%lf,%lf] \n", 0, 1, gap,
                       0.0, first, total);
        }
        hatch_family_segments(moved, l.angle, &gap, 1, -HUGE_VAL, HUGE_VAL, [&](const double a[2], const double b[2]) {
            // Which line of the set this is, and so how far its dashes shift.
            const double across = -s * a[0] + c * a[1];
            const double n = std::round(across / double(l.delta_y));
            const double t1 = c * a[0] + s * a[1], t2 = c * b[0] + s * b[1];
            if (trace) {
                if (std::fabs(across - last_across) > kTolerance)
                    vel_printf("++++++++++++++++++++++++++++++++++++++++ Looking x INTERCEPTS FOR: Y=[%lf] - YMAX=[%lf] \n",
                               across, across_max);
                last_across = across;
                for (const double *p : {a, b})
                    vel_printf("P%d=(%lf,%lf,%lf); ## INITIAL_XH,XH=[%lf,%lf] \n", ++traced_points, p[0] + base[0],
                               p[1] + base[1], 0.0, c * p[0] + s * p[1], c * p[0] + s * p[1] + n * double(l.delta_x));
            }
            dashed_stroke(std::min(t1, t2), std::max(t1, t2), n * double(l.delta_x), dashes, period,
                          [&](double u1, double u2) {
                              const double p[2] = {base[0] + c * u1 - s * across, base[1] + s * u1 + c * across};
                              const double q[2] = {base[0] + c * u2 - s * across, base[1] + s * u2 + c * across};
                              segment(p, q);
                          });
        });
    }
}

int hatch_named_in_plane(const std::vector<std::vector<std::array<double, 3>>> &loops, const double normal[3],
                         const char *description,
                         const std::function<void(const double a[3], const double b[3], int pen_word)> &segment,
                         const double *reference_point) {
    if (!named_hatch_hooks().select || !description || loops.empty() || loops[0].size() < 3) return 0;
    NamedHatch hatch;
    if (!named_hatch_hooks().select(description, &hatch)) return 0;
    const double length = std::sqrt(dot(normal, normal));
    if (length < 1e-12) return 0;
    double u[3], v[3], n[3];
    hatch_plane_axes(normal, u, v);
    for (int i = 0; i < 3; ++i) n[i] = normal[i] / length;
    const double depth = dot(loops[0][0].data(), n);
    std::vector<std::vector<double>> rings;
    for (const auto &loop : loops) {
        std::vector<double> xy;
        for (const auto &p : loop) {
            xy.push_back(dot(p.data(), u));
            xy.push_back(dot(p.data(), v));
        }
        if (xy.size() >= 6) rings.push_back(xy);
    }
    const double *from = reference_point ? reference_point : loops[0][0].data();
    const double reference[2] = {dot(from, u), dot(from, v)};
    // Lines closer than a quarter pixel as the view stands are one smear;
    // the view's own scale bounds how many lines are worth laying.
    const double pixel = view_parameters().units_per_pixel;
    double lo[2] = {HUGE_VAL, HUGE_VAL}, hi[2] = {-HUGE_VAL, -HUGE_VAL};
    for (const auto &xy : rings)
        for (size_t i = 0; i + 1 < xy.size(); i += 2)
            for (int k = 0; k < 2; ++k) {
                lo[k] = std::min(lo[k], xy[i + size_t(k)]);
                hi[k] = std::max(hi[k], xy[i + size_t(k)]);
            }
    const double extent = std::hypot(hi[0] - lo[0], hi[1] - lo[1]);
    const int max_lines = pixel > 0 ? int(std::min(100000.0, std::max(1.0, 4.0 * extent / pixel))) : 100000;
    const int pen = hatch.pen_word;
    hatch_pattern_segments(rings, hatch, reference, max_lines, [&](const double a[2], const double b[2]) {
        double pa[3], pb[3];
        for (int i = 0; i < 3; ++i) {
            pa[i] = a[0] * u[i] + a[1] * v[i] + depth * n[i];
            pb[i] = b[0] * u[i] + b[1] * v[i] + depth * n[i];
        }
        segment(pa, pb, pen);
    });
    return 1;
}
