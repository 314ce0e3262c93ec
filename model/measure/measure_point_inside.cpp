// The test of a point against an outline of point variables or against the
// first surface of the partition (model/measure/measure.h).
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kernel/containers/arrays.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/flags.h"
#include "kernel/geometry/geometry.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/geometry/point_records.h"
#include "model/index/traversal.h"
#include "model/measure/measure.h"
#include "model/measure/measure_steps.h"
#include "model/geometry/plane_tests.h"
#include "model/api/api_inquiry.h"
#include "model/public/velko_api.h"
#include "model/geometry/service_hooks.h"

namespace {

// The outline of point variables as a kernel array of 28-byte records (mark
// 1) and its plane normal; 0 when there is no array or no variables.
int outline_from_variables(int count, int first_point, const char *array_name, int array_name_length,
                           double normal[3], int *n) {
    ModelServiceHooks &h = model_service_hooks();
    // The sign of first_point picks the source: above 0 it is an element of the named array,
    // otherwise its absolute value is the number of a single point variable.
    const bool elements = first_point > 0;
    // Only the hook this call will use has to be set; the other one may be missing.
    if ((elements && !h.point_element) || (!elements && !h.numbered_point)) {
        service_missing("point variables");
        return 0;
    }
    std::vector<PointPen> points;
    bool have_normal = false;
    for (int k = 0; k < count; ++k) {
        // With first_point -5 and count 3 the point variables 5, 6 and 7 are read; with
        // first_point 2 the array elements 2, 3 and 4.
        const int number = std::abs(first_point) + k;
        PointPen record;
        record.word = 1;
        const int defined = elements ? h.point_element(array_name, array_name_length, number, record.point)
                                     : h.numbered_point(number, 0, record.point);
        // A gap does not become a vertex: the outline joins the neighbours of an undefined point,
        // so the total returned can be less than count.
        if (!defined || is_undefined_point(record.point)) continue;
        points.push_back(record);
        const size_t m = points.size();
        // The normal comes from the first three consecutive kept points that plane_normal3
        // accepts. After a refusal the window moves on by one point, so a bad start does not spoil
        // the outline.
        if (!have_normal && m >= 3) {
            int status = 0;
            plane_normal3(points[m - 3].point, points[m - 2].point, points[m - 1].point, normal, &status);
            have_normal = status == 0;
        }
    }
    int size = kPointPenRecordSize, total = int(points.size()), handle = 0, status = 0;
    kernel_array_alloc(size, total, &handle, &status);
    if (status != 0 || !handle) return 0;
    std::vector<unsigned char> bytes(points.size() * kPointPenRecordSize);
    for (size_t k = 0; k < points.size(); ++k) point_pen_write(bytes.data(), int(k), points[k]);
    // With no points the byte vector is empty and its data pointer may be null, so there is
    // nothing to hand over.
    if (total > 0) kernel_array_store(handle, 1, total, bytes.data());
    *n = total;
    return handle;
}

// The outline of the first item of the partition when it is a surface.
int outline_from_partition(double normal[3], int *n) {
    int more = 0, error = 0;
    if (!traversal_start_slot(6, measure_source_kind(), 0, 0, nullptr, 0, &more, &error) || !more) return 0;
    int id, type, layer, joined, continues, named;
    ItemRecord *item;
    // Only the first item counts: one of another type ends the search instead of leading on to a
    // later surface.
    if (!traversal_next_in_slot(6, &id, &item, &type, &layer, &joined, &continues, &named, &more, &error) || type != 1)
        return 0;
    int handle = 0, hatch = 0, flags = 0, display[2], has_attributes = 0;
    if (!inquire_surface(-id, &layer, normal, n, &handle, &hatch, &flags, display, &has_attributes, &error)) return 0;
    return handle;
}

}  // namespace

extern "C" {

void measure_point_inside(const double point[3], const int *point_flag, const int *count, const char *name,
                          const int *name_length, const int *index, const int *first_point, const char *array_name,
                          const int *array_name_length, const char *distance_name, const int *distance_length,
                          const int *distance_index) {
    // This start value is still in place when fewer than three defined points are found.
    double normal[3] = {0.0, 0.0, 1.0};
    int n = 0;
    const int handle = *point_flag ? outline_from_variables(*count, *first_point, array_name, *array_name_length,
                                                            normal, &n)
                                   : outline_from_partition(normal, &n);
    int answer = -1;
    const int want_distance = *distance_length > 0;
    double distance = 0.0;
    // Without an outline qinout is not called, and tested is 0 just as when the test itself fails.
    const int tested = handle && qinout(point, handle, n, normal, &answer, want_distance, &distance);
    // The array is released before the result is looked at, so the failure return below does not
    // leak it, whichever source it came from.
    if (handle) {
        int h = handle;
        kernel_array_free(h);
    }
    // A failed test leaves both variables as they were, and its message is printed even in quiet
    // mode.
    if (!tested) {
        print_message_by_value(1, 47);
        message_flush();
        set_iferr(3);
        return;
    }
    measure_store_number(name, *name_length, *index, double(answer));
    if (want_distance) measure_store_number(distance_name, *distance_length, *distance_index, distance);
    // Quiet mode drops only the report; the variables are already stored by now.
    if (kernel_flags().interp_quiet || messages_are_suppressed()) return;
    // The answer selects the message: -1 gives number 13, 0 gives 14 and 1 gives 15.
    print_message_by_value(14, 14 + answer);
    message_flush();
    if (want_distance) {
        print_message_by_value(14, 31);
        print_real(distance);
        message_flush();
    }
}
}
