// The contents of the inquiry tables behind SYS (graphics/inquiry_tables.h).
#include "graphics/inquiry_tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "cmdlang/grammar/expression_services.h"
#include "graphics/picking/pick_state.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/system_inquiries.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "model/index/index_counts.h"
#include "model/public/velko_api.h"

namespace {

// Answers numbered inquiries by reading the current attributes, view and system state, without
// keeping any state of its own. The numeric and point inquiries fill the caller's array and return
// how many entries they wrote, with 0 for an unknown code. The text inquiry answers a few codes
// itself and passes the others to the numeric one, formatting whatever comes back. The same code
// number can mean different things in the three tables, so a code makes sense only together with
// its table.
double memory_percent() {
    int used = 0, free_bytes = 0, limit = 0;
    inqmem(&used, &free_bytes, &limit);
    return limit > 0 ? double(used) * 100.0 / double(limit) : 0.0;
}

void set_point(double out[3], double x, double y, double z) {
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

}  // namespace

int numeric_inquiry(int n, double values[14]) {
    const CurrentAttributes &a = current_attributes();
    const ViewParameters &v = view_parameters();
    const ViewState &s = view_state();
    // Most codes answer with one number, written through this alias of the first entry; code 27 is
    // the exception and fills four. Entries beyond the returned count are left untouched.
    double &x = values[0];
    switch (n) {
        case 1: x = a.pen; break;
        case 2: x = a.dash; break;
        // Thickness, like the font in the next code, is reported one higher than it is stored, so
        // a stored 0 is answered as 1.
        case 3: x = a.thickness + 1; break;
        case 4: x = a.font + 1; break;
        case 5: x = a.hatch; break;
        case 6: x = a.secondary_colour; break;
        case 7: x = a.tile; break;
        case 8: x = a.render; break;
        case 9: x = radians_to_angle(a.text_angle); break;
        case 10: x = a.char_size; break;
        case 11: x = a.text_ratio; break;
        case 12: x = radians_to_angle(v.view_angle); break;
        case 13: x = a.justification; break;
        case 14: x = a.occurrence; break;
        case 15: x = a.fragment; break;
        case 16: x = a.boxed; break;
        case 17: x = a.underlined; break;
        case 18: x = a.approximation; break;
        case 19: x = angle_unit_state().unit_code; break;
        // While a perspective view made from the eye point overrides the
        // requested view, V and this code give 0.
        case 20: x = s.is_3d ? 0 : s.requested_view; break;
        case 21: x = s.view_kind; break;
        case 22: x = s.is_3d; break;
        case 23: x = memory_percent(); break;
        case 24: x = v.plot_scale; break;
        case 25: x = v.units_factor; break;
        case 26: x = v.projection_distance; break;
        // The order is both x limits, then both y limits. Point inquiry 7 gives the same window as
        // two corners instead, so the two answers cannot be read alike.
        case 27:
            values[0] = v.xmin;
            values[1] = v.xmax;
            values[2] = v.ymin;
            values[3] = v.ymax;
            return 4;
        case 28: x = v.pixels_per_unit; break;
        case 29: x = kFragmentCount; break;
        case 30: x = kRampColours - 1; break;
        case 31: x = get_decimals(); break;
        case 32: x = get_last_status(); break;
        case 33: x = get_iferr(); break;
        case 34: x = messages_are_suppressed(); break;
        case 35: x = snap_mask(); break;
        case 36: x = command_file_is_running(); break;
        case 37: x = index_count_by_name("PARTITION"); break;
        case 38: x = index_count_by_name("FOREGROUND"); break;
        default: return 0;
    }
    return 1;
}

// Codes 1, 14 and 38 have text answers that take the place of their numeric ones: 14 gives the
// units here, not the occurrence. The release argument is used for code 1 alone and must then
// point to a terminated string.
std::string text_inquiry(int n, const char *release) {
    std::string answer;
    switch (n) {
        case 1: return release;
        case 14: return view_state().units;
        case 38: {
            // The latch criteria in force, a letter for each bit in bit order.
            static const char kLatchLetters[] = "XETNL$DCPGS";
            // The position of a letter is its bit number, and the terminator ends the loop. A mask
            // of 5 has bits 0 and 2 set and gives "XT"; a mask of 0 gives an empty answer, and
            // bits beyond the last letter are ignored.
            for (int bit = 0; kLatchLetters[bit]; ++bit)
                if (snap_mask() & (1u << bit)) answer += kLatchLetters[bit];
            return answer;
        }
        default: break;
    }
    double values[14];
    // The array starts out uninitialised, so only the first count entries may be read. An unknown
    // code gives a count of 0 and thus an empty answer.
    const int count = numeric_inquiry(n, values);
    for (int k = 0; k < count; ++k) {
        char number[64];
        format_number(number, values[k]);
        // The blank goes before every number but the first, so code 27 gives four numbers with no
        // blank at either end.
        if (k) answer += ' ';
        answer += number;
    }
    return answer;
}

int point_inquiry(int n, double points[14][3]) {
    const ViewParameters &v = view_parameters();
    const ViewState &s = view_state();
    switch (n) {
        case 1: std::memcpy(points[0], v.eye, sizeof v.eye); return 1;
        case 2: get_focus_point(points[0]); return 1;
        case 3: {
            const double *d = v.direction;
            const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
            // The direction is returned with unit length: (0, 3, 4) has length 5 and becomes (0,
            // 0.6, 0.8). A zero direction cannot be divided by its length, so (0, 1, 0) stands in
            // for it.
            if (length > 0) set_point(points[0], d[0] / length, d[1] / length, d[2] / length);
            else set_point(points[0], 0, 1, 0);
            return 1;
        }
        case 4:
            // R is stored by columns; its rows are the view's axes (across,
            // depth, up) in model coordinates.
            for (int row = 0; row < 3; ++row)
                set_point(points[row], v.rotation[row], v.rotation[3 + row], v.rotation[6 + row]);
            return 3;
        case 5: std::memcpy(points[0], v.origin, sizeof v.origin); return 1;
        case 6: {
            double a[3], b[3];
            view_box_corner_1(a);
            view_box_corner_2(b);
            // The two corners are sorted per coordinate, so the first point is always the lower
            // one. Corners (5, 0, 2) and (1, 3, 2) give (1, 0, 2) and (5, 3, 2), neither of which
            // need be an original corner.
            for (int k = 0; k < 3; ++k) {
                points[0][k] = std::min(a[k], b[k]);
                points[1][k] = std::max(a[k], b[k]);
            }
            return 2;
        }
        case 7:
            // The window is flat, so both corners get a z of 0 to fit the three-coordinate result.
            set_point(points[0], v.xmin, v.ymin, 0);
            set_point(points[1], v.xmax, v.ymax, 0);
            return 2;
        case 8:
            std::memcpy(points[0], s.plane_origin, sizeof s.plane_origin);
            // Both plane axes lie one after the other in a single array: the first three numbers
            // are one axis, the next three the other.
            std::memcpy(points[1], s.plane_axes, 3 * sizeof(double));
            std::memcpy(points[2], s.plane_axes + 3, 3 * sizeof(double));
            return 3;
        default: return 0;
    }
}
