// The kernel's mathematical constants and tolerances, the undefined-point
// marker and the "last length" that the direction routines leave behind.
// All of it lives in one record, KernelConstants.
//
// The constants start as the seven-digit values of the start-up tables
// (pi = 3.141593 ...); kernel_constants_compute, run by the kernel start-up,
// replaces pi, 2 pi, pi / 2 and the degree factors by full double precision.
// The undefined-point value is the one exception: it keeps 0.01745329 for
// the whole run, so that a point marked undefined stays recognisable.
#pragma once

#include <cstdint>

// The seven-digit values of the start-up tables. Routines whose results
// have always been computed with them (measured values, file formats, the
// hit and crossing tests) keep using them rather than the full values
// further down.
constexpr double kTablePi = 3.141593;
constexpr double kTableTwoPi = 6.283185;
constexpr double kTableHalfPi = 1.570796;
constexpr double kTableRadiansPerDegree = 0.01745329;
// The x coordinate of the undefined point (see is_undefined_point).
constexpr double kUndefinedPointValue = 0.01745329;

// Shorter values that output bytes depend on. Each user has always worked
// with these digits, so a full-precision pi would move points, angles or
// step counts in the files it writes.
// The plotting utility: the arc boxes of plot-file arcs (6.28318, 1.57079,
// 3.14159), the device text angle and the DARO driver's arcs, text, slant
// and hatching (3.14159, the drivers in single precision).
constexpr double kPlotPi = 3.14159;
constexpr double kPlotTwoPi = 6.28318;
constexpr double kPlotHalfPi = 1.57079;
constexpr float kPlotPiFloat = static_cast<float>(kPlotPi);
// The HP-GL driver's text direction, in single precision.
constexpr float kHpglRadiansPerDegree = 0.017453294f;
// The drawing exchange: the turn that DXF/DWG arcs are normalised with,
// and the half turn of the second shape of the exported ZigZag linetype.
constexpr double kDrawingTurn = 6.283186;
constexpr double kDrawingHalfTurn = 3.1415926;

struct KernelConstants {
    double pi = kTablePi;
    double two_pi = kTableTwoPi;  // the full turn
    double half_pi = kTableHalfPi;
    double rad_per_degree = kTableRadiansPerDegree;
    double angle_factor = kTableRadiansPerDegree;  // radians per angle unit (degrees)
    double large_value = 1e20;
    double coincidence_tolerance = 0.0001;  // CoincidenceTolerance
    double rel_tol = 1e-7;                  // kernel_rel_tol: |a - b| <= (|a - b| + 1) * rel_tol
    int largest_int = 2147483647;           // also the window coordinate limit
    double last_length = 0.0;               // distance left by ros3d, dir3d_status, vec_normalize
};

KernelConstants &kernel_constants();

// Pi and the angle factors in full double precision, for code that works
// with angles of its own (the record above holds what the kernel's
// routines use). kPi is the nearest double to pi, the others are computed
// from it as their uses always have: 2 * pi, pi / 2, pi / 180, 180 / pi.
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kHalfPi = kPi / 2.0;
constexpr double kRadiansPerDegree = kPi / 180.0;
constexpr double kDegreesPerRadian = 180.0 / kPi;
// The same in single precision, for code that computes in float on purpose
// (the plot drivers): the nearest floats to pi and 2 pi.
constexpr float kPiFloat = static_cast<float>(kPi);
constexpr float kTwoPiFloat = static_cast<float>(kTwoPi);

// Points closer than this count as coincident in the direction routines.
constexpr double kPointCoincidence = 1e-6;
// Two unit directions whose scalar product exceeds this in magnitude are
// parallel.
constexpr double kParallelCosine = 0.99999;
// The undefined-point marker: the x coordinate of a point never given a
// value holds exactly this double (0.01745329).
constexpr uint64_t kUndefinedPointBits = 0x3F91DF467707C94DULL;

extern "C" {
// Recomputes pi (acos(-1)), pi / 2 (acos(0)), 2 pi and the degree factors
// pi / 180 in full double precision; the undefined-point value is kept.
void kernel_constants_compute(void);

// The undefined-point value 0.01745329, the same all through the run.
double undefined_point_value(void);
// 1 when the x coordinate of the point is the undefined-point value (bit
// for bit), else 0. Only x is tested.
int is_undefined_point(const double point[3]);

// Radians per angle unit: an angle divided by it gives degrees.
double angle_unit_factor(void);
}
