// The kernel's constants, tolerances and the undefined-point marker.
#include "kernel/geometry/constants.h"

#include <cmath>
#include <cstring>

static KernelConstants g_constants;

// Hands out the one shared record by reference, so a change made through it is seen by the whole
// kernel.
KernelConstants &kernel_constants() { return g_constants; }

extern "C" {

void kernel_constants_compute(void) {
    g_constants.pi = std::acos(-1.0);
    g_constants.half_pi = std::acos(0.0);
    g_constants.two_pi = 2.0 * g_constants.pi;
    g_constants.rad_per_degree = g_constants.pi / 180.0;
    // Must follow the line above, whose result it copies for angle_unit_factor.
    g_constants.angle_factor = g_constants.rad_per_degree;
}

double undefined_point_value(void) {
    double v;
    std::memcpy(&v, &kUndefinedPointBits, sizeof v);
    return v;
}

int is_undefined_point(const double point[3]) {
    uint64_t bits;
    std::memcpy(&bits, &point[0], sizeof bits);
    // Comparing bits keeps near values out: pi / 180 in full precision (0.0174532925...) is not
    // the marker.
    return bits == kUndefinedPointBits;
}

double angle_unit_factor(void) { return g_constants.angle_factor; }

}  // extern "C"
