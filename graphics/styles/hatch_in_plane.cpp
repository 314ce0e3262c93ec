// Hatch lines of an area in its own plane, in model units
// (graphics/styles/hatches.h): the OpenGL drawing keeps them in its display
// lists with the area, so they turn and zoom with it.
#include <algorithm>
#include <cmath>

#include "graphics/projection/view_parameters.h"
#include "graphics/styles/hatches.h"

namespace {

using P = std::array<double, 3>;

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

}  // namespace

int hatch_area_in_plane(const std::vector<std::vector<P>> &loops, const double normal[3], int hatch_index,
                        int *solid_colour,
                        const std::function<void(const double a[3], const double b[3], int pen_word)> &segment) {
    *solid_colour = 0;
    const HatchEntry *entry = hatch_entry_at(hatch_index);
    if (!entry || !entry->defined || !entry->shown || loops.empty() || loops[0].size() < 3) return 0;
    if (entry->pens[0] <= 0) {
        *solid_colour = -entry->pens[0];
        return 1;
    }
    double u[3], v[3], n[3];
    hatch_plane_axes(normal, u, v);
    if (!loops.empty() && loops[0].size() >= 2)
        hatch_axes_from_first_edge(hatch_index, normal, loops[0][0].data(), loops[0][1].data(), u, v);
    const double length = std::sqrt(dot(normal, normal));
    if (length < 1e-12) return 0;
    for (int i = 0; i < 3; ++i) n[i] = normal[i] / length;
    // The plane through the outline's first point, in its own axes.
    const double depth = dot(loops[0][0].data(), n);
    std::vector<std::vector<double>> rings;
    for (const std::vector<P> &loop : loops) {
        std::vector<double> xy;
        for (const P &p : loop) {
            xy.push_back(dot(p.data(), u));
            xy.push_back(dot(p.data(), v));
        }
        if (xy.size() >= 6) rings.push_back(xy);
    }
    // Lines closer than a quarter pixel as the view stands are one smear.
    const double min_gap = 0.25 * view_parameters().units_per_pixel;
    for (int f = 0; f < 2 && entry->angles[f] != kNoFamily; ++f) {
        if (entry->pens[f] <= 0) continue;
        double gaps[4];
        int n_gaps = 0;
        for (int g = 0; g < 4 && entry->gaps[4 * f + g] != 0.0; ++g)
            gaps[n_gaps++] = std::max(std::fabs(hatch_gap_units(entry->gaps[4 * f + g], 1.0)), min_gap);
        const int pen = entry->pens[f];
        hatch_family_segments(rings, entry->angles[f], gaps, n_gaps, -HUGE_VAL, HUGE_VAL,
                              [&](const double a[2], const double b[2]) {
                                  double pa[3], pb[3];
                                  for (int i = 0; i < 3; ++i) {
                                      pa[i] = a[0] * u[i] + a[1] * v[i] + depth * n[i];
                                      pb[i] = b[0] * u[i] + b[1] * v[i] + depth * n[i];
                                  }
                                  segment(pa, pb, pen);
                              });
    }
    return 1;
}
