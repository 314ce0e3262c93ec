// The CURVE record, its setters and the hand-over to the shape layer.
#include "commands/creation/statements/nurbs_curve.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/creation/statements/shape_curve_hooks.h"
#include "kernel/state/flags.h"

namespace {

// One static record serves two ways of making a curve. The setters store counts and variable
// sources, which curve_execute resolves by reading the variables; the add functions append values
// directly, and curve_make passes those on. A rejected setter value or a failed build sets the
// record's error flag, after which both makers do nothing until curve_reset. curve_execute chooses
// B-spline or Bezier from the knot count and degree, while curve_make goes by kind.
void error_line(const char *text) { cmd_report_line(text, kSeverityError, 0, 0, 0, 0); }

// Returns 0 so that a setter can report and fail in one statement. The rejected value is not
// stored, and the flag keeps the statement from building a curve out of the old one.
int out_of_range() {
    error_line("parameter out of range");
    nurbs_curve_params().error = 1;
    return 0;
}

// Element k (0-based) of a source: element start + k of an array, or the
// numbered variable <letter><k+1> when the source names no element.
std::string numbered(char letter, int k) { return std::string(1, letter) + std::to_string(k + 1); }

// The first numbered variable a source names: a plain <letter><n> counts
// from n; no source counts from 1.
int numbered_start(const CurveSource &s, char letter) {
    // 0 means the name is not of the numbered form. For letter P, "p12" gives 12, while "P", "PA"
    // and "P1A" give 0. Only the name's letter is upper-cased, so the letter passed in must be a
    // capital.
    if (!s.given) return 1;
    if (s.name.size() < 2 || std::toupper(static_cast<unsigned char>(s.name[0])) != letter) return 0;
    for (size_t k = 1; k < s.name.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(s.name[k]))) return 0;
    return std::atoi(s.name.c_str() + 1);
}

// Tries three readings in turn: element start + k of an array, a run of numbered variables, or one
// plain variable. The last can supply a single point, so it answers for k 0 alone.
bool read_point(const CurveSource &s, int k, double p[3]) {
    if (s.given && s.start > 0) return hst_get_pnt(s.name.c_str(), s.start + k, p) == 0;
    const int n = numbered_start(s, 'P');
    // The n - 1 makes up for the + 1 inside numbered: source P5 with k 2 gives numbered('P', 6),
    // which is P7.
    if (n > 0) return hst_get_pnt(numbered('P', n - 1 + k).c_str(), 0, p) == 0;
    return k == 0 && hst_get_pnt(s.name.c_str(), 0, p) == 0;
}

// Follows the same three readings as read_point, with V as the letter of the numbered variables.
bool read_number(const CurveSource &s, int k, double *x) {
    if (s.given && s.start > 0) return hst_get_num(s.name.c_str(), s.start + k, x) == 0;
    const int n = numbered_start(s, 'V');
    if (n > 0) return hst_get_num(numbered('V', n - 1 + k).c_str(), 0, x) == 0;
    return k == 0 && hst_get_num(s.name.c_str(), 0, x) == 0;
}

void set_source(CurveSource *s, const char *name, int index) {
    // A null name is stored as an empty string, since a std::string must not be assigned a null
    // pointer. The record holds its own copy, so the caller's buffer may go away.
    s->name = name ? name : "";
    s->start = index;
    s->given = true;
}

}  // namespace

NurbsCurveParams &nurbs_curve_params() {
    static NurbsCurveParams params;
    return params;
}

extern "C" {

// Also empties the added lists and is the only place that clears the error flag.
void curve_reset(void) { nurbs_curve_params() = NurbsCurveParams{}; }

int curve_set_count(int n) {
    if (n <= 1) return out_of_range();
    nurbs_curve_params().count = n;
    return 1;
}
int curve_set_knot_count(int n) {
    if (n <= 1) return out_of_range();
    nurbs_curve_params().knot_count = n;
    return 1;
}
int curve_set_degree(int n) {
    if (n <= 0) return out_of_range();
    nurbs_curve_params().degree = n;
    return 1;
}
int curve_set_periodic(int n) {
    if (n != 0 && n != 1) return out_of_range();
    nurbs_curve_params().periodic = n;
    return 1;
}
int curve_set_rational(int n) {
    if (n != 0 && n != 1) return out_of_range();
    nurbs_curve_params().rational = n;
    return 1;
}
void curve_set_kind(int k) { nurbs_curve_params().kind = k; }
// Any value of which other than 0 sets the maximum.
void curve_set_limits(int which, double x) {
    if (which == 0) nurbs_curve_params().min = x;
    else nurbs_curve_params().max = x;
}
void curve_set_points_source(const char *name, int index) { set_source(&nurbs_curve_params().points, name, index); }
void curve_set_knots_source(const char *name, int index) { set_source(&nurbs_curve_params().knots, name, index); }
void curve_set_multiplicity_source(const char *name, int index) {
    set_source(&nurbs_curve_params().multiplicities, name, index);
}
void curve_set_weights_source(const char *name, int index) { set_source(&nurbs_curve_params().weights, name, index); }

void curve_execute(void) {
    NurbsCurveParams &c = nurbs_curve_params();
    if (c.error) return;
    // Either value is enough to choose a B-spline. A degree without knots therefore ends in the
    // knots message instead of quietly giving a Bezier curve.
    const bool bspline = c.knot_count > 0 || c.degree > 0;
    std::vector<double> points(size_t(c.count) * 3);
    for (int k = 0; k < c.count; ++k)
        if (!read_point(c.points, k, &points[size_t(k) * 3])) {
            // The message counts from 1, so k 0 is reported as control point 1. Nothing has been
            // built yet, and the record's own error flag is left alone.
            error_line(("(E) The control point " + std::to_string(k + 1) + " cannot be read").c_str());
            set_iferr(3);
            return;
        }
    int made = 0;
    if (bspline) {
        // error_line returns void, so it can be returned from this void function to report and
        // leave at once.
        if (c.knot_count <= 0) return error_line("Knots must be specified");
        std::vector<double> knots(size_t(c.knot_count)), weights(size_t(c.count));
        std::vector<int> multiplicities(static_cast<size_t>(c.knot_count));
        for (int k = 0; k < c.knot_count; ++k) read_number(c.knots, k, &knots[size_t(k)]);
        if (!c.multiplicities.given) return error_line("Multiplicity must be specified");
        for (int k = 0; k < c.knot_count; ++k) {
            double m = 0;
            read_number(c.multiplicities, k, &m);
            // Multiplicities are held in number variables and cut to whole numbers here: 3.0
            // becomes 3.
            multiplicities[size_t(k)] = int(m);
        }
        // Weights are required for each B-spline, whatever the rational switch says.
        if (!c.weights.given) return error_line("Weigths must be specified");
        for (int k = 0; k < c.count; ++k) read_number(c.weights, k, &weights[size_t(k)]);
        made = shape_make_bspline_curve(c.degree, c.periodic, c.count, points.data(), c.knot_count, knots.data(),
                                        weights.data(), multiplicities.data());
    } else {
        made = shape_make_bezier_curve(c.count, points.data(), c.rational, nullptr);
    }
    if (!made) {
        // Setting the flag keeps a second execute from trying the same failed data again before a
        // reset.
        c.error = 1;
        set_iferr(3);
    }
}

// A count has to be set first, but it serves only as a gate here: curve_make counts the points
// actually added.
void curve_add_control_point(const double p[3]) {
    NurbsCurveParams &c = nurbs_curve_params();
    if (c.count <= 0) {
        error_line("number og control points has not been specified yet");
        c.error = 1;
        return;
    }
    c.added_points.insert(c.added_points.end(), p, p + 3);
}
// Values keep the order of the calls. The shape layer gets one knot count for both lists, so each
// knot needs its multiplicity at the same position.
void curve_add_knot(double x) { nurbs_curve_params().added_knots.push_back(x); }
void curve_add_multiplicity(int n) { nurbs_curve_params().added_multiplicities.push_back(n); }
void curve_add_weight(double x) { nurbs_curve_params().added_weights.push_back(x); }

// Returns 1 when the curve was made and 0 on an error.
int curve_make(void) {
    NurbsCurveParams &c = nurbs_curve_params();
    if (c.error) return 0;
    // Three doubles make one point, so 12 stored values are 4 control points.
    const int count = int(c.added_points.size() / 3);
    int made = 0;
    if (c.kind == 1) {
        // The comma operator supplies the 0, because error_line itself returns nothing.
        if (c.added_knots.empty()) return error_line("Knots must be specified"), 0;
        if (c.added_multiplicities.empty()) return error_line("Multiplicity must be specified"), 0;
        if (c.added_weights.empty()) return error_line("Weigths must be specified"), 0;
        made = shape_make_bspline_curve(c.degree, c.periodic, count, c.added_points.data(),
                                        int(c.added_knots.size()), c.added_knots.data(), c.added_weights.data(),
                                        c.added_multiplicities.data());
    } else if (c.kind == 2) {
        // Weights are optional for a Bezier curve; a null pointer says that none were added.
        made = shape_make_bezier_curve(count, c.added_points.data(), c.rational,
                                       c.added_weights.empty() ? nullptr : c.added_weights.data());
    } else {
        // Any other kind, including the 0 left by curve_reset, builds nothing and still returns 1.
        return 1;
    }
    if (!made) c.error = 1;
    return made ? 1 : 0;
}

}  // extern "C"
