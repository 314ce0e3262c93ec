// Curve helpers of the HP-GL/2 library: the parametric angle of an
// ellipse point and the second derivatives of a cubic spline.
#include <cmath>
#include <initializer_list>
#include <new>
#include <vector>

#include "kernel/geometry/constants.h"
#include "plotutil/drivers/hpgl2/hpb_driver.h"

namespace {
constexpr float kRadian = kPiFloat / 180.0f;
}  // namespace

// Uses tan(t) = ratio * tan(polar) in the first quadrant, then mirrors the result back. With ratio
// 2, 45 degrees gives about 63.4 and 135 gives about 116.6, both returned in radians.
float hpb_ellipse_angle(double polar, double ratio) {
    const float p = float(polar);
    // On an axis both angles agree, so the tangent, which has a pole at 90 and 270, is skipped.
    for (float axis : {0.0f, 90.0f, 180.0f, 270.0f, 360.0f})
        if (std::fabs(p - axis) < 0.00001f) return p * kRadian;
    const float r = float(ratio > 1000000 ? 1000000 : ratio);
    const int quadrant = p < 90 ? 0 : p < 180 ? 1 : p < 270 ? 2 : 3;
    const float q = quadrant == 0 ? p : quadrant == 1 ? 180 - p : quadrant == 2 ? p - 180 : 360 - p;
    const float t = std::atan(r * std::tan(q * kRadian));
    switch (quadrant) {
    case 0: return t;
    case 1: return kPiFloat - t;
    case 2: return kPiFloat + t;
    default: return 2 * kPiFloat - t;
    }
}

// Solves the tridiagonal spline system in two sweeps. Neighbouring x values must differ, since
// their gaps are divisors; with n below 2, second stays untouched.
int hpb_spline_slopes(const float *x, const float *y, int n, double start_slope, double end_slope, float *second) {
    if (n < 2) return 1;
    std::vector<float> work;
    try {
        work.assign(size_t(n), 0.0f);
    } catch (const std::bad_alloc &) {
        return 0;
    }
    // A slope above 9.9e29 leaves that end free (no curvature).
    if (start_slope > 0.99e30) {
        second[0] = work[0] = 0;
    } else {
        second[0] = -0.5f;
        work[0] = (3.0f / (x[1] - x[0])) * ((y[1] - y[0]) / (x[1] - x[0]) - float(start_slope));
    }
    // Until the back sweep, second holds elimination factors and work the reduced right-hand
    // sides. For points (0,0), (1,1), (2,0) with free ends, i = 1 gives -0.25 and -3.
    for (int i = 1; i < n - 1; ++i) {
        const float sig = (x[i] - x[i - 1]) / (x[i + 1] - x[i - 1]);
        const float p = sig * second[i - 1] + 2.0f;
        second[i] = (sig - 1.0f) / p;
        const float d = (y[i + 1] - y[i]) / (x[i + 1] - x[i]) - (y[i] - y[i - 1]) / (x[i] - x[i - 1]);
        work[size_t(i)] = (6.0f * d / (x[i + 1] - x[i - 1]) - sig * work[size_t(i - 1)]) / p;
    }
    float qn = 0, un = 0;
    if (end_slope <= 0.99e30) {
        qn = 0.5f;
        const float h = x[n - 1] - x[n - 2];
        un = (3.0f / h) * (float(end_slope) - (y[n - 1] - y[n - 2]) / h);
    }
    second[n - 1] = (un - qn * work[size_t(n - 2)]) / (qn * second[n - 2] + 1.0f);
    // Runs downwards because each entry needs its finished right neighbour; the example ends as 0,
    // -3, 0.
    for (int k = n - 2; k >= 0; --k) second[k] = second[k] * second[k + 1] + work[size_t(k)];
    return 1;
}
