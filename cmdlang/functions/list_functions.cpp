// The whole-right-side function forms of assignments: inquiries with
// several values, fragment bits and pen colours, plane normals, points on
// lines, model-file sizes, plane and line intersections, and evaluations of
// the shape layer.
#include "cmdlang/functions/list_functions.h"

#include <new>
#include <string>
#include <vector>

#include "cmdlang/grammar/assignment_echo.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/functions/model_values.h"
#include "cmdlang/messages/print_text.h"
#include "cmdlang/scanner/tokens.h"
#include "cmdlang/functions/value_hooks.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/state/flags.h"
#include "kernel/geometry/geometry.h"
#include "kernel/messages/messages.h"
#include "kernel/geometry/point_functions.h"

namespace {

// Capacity of the local answer buffers, in values or in points. The point inquiry of an item goes
// beyond it when a larger point count is known in advance.
constexpr int kInquiryValues = 256;

// Any token other than TK_FN_INFI selects PARTITION, TK_FN_SYS too, so the callers branch off
// TK_FN_SYS before they ask for a chain.
int chain_of(int token) { return token == TK_FN_INFI ? kChainAuxB : kChainPartition; }

// Message (2,1) followed by the number, unless messages are suppressed.
void report_out_of_range(int n) {
    // The status is set before the suppression test, so a silenced message still leaves status 3
    // behind.
    set_last_status(3);
    if (messages_are_suppressed()) return;
    char text[200];
    get_message_text_by_value(2, 1, text);
    cmd_print_text((std::string(text) + " " + std::to_string(n)).c_str());
}

}  // namespace

extern "C" {

// Both sources fill the same buffer, but their results read in opposite senses: vh_inquire_values
// gives zero on failure, mv_item_values gives zero on success.
void stmt_inquiry_numbers(const char *name, int index, int token, int n) {
    double values[kInquiryValues];
    int count = 0;
    if (token == TK_FN_SYS) {
        if (!vh_inquire_values(n, values, kInquiryValues, &count)) return;
    } else if (mv_item_values(chain_of(token), n, values, kInquiryValues, &count) != 0) {
        return;
    }
    // An inquiry that succeeds with no values stores nothing, so the target variable keeps what it
    // had.
    if (count > 0) prs_store_num_values(name, index, count, values);
}

// SYS answers go through a fixed array on the stack. Item answers go through a heap buffer,
// because their size can depend on the item.
void stmt_inquiry_points(const char *name, int index, int token, int n) {
    int count = 0;
    if (token == TK_FN_SYS) {
        double points[kInquiryValues][3];
        if (vh_inquire_points(n, points, kInquiryValues, &count) && count > 0)
            prs_store_pnt_values(name, index, count, points);
        return;
    }
    const int chain = chain_of(token);
    int capacity = kInquiryValues;
    // For these two kinds the buffer is sized beforehand, since mv_item_points cuts an answer that
    // exceeds the capacity. A count of 300 gives room for 301 points, while a count below 255
    // keeps the default 256. A count of 1e7 or more, or a failed inquiry, also keeps the default.
    if (n == 1 || n == 2) {
        // The number of points comes from numeric inquiry 3 of the item.
        double values[kInquiryValues];
        int value_count = 0;
        if (mv_item_values(chain, 3, values, kInquiryValues, &value_count) == 0 && value_count > 0 &&
            values[0] >= 255 && values[0] < 1e7)
            capacity = int(values[0]) + 1;
    }
    // Up to ten million points of three doubles would not fit on the stack. A failed allocation is
    // caught here, so no exception leaves this extern "C" function.
    std::vector<double> buffer;
    try {
        buffer.resize(size_t(capacity) * 3);
    } catch (const std::bad_alloc &) {
        cmd_error("System out of memory");
        return;
    }
    // The flat buffer is viewed as rows of x, y, z, the shape that the inquiry and the list store
    // take.
    auto *points = reinterpret_cast<double (*)[3]>(buffer.data());
    if (mv_item_points(chain, n, points, capacity, &count) != 0) return;
    if (count > 0) prs_store_pnt_values(name, index, count, points);
}

// All pieces start empty, so a piece that the inquiry leaves alone counts as empty in the search
// for the last filled one.
void stmt_inquiry_texts(const char *name, int index, int token, int n) {
    char pieces[4][133] = {};
    int count = 0;
    if (token == TK_FN_SYS) {
        if (!vh_inquire_text(n, pieces[0])) return;
        count = 1;
    } else {
        if (mv_item_texts(chain_of(token), n, pieces) != 0) return;
        // The last filled piece sets the count, so gaps are kept: pieces "A", "", "C", "" give 3,
        // and the second text is stored empty.
        for (int i = 0; i < 4; ++i)
            if (pieces[i][0]) count = i + 1;
    }
    // Each text, its zero byte and one spare byte.
    std::string list;
    // The texts lie one behind the other: "AB" and "C" become A B 0 0 C 0 0. The length of the
    // list has to be carried by count, as an empty text also consists of zero bytes alone.
    for (int i = 0; i < count; ++i) {
        list += pieces[i];
        list += std::string(2, '\0');
    }
    if (count > 0) prs_store_str_values(name, index, count, list.data());
}

void stmt_fragment(const char *name, int index, int n) {
    int bits[2] = {0, 0}, count = 0;
    if (!vh_fragment_bits(n, bits, &count)) return;
    // The range test follows the call because count, the upper limit for n, is known only from its
    // answer.
    if (n < 1 || n > count) return report_out_of_range(n);
    const double values[2] = {double(bits[0]), double(bits[1])};
    prs_store_num_values(name, index, 2, values);
}

void stmt_colour(const char *name, int index, int n) {
    double rgb[3] = {0, 0, 0};
    int highest = 0;
    if (!vh_colour_rgb(n, rgb, &highest)) return;
    // The lower limit is -1, so -1 and 0 are accepted as pen numbers too. The upper limit comes
    // from vh_colour_rgb, hence the test after the call.
    if (n < -1 || n > highest) return report_out_of_range(n);
    prs_store_num_values(name, index, 3, rgb);
}

void stmt_norm(const char *name, int index, const double (*p)[3]) {
    double values[4];
    int status = 0;
    plane_normal_dist(p[0], p[1], p[2], values, &status);
    // When no plane can be computed from the points, status 3 is set without a message and the
    // target stays as it was.
    if (status != 0) {
        set_last_status(3);
        return;
    }
    prs_store_num_values(name, index, 4, values);
}

void stmt_onit(const char *name, int index, const double (*p)[3]) {
    double values[2];
    point_on_segment(p[0], p[1], p[2], values);
    prs_store_num_values(name, index, 2, values);
}

void stmt_size(const char *name, int index, const char *file) {
    char completed[kFileNameMax + 1];
    efname(completed, file, ".mod");
    double corners[2][3];
    // The comma marks the end of the name for mv_model_file_size, which cuts the text at the first
    // comma it finds.
    if (!mv_model_file_size((std::string(completed) + ",").c_str(), corners[0], corners[1])) return;
    prs_store_pnt_values(name, index, 2, corners);
}

void stmt_surx(const char *name, int index, const double (*p)[3]) {
    double out[2][3];
    int status = 0;
    fsurx(p[0], p[1], p[2], p[3], p[4], p[5], out[0], out[1], &status);
    // A nonzero status leaves the target unchanged, and nothing is reported here.
    if (status == 0) prs_store_pnt_values(name, index, 2, out);
}

void stmt_crud(const char *name, int index, const double (*p)[3]) {
    double out[2][3];
    int status = 0;
    lines_common_perpendicular(p[0], p[1], p[2], p[3], out[0], out[1], &status);
    if (status == 0) prs_store_pnt_values(name, index, 2, out);
}

void stmt_crux(const char *name, int index, const double (*p)[3], int mark_first, int mark_third) {
    double out[2][3];
    int status = 0;
    lines_crux(p[0], p[1], p[2], p[3], &mark_first, &mark_third, out[0], out[1], &status);
    if (status != 0) return;
    // With both marks 0 only out[0] is stored and one variable is set. If either mark is nonzero,
    // both points are stored and the variable after the target is set as well.
    prs_store_pnt_values(name, index, mark_first || mark_third ? 2 : 1, out);
}

void stmt_derivatives(const char *name, int index, const double at[3]) {
    double points[16][3];
    int count = 0;
    // The buffer holds 16 points, and that limit is passed along with it. An empty answer is
    // treated like a failure.
    if (!vh_derivatives(at, points, 16, &count) || count <= 0) return;
    prs_store_pnt_values(name, index, count, points);
}

void stmt_upos(const char *name, int index, double t) {
    // A single point is kept as an array of one row, so that the list store can take it with a
    // count of 1.
    double point[1][3];
    if (vh_curve_point(t, point[0])) prs_store_pnt_values(name, index, 1, point);
}

void stmt_uvpos(const char *name, int index, double u, double v) {
    double point[1][3];
    if (vh_surface_point(u, v, point[0])) prs_store_pnt_values(name, index, 1, point);
}

}  // extern "C"
