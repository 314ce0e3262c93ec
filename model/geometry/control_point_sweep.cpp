// The control-point sweep of the solids statement
// (model/geometry/control_point_sweep.h).
#include "model/geometry/control_point_sweep.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kernel/containers/arrays.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/current_attributes.h"
#include "kernel/file_layer/file_openers.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/build/item_builders.h"
#include "model/geometry/polygon_normals.h"
#include "model/geometry/service_hooks.h"

// Carries out one sweep command from a request held in a single static object. The entry point
// allocates a kernel point array, gathers the points from variables or a file, runs the planarity
// check on that array and gives the result to the sweep hook; the optional self-check, the report
// and the instance item follow. The outcome goes back through the request's error and instance_id,
// so the request must be filled before the call and read before the next one.
ControlPointSweepRequest &control_point_sweep_request() {
    static ControlPointSweepRequest request;
    return request;
}

namespace {

void error_line(const char *text) {
    message_line_out(text, -1);
    message_flush();
}

// The points of the request's point variables; false after a message.
bool points_from_variables(const ControlPointSweepRequest &r, std::vector<double> *points, std::vector<int> *flags) {
    ModelServiceHooks &h = model_service_hooks();
    if (!h.numbered_point) {
        service_missing("point variables");
        return false;
    }
    // The sign of first alone selects the kind; last counts by its magnitude only. Both -3 to 7
    // and -3 to -7 read points 3 to 7 of the other kind.
    const int other_kind = r.first < 0;
    const int from = std::abs(r.first), to = std::abs(r.last);
    for (int n = from; n <= to; ++n) {
        double p[3];
        if (!h.numbered_point(n, other_kind, p)) {
            char name[24];
            std::snprintf(name, sizeof name, "P%d", n);
            print_message_by_value(2, 59);
            message_text_out_separated(name, -1);
            message_flush();
            return false;
        }
        points->insert(points->end(), p, p + 3);
        flags->push_back(0);
    }
    return true;
}

// count points of the data file; false after " Data-file error ".
bool points_from_file(const ControlPointSweepRequest &r, std::vector<double> *points, std::vector<int> *flags) {
    FILE *f = open_text_file(r.file_name.c_str(), "", "r");
    bool ok = f != nullptr;
    char line[512];
    // Only accepted points count towards r.count, so '#' lines do not use it up. A file that ends
    // early is an error, while lines after the last needed point are not read.
    while (ok && int(flags->size()) < r.count) {
        if (!std::fgets(line, sizeof line, f)) {
            ok = false;
            break;
        }
        if (line[0] == '#') continue;
        int flag = 0;
        double p[3];
        // All four values must convert. A blank line converts none and so fails the whole file.
        if (std::sscanf(line, "%d %lf %lf %lf", &flag, &p[0], &p[1], &p[2]) != 4) {
            ok = false;
            break;
        }
        points->insert(points->end(), p, p + 3);
        flags->push_back(flag);
    }
    if (f) std::fclose(f);
    if (!ok) error_line(" Data-file error ");
    return ok;
}

// The steps after the point array exists; false after a message.
bool sweep_points(ControlPointSweepRequest &r, int source_kind, int handle) {
    ModelServiceHooks &h = model_service_hooks();
    std::vector<double> points;
    std::vector<int> flags;
    const bool read = source_kind == 1 ? points_from_variables(r, &points, &flags) : points_from_file(r, &points, &flags);
    if (!read) return false;
    int count = int(flags.size()), first = 1;
    // The kernel array is the exchange buffer: the points go in from index 1, the planarity check
    // works on them through the handle, and the fetch further down brings back the projected
    // coordinates. Without that fetch the sweep would use the points as they were read.
    if (count > 0) kernel_array_store(handle, first, count, points.data());
    double normal[3] = {0.0, 0.0, 1.0};
    int status = 0;
    polygon_planarity_check(handle, count, first, normal, 0, 1, 1, 1, &status);
    if (status == -1) {
        print_message_by_value(1, 9);
        message_flush();
        return false;
    }
    if (count > 0) kernel_array_fetch(handle, first, count, points.data());
    if (!h.sweep_build) {
        service_missing("swept solids");
        return false;
    }
    const int segments = std::min(current_attributes().approximation, 100);
    const double twist = r.twist * kernel_constants().rad_per_degree;
    int solid = 0;
    if (!h.sweep_build(count, points.data(), flags.data(), r.profile, twist, segments, &solid)) return false;
    if (r.check) {
        print_message_by_value(2, 60);
        message_flush();
        // A self-check hook that is not installed counts as a failed check, so a requested test is
        // not passed over silently. The solid is killed here because no item refers to it yet.
        if (!h.solid_self_check || !h.solid_self_check(solid)) {
            print_message_by_value(2, 58);
            message_flush();
            if (h.solid_kill) h.solid_kill(solid);
            return false;
        }
    }
    if (!kernel_flags().interp_quiet && !messages_are_suppressed()) {
        print_message_by_value(8, 19);
        message_text_out_separated(r.solid_name.data(), int(r.solid_name.size()));
        message_flush();
    }
    // Without keep the solid is built and reported, then killed; the command still succeeds and
    // instance_id stays 0.
    if (!r.keep) {
        if (h.solid_kill) h.solid_kill(solid);
        return true;
    }
    const double origin[3] = {0, 0, 0}, scale[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double box[6];
    int id = 0;
    if (!build_instance_item(origin, r.layer, 0, scale, 0, axes, r.pen_word, 0, 0, int(r.solid_name.size()),
                             r.solid_name.data(), box, nullptr, solid, &id))
        return false;
    r.instance_id = id;
    if (h.show_item) h.show_item(id);
    return true;
}

}  // namespace

extern "C" {

void control_point_sweep(const int *source_kind) {
    ControlPointSweepRequest &r = control_point_sweep_request();
    r.error = 0;
    r.instance_id = 0;
    // Both ends are included, hence the + 1: first 3 and last 7 give 5 points. The count only
    // sizes the array here, at 24 bytes (three doubles) a point.
    int count = *source_kind == 1 ? std::abs(r.last) - std::abs(r.first) + 1 : r.count;
    int size = 24, handle = 0, status = 0;
    if (count < 1) count = 1;
    kernel_array_alloc(size, count, &handle, &status);
    if (status != 0 || handle == 0) {
        error_line("Error allocating memory for control points");
        r.error = 1;
        set_iferr(1);
        return;
    }
    // The array is allocated and freed in this function, so sweep_points can return early from any
    // step without losing the handle.
    if (!sweep_points(r, *source_kind, handle)) {
        r.error = 1;
        set_iferr(1);
    }
    kernel_array_free(handle);
}
}
