// The library's rules for transforming an item in place: points through a
// 4 x 4 matrix (rows, the result divided by its fourth component), normals
// through a 3 x 3 matrix and normalised again, directions through the
// rotation, sizes by the absolute scale factor. A normal or direction that
// degenerates makes the transformation fail, nothing printed and no
// substitute taken; vertex arrays may then already be mapped.
#pragma once

#include "model/edit/item_transform.h"

struct ItemRecord;

namespace samplelib::edition {

// The arguments of one transformation: the model's ItemTransform (the
// identity to begin with) and the check flag; with check_flag set, lines are
// left alone.
struct Transform : ItemTransform {
    Transform() : ItemTransform(identity_transform()) {}
    int check_flag = 0;
};

// The transformation of a placement: origin, per-axis scale factors (null:
// none) and axes (rows; null: none). False for a scale factor of 0.
bool placement(const double origin[3], const double *scale, const double *axes, Transform *t);
// Transforms the item (types 1-11, 13-19; others are left as they are).
// 1 done, 0 when a normal or direction degenerates.
int trans_item(ItemRecord *item, const Transform &t);

}  // namespace samplelib::edition
