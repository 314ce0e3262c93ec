// Submodels in the library: a submodel item made by the adder, and the
// items of its model file read and placed by the item, as a chain of their
// own or joined to the current model.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "model/build/item_build.h"
#include "model/build/item_builders.h"
#include "model/model_files/model_file_hooks.h"
#include "model/model_files/model_file_read.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"
#include "model/store/model_memory.h"
#include "model/store/model_stack.h"
#include "sample/lib/edition/item_edit.h"
#include "sample/lib/edition/item_transform.h"
#include "sample/lib/library_state.h"
#include "sample/lib/velkomodel.h"

using namespace samplelib;

namespace {

// Offsets of the four reference words within a dimension's data, so that one loop can treat them
// alike.
const size_t kGdimRefs[4] = {gdim_layout::ref1, gdim_layout::ref2, gdim_layout::ref3, gdim_layout::ref4};

// The references of generic dimensions read as the file's ordinals become
// the handles of the items of the chain.
void references_resolve(ItemRecord *first) {
    // The chain is gathered completely before a reference is changed, because an ordinal may point
    // to an item further on.
    std::vector<ItemRecord *> items;
    bool gdims = false;
    for (ItemRecord *item = first; item; item = item->next) {
        items.push_back(item);
        gdims = gdims || std::abs(item->type) == kGdim;
    }
    if (!gdims) return;
    for (ItemRecord *item : items) {
        // An item shorter than the fixed part may not hold all four words, so it is left alone.
        if (std::abs(item->type) != kGdim || item->size < gdim_layout::fixed) continue;
        for (size_t at : kGdimRefs) {
            // Ordinals count from 1. In a chain of three items, 3 becomes the handle of the last
            // one, while 0, 4 or a negative value becomes 0, meaning no reference.
            const int32_t ordinal = block_get_int(item->data, at);
            const ItemRecord *target =
                ordinal >= 1 && size_t(ordinal) <= items.size() ? items[size_t(ordinal - 1)] : nullptr;
            block_set_int(item->data, at, target ? int32_t(target->handle) : 0);
        }
    }
}

// Places and overrides every item of the chain as the submodel says.
bool place(const ItemRecord *submodel, ItemRecord *first) {
    const unsigned char *b = submodel->data;
    double origin[3], scale[3], axes[9];
    block_get_point(b, placement_layout::origin, origin);
    block_get_point(b, placement_layout::scale, scale);
    std::memcpy(axes, b + placement_layout::axes, sizeof axes);
    const int32_t flags1 = block_get_int(b, placement_layout::flags1);
    const int32_t flags2 = block_get_int(b, placement_layout::flags2);
    edition::Transform t;
    // The lowest bit of each flag word tells whether the stored scale or axes apply; a null
    // pointer stands for those that do not. A failure here comes before any item has been touched.
    if (!edition::placement(origin, flags1 & 1 ? scale : nullptr, flags2 & 1 ? axes : nullptr, &t)) return false;
    const int pen_word = block_get_int(b, placement_layout::pen);
    // Above the scale bit, flags1 carries the fill number in its low 8 bits and the render number
    // above them. For example, 1035 has the scale bit set and leaves 517, which is fill 5 and
    // render 2.
    const int fill_word = flags1 >> 1;
    for (ItemRecord *item = first; item; item = item->next) {
        // A failure midway leaves the earlier items already moved, so the caller has to discard
        // the chain.
        if (!edition::trans_item(item, t)) return false;
        // The items keep their own layers unless the switch is on and the submodel has a layer of
        // zero or more.
        if (submodel_layer_switch() && submodel->layer >= 0) item->layer = submodel->layer;
        // Zero in the pen word, the fill number or the render number means no override: the item
        // keeps its own value.
        if (pen_word) edition::item_set_pens(item, pen_word, 1);
        if (fill_word % 256) {
            const int fill[2] = {fill_word % 256, -1};
            edition::edit_fill(item, fill, 0);
        }
        if (fill_word / 256) edition::edit_rend(item, fill_word / 256, 0);
    }
    return true;
}

}  // namespace

extern "C" {

int lib_add_submodel(int type, int layer, const double origin[3], int scale_flag, const double scale[3],
                     int axes_flag, const double axes[9], int pen_word, int fill_word, int /*unused1*/,
                     int /*unused2*/, const char *name, int name_length, const double corner1[3],
                     const double corner2[3], int flag, int *id) {
    ensure_started();
    double box[6];
    // The builders take the box as six doubles in a row, corner1 before corner2.
    std::memcpy(box, corner1, 3 * sizeof(double));
    std::memcpy(box + 3, corner2, 3 * sizeof(double));
    int made = 0, second = 0;
    // Either sign of kSubmodel makes a submodel; any other type makes an instance.
    const int built = std::abs(type) == kSubmodel
                          ? build_submodel_item(origin, layer, scale_flag, scale, axes_flag, axes, pen_word,
                                                name_length, name, box, fill_word, flag, 0, 0, id ? id : &made,
                                                &second)
                          : build_instance_item(origin, layer, scale_flag, scale, axes_flag, axes, pen_word, flag,
                                                fill_word, name_length, name, box, nullptr, 0, id ? id : &made);
    if (built != 1) return 0;
    // A negative type asks for the item to be joined to the one before, which a negative stored
    // type marks. The item is looked up by the id handed back, so without an id pointer it stays
    // unjoined.
    if (type < 0 && id)
        if (ItemRecord *item = item_find_by_id(*id)) item->type = -std::abs(item->type);
    return 1;
}

int lib_add_dimension(int type, int layer, const double arrows[2], const double values[2], const double points3[9],
                      const double points4[12], const double text_pos[3], const double text_values[3], int word,
                      int flags, const int pens[3], const int arrow_words[2], int font, int text_flags, int anchor,
                      int lines, const int *lengths, const char *text, int *id) {
    ensure_started();
    int made = 0;
    const int built = build_dimension_item(layer, arrows, values, points3, points4, text_pos, text_values, word,
                                           flags, pens, arrow_words, font, text_flags, anchor, lines, lengths, text,
                                           id ? id : &made);
    // Only the sign of type counts in this adder: it decides the join mark below, not what is
    // built.
    if (built != 1) return 0;
    if (type < 0 && id)
        if (ItemRecord *item = item_find_by_id(*id)) item->type = -std::abs(item->type);
    return 1;
}

// Loads the file named in the item's data, resolves its references and places its items. On
// success the caller owns the chain, which may be empty; on failure chain is null and status is
// -2. The name argument is not read, but a blank is written at index *length, so its buffer needs
// one character more than that.
int lib_submodel_expand(ItemRecord *item, char *name, int *length, ItemRecord **chain, int *status) {
    *chain = nullptr;
    *status = 0;
    if (name && length && *length >= 0) name[*length] = ' ';
    ensure_started();
    if (!item || std::abs(item->type) != kSubmodel || item->size < placement_layout::fixed) {
        *status = -2;
        return 0;
    }
    const int32_t name_length = block_get_int(item->data, placement_layout::name_length);
    const int32_t name_at = block_get_int(item->data, placement_layout::name);
    // The stored name must lie wholly inside the data: with a size of 200 and an offset of 180, a
    // length of 20 passes and 21 fails. The sum is made in size_t so that it cannot overflow an
    // int.
    if (name_length <= 0 || name_at <= 0 || size_t(name_at) + size_t(name_length) > item->size) {
        *status = -2;
        return 0;
    }
    const std::string file(reinterpret_cast<const char *>(item->data + name_at), size_t(name_length));
    ItemRecord *first = nullptr;
    int total = 0, count = 0;
    if (!model_file_load_items(file.c_str(), int(file.size()), 0, 0, 0, &first, &total, &count)) {
        *status = -2;
        return 0;
    }
    // Ordinals count places in this file's chain, so they must become handles before a caller
    // links the items behind others.
    references_resolve(first);
    if (!place(item, first)) {
        item_free(first, 0);
        *status = -2;
        return 0;
    }
    *chain = first;
    return 1;
}

// The tail decides how the chain is attached. The current model's own tail makes the items part of
// that model, another tail just gets them linked behind it, and a null tail lets them start a
// chain. If the expansion fails or yields nothing, tail stays as it was.
void lib_submodel_append(ItemRecord *item, char *name, int length, ItemRecord **tail, int *status) {
    ItemRecord *chain = nullptr;
    if (!lib_submodel_expand(item, name, &length, &chain, status) || !chain) return;
    ModelStack *stack = active_stack();
    if (*tail && *tail == stack->tail) {
        // Joined to the current model: the items become its own, with ids.
        size_t bytes = 0;
        for (ItemRecord *i = chain; i; i = i->next) bytes += sizeof(ItemRecord) + i->size;
        // The memory for all items, records and data, is booked at once before the first one
        // enters, so a refusal leaves the model without a partial submodel.
        if (!model_memory_rebook(bytes, 1)) {
            item_free(chain, 0);
            *status = -2;
            return;
        }
        for (ItemRecord *i = chain, *next = nullptr; i; i = next) {
            // The successor is saved first, because each item is cut loose before it enters the
            // model alone.
            next = i->next;
            i->next = i->prev = nullptr;
            if (!item_enter_new(i)) {
                // The refused item is linked to the rest again so that one call can free them
                // together. Items entered earlier stay in the model, and tail still moves to the
                // model's new end.
                i->next = next;
                item_free(i, 1);
                *status = -2;
                break;
            }
        }
        *tail = stack->tail;
        return;
    }
    if (*tail) {
        (*tail)->next = chain;
        chain->prev = *tail;
    }
    *tail = lib_chain_last(chain);
}
}
