// Figures and a small solid the edge fillet tests share: the cross-section
// a faceted round takes off a right-angled edge, its first moment about a
// wall, and an L-shaped prism 1 high.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "modeller/primitives/primitive_solids.h"

// The cross-section n facets take off a right-angled edge with radius r.
inline double corner_area(double r, int n) { return r * r * (1.0 - 0.5 * n * std::sin(M_PI / (2.0 * n))); }

// Its first moment about its wall (the polygon from the corner through
// the arc points, measured from the wall).
inline double corner_moment(double r, int n) {
    std::vector<std::array<double, 2>> poly{{0, 0}};
    for (int k = 0; k <= n; ++k) {
        const double a = 0.5 * M_PI * k / n;
        poly.push_back({r - r * std::cos(a), r - r * std::sin(a)});
    }
    double m = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const auto &p = poly[i], &q = poly[(i + 1) % poly.size()];
        m += (p[0] + q[0]) * (p[0] * q[1] - q[0] * p[1]);
    }
    return std::fabs(m) / 6.0;
}

// An L 1 high over the outline (0,0) (2,0) (2,1) (1,1) (1,2) (0,2): its
// inner vertical edge at (1, 1) is concave, and the top edge from
// (2, 1, 1) to (1, 1, 1) ends at that inside corner.
inline int32_t make_small_ell() {
    const double lo[3] = {0, 0, 0}, down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
    const double bottom[6][3] = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
    const double top[6][3] = {{0, 0, 1}, {2, 0, 1}, {2, 1, 1}, {1, 1, 1}, {1, 2, 1}, {0, 2, 1}};
    int32_t id = 0;
    EXPECT_EQ(create_regular(6, nullptr, lo, down, bottom, up, top, &id), 1);
    return id;
}
