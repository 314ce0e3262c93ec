// The geometry helpers of the plug-in interface: plain vector arithmetic.
#include <cmath>

#include "plugins/vrml/vpi/vpi.h"

extern "C" {

// Unit vector from one point to the other. Points closer than 1e-12 give the x axis instead of a
// division by zero. The difference is taken first, so the result may overwrite either point.
void VPI_dircos(const double from[3], const double to[3], double direction[3]) {
    const double d[3] = {to[0] - from[0], to[1] - from[1], to[2] - from[2]};
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    for (int k = 0; k < 3; ++k) direction[k] = length > 1e-12 ? d[k] / length : (k == 0 ? 1.0 : 0.0);
}

// The products go to locals first, so out may be the same array as a or b.
void VPI_vectorProduct(const double a[3], const double b[3], double out[3]) {
    const double x = a[1] * b[2] - a[2] * b[1], y = a[2] * b[0] - a[0] * b[2], z = a[0] * b[1] - a[1] * b[0];
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

// The distance is a true length only when the direction is a unit vector.
void VPI_moveAlongDircos(const double from[3], double to[3], const double direction[3], const double *distance) {
    for (int k = 0; k < 3; ++k) to[k] = from[k] + *distance * direction[k];
}

void VPI_moveAlongTwoDirections(const double from[3], double to[3], const double d1[3], const double *s1,
                                const double d2[3], const double *s2) {
    for (int k = 0; k < 3; ++k) to[k] = from[k] + *s1 * d1[k] + *s2 * d2[k];
}

// Unsigned angle at the vertex, from 0 to 180 degrees.
void VPI_3DAngle(const double a[3], const double vertex[3], const double b[3], double *degrees) {
    const double u[3] = {a[0] - vertex[0], a[1] - vertex[1], a[2] - vertex[2]};
    const double v[3] = {b[0] - vertex[0], b[1] - vertex[1], b[2] - vertex[2]};
    const double lu = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    const double lv = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // A leg without length has no direction; the angle is then 0.
    if (lu < 1e-12 || lv < 1e-12) {
        *degrees = 0.0;
        return;
    }
    double c = (u[0] * v[0] + u[1] * v[1] + u[2] * v[2]) / (lu * lv);
    // Rounding can take the cosine just past 1 or -1, where acos gives no number.
    c = c > 1.0 ? 1.0 : (c < -1.0 ? -1.0 : c);
    *degrees = std::acos(c) * 180.0 / M_PI;
}

}  // extern "C"
