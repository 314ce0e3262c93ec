// The cubic spline's equations at the points, open and closed, and the
// sampling of its Hermite segments.
#include "commands/creation/curves/cubic_spline.h"

#include <cmath>

#include "commands/creation/curves/curve_request.h"
#include "commands/creation/curves/gauss_solvers.h"

namespace {

CurvePoint difference(const CurvePoint &a, const CurvePoint &b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

// The right-hand side of the equation at a point between the chords hp
// (before) and hn (after): 3·[hn²·(P - Pprev) + hp²·(Pnext - P)] / (hp·hn).
CurvePoint inner_rhs(const CurvePoint &prev, const CurvePoint &p, const CurvePoint &next, double hp, double hn) {
    const CurvePoint before = difference(p, prev), after = difference(next, p);
    CurvePoint r;
    for (size_t c = 0; c < 3; ++c) r[c] = 3 * (hn * hn * before[c] + hp * hp * after[c]) / (hp * hn);
    return r;
}

// Right-hand sides as three columns of length n, and back.
std::vector<double> columns(const std::vector<CurvePoint> &rows) {
    // Coordinate c of row i goes to c·n + i, the layout in which the Gauss solvers expect several
    // right-hand sides; rows_of undoes it after the solve.
    const size_t n = rows.size();
    std::vector<double> out(3 * n);
    for (size_t i = 0; i < n; ++i)
        for (size_t c = 0; c < 3; ++c) out[c * n + i] = rows[i][c];
    return out;
}

std::vector<CurvePoint> rows_of(const std::vector<double> &cols, size_t n) {
    std::vector<CurvePoint> out(n);
    for (size_t i = 0; i < n; ++i)
        for (size_t c = 0; c < 3; ++c) out[i][c] = cols[c * n + i];
    return out;
}

}  // namespace

// Builds one equation per point, with the derivatives as unknowns, and solves x, y and z together
// because they share the matrix. A row touches its direct neighbours at most, hence one band on
// either side of the diagonal.
int cspline_open_system(int first, int n, int start_code, int end_code, const double *h,
                        const double start_tangent[3], const double end_tangent[3],
                        std::vector<CurvePoint> *derivatives) {
    derivatives->clear();
    if (n > kOpenSplinePointLimit) return kCurveOverCapacity;
    // A single point has no chord, so its derivative is set to zero without reading h.
    if (n < 2) {
        derivatives->assign(size_t(n), CurvePoint{0, 0, 0});
        return 0;
    }
    std::vector<CurvePoint> p(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) p[size_t(i)] = curve_point_at(first + i);
    BandMatrix a;
    a.reset(n, 1, 1);
    std::vector<CurvePoint> rhs(static_cast<size_t>(n));
    if (start_code == 2) {
        a.at(0, 0) = 1;
        rhs[0] = {start_tangent[0], start_tangent[1], start_tangent[2]};
    } else {
        // A free start means a zero second derivative: D_1 + D_2/2 = 1.5·(P_2 - P_1)/h_1. With two
        // points and both ends free, the two end rows give the chord divided by its length for
        // both derivatives, a straight line.
        a.at(0, 0) = 1;
        a.at(0, 1) = 0.5;
        const CurvePoint d = difference(p[1], p[0]);
        for (size_t c = 0; c < 3; ++c) rhs[0][c] = 1.5 * d[c] / h[0];
    }
    for (int i = 1; i <= n - 2; ++i) {
        const double hp = h[i - 1], hn = h[i];
        a.at(i, i - 1) = hn;
        a.at(i, i) = 2 * (hp + hn);
        a.at(i, i + 1) = hp;
        rhs[size_t(i)] = inner_rhs(p[size_t(i - 1)], p[size_t(i)], p[size_t(i + 1)], hp, hn);
    }
    if (end_code == 2) {
        a.at(n - 1, n - 1) = 1;
        rhs[size_t(n - 1)] = {end_tangent[0], end_tangent[1], end_tangent[2]};
    } else {
        // The same condition at the far end, scaled by 4: 2·D_(n-1) + 4·D_n = 6·(P_n -
        // P_(n-1))/h_(n-1).
        a.at(n - 1, n - 2) = 2;
        a.at(n - 1, n - 1) = 4;
        const CurvePoint d = difference(p[size_t(n - 1)], p[size_t(n - 2)]);
        for (size_t c = 0; c < 3; ++c) rhs[size_t(n - 1)][c] = 6 * d[c] / h[n - 2];
    }
    std::vector<double> cols = columns(rhs);
    // The solver overwrites cols with the solution. On -1 it stops midway and the vectors copied
    // out are not derivatives, so the status must be checked before they are used.
    const int status = solve_band_gauss(&a, cols.data(), 3);
    *derivatives = rows_of(cols, size_t(n));
    return status;
}

int cspline_closed_system(int first, int n, int start_code, const double *h, std::vector<CurvePoint> *derivatives,
                          double *sigma) {
    derivatives->clear();
    *sigma = start_code == 4 ? -1.0 : 1.0;
    if (n > kClosedSplinePointLimit) return kCurveOverCapacity;
    // D_n is tied to D_1 by sigma, which leaves m unknowns.
    const int m = n - 1;
    if (m < 1) return 0;
    std::vector<CurvePoint> p(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) p[size_t(i)] = curve_point_at(first + i);
    const double s = *sigma;
    // With one chord the derivative is the chord divided by its length, or zero for the reversed
    // closing.
    if (n == 2) {
        CurvePoint d{0, 0, 0};
        if (start_code != 4) {
            const CurvePoint chord = difference(p[1], p[0]);
            for (size_t c = 0; c < 3; ++c) d[c] = chord[c] / h[0];
        }
        derivatives->push_back(d);
        return 0;
    }
    const double e = h[m - 1] / h[0];
    // Two unknowns are solved by formula. For code 4, q·d1 is half the sum of the two derivatives
    // and r·d2 half their difference; for code 3 both derivatives come out equal.
    if (n == 3) {
        const CurvePoint d1 = difference(p[1], p[0]), d2 = difference(p[2], p[1]);
        CurvePoint a, b;
        if (start_code == 4) {
            const double q = 3 * e / (3 * h[1] + h[0]), r = 3 / ((3 * h[0] + h[1]) * e);
            for (size_t c = 0; c < 3; ++c) {
                a[c] = q * d1[c] - r * d2[c];
                b[c] = q * d1[c] + r * d2[c];
            }
        } else {
            for (size_t c = 0; c < 3; ++c) a[c] = b[c] = (e * d1[c] + d2[c] / e) / (h[0] + h[1]);
        }
        derivatives->push_back(a);
        derivatives->push_back(b);
        return 0;
    }
    // From here m is at least 3. The closing conditions put entries in the far corners, outside
    // any narrow band, so the matrix is stored in full, column by column as solve_dense_gauss
    // reads it. Equal chords of 1 with code 3 and m = 3 give the rows 4 1 1, 1 4 1 and 1 1 4.
    std::vector<double> a(size_t(m) * size_t(m), 0.0);
    auto at = [&](int i, int j) -> double & { return a[size_t(j) * size_t(m) + size_t(i)]; };
    std::vector<CurvePoint> rhs(static_cast<size_t>(m));
    // At P_1: the derivative before it is σ·D_m's neighbour, P_n repeats P_1.
    at(0, 0) = 2 * (e + 1);
    at(0, 1) = e;
    at(0, m - 1) += s;
    {
        // Row 0 is the inner equation between the last chord and the first, divided by h[0]; that
        // is why the ratio e stands where the other rows have a chord length.
        const CurvePoint back = difference(p[size_t(n - 1)], p[size_t(m - 1)]), ahead = difference(p[1], p[0]);
        for (size_t c = 0; c < 3; ++c) rhs[0][c] = 3 * s * back[c] / h[m - 1] + 3 * e * ahead[c] / h[0];
    }
    for (int i = 1; i <= m - 2; ++i) {
        const double hp = h[i - 1], hn = h[i];
        at(i, i - 1) = hn;
        at(i, i) = 2 * (hp + hn);
        at(i, i + 1) = hp;
        rhs[size_t(i)] = inner_rhs(p[size_t(i - 1)], p[size_t(i)], p[size_t(i + 1)], hp, hn);
    }
    {
        // The neighbour after the last unknown is D_n = sigma·D_1, so its coefficient hp moves to
        // column 0 with that sign, while the right-hand side still uses P_n.
        const int i = m - 1;
        const double hp = h[i - 1], hn = h[i];
        at(i, i - 1) += hn;
        at(i, i) += 2 * (hp + hn);
        at(i, 0) += s * hp;
        rhs[size_t(i)] = inner_rhs(p[size_t(i - 1)], p[size_t(i)], p[size_t(n - 1)], hp, hn);
    }
    std::vector<double> cols = columns(rhs);
    const int status = solve_dense_gauss(&a, m, cols.data(), 3);
    *derivatives = rows_of(cols, size_t(m));
    return status;
}

void cspline_sample(std::vector<CurvePoint> *out, int first, std::vector<CurvePoint> derivatives, const double *h,
                    int n, int subdivisions, double sigma) {
    out->clear();
    if (std::fabs(sigma) > 1e-14 && n >= 2) {
        // The first derivative is copied by value because resize may move the vector's storage.
        // The parameter is itself a copy, so the caller keeps its m vectors.
        const CurvePoint d1 = derivatives[0];
        derivatives.resize(size_t(n));
        for (size_t c = 0; c < 3; ++c) derivatives[size_t(n - 1)][c] = sigma * d1[c];
    }
    CurvePoint p0 = curve_point_at(first);
    out->push_back(p0);
    for (int i = 0; i < n - 1; ++i) {
        const CurvePoint p1 = curve_point_at(first + i + 1);
        const double hi = h[i];
        const CurvePoint &d0 = derivatives[size_t(i)], &d1 = derivatives[size_t(i + 1)];
        const CurvePoint chord = difference(p1, p0);
        CurvePoint c2, c3;
        for (size_t c = 0; c < 3; ++c) {
            // These coefficients make the cubic start at p0 with derivative d0 and reach p1 with
            // derivative d1 at u = hi.
            c2[c] = 3 * chord[c] / (hi * hi) - (2 * d0[c] + d1[c]) / hi;
            c3[c] = (d0[c] + d1[c]) / (hi * hi) - 2 * chord[c] / (hi * hi * hi);
        }
        // The last step has u = hi, so the segment's end is computed too. Three points with one
        // subdivision give 1 + 2·2 = 5 points.
        for (int k = 1; k <= subdivisions + 1; ++k) {
            const double u = double(k) * hi / double(subdivisions + 1);
            CurvePoint x;
            for (size_t c = 0; c < 3; ++c) x[c] = p0[c] + d0[c] * u + c2[c] * u * u + c3[c] * u * u * u;
            out->push_back(x);
        }
        p0 = p1;
    }
}
