// The Bezier system: one equation per inner control point, factorised once
// without pivoting and solved for x, y and z.
#include "commands/creation/curves/bezier_spline.h"

#include <cmath>

#include "commands/creation/curves/curve_request.h"
#include "kernel/messages/messages.h"

namespace {

// An absolute bound, not scaled to the size of the matrix entries.
constexpr double kZeroPivot = 1e-14;

// The equations of the unknowns A_i (column 2i-2) and B_i (column 2i-1),
// rows 0..m-1, with their right-hand sides.
struct BezierSystem {
    int m = 0;
    std::vector<double> a;    // row-major m x m
    // Holds the right-hand sides at first; the substitutions overwrite it in place with the
    // solution, ordered A_1, B_1, A_2, B_2 and so on.
    std::vector<CurvePoint> rhs;
    double &at(int i, int j) { return a[size_t(i) * size_t(m) + size_t(j)]; }
};

CurvePoint scaled(const CurvePoint &p, double s) { return {p[0] * s, p[1] * s, p[2] * s}; }

void bezier_setup_system(BezierSystem *s, int first, int n, const double ts[3], const double te[3], int start_code,
                         int end_code) {
    // Each of the n-1 segments has two inner control points, hence 2n-2 unknowns: four points give
    // a 6 x 6 system. n must be at least 2, or the sizes below wrap around.
    const int m = 2 * n - 2;
    s->m = m;
    s->a.assign(size_t(m) * size_t(m), 0.0);
    s->rhs.assign(size_t(m), CurvePoint{0, 0, 0});
    const CurvePoint p1 = curve_point_at(first), pn = curve_point_at(first + n - 1);
    // Row 0: the start.
    switch (start_code) {
        case 2:
            // A cubic's derivative at its start is 3(A_1 - P_1), so a given tangent fixes A_1 at
            // P_1 + ts/3.
            s->at(0, 0) = 1;
            for (int c = 0; c < 3; ++c) s->rhs[0][size_t(c)] = p1[size_t(c)] + ts[c] / 3;
            break;
        case 3:
        case 4:
            s->at(0, 0) = 4;
            s->at(0, 1) = -1;
            s->at(0, m - 2) += 1;  // A_(n-1); A_1 itself for two points
            s->rhs[0] = scaled(p1, 4);
            break;
        default:
            // Sets the second derivative at the start to zero: P_1 - 2A_1 + B_1 = 0.
            s->at(0, 0) = -2;
            s->at(0, 1) = 1;
            s->rhs[0] = scaled(p1, -1);
            break;
    }
    // The inner points: equal first, then equal second derivatives.
    for (int i = 1; i <= n - 2; ++i) {
        const CurvePoint p = curve_point_at(first + i);
        const int a_i = 2 * i - 2, b_i = a_i + 1, a_next = a_i + 2, b_next = a_i + 3;
        // Equal first derivatives at the shared point p mean B_i + A_(i+1) = 2p.
        s->at(2 * i - 1, b_i) = 1;
        s->at(2 * i - 1, a_next) = 1;
        s->rhs[size_t(2 * i - 1)] = scaled(p, 2);
        // Equal second derivatives give A_i - 2B_i = B_(i+1) - 2A_(i+1). Putting B_i = 2p -
        // A_(i+1) from the row above into it leaves A_i + 4A_(i+1) - B_(i+1) = 4p.
        s->at(2 * i, a_i) = 1;
        s->at(2 * i, a_next) = 4;
        s->at(2 * i, b_next) = -1;
        s->rhs[size_t(2 * i)] = scaled(p, 4);
    }
    // Row m-1: the end.
    if (end_code == 2) {
        s->at(m - 1, m - 1) = 1;
        for (int c = 0; c < 3; ++c) s->rhs[size_t(m - 1)][size_t(c)] = pn[size_t(c)] - te[c] / 3;
    } else {
        // Any end code but 2 gives a zero second derivative at the last point. For two points at 0
        // and 3 with default codes, the rows -2A + B = 0 and A - 2B = -3 give A = 1 and B = 2, an
        // evenly spaced straight line.
        s->at(m - 1, m - 2) += 1;
        s->at(m - 1, m - 1) = -2;
        s->rhs[size_t(m - 1)] = scaled(pn, -1);
    }
}

// LU factors in place (unit lower triangle below the diagonal), no
// pivoting; -1 at a zero pivot.
int bezier_factor_system(BezierSystem *s) {
    const int m = s->m;
    for (int k = 0; k < m; ++k) {
        const double pivot = s->at(k, k);
        if (std::fabs(pivot) <= kZeroPivot) {
            print_message_by_value(5, 81);
            return -1;
        }
        for (int i = k + 1; i < m; ++i) {
            const double factor = s->at(i, k) / pivot;
            // The factor is kept in the cell it eliminates, where bezier_forward_subst reads it;
            // that is how one factorisation serves all three coordinates.
            s->at(i, k) = factor;
            if (factor == 0) continue;
            for (int j = k + 1; j < m; ++j) s->at(i, j) -= factor * s->at(k, j);
        }
    }
    return 0;
}

void bezier_forward_subst(BezierSystem *s, int c) {
    // Row 0 needs no change, and no division occurs because the lower factor has ones on its
    // diagonal. Rows must run downwards, since each uses the reduced values above it.
    for (int i = 1; i < s->m; ++i)
        for (int j = 0; j < i; ++j) s->rhs[size_t(i)][size_t(c)] -= s->at(i, j) * s->rhs[size_t(j)][size_t(c)];
}

void bezier_back_subst(BezierSystem *s, int c) {
    // Runs upwards because each unknown needs those after it. The divisor cannot be zero:
    // bezier_factor_system has already rejected such pivots.
    for (int i = s->m - 1; i >= 0; --i) {
        double sum = s->rhs[size_t(i)][size_t(c)];
        for (int j = i + 1; j < s->m; ++j) sum -= s->at(i, j) * s->rhs[size_t(j)][size_t(c)];
        s->rhs[size_t(i)][size_t(c)] = sum / s->at(i, i);
    }
}

}  // namespace

int bezier_control_points(int first, int n, const double start_tangent[3], const double end_tangent[3],
                          int start_code, int end_code, std::vector<CurvePoint> *control) {
    control->clear();
    if (n > kBezierPointLimit) return kCurveOverCapacity;
    // Fewer than two points have no segment: the result is success with control left empty.
    if (n < 2) return 0;
    BezierSystem s;
    bezier_setup_system(&s, first, n, start_tangent, end_tangent, start_code, end_code);
    if (bezier_factor_system(&s) != 0) return -1;
    for (int c = 0; c < 3; ++c) {
        bezier_forward_subst(&s, c);
        bezier_back_subst(&s, c);
    }
    *control = s.rhs;
    return 0;
}

CurvePoint bezier_point(const CurvePoint &p0, const CurvePoint &a, const CurvePoint &b, const CurvePoint &p1,
                        double t) {
    const double u = 1 - t;
    // The cubic Bernstein weights, which add up to 1; t = 0.5 gives 1/8, 3/8, 3/8, 1/8.
    const double w0 = u * u * u, w1 = 3 * t * u * u, w2 = 3 * t * t * u, w3 = t * t * t;
    CurvePoint out;
    for (size_t c = 0; c < 3; ++c) out[c] = w0 * p0[c] + w1 * a[c] + w2 * b[c] + w3 * p1[c];
    return out;
}

int bezier_spline_points(std::vector<CurvePoint> *out, int first, int n, const double start_tangent[3],
                         const double end_tangent[3], int start_code, int end_code, int subdivisions) {
    std::vector<CurvePoint> control;
    const int status = bezier_control_points(first, n, start_tangent, end_tangent, start_code, end_code, &control);
    // On failure out keeps its earlier contents, as it is cleared only after this test.
    if (status != 0) return status;
    // bezier_sample: the inner samples evaluated, the points themselves copied.
    out->clear();
    CurvePoint p0 = curve_point_at(first);
    out->push_back(p0);
    // Each segment adds its inner samples and its end point, which then starts the next one, so no
    // joint appears twice. Three points with 4 subdivisions give 1 + 2 * 5 = 11 points, sampled at
    // t = 0.2, 0.4, 0.6 and 0.8.
    for (int i = 0; i < n - 1; ++i) {
        const CurvePoint p1 = curve_point_at(first + i + 1);
        const CurvePoint &a = control[size_t(2 * i)], &b = control[size_t(2 * i + 1)];
        for (int k = 1; k <= subdivisions; ++k)
            out->push_back(bezier_point(p0, a, b, p1, double(k) / double(subdivisions + 1)));
        out->push_back(p1);
        p0 = p1;
    }
    return 0;
}
