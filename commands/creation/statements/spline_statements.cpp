// The spline record's setters and the shape-layer executes of BEZIER,
// CSPLINE and BSPLINE.
#include "commands/creation/statements/spline_statements.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/creation/curves/curve_request.h"
#include "commands/creation/statements/interpolation_actions.h"
#include "commands/creation/statements/shape_curve_hooks.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"

namespace {

// The setters fill one shared spline record, with range ends stored as a name plus a signed index:
// negative for a numbered point, positive for an array element. Each execute first turns that
// range into a flat list of coordinates and gives up if any point is unreadable. BEZIER passes the
// points on as poles, BSPLINE adds evenly spread knots and unit weights, and CSPLINE goes through
// the INTERPOLATE block. A reset has to run before the setters, since it overwrites the whole
// record.
void report(const std::string &text) {
    cmd_report_line(text.c_str(), kSeverityError, 0, 0, 0, 0);
    set_iferr(3);
}

// The number of a plain P<m> name, else 0.
int plain_p_number(const std::string &name) {
    // "P12" gives 12, while "P", "P1a" and "Q3" give 0. "P0" gives 0 as well, so it is not treated
    // as a numbered point.
    if (name.size() < 2 || (name[0] != 'P' && name[0] != 'p')) return 0;
    for (size_t k = 1; k < name.size(); ++k)
        if (name[k] < '0' || name[k] > '9') return 0;
    return std::atoi(name.c_str() + 1);
}

// Examples: an empty name with n 7 stores "P7" and index -7; "P5" with n 0 stores -5; "A" with n 3
// stores 3, meaning element 3 of A. The sign is what read_range later goes by.
int set_reference(CurvePointRef *ref, const char *name, int n) {
    std::string text = name ? name : "";
    if (text.empty()) {
        text = "P" + std::to_string(n);
        n = 0;
    }
    // The >= leaves room for the closing zero. The test comes before any write, so a refused name
    // leaves the earlier reference whole.
    if (text.size() >= sizeof ref->name) {
        report("(E) A point name has at most 31 characters: " + text);
        return 0;
    }
    std::snprintf(ref->name, sizeof ref->name, "%s", text.c_str());
    ref->length = int(text.size());
    ref->index = n;
    if (n == 0) {
        const int m = plain_p_number(text);
        if (m > 0) {
            ref->index = -m;
            return ref->index;
        }
    }
    return 0;
}

void reset_common() {
    SplineRangeParams &f = spline_range_params();
    f = SplineRangeParams{};
    // Must follow the assignment above, which would otherwise wipe the cursor point just noted.
    smt_vec_get_cc(f.statement_point);
}

// The points of the statement's range: P<i>..P<j> by their numbers, or the
// elements i..j of the array the first point names. False when the ends are
// no such pair or a point cannot be read.
bool read_range(std::vector<double> *points) {
    const SplineRangeParams &f = spline_range_params();
    points->clear();
    if (f.first.length == 0 || f.last.length == 0) return false;
    int i = 0, j = 0;
    std::string array;
    // Both ends have to be of the same sort. P2 and P4 (indexes -2 and -4) give i 2 and j 4, so
    // P2, P3 and P4 are read into nine doubles; a numbered point paired with an array element is
    // refused.
    if (f.first.index < 0 && f.last.index < 0) {
        i = -f.first.index;
        j = -f.last.index;
    } else if (f.first.index > 0 && f.last.index > 0) {
        array.assign(f.first.name, size_t(f.first.length));
        i = f.first.index;
        j = f.last.index;
    } else {
        return false;
    }
    if (j < i) return false;
    for (int k = i; k <= j; ++k) {
        double p[3];
        int status;
        if (array.empty()) {
            const std::string name = "P" + std::to_string(k);
            status = hst_get_pnt(name.c_str(), 0, p);
        } else {
            status = hst_get_pnt(array.c_str(), k, p);
        }
        // One unreadable point fails the whole range, unlike interpolate_add_points, which skips
        // it. The list may already hold earlier points, so callers must not use it after false.
        if (status != 0) return false;
        points->insert(points->end(), p, p + 3);
    }
    return true;
}

}  // namespace

extern "C" {

int smt_ite_set_first_point(const char *name, int n) { return set_reference(&spline_range_params().first, name, n); }
int smt_ite_set_last_point(const char *name, int n) { return set_reference(&spline_range_params().last, name, n); }
int spline_set_through_point(const char *name, int n) {
    return set_reference(&spline_range_params().through, name, n);
}

// Stored unchecked; bspline_execute tests the order when it runs.
void smt_ite_set_order(int n) { spline_range_params().order = n; }
void spline_set_approximation(int n) { spline_range_params().approximation = n; }
void spline_set_end_mode(int n) { spline_range_params().end_mode = n; }
void spline_set_start_mode(int n) { spline_range_params().start_mode = n; }
void spline_set_start_tangent(const double p[3]) {
    SplineRangeParams &f = spline_range_params();
    std::memcpy(f.start_tangent, p, sizeof f.start_tangent);
    // cspline_execute goes by start_mode, not by this flag: the vector is used only when the mode
    // is 2.
    f.start_tangent_given = 1;
}
void spline_set_end_tangent(const double p[3]) {
    SplineRangeParams &f = spline_range_params();
    std::memcpy(f.end_tangent, p, sizeof f.end_tangent);
    f.end_tangent_given = 1;
}
void spline_set_dashed(void) { spline_range_params().dashed = 1; }

int spline_set_fragment(int n) {
    // The range check prints its own message, so a refusal just returns 0.
    if (!check_range_message(n, 0, 256)) return 0;
    spline_range_params().fragment = n;
    return 1;
}

void spline_reset_bspline(void) {
    // The common reset comes first because it replaces the record; the defaults below would be
    // lost the other way round.
    reset_common();
    spline_range_params().order = 2;
    spline_range_params().approximation = 10;
}

void spline_reset_interp(void) {
    reset_common();
    spline_range_params().approximation = 1;
}

void spline_reset_import(void) { reset_common(); }

void bezier_execute(void) {
    std::vector<double> points;
    if (!read_range(&points)) return;
    // The 0 and the null pointer ask for a non-rational curve, one without weights.
    shape_make_bezier_curve(int(points.size() / 3), points.data(), 0, nullptr);
}

// The order is passed on as the degree. Five poles with order 2 give n 4, 3 spans and 4 knots: 0,
// 1/3, 2/3 and 1 with multiplicities 3, 1, 1 and 3. These add up to 8, which is poles + degree +
// 1, as a B-spline requires.
void bspline_execute(void) {
    std::vector<double> poles;
    if (!read_range(&poles)) return;
    const int n = int(poles.size() / 3) - 1;  // poles minus one
    const int d = spline_range_params().order;
    if (d <= 0) return;
    // One span at least: fewer poles than order + 1 would divide by zero
    // spans when the knots are spread.
    const int spans = n - d + 1;
    // Order 2 with three poles gives exactly 1 span and passes; two poles give 0 and are refused.
    if (spans < 1) {
        report("(E) A B-spline of order " + std::to_string(d) + " needs at least " + std::to_string(d + 1) +
               " points");
        return;
    }
    const int m = spans + 1;
    // Equal weights of 1 make the curve an ordinary, non-rational one.
    std::vector<double> weights(size_t(n + 1), 1.0), knots(static_cast<size_t>(m));
    std::vector<int> multiplicities(static_cast<size_t>(m), 1);
    for (int t = 0; t < m; ++t) knots[size_t(t)] = double(t) / double(spans);
    // End knots repeated d + 1 times clamp the curve, so it starts at the first pole and ends at
    // the last. With at least one span m is 2 or more, so front and back are different elements.
    multiplicities.front() = multiplicities.back() = d + 1;
    shape_make_bspline_curve(d, 0, n + 1, poles.data(), m, knots.data(), weights.data(), multiplicities.data());
}

void cspline_execute(void) {
    std::vector<double> points;
    if (!read_range(&points)) return;
    const SplineRangeParams &f = spline_range_params();
    // The block is shared with the INTERPOLATE statement, so whatever that had gathered is
    // discarded here. Without the reset, its points would come before these.
    interpolate_reset();
    const int count = int(points.size() / 3);
    // More than 1024 points end here with no curve; the overflow message has already been printed.
    if (!interpolate_add_point_list(count, points.data())) return;
    if (f.start_mode == 2) interpolate_set_start_tangent(f.start_tangent);
    if (f.end_mode == 2) interpolate_set_end_tangent(f.end_tangent);
    interpolate_execute();
}

}  // extern "C"
