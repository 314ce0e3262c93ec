// Placement transformations of submodels.
#include "model/edit/placement_transform.h"

#include <cmath>
#include <cstring>

bool placement_transform(const double origin[3], const double *scale, const double *axes, ItemTransform *t) {
    const double unit[3] = {1.0, 1.0, 1.0};
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const double *s = scale ? scale : unit;
    const double *a = axes ? axes : identity;
    double smallest = std::fabs(s[0]);
    for (int k = 1; k < 3; ++k) smallest = std::fmin(smallest, std::fabs(s[k]));
    if (smallest == 0.0) return false;
    ItemTransform out = identity_transform();
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            out.point_matrix[4 * j + i] = a[3 * j + i] * s[i];
            out.normal_matrix[3 * j + i] = a[3 * j + i] / s[i];
        }
        out.point_matrix[4 * j + 3] = origin[j];
        out.offset[j] = origin[j];
        out.axis_factors[j] = s[j] / smallest;
        if (out.axis_factors[j] != 1.0) out.axis_scale_flag = 1;
        if (origin[j] != 0.0) out.offset_flag = 1;
    }
    if (axes) {
        out.rotation_flag = 1;
        std::memcpy(out.rotation, axes, sizeof out.rotation);
    }
    out.scale = smallest;
    out.scale_flag = smallest != 1.0;
    *t = out;
    return true;
}

bool placement_is_identity(const double origin[3], const double *scale, const double *axes) {
    if (axes) return false;
    for (int k = 0; k < 3; ++k)
        if (origin[k] != 0.0 || (scale && scale[k] != 1.0)) return false;
    return true;
}

int placement_apply(ItemRecord *item, const ItemTransform &t) {
    int status = 0;
    return trans_item(item, t.point_matrix, t.normal_matrix, t.rotation_flag, t.rotation, t.scale_flag, t.scale,
                      t.axis_scale_flag, t.axis_factors, t.offset_flag, t.offset, 0, &status);
}
