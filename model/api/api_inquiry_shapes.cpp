// The record-filling inquiry exports of items with a placement header
// (profile, and the shape layer's body, shell, surface and curve). Unlike
// the other inquiries their error flag is set to 1 on entry and cleared
// only on success, so a caller that ignores the result still sees failure.
#include <cmath>
#include <cstdlib>

#include "model/api/api_inquiry.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/store/model_memory.h"
#include "model/public/velko_api.h"

namespace {

// The placement header shared by every record: origin, the two box corners
// as stored (maximum first), the scale factors with their flag and the axis
// matrix (rows) with its flag. A flag is 1 when a factor differs from 1, or
// the matrix from the identity, by more than 1e-7.
void header(const ItemRecord *item, double origin[3], double first[3], double second[3], int *scale_flag,
            double scale[3], int *axes_flag, double axes[9]) {
    namespace sl = shape_layout;
    item_point(item, sl::origin, origin);
    item_point(item, sl::box_first, first);
    item_point(item, sl::box_second, second);
    item_point(item, sl::scale, scale);
    *scale_flag = 0;
    for (int k = 0; k < 3; ++k)
        if (std::fabs(scale[k] - 1.0) > 1e-7) *scale_flag = 1;
    *axes_flag = 0;
    for (int k = 0; k < 3; ++k) item_point(item, sl::axes + 24 * k, axes + 3 * k);
    for (int k = 0; k < 9; ++k)
        if (std::fabs(axes[k] - (k % 4 == 0 ? 1.0 : 0.0)) > 1e-7) *axes_flag = 1;
}

ItemRecord *begin(const int *selector, int type, int *error) {
    *error = 1;
    return inquiry_item(*selector, type, type);
}

int body_like(int type, const int *selector, int *layer, double origin[3], double first[3], double second[3],
              int *scale_flag, double scale[3], int *axes_flag, double axes[9], int words[2], int *shape_id,
              int *pen, int *style, int *spare, int *has_attr, int *error) {
    ItemRecord *item = begin(selector, type, error);
    if (!item) return 0;
    namespace sl = shape_layout;
    *layer = item->layer;
    header(item, origin, first, second, scale_flag, scale, axes_flag, axes);
    words[0] = item_int(item, sl::body_flags);
    words[1] = 0;
    *shape_id = item_int(item, sl::body_shape_id);
    *pen = item_int(item, sl::body_pen);
    *style = item_int(item, sl::body_style);
    *spare = 0;
    *has_attr = inquiry_has_attributes(item);
    *error = 0;
    return 1;
}

}  // namespace

extern "C" {

int inq_profile(const int *selector, int *layer, double origin[3], double first[3], double second[3],
                int *scale_flag, double scale[3], int *axes_flag, double axes[9], int *shape_id, int *pen,
                int *count_word, int *has_attr, int *error) {
    ItemRecord *item = begin(selector, kProfile, error);
    if (!item) return 0;
    *layer = item->layer;
    header(item, origin, first, second, scale_flag, scale, axes_flag, axes);
    *shape_id = item_int(item, shape_layout::shape_id);
    *pen = item_int(item, shape_layout::pen);
    *count_word = item_int(item, shape_layout::count);
    *has_attr = inquiry_has_attributes(item);
    *error = 0;
    return 1;
}

int inq_body(const int *selector, int *layer, double origin[3], double first[3], double second[3], int *scale_flag,
             double scale[3], int *axes_flag, double axes[9], int words[2], int *shape_id, int *pen, int *style,
             int *spare, int *has_attr, int *error) {
    return body_like(kShapeBody, selector, layer, origin, first, second, scale_flag, scale, axes_flag, axes, words,
                     shape_id, pen, style, spare, has_attr, error);
}

int inq_shell(const int *selector, int *layer, double origin[3], double first[3], double second[3],
              int *scale_flag, double scale[3], int *axes_flag, double axes[9], int words[2], int *shape_id,
              int *pen, int *style, int *spare, int *has_attr, int *error) {
    return body_like(kShapeShell, selector, layer, origin, first, second, scale_flag, scale, axes_flag, axes, words,
                     shape_id, pen, style, spare, has_attr, error);
}

int inq_surface(const int *selector, int *layer, double origin[3], double first[3], double second[3],
                int *scale_flag, double scale[3], int *axes_flag, double axes[9], int words[2], int *shape_id,
                int *pen, int *style, int *spare, int *has_attr, int *error) {
    return body_like(kShapeSurface, selector, layer, origin, first, second, scale_flag, scale, axes_flag, axes,
                     words, shape_id, pen, style, spare, has_attr, error);
}

int inq_curve(const int *selector, int *layer, double origin[3], double first[3], double second[3],
              int *scale_flag, double scale[3], int *axes_flag, double axes[9], int *shape_id, int *pen,
              int *has_attr, int *error) {
    ItemRecord *item = begin(selector, kShapeCurve, error);
    if (!item) return 0;
    *layer = item->layer;
    header(item, origin, first, second, scale_flag, scale, axes_flag, axes);
    *shape_id = item_int(item, shape_layout::shape_id);
    *pen = item_int(item, shape_layout::pen);
    *has_attr = inquiry_has_attributes(item);
    *error = 0;
    return 1;
}

// The custom item: as inq_curve, with the custom type in place of the
// shape id and the three integer words behind the pen word.
int inq_custom(const int *selector, int *layer, double origin[3], double first[3], double second[3],
               int *scale_flag, double scale[3], int *axes_flag, double axes[9], int *custom_type, int *pen,
               int words[3], int *has_attr, int *error) {
    ItemRecord *item = begin(selector, kCustom, error);
    if (!item) return 0;
    *layer = item->layer;
    header(item, origin, first, second, scale_flag, scale, axes_flag, axes);
    *custom_type = item_int(item, custom_layout::custom_type);
    *pen = item_int(item, custom_layout::pen);
    words[0] = item_int(item, custom_layout::word1);
    words[1] = item_int(item, custom_layout::word2);
    words[2] = item_int(item, custom_layout::word3);
    *has_attr = inquiry_has_attributes(item);
    *error = 0;
    return 1;
}

// The model memory: bytes in use, bytes free below the limit, and the
// limit (also the result). No error flag.
int inqmem(int *used, int *free_bytes, int *limit) {
    size_t in_use = model_bytes_in_use(), most = model_memory_limit();
    *used = int(in_use);
    *free_bytes = in_use < most ? int(most - in_use) : 0;
    *limit = int(most);
    return *limit;
}

}  // extern "C"
