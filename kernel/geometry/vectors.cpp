// The small vector set of the kernel.
#include "kernel/geometry/vectors.h"

#include <cmath>
#include <utility>
#include <vector>

#include "kernel/geometry/constants.h"

extern "C" {

// These routines work on arrays the caller owns and allocate nothing, except for matrix products
// above order 4. Their shared state is kernel_constants(), which supplies the tolerance and the
// full turn and holds last_length. dir3d_status and vec_normalize overwrite last_length, and ros3d
// does so through dir3d_status, so a caller that needs the value must read it before the next such
// call. direction_or_x_axis puts the earlier value back, and vec_normalise hands the length out
// through an argument instead.
void movdc(const double p[3], double out[3], const double v[3], double s) {
    for (int i = 0; i < 3; ++i) out[i] = p[i] + s * v[i];
}

void movd2(const double base[3], double out[3], const double axis1[3], double d1, const double axis2[3],
           double d2) {
    for (int i = 0; i < 3; ++i) out[i] = base[i] + d1 * axis1[i] + d2 * axis2[i];
}

void dir3d_status(const double a[3], const double b[3], double out[3], int *status) {
    // The whole difference is taken before out is written, so out may be a or b.
    double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // Stored before the coincidence test, so the true distance is kept even when the fixed x axis
    // is returned.
    kernel_constants().last_length = len;
    if (len < kPointCoincidence) {
        out[0] = 1.0;
        out[1] = out[2] = 0.0;
        *status = 1;
        return;
    }
    for (int i = 0; i < 3; ++i) out[i] = d[i] / len;
    *status = 0;
}

void ros3d(const double a[3], const double b[3], double out[3]) {
    int status;
    dir3d_status(a, b, out, &status);
}

void direction_or_x_axis(const double a[3], const double b[3], double out[3]) {
    double kept = kernel_constants().last_length;
    ros3d(a, b, out);
    kernel_constants().last_length = kept;
}

void dir2d(const double a[2], const double b[2], double out[2]) {
    double dx = b[0] - a[0], dy = b[1] - a[1];
    double len = std::sqrt(dx * dx + dy * dy);
    if (len < kPointCoincidence) {
        out[0] = 1.0;
        out[1] = 0.0;
        return;
    }
    out[0] = dx / len;
    out[1] = dy / len;
}

void vecpro(const double u[3], const double v[3], double out[3]) {
    // Each component needs inputs that an earlier assignment would overwrite if out were u or v,
    // so all three are worked out first.
    double r[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    out[0] = r[0];
    out[1] = r[1];
    out[2] = r[2];
}

double vec_dot(const double u[3], const double v[3]) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; }

double dist3d_squared(const double a[3], const double b[3]) {
    double dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
    return dx * dx + dy * dy + dz * dz;
}

double dist3d(const double a[3], const double b[3]) { return std::sqrt(dist3d_squared(a, b)); }

void vec_copy(double out[3], const double p[3]) {
    for (int i = 0; i < 3; ++i) out[i] = p[i];
}

void vec_add(double a[3], const double b[3]) {
    for (int i = 0; i < 3; ++i) a[i] += b[i];
}

void vec_sub(double a[3], const double b[3]) {
    for (int i = 0; i < 3; ++i) a[i] -= b[i];
}

void vec_negate(double a[3]) {
    for (int i = 0; i < 3; ++i) a[i] = -a[i];
}

void vec_normalize(const double v[3], double out[3]) {
    double len = std::sqrt(vec_dot(v, v));
    kernel_constants().last_length = len;
    // Only a length of exactly zero is kept from the division; unlike vec_normalise, no tolerance
    // applies here.
    for (int i = 0; i < 3; ++i) out[i] = len > 0.0 ? v[i] / len : v[i];
}

int vec_normalise(const double v[3], double out[3], double *length) {
    double len = std::sqrt(vec_dot(v, v));
    *length = len;
    // For short vectors len + 1 is close to 1, so this acts as an absolute limit of about rel_tol.
    // The length is already stored when 0 is returned.
    if (len < (len + 1.0) * kernel_constants().rel_tol) return 0;
    for (int i = 0; i < 3; ++i) out[i] = v[i] / len;
    return 1;
}

int vec_equal(const double a[3], const double b[3]) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

int vec_within_tol(const double a[3], const double b[3], const double *tol) {
    // The negated test makes a not-a-number coordinate count as different.
    for (int i = 0; i < 3; ++i)
        if (!(std::fabs(a[i] - b[i]) < *tol)) return 0;
    return 1;
}

int vec2_within_tol(const double a[2], const double b[2], const double *tol) {
    return std::fabs(a[0] - b[0]) < *tol && std::fabs(a[1] - b[1]) < *tol;
}

int vec_equal_tol(const double *a, const double *b, int n) {
    const double tol = kernel_constants().rel_tol;
    for (int i = 0; i < n; ++i) {
        double d = std::fabs(a[i] - b[i]);
        // The limit depends on the difference, not on the size of a and b. With a tolerance of
        // 0.001, d = 0.001 passes (limit 0.001001) and d = 0.002 fails (limit 0.001002).
        if (!(d <= (d + 1.0) * tol)) return 0;
    }
    return 1;
}

void swap_points(double a[3], double b[3]) {
    for (int i = 0; i < 3; ++i) std::swap(a[i], b[i]);
}

void swap_doubles(double *a, double *b) { std::swap(*a, *b); }

void mat_vec_mult(int n, const double *m, const double *v, double *out) {
    // A negative order counts as 0, and nothing is written.
    const int size = n < 0 ? 0 : n;
    // The sums are gathered first, so that out may be v itself; orders 3 and
    // 4 (the common ones, called per point) need no allocation.
    double small[4] = {0, 0, 0, 0};
    std::vector<double> large;
    double *r = small;
    if (size > 4) {
        large.assign(size_t(size), 0.0);
        r = large.data();
    }
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j) r[i] += m[i * size + j] * v[j];
    for (int i = 0; i < size; ++i) out[i] = r[i];
}

void mat3_apply(const double m[9], const double v[3], double out[3]) {
    int three = 3;
    mat_vec_mult(three, m, v, out);
}

void normalize_angle(double *angle) {
    const double turn = kernel_constants().two_pi;
    // fmod keeps the sign of the angle and stays within one turn, so a single addition is enough:
    // -7 leaves about -0.717, which becomes about 5.566.
    double a = std::fmod(*angle, turn);
    if (a < 0.0) a += turn;
    if (a >= turn) a = 0.0;  // a tiny negative angle rounds up to a full turn
    *angle = a;
}

}  // extern "C"

// n accumulates, so it must be zero before the first edge. For the unit square in x and y, taken
// counter-clockwise, only the edge (1,1) to (0,1) adds to n[2]: (1 - 0) * (1 + 1) = 2, twice the
// area.
void vec_newell_add(double n[3], const double a[3], const double b[3]) {
    n[0] += (a[1] - b[1]) * (a[2] + b[2]);
    n[1] += (a[2] - b[2]) * (a[0] + b[0]);
    n[2] += (a[0] - b[0]) * (a[1] + b[1]);
}
