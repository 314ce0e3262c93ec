// The 2D boxes of the hidden-line scene, (umin, vmin, umax, vmax) with u = x
// and v = z: made empty (+DBL_MAX minima, -DBL_MAX maxima) so that the first
// point widens them, and widened by points and other boxes.
#pragma once

#include <cfloat>

// Makes box empty.
inline void hl_box_empty(double box[4]) {
    box[0] = box[1] = DBL_MAX;
    box[2] = box[3] = -DBL_MAX;
}

// Widens box to hold the point (u, v).
inline void hl_box_widen(double box[4], double u, double v) {
    if (u < box[0]) box[0] = u;
    if (v < box[1]) box[1] = v;
    if (u > box[2]) box[2] = u;
    if (v > box[3]) box[3] = v;
}

// Widens box to hold other (an empty other changes nothing).
inline void hl_box_widen_box(double box[4], const double other[4]) {
    if (other[0] > other[2]) return;
    hl_box_widen(box, other[0], other[1]);
    hl_box_widen(box, other[2], other[3]);
}
