// Sections 1 to 3 of the status listing: the workspace summary, the
// general state and the view.
#include <cmath>
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/grammar/expression_services.h"
#include "cmdlang/coordinates/working_plane.h"
#include "commands/files/file_retrieve.h"
#include "commands/files/listing/status_sections.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/viewports/viewport_view_block.h"
#include "graphics/views/view_operations.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/journal.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/index/index_counts.h"
#include "model/geometry/item_bbox.h"
#include "model/public/velko_api.h"

namespace {

constexpr int kDirectionKind = 11;

double length3(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

}  // namespace

void status_workspace(void) {
    double point[3];
    smt_vec_get_cc(point);
    status_point(4, 29, point);
    int used = 0, free_bytes = 0, limit = 0;
    inqmem(&used, &free_bytes, &limit);
    if (limit > 0) status_value(4, 23, double(used) * 100.0 / double(limit));
    const int background = index_count_by_name("BACKGROUND");
    if (background > 0) {
        status_label(4, 65);
        print_integer(background);
        if (view_block().background_pass) status_label(4, 66);
    }
    double lo[3], hi[3];
    items_bbox(9, 0, nullptr, lo, hi);
    status_point(4, 24, lo);
    print_point(hi);
    const ViewState &v = view_state();
    status_label(6, 33);
    int kind = v.is_3d ? 0 : v.view_kind;
    if (kind < 0 || kind > kDirectionKind) kind = kDirectionKind;
    print_message_cont_by_value(6, 34 + kind);
}

void status_general(void) {
    status_heading(7, 11, 12);
    static const int kAngleWords[4] = {60, 60, 61, 62};
    const int unit = angle_unit_state().unit_code;
    status_label(4, 67);
    print_message_cont_by_value(7, kAngleWords[unit >= 1 && unit <= 3 ? unit : 1]);
    status_label(4, 68);
    print_integer(get_real_decimals());
    const ToleranceSet &t = tolerance_set_record();
    status_value(4, 69, t.common);
    status_point(4, 70, t.axis);
    const WorkingPlane &plane = working_plane();
    if (plane.active) {
        status_point(4, 71, plane.x);
        status_point(4, 72, plane.y);
        status_point(4, 73, plane.z);
    }
    const char *journal = journal_file_name();
    if (journal && journal[0]) status_text(4, 74, journal);
    status_text(4, 75, view_state().units);
    double page[3] = {0, 0, 0};
    get_page_size(page);
    status_integer(4, 79, int(page[0]));
    print_integer(int(page[1]));
    const RetrieveState &r = retrieve_state();
    if (r.in_update) {
        status_text(4, 76, r.update_name.c_str());
        status_on_off(4, 77, r.instance_naming);
        if (r.instance_naming && !r.default_instance_name.empty())
            status_text(4, 78, r.default_instance_name.c_str());
    }
}

void status_view(void) {
    if (paged_output_stopped()) return;
    const ViewParameters &p = view_parameters();
    status_heading(6, 31, 32);
    status_point(4, 11, p.eye);
    status_point(4, 12, p.focus);
    double d[3] = {p.eye[0] - p.focus[0], p.eye[1] - p.focus[1], p.eye[2] - p.focus[2]};
    status_value(4, 15, length3(d));
    // The line of sight is the depth axis of the view: the second row of
    // R, which every kind of view keeps (the standard views leave the
    // direction of a 3D view as it was).
    double dir[3] = {p.rotation[1], p.rotation[4], p.rotation[7]};
    const double n = length3(dir);
    if (n > 0)
        for (double &c : dir) c /= n;
    status_value(4, 19, std::asin(std::fmax(-1.0, std::fmin(1.0, dir[2]))) * kDegreesPerRadian);
    double azimuth = std::atan2(dir[1], dir[0]) * kDegreesPerRadian;
    if (azimuth < 0) azimuth += 360.0;
    status_value(4, 13, azimuth);
    if (p.far_value != 1e20) status_value(4, 33, p.far_value);
    status_value(4, 16, p.view_angle * kDegreesPerRadian);
    // The turn of the view about its line of sight: how far the window's
    // x axis (the first row of R) leaves the horizontal.
    const double x_axis_z = p.rotation[6];
    status_value(4, 17, std::asin(std::fmax(-1.0, std::fmin(1.0, x_axis_z))) * kDegreesPerRadian);
}
