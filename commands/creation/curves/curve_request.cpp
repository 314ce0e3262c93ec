// The curve request: the spline record, the point source and the checks
// that turn the record into a request for the Bezier and cubic-spline
// constructions.
#include "commands/creation/curves/curve_request.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/variables/declarations.h"
#include "cmdlang/families/token_array.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "kernel/geometry/vectors.h"

namespace {

// The input limits by start code: open curves and closed ones.
constexpr int kOpenPointLimit = 300;
constexpr int kClosedPointLimit = 20;

// Valid start codes run from 1 to 4, so 0 marks the request as failed. Fields filled before the
// failing check keep their values.
void fail(CurveRequest *r) {
    r->start_code = 0;
    set_iferr(3);
}

// A message line followed by a number on the same line.
void message_with_number(int group, int number, int value) {
    if (messages_are_suppressed()) return;
    char text[96] = "";
    get_message_text_by_value(group, number, text);
    vel_printf("%s %d\n", text, value);
}

// The end tangent of an end with code 2: a unit vector (cubic spline) or
// the vector to the given point (Bezier), from the end point of the curve,
// which becomes the current point.
void end_tangent(int kind, int given, const double given_point[3], int end_number, double out[3]) {
    const double x_axis[3] = {1, 0, 0};
    if (!given) {
        vec_copy(out, x_axis);
        return;
    }
    double t[3];
    vec_copy(t, given_point);
    // In relative mode the offset from the statement's starting point is applied to the curve's
    // end instead. With a statement point of (1,0,0), a given point of (3,0,0) and an end at
    // (10,0,0), the target is (12,0,0) and the Bezier vector (2,0,0).
    const bool relative = coord_get_mode() != 0;
    if (relative) {
        vec_sub(t, spline_range_params().statement_point);
    }
    double end[3];
    curve_fetch_point(end_number, end);
    smt_vec_set_cc(end);
    if (relative) vec_add(t, end);
    if (kind == kCurveCubicSpline) {
        int status = 0;
        dir3d_status(end, t, out, &status);
        // Without a usable direction, the x axis stands in, as it does when no tangent was given.
        if (status) vec_copy(out, x_axis);
        return;
    }
    for (int k = 0; k < 3; ++k) out[k] = t[k] - end[k];
    if (out[0] == 0 && out[1] == 0 && out[2] == 0) vec_copy(out, x_axis);
}

}  // namespace

// One record lives for the whole run and is shared by its callers, so values set for one curve
// remain until they are overwritten.
SplineRangeParams &spline_range_params() {
    static SplineRangeParams params;
    return params;
}

CurvePointSource &curve_point_source() {
    static CurvePointSource source;
    return source;
}

int curve_point_table_size(void) {
    int highest = 0;
    decl_highest_numbered(nullptr, nullptr, &highest);
    return highest;
}

// Numbered points are read by building their name, caller points come from the 1-based list, and
// for a variable the source value doubles as the length of its name. Numbers outside the table or
// the list count as missing without a read.
int curve_fetch_point(int k, double p[3]) {
    p[0] = p[1] = p[2] = 0;
    const CurvePointSource &s = curve_point_source();
    int status = 1;
    if (s.source == 0) {
        if (k >= 1 && k <= curve_point_table_size()) {
            char name[16];
            const int length = std::snprintf(name, sizeof name, "P%d", k);
            status = fvar_get_pnt(name, length, p);
        }
    } else if (s.source == -1) {
        if (k >= 1 && k <= kCallerPointCount) {
            std::memcpy(p, s.caller[k - 1], 3 * sizeof(double));
            status = 0;
        }
    } else {
        status = fvar_get_pnt_element(s.name, s.source, k, p);
    }
    if (status != 0) {
        // Clears p again, so that a failed read yields zeros whatever the reader left in it.
        p[0] = p[1] = p[2] = 0;
        return 0;
    }
    return p[0] == kUndefinedPointValue ? 0 : 1;
}

// The read's status is dropped, so this suits points that a request has already checked.
CurvePoint curve_point_at(int k) {
    CurvePoint p;
    curve_fetch_point(k, p.data());
    return p;
}

void curve_report_unset_point(int k) { message_with_number(5, 9, k); }

void curve_item_attributes(int *layer, int *pen_word) {
    const SplineRangeParams &f = spline_range_params();
    if (f.fragment == -1) get_current_fragment(layer);
    else *layer = f.fragment;
    int pen = 0, dash = 0, thickness = 0;
    get_current_colour(&pen);
    if (f.dashed == 1) get_current_dash(&dash);
    get_current_thickness(&thickness);
    *pen_word = pack_pen_word(pen, dash, thickness);
}

// Index 0 gives 1 and -7 gives 7, or 0 if the table ends before 7. These cases leave the source as
// it is, so the caller must have reset it to the numbered points beforehand.
int curve_first_point(void) {
    const SplineRangeParams &f = spline_range_params();
    CurvePointSource &source = curve_point_source();
    const int first = f.first.index;
    if (first == 0) return 1;
    if (first < 0) return -first > curve_point_table_size() ? 0 : -first;
    source.source = f.first.length;
    std::memcpy(source.name, f.first.name, sizeof source.name);
    return first;
}

// Here 0 means refused and kNoOutputTarget means nothing to store, so callers must tell the two
// apart. A named variable is recorded in the source, and a nonzero output_length later shows that
// the target is an element number.
int curve_output_target(void) {
    const CurvePointRef &out = spline_range_params().through;
    CurvePointSource &source = curve_point_source();
    if (out.length <= 0 || out.index == 0) return kNoOutputTarget;
    if (out.index > 0) {
        std::memcpy(source.output_name, out.name, sizeof source.output_name);
        source.output_length = out.length;
        return out.index;
    }
    return -out.index > curve_point_table_size() ? 0 : -out.index;
}

void curve_fetch_params(CurveRequest *request, int kind) {
    CurveRequest &r = *request;
    SplineRangeParams &f = spline_range_params();
    CurvePointSource &source = curve_point_source();
    source.source = 0;
    source.output_length = 0;
    source.output_name[0] = 0;

    curve_item_attributes(&r.layer, &r.pen_word);

    // End codes: a closed curve needs its end code given.
    if (f.start_mode == 0) f.start_mode = 1;
    if (f.start_mode < 1 || f.start_mode > 4) return fail(&r);
    // A closed start code copied here fails the next check: start 3 with no end code becomes end
    // 3, which is neither 1 nor 2.
    if (f.end_mode == 0) f.end_mode = f.start_mode;
    if (f.end_mode != 1 && f.end_mode != 2) return fail(&r);
    r.start_code = f.start_mode;
    r.end_code = f.end_mode;

    // The range; both ends index the first reference's source.
    const int table = curve_point_table_size();
    const int first = curve_first_point();
    if (first == 0) return fail(&r);
    int last = f.last.index;
    if (last == 0) {
        // Without a last point the curve takes two points, cut to one when first is the table's
        // end. With an empty table first is 1 and last 0, so the count is 0 and the range is
        // refused below.
        last = std::min(first + 1, source.source == 0 ? table : first + 1);
    } else if (last < 0) {
        last = -last;
        if (last < first || last > table) return fail(&r);
    }
    const int limit = r.start_code <= 2 ? kOpenPointLimit : kClosedPointLimit;
    int count = last - first + 1;
    if (count < 1) {
        message_with_number(1, 45, limit);
        return fail(&r);
    }
    // A longer range is shortened without a message: a closed curve over P1 to P30 uses P1 to P20.
    // This must precede the tangents, because the end tangent is taken at the last point kept.
    count = std::min(count, limit);
    r.first = first;
    r.count = count;

    // End tangents.
    if (r.start_code == 2)
        end_tangent(kind, f.start_tangent_given, f.start_tangent, first, r.start_tangent);
    // Handled after the start tangent, so with both codes 2 the current point is left at the
    // curve's last point.
    if (r.end_code == 2) end_tangent(kind, f.end_tangent_given, f.end_tangent, first + count - 1, r.end_tangent);

    // Every input point must be set.
    for (int k = 0; k < count; ++k) {
        double p[3];
        if (!curve_fetch_point(first + k, p)) {
            curve_report_unset_point(first + k);
            return fail(&r);
        }
    }
    // Chords need all points set, hence the place after the loop. Too short a chord is refused
    // because the spline equations divide by the lengths.
    if (kind == kCurveCubicSpline && count > 1) {
        int status = 0;
        chord_lengths(r.chords, first, count - 1, &status);
        if (status != 0) {
            print_message_by_value(6, 13);
            return fail(&r);
        }
    }

    // Sampling.
    int n = f.approximation == 0 ? 1 : f.approximation;
    if (n < 1 || n > 100) return fail(&r);
    r.subdivisions = n;
    // For 40 points with N = 100 the total is 40 + 39·100 = 3940, which fits; 50 points give 4950
    // and are refused.
    r.total = count + (count - 1) * n;
    if (r.total > kCurveOutputLimit) {
        print_message_by_value(1, 42);
        return fail(&r);
    }

    // Output target.
    r.output_target = curve_output_target();
    if (r.output_target == 0) return fail(&r);
    // Consecutive numbered points must all lie within the table: target 90 with 12 points ends at
    // 101 and is refused when the table ends at 100.
    if (r.output_target != kNoOutputTarget && source.output_length == 0 && r.output_target + r.total - 1 > table) {
        print_message_by_value(1, 64);
        return fail(&r);
    }
}

// Reads count + 1 points. A short chord sets the status but does not stop the loop, so all the
// lengths are filled in either case.
void chord_lengths(double *lengths, int first, int count, int *status) {
    *status = 0;
    double a[3], b[3];
    curve_fetch_point(first, a);
    for (int k = 0; k < count; ++k) {
        curve_fetch_point(first + k + 1, b);
        lengths[k] = dist3d(a, b);
        if (lengths[k] < 1e-5) *status = -1;
        vec_copy(a, b);
    }
}
