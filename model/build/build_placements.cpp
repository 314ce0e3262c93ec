// Builders of the items with a placement header: submodel, solid instance,
// profile, the shape-layer items and the custom item.
#include "kernel/state/current_attributes.h"
#include "model/model_files/model_file_hooks.h"
#include "model/build/item_build.h"
#include "model/build/item_builders.h"
#include "model/store/item_layout.h"
#include "model/store/model_memory.h"
#include "model/store/model_stack.h"

namespace {

const double kUnitScale[3] = {1.0, 1.0, 1.0};
// Nine values row by row. With these defaults shape_axes_on answers false, so the summary reports
// rotation 0 and scale factors 1.
const double kIdentity[9] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
const double kOrigin[3] = {0.0, 0.0, 0.0};

// Writes only what all placement items share: origin, scale and axes. Boxes, pens and flags lie at
// offsets that depend on the type and are left to the callers.
void put_placement(unsigned char *block, const double origin[3], const double scale[3], const double axes[9]) {
    block_set_point(block, placement_layout::origin, origin);
    block_set_point(block, placement_layout::scale, scale);
    std::memcpy(block + placement_layout::axes, axes, 9 * sizeof(double));
}

// The shape-layer header: default placement, the maximum corner first.
void put_shape_header(unsigned char *block, const double min[3], const double max[3]) {
    put_placement(block, kOrigin, kUnitScale, kIdentity);
    block_set_point(block, shape_layout::box_first, max);
    block_set_point(block, shape_layout::box_second, min);
}

// A submodel or instance block with its file name behind the fixed part.
ItemRecord *start_placement_item(int type, int layer, const double origin[3], const double scale[3],
                                 const double axes[9], int name_length, const char *name, const double box[6]) {
    // A negative length must be refused before the cast, which would turn it into a huge size. A
    // null name is accepted only with length 0.
    if (name_length < 0 || size_t(name_length) > kMaxBlockBytes || (name_length && !name)) return nullptr;
    // The item comes back started but not committed: the caller still has to set flags and pen and
    // then call item_commit.
    ItemRecord *item = item_start(type, layer, placement_layout::fixed + text_space(size_t(name_length)));
    if (!item) return nullptr;
    put_placement(item->data, origin, scale, axes);
    // The box is stored in the order given, box[0..2] first and box[3..5] second, whereas
    // put_shape_header puts the maximum corner first.
    block_set_point(item->data, placement_layout::box_first, box);
    block_set_point(item->data, placement_layout::box_second, box + 3);
    block_set_int(item->data, placement_layout::name_length, name_length);
    // The name field holds the offset of the text within the block, not a pointer, so it stays
    // valid when the block moves.
    block_set_int(item->data, placement_layout::name, int32_t(placement_layout::fixed));
    if (name_length) std::memcpy(item->data + placement_layout::fixed, name, size_t(name_length));
    return item;
}

// Shared by the four shape builders. Layer and pen come from the current attributes, not from the
// caller. Curves use the short header and the other types the body layout, with pen and shape
// number at different offsets; the size passed to item_start must match that choice. The id is
// optional and is written only after the commit succeeded.
int build_shape_item(int type, int shape_id, int *id, const double min[3], const double max[3]) {
    int layer = 0, pen = 0;
    get_current_fragment(&layer);
    get_current_pen_word(&pen);
    bool body = type != kShapeCurve;
    ItemRecord *item = item_start(type, layer, body ? shape_layout::body_fixed : shape_layout::fixed);
    if (!item) return 0;
    put_shape_header(item->data, min, max);
    if (body) {
        block_set_int(item->data, shape_layout::body_pen, pen);
        block_set_int(item->data, shape_layout::body_shape_id, shape_id);
    } else {
        block_set_int(item->data, shape_layout::pen, pen);
        block_set_int(item->data, shape_layout::shape_id, shape_id);
    }
    int new_id = 0;
    if (!item_commit(item, nullptr, &new_id)) return 0;
    if (id) *id = new_id;
    // The model now holds shape-layer items: a save carries their shapes.
    if (model_file_hooks().set_loading_flag) model_file_hooks().set_loading_flag(1);
    return 1;
}

}  // namespace

extern "C" {

int build_instance_item(const double origin[3], int layer, int scale_flag, const double scale[3], int axes_flag,
                        const double axes[9], int pen_word, int flag, int integer, int name_length, const char *name,
                        double box[6], const int *display, int solid_id, int *id) {
    // Checked here as well as in start_placement_item because the name goes to the box service
    // before that function sees it.
    if (name_length < 0 || size_t(name_length) > kMaxBlockBytes || (name_length && !name)) return 0;
    ModelStoreHooks &hooks = model_store_hooks();
    if (!hooks.solid_bbox) {
        model_message(16, 202);
        return 0;
    }
    int solid = solid_id;
    double solid_box[6] = {0, 0, 0, 0, 0, 0};
    // The number is passed by address, so the service can change it; what it holds afterwards is
    // stored in the item. The box goes to a local array, and the caller's box is written only
    // after the commit.
    if (!hooks.solid_bbox(&solid, name, name_length, solid_box)) return 0;
    ItemRecord *item =
        start_placement_item(kInstance, layer, origin, scale, axes, name_length, name, solid_box);
    if (!item) return 0;
    block_set_int(item->data, placement_layout::flags1, scale_flag ? 1 : 0);
    // Bit 0 is the axes switch and the solid's number lies above it: solid 7 with axes on gives
    // 15, which fill_type takes apart again. Unsigned arithmetic keeps a large or negative number
    // from being a signed overflow.
    block_set_int(item->data, placement_layout::flags2, int32_t((axes_flag ? 1u : 0u) + 2u * uint32_t(solid)));
    block_set_int(item->data, placement_layout::pen, pen_word);
    // The flag is stored inverted in bit 0 and the integer from bit 3 up: integer 3 gives 24 with
    // the flag set and 25 without it.
    block_set_int(item->data, placement_layout::flags3, int32_t((flag ? 0u : 1u) + 8u * uint32_t(integer)));
    if (!item_commit(item, display, id)) return 0;
    std::memcpy(box, solid_box, sizeof solid_box);
    return 1;
}

int build_submodel_item(const double origin[3], int layer, int scale_flag, const double scale[3], int axes_flag,
                        const double axes[9], int pen_word, int name_length, const char *name, double box[6],
                        int integer, int flag, int expand, int option, int *id, int *second_id) {
    ModelStoreHooks &hooks = model_store_hooks();
    // With expand set no submodel item is made here; the merge service does the whole job and its
    // result is returned as it is.
    if (expand) {
        if (!hooks.submodel_merge) {
            model_message(16, 203);
            return 0;
        }
        return hooks.submodel_merge(origin, scale, axes, layer, scale_flag, axes_flag, pen_word, name_length, name,
                                    box, expand, option, id, second_id);
    }
    double file_box[6];
    // The box is input and output: the file's box replaces the caller's when it can be had,
    // otherwise the caller's is used. The local array keeps a failed read from spoiling it.
    if (hooks.model_file_bbox && hooks.model_file_bbox(name, name_length, file_box))
        std::memcpy(box, file_box, sizeof file_box);
    ItemRecord *item = start_placement_item(kSubmodel, layer, origin, scale, axes, name_length, name, box);
    if (!item) return 0;
    // Bit 0 is the scale switch with the integer above it, so 4 with scaling gives 9. In flags2
    // only the lowest bit of flag is kept.
    block_set_int(item->data, placement_layout::flags1, int32_t((scale_flag ? 1u : 0u) + 2u * uint32_t(integer)));
    block_set_int(item->data, placement_layout::flags2, int32_t((axes_flag ? 1u : 0u) + 2u * (uint32_t(flag) & 1u)));
    block_set_int(item->data, placement_layout::pen, pen_word);
    int new_id = 0;
    if (!item_commit(item, nullptr, &new_id)) return 0;
    if (id) *id = new_id;
    // Only one item is created on this path, so both ids are the same; the merge service sets them
    // itself.
    if (second_id) *second_id = new_id;
    // Reported only after the commit, so a failed build leaves no reference behind.
    if (hooks.submodel_referenced) hooks.submodel_referenced(name, name_length);
    return 1;
}

int build_profile_item(const double box[6], int layer, int shape_id, int count_word, int pen_word, int *id) {
    ItemRecord *item = item_start(kProfile, layer, shape_layout::fixed);
    if (!item) return 0;
    // The box arrives with the minimum corner first; put_shape_header swaps the corners when
    // storing. Unlike in build_shape_item, layer and pen are the caller's.
    put_shape_header(item->data, box, box + 3);
    block_set_int(item->data, shape_layout::count, count_word);
    block_set_int(item->data, shape_layout::pen, pen_word);
    block_set_int(item->data, shape_layout::shape_id, shape_id);
    return item_commit(item, nullptr, id);
}

int build_shape_body_item(int shape_id, int *id, const double min[3], const double max[3]) {
    return build_shape_item(kShapeBody, shape_id, id, min, max);
}
int build_shape_shell_item(int shape_id, int *id, const double min[3], const double max[3]) {
    return build_shape_item(kShapeShell, shape_id, id, min, max);
}
int build_shape_surface_item(int shape_id, int *id, const double min[3], const double max[3]) {
    return build_shape_item(kShapeSurface, shape_id, id, min, max);
}
int build_shape_curve_item(int shape_id, int *id, const double min[3], const double max[3]) {
    return build_shape_item(kShapeCurve, shape_id, id, min, max);
}

int add_custom(int fragment, int custom_type, int count, const int *data, const double first[3],
               const double second[3], int *status) {
    *status = 1;
    // Dividing the limit by 4 bounds the count before it is multiplied, so the size in bytes
    // cannot overflow. Data may be null only when count is 0. Status stays 1 on each early return
    // and becomes 0 only after the commit.
    if (count < 0 || size_t(count) > kMaxBlockBytes / 4 || (count && !data)) return 0;
    int pen = 0;
    get_current_pen_word(&pen);
    // At least one word is reserved: a count of 3 takes 12 bytes behind the fixed part and a count
    // of 0 still takes 4. The count field keeps the true 0.
    size_t words = size_t(count > 0 ? count : 1);
    ItemRecord *item = item_start(kCustom, fragment, custom_layout::words + 4 * words);
    if (!item) return 0;
    put_placement(item->data, kOrigin, kUnitScale, kIdentity);
    // The corners are stored in the order the caller gives them, without the swap of
    // put_shape_header.
    block_set_point(item->data, shape_layout::box_first, first);
    block_set_point(item->data, shape_layout::box_second, second);
    block_set_int(item->data, custom_layout::pen, pen);
    block_set_int(item->data, custom_layout::custom_type, custom_type);
    block_set_int(item->data, custom_layout::count, count);
    if (count) std::memcpy(item->data + custom_layout::words, data, 4 * size_t(count));
    if (!item_commit(item, nullptr, nullptr)) return 0;
    *status = 0;
    return 1;
}
}
