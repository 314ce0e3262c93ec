// Rounding to steps and to integers, arc segment and pipe facet counts.
#include "kernel/geometry/rounding.h"

#include <algorithm>
#include <cmath>

#include "kernel/geometry/constants.h"
#include "kernel/geometry/rounding_state.h"
#include "kernel/state/current_attributes.h"

double &surftol_slot() {
    static double tol = 0.0;
    return tol;
}

extern "C" {

double round_to_step(const double *x, const double *step) {
    if (*step == 0.0) return *x;
    double a = std::fabs(*x), d = std::fabs(*step);
    double q = std::trunc(a / d);
    double m = (a - q * d >= d * 0.5) ? (q + 1.0) * d : q * d;
    return *x < 0.0 ? -m : m;
}

int round_to_window(const double *x) {
    const double limit = kernel_constants().largest_int;
    if (std::isnan(*x)) return 0;
    double r = *x >= 0.0 ? std::trunc(*x + 0.5) : std::trunc(*x - 0.5);
    return int(std::clamp(r, -limit, limit));
}

void arc_step_count(double angle, int full_count, double *cos_step, double *sin_step, int *n) {
    const int full = std::max(full_count, 1);
    // An angle that is not a number, or not finite, has no segments to
    // count: one step of no turn, so that nothing converts it to an integer.
    if (!std::isfinite(angle)) {
        *cos_step = 1.0;
        *sin_step = 0.0;
        *n = 1;
        return;
    }
    // Segments in proportion to the full circle, rounded up; a little slack
    // keeps an exact full circle at full_count.
    double wanted = std::fabs(angle) / kernel_constants().two_pi * full;
    int count = int(std::min(std::ceil(wanted - 1e-9), 2147483647.0));
    if (count < 1) count = 1;
    double step = angle / count;
    *cos_step = std::cos(step);
    *sin_step = std::sin(step);
    *n = count;
}

int pipe_facet_count(const double *radius1, const double *radius2) {
    const double surftol = surftol_slot();
    int approximation;
    if (surftol == 0.0) return get_current_approximation(&approximation);
    double r = *radius1 > 1e-7 ? *radius1 : *radius2;
    if (!(r > 0.0)) return 6;
    double c = std::clamp((r - surftol) / r, -1.0, 1.0);
    double half_step = std::acos(c);
    if (half_step == 0.0) return 256;
    double d = std::trunc(kernel_constants().pi / half_step);
    if (d <= 5.0) return 6;
    if (d > 256.0) return 256;
    return int(d);
}

void set_surftol(const double *tol) { surftol_slot() = std::fabs(*tol); }

}  // extern "C"
