// The Bezier and cubic-spline driver and the vector series of a curve.
#include "commands/creation/curves/spline_driver.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "cmdlang/variables/numbered_variables.h"
#include "commands/creation/commit.h"
#include "commands/creation/curves/cubic_spline.h"
#include "commands/creation/curves/curve_request.h"
#include "graphics/redraw/redraw.h"
#include "kernel/containers/arrays.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/geometry/point_records.h"
#include "model/build/item_builders.h"
#include "model/store/item_chain.h"
#include "model/public/velko_api.h"

namespace {

// One vector series of points [from, to) of the curve; 0 done.
int add_series(const std::vector<CurvePoint> &points, size_t from, size_t to, int pen_word, int layer) {
    // The range is half-open: from 0 to 4095 gives the 4095 points 0 to 4094.
    int count = int(to - from);
    int size = kPointPenRecordSize, handle = 0, status = 0;
    kernel_array_alloc(size, count, &handle, &status);
    // Nothing has been built yet and no array is held, so this exit has nothing to free.
    if (status != 0) return 1;
    std::vector<unsigned char> bytes(size_t(count) * kPointPenRecordSize);
    // Each point gets the same pen word and is packed into its record slot in a byte buffer, so
    // that one store call can move the whole series into the kernel array. The slots count from 0
    // here, the array's entries from 1.
    for (int k = 0; k < count; ++k) {
        PointPen r;
        std::memcpy(r.point, points[from + size_t(k)].data(), sizeof r.point);
        r.word = pen_word;
        point_pen_write(bytes.data(), k, r);
    }
    kernel_array_store(handle, 1, count, bytes.data());
    record_last_item_info();
    int pen = 0, flag = 0, id = 0, error = 0;
    const double unused[3] = {0, 0, 0};
    // The builder returns non-zero on success, hence the negation. The array is only a carrier for
    // the points and is freed on both outcomes.
    error = !build_vector_series_item(layer, count, handle, pen, flag, unused, unused, &id);
    kernel_array_free(handle);
    return error ? 1 : 0;
}

// The capacity message of a curve with more points than its work arrays.
void report_capacity(int limit) {
    if (messages_are_suppressed()) return;
    char text[96] = "";
    get_message_text_by_value(5, 82, text);
    vel_printf("%s %d\n", text, limit);
}

// A closed curve should end where it begins.
void check_closed_ends(int first, int count) {
    double a[3], b[3];
    // The && stops at an end that is not set, and !set below then skips the comparison, so
    // unfilled coordinates are not read. The comparison is exact, without a tolerance, and a
    // mismatch only prints two messages: the driver goes on with the curve.
    const bool set = curve_fetch_point(first, a) && curve_fetch_point(first + count - 1, b);
    if (!set || a[0] != b[0] || a[1] != b[1] || a[2] != b[2]) {
        print_message_by_value(11, 35);
        print_message_by_value(11, 36);
    }
}

}  // namespace

int curve_points_to_item(const std::vector<CurvePoint> &points, int pen_word, int layer, int target) {
    if (points.empty()) return 0;
    size_t from = 0;
    // Neighbouring series share a point so that the curve has no gap. With 5000 points the first
    // series takes 0 to 4094, from becomes 4094, and the second takes 4094 to 4999, which is 906
    // points. The test from == 0 lets a curve of a single point through once.
    while (from + 1 < points.size() || from == 0) {
        const size_t to = std::min(points.size(), from + kSeriesPointLimit);
        // A failure ends the work before the points are stored as variables; series added by
        // earlier passes are not taken back here.
        if (add_series(points, from, to, pen_word, layer) != 0) {
            set_iferr(3);
            return 1;
        }
        if (to == points.size()) break;
        from = to - 1;
    }
    if (target == kNoOutputTarget) return 0;
    const CurvePointSource &source = curve_point_source();
    const int n = int(points.size());
    // The variable store takes one contiguous run of coordinate triples, so the points are copied
    // out of their own elements first.
    std::vector<double> flat(3 * points.size());
    for (size_t k = 0; k < points.size(); ++k) std::memcpy(&flat[3 * k], points[k].data(), 3 * sizeof(double));
    const auto *list = reinterpret_cast<const double(*)[3]>(flat.data());
    // The target is used in two ways. With an output name it is the index of the first element and
    // the name is passed as given; without one it becomes part of the name and the index is 0, so
    // target 7 gives "P7".
    if (source.output_length > 0) {
        const std::string name(source.output_name, size_t(source.output_length));
        var_store_pnt_list(name.c_str(), target, n, list);
    } else {
        const std::string name = "P" + std::to_string(target);
        var_store_pnt_list(name.c_str(), 0, n, list);
    }
    return 0;
}

extern "C" void curve_spline_driver(int mode) {
    chain_mark();
    const bool bezier = mode == 2;
    CurveRequest r;
    curve_fetch_params(&r, bezier ? kCurveBezier : kCurveCubicSpline);
    // Start code 0 ends the command before any point is computed.
    if (r.start_code == 0) return;
    // Start codes 3 and 4 mean a closed curve. For the cubic spline they also choose the linear
    // system; the Bezier routine gets the code itself.
    const bool closed = r.start_code == 3 || r.start_code == 4;
    if (closed) check_closed_ends(r.first, r.count);

    std::vector<CurvePoint> points;
    int status = 0;
    if (bezier) {
        status = bezier_spline_points(&points, r.first, r.count, r.start_tangent, r.end_tangent, r.start_code,
                                      r.end_code, r.subdivisions);
        if (status == kCurveOverCapacity) report_capacity(kBezierPointLimit);
    } else {
        std::vector<CurvePoint> derivatives;
        // Only the closed system fills sigma; an open curve is sampled with 0.
        double sigma = 0;
        if (closed) {
            status = cspline_closed_system(r.first, r.count, r.start_code, r.chords, &derivatives, &sigma);
            if (status == kCurveOverCapacity) report_capacity(kClosedSplinePointLimit);
        } else {
            status = cspline_open_system(r.first, r.count, r.start_code, r.end_code, r.chords, r.start_tangent,
                                         r.end_tangent, &derivatives);
            if (status == kCurveOverCapacity) report_capacity(kOpenSplinePointLimit);
        }
        // A zero pivot leaves no solution: nothing is sampled from it. A
        // loss of significance keeps the solution.
        if (status >= 0) {
            cspline_sample(&points, r.first, derivatives, r.chords, r.count, r.subdivisions, sigma);
            // A positive status is cleared here because the test below treats any non-zero value
            // as failure. A status of 3 is thus sampled and built, while -1 keeps its value and
            // ends with the IF-error flag 3.
            status = 0;
        }
    }
    if (status != 0) {
        set_iferr(3);
        return;
    }
    curve_points_to_item(points, r.pen_word, r.layer, r.output_target);
    commit_new_items(true, true);
    int kind = 1;
    display_flush(kind);
}
