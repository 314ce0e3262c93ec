// The current item placement of shape-layer items and its three
// operations.
#include "graphics/placed/item_placement.h"

#include <cmath>
#include <cstdlib>

#include "model/store/item_access.h"
#include "model/store/item_layout.h"

namespace {

const double kTolerance = 1e-7;

}  // namespace

ItemPlacement &item_placement() {
    static ItemPlacement p;
    return p;
}

bool read_item_placement(const ItemRecord *item, double origin[3], double scales[3], double axes[9],
                         int *axes_valid) {
    if (!item || !item->data || !item_is_shape_type(item->type)) return false;
    item_point(item, shape_layout::origin, origin);
    item_point(item, shape_layout::scale, scales);
    // An axis row is three doubles, 24 bytes, so row k starts 24k bytes into the stored matrix and
    // at axes[3k] here.
    for (int k = 0; k < 3; ++k) item_point(item, shape_layout::axes + 24 * size_t(k), axes + 3 * k);
    *axes_valid = 0;
    // The diagonal elements are indices 0, 4 and 8, the multiples of 4, and are compared with 1,
    // the others with 0. One element out of tolerance is enough to make the axes count.
    for (int k = 0; k < 9; ++k)
        if (std::fabs(axes[k] - (k % 4 == 0 ? 1.0 : 0.0)) > kTolerance) *axes_valid = 1;
    return true;
}

extern "C" {

int has_item_transform(const ItemRecord *item) {
    double origin[3], scales[3], axes[9];
    int axes_valid = 0;
    if (!read_item_placement(item, origin, scales, axes, &axes_valid)) return 0;
    if (axes_valid) return 1;
    for (int k = 0; k < 3; ++k)
        if (std::fabs(origin[k]) > kTolerance || std::fabs(scales[k] - 1.0) > kTolerance) return 1;
    return 0;
}

void set_item_transform(int axes_valid, const double axes[9], const double origin[3], const double scales[3]) {
    static const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const double *a = axes_valid ? axes : identity;
    ItemPlacement &p = item_placement();
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            p.forward[r][c] = a[3 * r + c] * scales[c];
            // Dividing by the scale where forward multiplies keeps normals perpendicular under
            // unequal scales when the axes are orthonormal. With identity axes and scales (2, 1,
            // 1), the tangent (1, -1, 0) becomes (2, -1, 0) and the normal (1, 1, 0) becomes (0.5,
            // 1, 0); their dot product stays 0.
            p.normal[r][c] = a[3 * r + c] / scales[c];
        }
        p.forward[c][3] = origin[c];
        p.forward[3][c] = 0.0;
        p.origin[c] = origin[c];
    }
    p.forward[3][3] = 1.0;
}

int set_item_transform_from(const ItemRecord *item) {
    double origin[3], scales[3], axes[9];
    int axes_valid = 0;
    // On failure the placement loaded before stays in force, so a caller that ignores the 0 goes
    // on mapping with the previous item's matrix.
    if (!read_item_placement(item, origin, scales, axes, &axes_valid)) return 0;
    set_item_transform(axes_valid, axes, origin, scales);
    return 1;
}

void transform_by_item_placement(double point[3]) {
    const ItemPlacement &p = item_placement();
    // The input is copied first because point is also the output. With the bottom row 0 0 0 1 that
    // set_item_transform loads, out[3] is 1 and the division changes nothing.
    const double in[4] = {point[0], point[1], point[2], 1.0};
    double out[4];
    for (int r = 0; r < 4; ++r)
        out[r] = p.forward[r][0] * in[0] + p.forward[r][1] * in[1] + p.forward[r][2] * in[2] + p.forward[r][3];
    for (int i = 0; i < 3; ++i) point[i] = out[i] / out[3];
}

void transform_normal_by_item_placement(double vector[3]) {
    const ItemPlacement &p = item_placement();
    const double in[3] = {vector[0], vector[1], vector[2]};
    for (int r = 0; r < 3; ++r) vector[r] = p.normal[r][0] * in[0] + p.normal[r][1] * in[1] + p.normal[r][2] * in[2];
}

}  // extern "C"
