// B-spline request, knots, Cox-de Boor evaluation and construction.
#include "commands/creation/curves/bspline.h"

#include <algorithm>
#include <cstring>

#include "commands/creation/curves/curve_request.h"
#include "commands/creation/curves/spline_driver.h"
#include "commands/creation/commit.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/state/pen_word.h"
#include "model/store/item_chain.h"

namespace {

// Sets the flag and hands back the 1 that bspline_construct stops on, so a failing check is a
// single return statement.
int refuse() {
    set_iferr(3);
    return 1;
}

}  // namespace

int bspline_fetch_params(BsplineRequest *request) {
    BsplineRequest &r = *request;
    SplineRangeParams &f = spline_range_params();
    CurvePointSource &source = curve_point_source();
    // The reset has to come before curve_first_point and curve_output_target: they write the
    // source only when a reference names a point-array variable, so a variable from an earlier
    // curve would otherwise stay in force.
    source.source = 0;
    source.output_length = 0;
    source.output_name[0] = 0;
    curve_item_attributes(&r.layer, &r.pen_word);
    const int table = curve_point_table_size();
    const int first = curve_first_point();
    if (first == 0) return refuse();
    int last = f.last.index;
    if (last == 0) {
        last = first + 1;
    } else if (last < 0) {
        // A negative index is a numbered point and is checked against the table. A positive one is
        // taken as an element number in the first point's source, and a missing element is caught
        // by the loop over the points below.
        last = -last;
        if (last < first || last > table) return refuse();
    }
    if (last < first) return refuse();
    r.first = first;
    r.count = last - first + 1;
    r.order = f.order == 0 ? 2 : f.order;
    // As the order is at least 2, the upper bound also refuses a single control point, and it
    // keeps the last knot n - k + 1 at 1 or more.
    if (r.order < 2 || r.order > r.count) return refuse();
    if (f.approximation < 0) return refuse();
    if (f.approximation > kBsplineOutputLimit) {
        print_message_by_value(1, 42);
        return refuse();
    }
    r.output_count = r.order > 2 && f.approximation == 0 ? 10 : f.approximation;
    for (int k = 0; k < r.count; ++k) {
        double p[3];
        if (!curve_fetch_point(first + k, p)) {
            curve_report_unset_point(first + k);
            return refuse();
        }
    }
    r.output_target = curve_output_target();
    return r.output_target == 0 ? refuse() : 0;
}

// For n = 5 and k = 3 this gives 0 0 0 1 2 3 3 3: the first k entries keep their zero, and the cap
// at n - k + 1 = 3 repeats the last value.
std::vector<double> bspline_knots(int n, int k) {
    std::vector<double> knots(size_t(n + k), 0.0);
    const double top = double(n - k + 1);
    for (int t = k; t < n + k; ++t) knots[size_t(t)] = std::min(double(t - k + 1), top);
    return knots;
}

void bspline_evaluate(int first, int n, int m, std::vector<CurvePoint> *out, int k, const std::vector<double> &u,
                      int s, double e) {
    out->clear();
    std::vector<CurvePoint> control(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) curve_fetch_point(first + i, control[size_t(i)].data());
    // The step is worked out in single precision, as the sampling always was.
    const double h = double(float(e / double(m)));
    // basis[r][j]: N(j, r+1), the basis of order r + 1 over knot j (0-based).
    std::vector<std::vector<double>> basis(size_t(k), std::vector<double>(size_t(n + k), 0.0));
    // The spans k - 1 .. n - 1 are the ones between distinct knots, e of them with the knots of
    // bspline_knots. Since h = e/m is a little under 1/s, the s samples stay inside their span: e
    // = 3, s = 3, m = 10 gives offsets 0, 0.3 and 0.6.
    for (int span = k - 1; span <= n - 1; ++span) {
        if (!(u[size_t(span)] < u[size_t(span + 1)])) continue;
        for (int sample = 0; sample < s; ++sample) {
            const double x = u[size_t(span)] + sample * h;
            // The recurrence reads entries just outside the ones it fills, such as span + 1, and
            // counts on them being zero; values left from the sample before would spoil the sum.
            for (auto &row : basis) std::fill(row.begin(), row.end(), 0.0);
            basis[0][size_t(span)] = 1.0;
            for (int r = 2; r <= k; ++r) {
                for (int j = std::max(0, span - r + 1); j <= span && j + r < n + k + 1; ++j) {
                    double value = 0;
                    const double left = u[size_t(j + r - 1)] - u[size_t(j)];
                    // Repeated knots make the divisor zero; such a term counts as 0.
                    if (left != 0) value += (x - u[size_t(j)]) / left * basis[size_t(r - 2)][size_t(j)];
                    if (j + r < n + k) {
                        const double right = u[size_t(j + r)] - u[size_t(j + 1)];
                        if (right != 0) value += (u[size_t(j + r)] - x) / right * basis[size_t(r - 2)][size_t(j + 1)];
                    }
                    basis[size_t(r - 1)][size_t(j)] = value;
                }
            }
            CurvePoint p{0, 0, 0};
            for (int j = 0; j < n; ++j) {
                const double w = basis[size_t(k - 1)][size_t(j)];
                for (size_t c = 0; c < 3; ++c) p[c] += w * control[size_t(j)][c];
            }
            out->push_back(p);
        }
    }
    // The loop stops short of the parameter e, where the clamped curve meets its last control
    // point, so that point is added directly and completes the m points.
    out->push_back(control[size_t(n - 1)]);
}

extern "C" void bspline_construct(void) {
    chain_mark();
    BsplineRequest r;
    if (bspline_fetch_params(&r) != 0) return;
    const int n = r.count, k = r.order;
    // A polyline of order 2 gives the control points themselves.
    if (k == 2) r.output_count = n;
    const std::vector<double> knots = bspline_knots(n, k);
    const double e = knots.back();
    // At least n points are asked for, which keeps s at 1 or more. The request is then rounded
    // down to whole spans: n = 5, k = 3 and 12 points give e = 3, s = 11 / 3 = 3 and m = 10.
    const int wanted = std::max(r.output_count, n);
    const int s = (wanted - 1) / int(e);
    const int m = int(e) * s + 1;
    // The check waits until m is known, as m can differ from the requested count. It concerns
    // numbered points; a named output variable is not measured here.
    if (r.output_target != kNoOutputTarget && curve_point_source().output_length == 0 &&
        r.output_target + m - 1 > curve_point_table_size()) {
        print_message_by_value(1, 64);
        set_iferr(3);
        return;
    }
    std::vector<CurvePoint> points;
    bspline_evaluate(r.first, n, m, &points, k, knots, s, e);
    curve_points_to_item(points, r.pen_word, r.layer, r.output_target);
    commit_new_items(true, true);
}
