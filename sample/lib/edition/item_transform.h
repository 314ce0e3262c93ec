// The library's rules for transforming an item in place: points through a
// 4 x 4 matrix (rows, the result divided by its fourth component), normals
// through a 3 x 3 matrix and normalised again, directions through the
// rotation, sizes by the absolute scale factor. A normal or direction that
// degenerates makes the transformation fail, nothing printed and no
// substitute taken; vertex arrays may then already be mapped.
#pragma once

struct ItemRecord;

namespace samplelib::edition {

// The arguments of one transformation. point_matrix and normal_matrix are
// given by rows; rotation (3 x 3, rows) applies to directions when
// rotation_flag is set; scale multiplies sizes when scale_flag is set; with
// axis_scale_flag a negative axis factor mirrors that axis (an odd number
// of mirrors reverses arcs); offset moves the points of bends when
// offset_flag is set. With check_flag set, lines are left alone.
struct Transform {
    double point_matrix[16];
    double normal_matrix[9];
    int rotation_flag = 0;
    double rotation[9];
    int scale_flag = 0;
    double scale = 1.0;
    int axis_scale_flag = 0;
    double axis_factors[3] = {1, 1, 1};
    int offset_flag = 0;
    double offset[3] = {0, 0, 0};
    int check_flag = 0;
};

// The transformation of a placement: origin, per-axis scale factors (null:
// none) and axes (rows; null: none). False for a scale factor of 0.
bool placement(const double origin[3], const double *scale, const double *axes, Transform *t);
// Transforms the item (types 1-11, 13-19; others are left as they are).
// 1 done, 0 when a normal or direction degenerates.
int trans_item(ItemRecord *item, const Transform &t);

}  // namespace samplelib::edition
