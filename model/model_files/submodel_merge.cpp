// submodel_merge: load, place, enter and re-tie the items of a model file.
#include "model/model_files/submodel_merge.h"

#include <cstdlib>
#include <vector>

#include "model/store/item_access.h"
#include "model/build/item_build.h"
#include "model/edit/item_edit.h"
#include "model/model_files/model_file_hooks.h"
#include "model/model_files/model_file_read.h"
#include "model/store/model_memory.h"
#include "model/store/model_stack.h"
#include "model/edit/placement_transform.h"
#include "model/model_files/submodel_shapes.h"

namespace {

const size_t kGdimRefs[4] = {gdim_layout::ref1, gdim_layout::ref2, gdim_layout::ref3, gdim_layout::ref4};

// Frees the items of the chain from `from` on (booked on the counter
// in_model).
void free_from(ItemRecord *from, int in_model) {
    while (from) {
        ItemRecord *next = from->next;
        from->next = from->prev = nullptr;
        item_record_release(from, in_model);
        from = next;
    }
}

// The shapes the file carried, once its items are in the model. Without
// shape items among them there are no shape ids to clear, and the merged
// items need not be walked again.
void shapes_tie(bool shape_items) {
    ModelLoaderState &state = model_loader_state();
    if (!state.brep_seen) {
        if (shape_items && shape_layer_present()) merged_shapes_clear();
        return;
    }
    if (shape_layer_present())
        merged_shapes_assign();
    else
        brep_temp_keep();
    brep_temp_delete();
    state.brep_seen = 0;
}

}  // namespace

extern "C" int submodel_merge(const double origin[3], const double scale[3], const double axes[9], int layer,
                              int scale_flag, int axes_flag, int pen_word, int name_length, const char *name,
                              double box[6], int /*expand*/, int /*option*/, int *id_out, int *second_out) {
    if (id_out) *id_out = 0;
    if (second_out) *second_out = 0;
    ModelLoaderState &state = model_loader_state();
    state.shape_ids_from_variables = 0;
    state.brep_seen = 0;
    merge_first_id_remember();
    const double *use_scale = scale_flag ? scale : nullptr;
    const double *use_axes = axes_flag ? axes : nullptr;
    const bool identity = placement_is_identity(origin, use_scale, use_axes);
    const bool relayer = submodel_layer_switch() && layer >= 1;
    // A model read as it is (GET of a whole file) has its items entered
    // while they are read, each still in cache; a failed read takes them
    // back.
    ModelStack *stack = active_stack();
    ItemEntry entry(stack);
    const bool in_place = identity && !relayer && !pen_word;
    ItemRecord *first = nullptr;
    int total = 0, count = 0;
    LoadedItems loaded;
    if (!model_file_load_items_noted(name, name_length, 0, 0, 0, &first, &total, &count, &loaded,
                                     in_place ? &entry : nullptr)) {
        brep_temp_delete();
        state.brep_seen = 0;
        return 0;
    }
    // The chain is walked in place: only a file with generic dimensions
    // needs its items by ordinal (their references), and only then is the
    // table of them made.
    size_t bytes = loaded.memory_bytes;
    const bool gdims = loaded.gdims, shape_items = loaded.shape_items;
    std::vector<ItemRecord *> items;
    if (gdims) {
        items.reserve(size_t(count > 0 ? count : 0));
        for (ItemRecord *item = first; item; item = item->next) items.push_back(item);
    }

    ItemTransform t;
    bool ok = placement_transform(origin, use_scale, use_axes, &t);
    // Generic dimensions name their references by ordinal, which the pass
    // below turns into handles before the items may go in.
    const bool as_read = in_place && !gdims;
    if (in_place && gdims) entry.take_back();
    // Arcs that the placement stretches grow into series on the detached
    // counter; the bytes go over to the model with the rest.
    long grown = 0;
    for (ItemRecord *item = as_read ? nullptr : first; ok && item; item = item->next) {
        if (!identity && !placement_apply(item, t, 0, &grown)) {
            // Shape-layer items say why themselves; any other item fails
            // only on a normal or direction of no length, which a damaged
            // file can hold.
            const int type = std::abs(item->type);
            if (type != kProfile && (type < kShapeBody || type > kShapeCurve)) model_message(16, 232);
            ok = false;
        }
        if (relayer) item->layer = layer - 1;
        if (pen_word) item_set_pens(item, pen_word, 1);
        if (std::abs(item->type) == kGdim) {
            for (size_t at : kGdimRefs) {
                const int32_t ordinal = item_int(item, at);
                const ItemRecord *target = ordinal >= 1 && size_t(ordinal) <= items.size() ? items[size_t(ordinal - 1)]
                                                                                           : nullptr;
                item_set_int(item, at, target ? int32_t(target->handle) : 0);
            }
        }
    }
    bytes += size_t(grown);
    if (!ok || !model_memory_rebook(bytes, 1)) {
        if (as_read) entry.take_back();
        free_from(first, 0);
        brep_temp_delete();
        state.brep_seen = 0;
        return 0;
    }
    const int first_id = as_read ? entry.first_id() : stack->next_id;
    ItemRecord *refused = as_read ? entry.finish(first) : items_enter_new_in(stack, first);
    // The ids of the items entered (all of them, or those before the one
    // refused): consecutive from first_id on.
    if (stack->next_id > first_id) {
        if (id_out) *id_out = first_id;
        if (second_out) *second_out = stack->next_id - 1;
    }
    if (refused) {
        free_from(refused, 1);
        brep_temp_delete();
        state.brep_seen = 0;
        return 0;
    }
    shapes_tie(shape_items);
    if (first && box) model_file_bbox(name, name_length, box, box + 3);
    return 1;
}
