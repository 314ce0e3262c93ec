// The primitive front ends: tolerance from the caller's sizes, then the
// builders of primitive_solids.h.
#include "modeller/primitives/primitive_fronts.h"

#include <algorithm>
#include <cmath>

#include "kernel/messages/output.h"
#include "modeller/modeller_geometry.h"
#include "modeller/primitives/primitive_solids.h"

namespace {

// The largest of 2 radius and the three coordinate distances of the ends.
double end_span(double radius, const double c1[3], const double c2[3]) {
    return std::max({2.0 * radius, std::fabs(c1[0] - c2[0]), std::fabs(c1[1] - c2[1]), std::fabs(c1[2] - c2[2])});
}

// The builder's result as the error flag.
void result(int built, int32_t *err) { *err = built ? 0 : 1; }

}  // namespace

extern "C" {

void MAKCYL(const double c1[3], const double c2[3], const double *r, const int32_t *n, int32_t *id, int32_t *err) {
    *err = 0;
    // Radius 50 and ends 300 apart along z give a span of 300 and a tolerance of 3e-5.
    modeller_tol = 1e-7 * end_span(std::fabs(*r), c1, c2);
    result(ufo_build_cone(kBodyCylinder, *n, nullptr, *r, c1, *r, c2, id), err);
}

void MAKCON(const double c1[3], const double c2[3], double v[3], const double *r1, const double *r2,
            const int32_t *n, int32_t *id, int32_t *err) {
    *err = 0;
    // Must come before the zero tests, which read modeller_tol.
    modeller_tol = 1e-7 * end_span(std::max(std::fabs(*r1), std::fabs(*r2)), c1, c2);
    // The limit is nearly absolute for small radii: at a tolerance of 3e-5, a radius of 2e-5
    // counts as zero and 4e-5 does not.
    const auto zero = [](double r) { return std::fabs(r) < (std::fabs(r) + 1.0) * modeller_tol; };
    const bool zero1 = zero(*r1), zero2 = zero(*r2);
    if (zero1 && zero2) {
        vel_printf("\nError - both ends of reducer are zero\n");
        *err = 1;
        return;
    }
    int built;
    if (zero1) {
        // The ends are swapped in the call below, with the base at c2 and the apex at c1, so the
        // axis is reversed to match.
        for (int i = 0; i < 3; ++i) v[i] = -v[i];
        built = ufo_build_cone(kBodyCone, *n, v, *r2, c2, 0.0, c1, id);
    } else if (zero2) {
        built = ufo_build_cone(kBodyCone, *n, v, *r1, c1, 0.0, c2, id);
    } else {
        built = ufo_build_cone(kBodyReducer, *n, v, *r1, c1, *r2, c2, id);
    }
    // A builder stopped by the break key also returns 1, so *err 0 does not prove that a solid
    // exists; callers must check *id as well.
    result(built, err);
}

void make_dished_end(const double centre[3], const double axis[3], double r1, double r2,
                     int32_t whole, int32_t n1, int32_t n2, int32_t *id, int32_t *err) {
    *err = 0;
    // Equals 1e-7 of the larger diameter, in line with the cylinder's rule.
    modeller_tol = 2e-7 * std::max(std::fabs(r1), std::fabs(r2));
    result(ufo_build_dished_end(centre, axis, r1, r2, whole, n1, n2, id), err);
}

void make_torus(const double centre[3], const double axis[3], const double start[3], const double end[3],
                double r1, double r2, int32_t whole, int32_t n1, int32_t n2,
                int32_t *id, int32_t *err) {
    *err = 0;
    // Twice the sum of the radii is a whole torus's outer diameter: 10 and 40 give 1e-5.
    modeller_tol = 2e-7 * (std::fabs(r1) + std::fabs(r2));
    result(ufo_build_torus(centre, axis, start, end, r1, r2, whole, n1, n2, id), err);
}

}  // extern "C"
