// The transform of plot-file points, angles and lengths onto the paper.
#include "plotutil/plotfile/plot_transform.h"

#include <cmath>
#include <cstring>

#include "kernel/geometry/constants.h"
#include "plotutil/plot_settings.h"

namespace {

// Carries plot-file geometry onto the paper through one shared PlotTransform. Points are taken
// relative to the pivot, scaled, rotated and moved to the origin, then turned once more when the
// settings swap the paper; the angle and length functions must stay in step with that mapping.
// Boxes start inverted and grow point by point, and arc_extents adds the axis extremes an arc
// passes through. The units functions store their factor in the same transform, but the point
// mapping does not apply it.
struct UnitEntry {
    const char *letters;
    double factor;
};
const UnitEntry kUnits[] = {{"PP", 0.1},   {"MM", 0.1},      {"CM", 1},     {"DM", 10},
                            {"M ", 100},   {"DC", 1000},     {"HC", 10000}, {"KM", 100000},
                            {"IN", 2.54},  {"FT", 30.48},    {"YD", 91.44}, {"MI", 160934.4}};

}  // namespace

PlotTransform &plot_transform() {
    static PlotTransform t;
    return t;
}

void box_empty(double box[4]) {
    box[0] = box[1] = 1e37;
    box[2] = box[3] = -1e37;
}

// The comparisons are strict, so a box around a single point is not empty.
bool box_is_empty(const double box[4]) { return box[0] > box[2] || box[1] > box[3]; }

void box_include_point(double box[4], const double p[2]) {
    if (p[0] < box[0]) box[0] = p[0];
    if (p[1] < box[1]) box[1] = p[1];
    if (p[0] > box[2]) box[2] = p[0];
    if (p[1] > box[3]) box[3] = p[1];
}

void plot_to_paper(const double p[2], double out[2]) {
    const PlotTransform &t = plot_transform();
    const double a = (p[0] - t.pivot[0]) * t.scale, b = (p[1] - t.pivot[1]) * t.scale;
    const double x = t.rotation_cos * a - t.rotation_sin * b + t.origin[0];
    const double y = t.rotation_sin * a + t.rotation_cos * b + t.origin[1];
    const PlotSettings &ps = plot_settings();
    if (ps.paper_swap) {
        // A clockwise quarter turn, shifted by paper_size[0]; angle_to_paper takes off 90 degrees
        // to match.
        out[0] = y;
        out[1] = ps.paper_size[0] - x;
    } else {
        out[0] = x;
        out[1] = y;
    }
}

double angle_to_paper(double angle) {
    double degrees = (plot_transform().rotation + angle) / kRadiansPerDegree;
    if (plot_settings().paper_swap) degrees -= 90;
    return degrees;
}

double scale_length(double length) { return length * plot_transform().scale; }

int dash_lengths_scaled(const float *elements, int count, float *out) {
    // An element of -5 becomes 0.5 whatever the scale, while a positive one follows it.
    for (int i = 0; i < count; ++i)
        out[i] = elements[i] > 0 ? float(scale_length(elements[i])) : -elements[i] / 10.0f;
    return count;
}

void arc_extents(const double start[2], const double centre[2], double sweep, double box[4], double end[2],
                 double *start_angle, double *end_angle) {
    const double dx = start[0] - centre[0], dy = start[1] - centre[1];
    const double r = std::sqrt(dx * dx + dy * dy);
    double a0 = (dx == 0 && dy == 0) ? 0 : std::atan2(dy, dx);
    if (a0 < 0) a0 += kPlotTwoPi;
    const double a1 = a0 + sweep;
    end[0] = centre[0] + r * std::cos(a1);
    end[1] = centre[1] + r * std::sin(a1);
    *start_angle = a0;
    *end_angle = a1;
    box_empty(box);
    box_include_point(box, start);
    box_include_point(box, end);
    double a, b;
    if (sweep >= 0) {
        a = a0;
        b = a1;
    } else {
        // A clockwise arc is walked from its end back to its start, so a to b always rises. From
        // pi/2 through -pi, a is 3pi/2 and b is 5pi/2; b passes 2pi, so the right extreme is
        // included.
        a = a1 < 0 ? a1 + kPlotTwoPi : a1;
        b = a - sweep;
    }
    if (b > kPlotTwoPi) box[2] = centre[0] + r;
    const double crossings[3] = {kPlotHalfPi, kPlotPi, 3 * kPlotHalfPi};
    for (int k = 0; k < 3; ++k) {
        double c = crossings[k];
        // A crossing behind the start can only be met one turn later.
        if (a > c) c += kPlotTwoPi;
        if (b < c) continue;
        if (k == 0) box[3] = centre[1] + r;
        if (k == 1) box[0] = centre[0] - r;
        if (k == 2) box[1] = centre[1] - r;
    }
}

double plot_units_factor(int32_t word) {
    const uint32_t w = uint32_t(word);
    // The low 16 bits are ignored; metres need the letter M and a blank.
    const char letters[3] = {char((w >> 24) & 0xff), char((w >> 16) & 0xff), 0};
    for (const UnitEntry &u : kUnits)
        if (std::memcmp(u.letters, letters, 2) == 0) return u.factor;
    return 0;
}

void plot_units_lookup(int32_t word, int *found) {
    const double f = plot_units_factor(word);
    *found = f > 0;
    if (f > 0) plot_transform().units_factor = f;
}
