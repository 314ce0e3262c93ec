/*
 * Changes the fill, render and pen values of an item by deciding from its type whether and where
 * the value is kept, then handing the write to the model. Fill and render share one word, so
 * edit_fill and edit_rend read it through fill_values, replace their own part and pass the whole
 * word to store_fill. The sign of a type plays no part in these decisions.
 */
#include "sample/lib/edition/item_edit.h"

#include <cstdlib>

#include "kernel/state/pen_word.h"
#include "model/edit/item_edit.h"
#include "model/store/item_attributes.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"
#include "model/store/item_resize.h"
#include "model/store/model_stack.h"

namespace samplelib::edition {

namespace {

const int kDashClear = 1 << 13;

// Expects a positive type; the callers take the absolute value first.
bool slot3_type(int type) {
    return type == kSurface || type == kSolid || (type >= kPipeFirst && type <= kTee) || type == kIrregular ||
           type == kInstance;
}

// The fill word (render * 256 + fill) and the second value of an item.
void fill_values(const ItemRecord *item, int *word, int *second) {
    *word = *second = 0;
    // Bit 0 of this data word is a separate flag, so the fill word begins at bit 1: a stored 7
    // gives word 3. A submodel has no second value, which stays 0.
    if (std::abs(item->type) == kSubmodel) {
        *word = block_get_int(item->data, placement_layout::flags1) >> 1;
        return;
    }
    int values[2] = {0, 0}, count = 0, kind = 0;
    if (item_get_attribute(item, 3, 2, values, &count, &kind) && kind == 2) {
        *word = values[0];
        *second = count > 1 ? values[1] : 0;
    }
}

int store_fill(ItemRecord *item, int word, int second, int in_model) {
    int old_word = 0, old_second = 0;
    fill_values(item, &old_word, &old_second);
    // An unchanged value counts as done and does not mark the model as modified.
    if (word == old_word && second == old_second) return 1;
    if (std::abs(item->type) == kSubmodel) {
        const int32_t flags = block_get_int(item->data, placement_layout::flags1);
        block_set_int(item->data, placement_layout::flags1, (flags & 1) + 2 * word);
    } else {
        const int values[2] = {word, second};
        if (!edition::item_set_attribute(item, 3, 2, word || second ? 2 : 0, values, in_model)) return 0;
    }
    if (in_model) active_stack()->modified = 1;
    return 1;
}

}  // namespace

bool resizable_type(int type) {
    type = std::abs(type);
    return type >= 1 && type <= 18 && type != 12;
}

unsigned char *item_data_resize(ItemRecord *item, unsigned char *position, int delta, int in_model) {
    if (!item || !resizable_type(item->type)) return nullptr;
    return ::item_data_resize(item, position, delta, in_model);
}

int item_set_attribute(ItemRecord *item, int slot, int kind, int count, const void *values, int in_model) {
    if (!item || !resizable_type(item->type)) return 0;
    return ::item_set_attribute(item, slot, kind, count, values, in_model);
}

int edit_fill(ItemRecord *item, const int fill[2], int in_model) {
    if (!item) return 0;
    const int type = std::abs(item->type);
    if (!slot3_type(type) && type != kSubmodel) return 1;
    int word = 0, second = 0;
    fill_values(item, &word, &second);
    int number = fill[0];
    if (number != 9999 && number >= 0) {
        // With 1290 stored (render 5, fill 10), fill 300 on a solid is reduced to 44 and the word
        // becomes 1280 + 44 = 1324.
        if (type != kSurface) number %= 256;
        word = (word / 256) * 256 + number;
    }
    if (type != kSubmodel && fill[1] >= 0) second = fill[1];
    return store_fill(item, word, second, in_model);
}

int edit_rend(ItemRecord *item, int render, int in_model) {
    if (!item) return 0;
    const int type = std::abs(item->type);
    if (!slot3_type(type) && type != kSubmodel) return 1;
    if (render == 9999 || render < 0) return 1;
    if (render != 1) render %= kRenderLimit + 1;
    int word = 0, second = 0;
    fill_values(item, &word, &second);
    // The fill part is kept: render 3 over a stored 1290 gives 768 + 10 = 778.
    return store_fill(item, render * 256 + word % 256, second, in_model);
}

int item_set_pens(ItemRecord *item, int edit_word, int texts) {
    if (!item) return 0;
    const int type = std::abs(item->type);
    if (type < 1 || type > 19 || type == 12) return 1;
    int pen = 0, dash = 0, thickness = 0;
    splpen(&edit_word, &pen, &dash, &thickness);
    // forpen builds the word anew from pen, dash and thickness, so bits 12 to 14 are saved before
    // and put back after. Words of 0 or below go to the model unchanged.
    if (edit_word > 0 && dash > kHighestDash) {
        const int flags = edit_word & (7 << 12), none = 0;
        int word = 0;
        forpen(&word, &pen, &none, &thickness);
        edit_word = word | flags | kDashClear;
    }
    return ::item_set_pens(item, edit_word, texts);
}

}  // namespace samplelib::edition
