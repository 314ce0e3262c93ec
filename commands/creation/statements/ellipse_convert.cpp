// The ellipse record and the conversion of the partition's items.
#include "commands/creation/statements/ellipse_convert.h"

#include <cstring>
#include <vector>

#include "commands/creation/statements/shape_curve_hooks.h"
#include "kernel/state/flags.h"
#include "model/api/api_draw.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"
#include "model/index/partitions.h"

// Holds one ellipse record between statements and passes it whole to the shape layer, and converts
// the partition's curves item by item. The setters only store values, so nothing is checked until
// ellipse_execute runs. Values persist from one ellipse to the next unless ellipse_reset is called
// first.
EllipseParams &ellipse_params() {
    static EllipseParams params;
    return params;
}

extern "C" {

void ellipse_reset(void) { ellipse_params() = EllipseParams{}; }
void ellipse_set_centre(const double p[3]) { std::memcpy(ellipse_params().centre, p, 3 * sizeof(double)); }
void ellipse_set_x_point(const double p[3]) { std::memcpy(ellipse_params().x_point, p, 3 * sizeof(double)); }
void ellipse_set_y_point(const double p[3]) { std::memcpy(ellipse_params().y_point, p, 3 * sizeof(double)); }
void ellipse_set_major(double x) { ellipse_params().major = x; }
void ellipse_set_minor(double x) { ellipse_params().minor = x; }
// Choosing the mode here means one limit is enough to switch: a start of 0.5 followed by an angle
// leaves 0.5 stored but sets mode 2.
void ellipse_set_start(double x) {
    ellipse_params().start = x;
    ellipse_params().limit_mode = 1;
}
void ellipse_set_end(double x) {
    ellipse_params().end = x;
    ellipse_params().limit_mode = 1;
}
void ellipse_set_angle1(double x) {
    ellipse_params().angle1 = x;
    ellipse_params().limit_mode = 2;
}
void ellipse_set_angle2(double x) {
    ellipse_params().angle2 = x;
    ellipse_params().limit_mode = 2;
}
void ellipse_set_sense(int n) { ellipse_params().sense = n; }

int ellipse_execute(void) {
    const EllipseParams &e = ellipse_params();
    return shape_make_ellipse_curve(e.centre, e.x_point, e.y_point, e.major, e.minor, e.start, e.end, e.angle1,
                                    e.angle2, e.limit_mode, e.sense);
}

int convert_partition_items(void) {
    if (!partition_first_item()) {
        set_iferr(3);
        return 0;
    }
    // The members are taken first: a conversion deletes its item and adds
    // new ones, which would move the walk over the partition.
    std::vector<int> ids;
    for (ItemRecord *r = first_partition_item(); r; r = next_partition_item()) ids.push_back(r->id);
    // With ids 4, 7 and 9 and a refusal at 7, item 4 has been converted, 9 is not tried, and the
    // result is still 1; only the IF-error flag tells of the stop.
    for (int id : ids) {
        if (!shape_convert_curve_item(id)) {
            set_iferr(3);
            break;
        }
    }
    return 1;
}

}  // extern "C"
