// EXTRUSION from point variables or point data files.
#include "commands/solids/extrusion_worker.h"

#include <cstdio>
#include <string>
#include <vector>

#include "cmdlang/variables/variable_exports.h"
#include "commands/solids/point_data.h"
#include "commands/solids/result_item.h"
#include "commands/solids/ruled_solid.h"
#include "commands/solids/solid_params.h"
#include "kernel/containers/arrays.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "model/geometry/polygon_normals.h"
#include "modeller/interface/ufo_front_entries.h"
#include "modeller/ufo_assembly.h"
#include "modeller/ufo_instances.h"

namespace {

// Turns two point profiles into a ruled solid. EXTRUD fills the shared bottom and top lists,
// through read_range or from two data files, rejects a bottom that is collapsed to one place,
// flattens both and calls doextr. The points are not among doextr's arguments, so they must be in
// advops_shared() by then. advops_finish_solid ends the work with the optional self-check and a
// drawing or an item; it and flatten also serve the skinned solid.
int failed() {
    advops_shared().error = 1;
    set_iferr(1);
    return 0;
}

}  // namespace

bool read_range(const SolidPointRange &range, int count, std::vector<Point3> *out) {
    out->clear();
    const bool numbered = range.index < 0;
    // The sign picks the kind of name: index -5 with count 3 reads P5, P6 and P7, while index 5
    // reads elements 5, 6 and 7 of the named array.
    const int first = numbered ? -range.index : range.index;
    for (int k = 0; k < count; ++k) {
        Point3 p{};
        char name[kSolidNameSize + 16];
        int status;
        if (numbered) {
            std::snprintf(name, sizeof name, "P%d", first + k);
            status = hst_get_pnt(name, 0, p.v);
        } else {
            std::snprintf(name, sizeof name, "%s", range.name);
            status = hst_get_pnt(name, first + k, p.v);
        }
        if (status != 0) {
            if (numbered)
                vel_printf("(E) the point variable %s is not defined\n", name);
            else
                vel_printf("(E) the point %s[%d] is not defined\n", name, first + k);
            return false;
        }
        out->push_back(p);
    }
    return true;
}

// Passes the points through a kernel array of 24-byte elements, three doubles each, numbered from
// 1, and copies the result back over the input, so the caller's points change in place.
bool flatten(std::vector<Point3> &points) {
    int count = int(points.size());
    if (count < 3) return false;
    const int size = 24, first = 1;
    int handle = 0, status = 0;
    kernel_array_alloc(size, count, &handle, &status);
    if (status) return false;
    kernel_array_store(handle, 1, count, points.data());
    double normal[3] = {0, 0, 0};
    const int report = messages_are_suppressed() ? 0 : 1, compute = 1, project = 1;
    polygon_planarity_check(handle, count, first, normal, 0, report, compute, project, &status);
    kernel_array_fetch(handle, 1, count, points.data());
    kernel_array_free(handle);
    // Just -1 counts as failure; another non-zero status is accepted with the points as fetched.
    return status != -1;
}

int advops_finish_solid(int32_t id, double tolerance) {
    SolidParams &p = solid_params();
    int32_t err = 0;
    if (p.self_check) {
        print_message_by_value(2, 60);
        const int32_t option = 0, mode = 0;
        int32_t verdict = 0;
        // The instance is tested against itself, and a verdict other than 0 rejects the solid.
        ufo_clash(id, id, option, mode, tolerance, &verdict, &err);
        if (err || verdict) {
            print_message_by_value(2, 58);
            ufo_kill(id);
            return failed();
        }
    }
    solid_result_line(p.ufo_file, p.ufo_file_length, false);
    if (!p.result_item) {
        // Drawn first, because the instance is gone after ufo_kill.
        solid_draw_wireframe(id);
        ufo_kill(id);
        return 1;
    }
    if (!solid_result_item(id, p.ufo_file, p.ufo_file_length)) return failed();
    return 1;
}

int EXTRUD(int mode) {
    SolidParams &p = solid_params();
    AdvopsShared &sh = advops_shared();
    sh.error = 0;
    std::string flags;
    int count = 0;
    if (mode == 1) {
        SolidPointRange bottom = p.range[0], top = p.range[1];
        const int first = bottom.index < 0 ? -bottom.index : bottom.index;
        // last is inclusive: index -3 with last 7 gives 7 - 3 + 1 = 5 points.
        count = bottom.last - first + 1;
        const int top_first = top.index < 0 ? -top.index : top.index;
        if (count < 1 || top.last - top_first + 1 != count) {
            vel_printf("Failed to extrude: the two profiles must have the same number of points\n");
            return failed();
        }
        if (!read_range(bottom, count, &sh.bottom) || !read_range(top, count, &sh.top)) return failed();
        flags = p.profile[0];
    } else {
        count = p.count;
        // The flags are taken from the bottom file; the top one passes null for them.
        if (!read_point_data_file(p.data_file[0], count, true, true, &sh.bottom, &flags) ||
            !read_point_data_file(p.data_file[1], count, true, true, &sh.top, nullptr)) {
            vel_printf("EXTRUD : data-file error \n");
            return failed();
        }
    }
    sh.tolerance = 1e-7;
    bool apart = false;
    // Points are compared with the first one, so a single point, or a bottom with its points all
    // in one place, fails here without a message.
    for (int k = 1; k < count; ++k)
        if (point_distance_tol(sh.bottom[size_t(k)].v, sh.bottom[0].v) > sh.tolerance) apart = true;
    if (!apart) return failed();
    if (!flatten(sh.bottom) || !flatten(sh.top)) {
        print_message_by_value(1, 9);
        return failed();
    }
    int32_t id = 0;
    if (!doextr(p.ufo_file, &id, count, &flags)) return failed();
    return advops_finish_solid(id, 1e-7);
}
