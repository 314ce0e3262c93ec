// Model items made from registered shapes.
#include "exchange/shape/items/items_from_shapes.h"

#include <cmath>
#include <vector>

#include "exchange/shape/shape_selection.h"
#include "kernel/containers/arrays.h"
#include "kernel/geometry/constants.h"
#include "kernel/geometry/geometry.h"
#include "kernel/geometry/point_records.h"
#include "kernel/state/current_attributes.h"
#include "model/build/item_builders.h"

namespace {

using Builder = int (*)(int, int *, const double *, const double *);

// Shared body of the four SAL_Add functions below: the bounding box is asked for first, so a shape
// without one is refused before a builder runs. A builder counts as successful only when it
// returns non-zero and also sets a positive id; the caller's id is written only then and may be
// null.
int add_item(Builder build, int shape_id, int *item_id) {
    double min[3], max[3];
    if (!sal_shape_bounding_box(shape_id, min, max)) return 0;
    int id = 0;
    if (!build(shape_id, &id, min, max) || id <= 0) return 0;
    if (item_id) *item_id = id;
    return 1;
}

}  // namespace

extern "C" {

int SAL_AddCurve(int shape_id, int *item_id) { return add_item(build_shape_curve_item, shape_id, item_id); }
int SAL_AddSurface(int shape_id, int *item_id) { return add_item(build_shape_surface_item, shape_id, item_id); }
int SAL_AddBody(int shape_id, int *item_id) { return add_item(build_shape_body_item, shape_id, item_id); }
int SAL_AddShell(int shape_id, int *item_id) { return add_item(build_shape_shell_item, shape_id, item_id); }

int sal_add_profile(int shape_id, int flag, int *item_id) {
    double box[6];
    // One array holds both corners: the minimum in box[0..2], the maximum in box[3..5].
    if (!sal_shape_bounding_box(shape_id, box, box + 3)) return 0;
    int layer = 0, pen = 0;
    get_current_fragment(&layer);
    get_current_pen_word(&pen);
    int id = 0;
    if (!build_profile_item(box, layer, shape_id, flag, pen, &id) || id <= 0) return 0;
    if (item_id) *item_id = id;
    return 1;
}

int sal_add_arc_item(const double p1[3], const double p2[3], const double p3[3], int full_circle) {
    double centre[3], start[3], normal[3], radius = 0, sweep = 0;
    int status = 0;
    // A non-zero status means the points gave no circle, and nothing is built. With full_circle
    // set the computed sweep is dropped for a whole turn.
    frame_from_points(p1, p2, p3, centre, &radius, start, normal, &sweep, &status);
    if (status) return 0;
    int layer = 0, pen = 0, id = 0;
    get_current_fragment(&layer);
    get_current_pen_word(&pen);
    return build_arc_item(layer, centre, start, normal, radius, full_circle ? kTableTwoPi : sweep, pen, &id);
}

int sal_add_vector_series(const double *points, int count) {
    if (count < 2) return 0;
    int handle = 0, status = 0;
    const int size = kPointPenRecordSize;
    kernel_array_alloc(size, count, &handle, &status);
    if (status) return 0;
    int layer = 0, pen = 0, id = 0;
    get_current_fragment(&layer);
    get_current_pen_word(&pen);
    std::vector<unsigned char> records(size_t(count) * kPointPenRecordSize);
    // With 3 points and pen 5 the pen words become 0, 5, 5; point 2 is read from points[6..8].
    for (int k = 0; k < count; ++k) {
        PointPen r;
        for (int i = 0; i < 3; ++i) r.point[i] = points[3 * k + i];
        r.word = k == 0 ? 0 : pen;
        point_pen_write(records.data(), k, r);
    }
    kernel_array_store(handle, 1, count, records.data());
    const int made = build_vector_series_item(layer, count, handle, pen, 0, nullptr, nullptr, &id);
    // Freed whether or not the item was made. A return added between the allocation and this line
    // would have to free the handle too.
    kernel_array_free(handle);
    return made ? 1 : 0;
}

}  // extern "C"
