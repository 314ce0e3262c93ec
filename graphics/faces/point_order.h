// The order of plane points that the trapezoidation sweeps by: by y, then
// by x, with y values within kEps of each other taken as equal.
#pragma once

#include <cmath>

namespace face_order {

constexpr double kEps = 1e-7;

inline bool fp_equal(double a, double b) { return std::fabs(a - b) <= kEps; }

template <class P>
bool greater_than(const P &a, const P &b) {
    if (a.y > b.y + kEps) return true;
    if (a.y < b.y - kEps) return false;
    return a.x > b.x;
}

template <class P>
bool greater_equal(const P &a, const P &b) {
    if (a.y > b.y + kEps) return true;
    if (a.y < b.y - kEps) return false;
    return a.x >= b.x;
}

template <class P>
bool less_than(const P &a, const P &b) {
    if (a.y < b.y - kEps) return true;
    if (a.y > b.y + kEps) return false;
    return a.x < b.x;
}

// Both coordinates within kEps.
template <class P>
bool equal_to(const P &a, const P &b) {
    return std::fabs(a.y - b.y) <= kEps && std::fabs(a.x - b.x) <= kEps;
}

}  // namespace face_order
