// The selection-mode setters and item duplication.
#include "model/edit/items_set.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "kernel/state/settings.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/build/item_build.h"
#include "model/build/item_copy.h"
#include "model/edit/item_edit.h"
#include "model/store/model_memory.h"
#include "model/store/model_stack.h"
#include "model/index/name_index.h"
#include "model/edit/pen_word_forms.h"
#include "model/index/traversal.h"

namespace {

bool accepts_single_id(int mode) { return (mode >= 1 && mode <= 10) || mode == 14; }
bool plain_mode(int mode) { return mode >= 1 && mode <= 10; }

// What a setter may change of an item, to tell whether it changed.
struct Snapshot {
    int type, layer;
    std::vector<unsigned char> block;
    explicit Snapshot(const ItemRecord *item)
        : type(item->type), layer(item->layer), block(item->data, item->data + item->size) {}
    bool differs(const ItemRecord *item) const {
        return type != item->type || layer != item->layer || block.size() != item->size ||
               std::memcmp(block.data(), item->data, block.size()) != 0;
    }
};

// Runs edit on each item of the selection; stops at the first 0 (result 0).
template <class Edit>
int for_each_chosen(int mode, int n, const char *name, bool any_layer, Edit edit) {
    bool changed = false;
    for (ItemRecord *item : selection_items(mode, n, name, any_layer)) {
        Snapshot before(item);
        int done = edit(item);
        if (before.differs(item)) changed = true;
        if (!done) return 0;
    }
    if (changed) model_mark_modified();
    return 1;
}

// The flag word that holds the hatch number (bits 3 and up), 0 when the
// type has none.
size_t hatch_word(int type) {
    switch (type) {
    case kSurface: return surface_layout::style;
    case kSolid: return solid_layout::flags;
    case kIrregular: return irregular_layout::flags;
    case kInstance: return placement_layout::flags3;
    case kShapeBody: case kShapeShell: case kShapeSurface: return shape_layout::body_style;
    default: return 0;
    }
}

bool incidence_numbering_defined() {
    char value[kSettingValueMax + 1];
    int length = 0;
    return config_get_value("dummy", "IncidenceNumber", 0, value, &length, 0) > 0;
}

// A copy of the item as a new model record (not linked), with the
// occurrences of its source.
ItemRecord *copy_item(const ItemRecord *source) {
    ItemRecord *copy = item_record_new(1);
    if (!copy) return nullptr;
    unsigned char *block = nullptr;
    if (!item_copy(nullptr, source, copy, 0, 1, 0, 0, &block)) {
        item_record_release(copy, 1);
        return nullptr;
    }
    copy->occurrence = source->occurrence;
    return copy;
}

}  // namespace

extern "C" {

void items_set_layer(int mode, int n, const char *name, int layer) {
    if (!accepts_single_id(mode)) return;
    for_each_chosen(mode, n, name, false, [layer](ItemRecord *item) {
        item->layer = layer - 1;
        return 1;
    });
}

int items_set_fill(int mode, int n, const char *name, const int fill[2]) {
    if (!accepts_single_id(mode)) return 1;
    return for_each_chosen(mode, n, name, false, [fill](ItemRecord *item) { return edit_fill(item, fill, 1); });
}

void items_set_hatch(int mode, int n, const char *name, int hatch) {
    if (!accepts_single_id(mode)) return;
    for_each_chosen(mode, n, name, false, [hatch](ItemRecord *item) {
        size_t word = hatch_word(std::abs(item->type));
        if (!word) return 1;
        uint32_t value = (uint32_t(item_int(item, word)) & 7u) + 8u * uint32_t(hatch);
        item_set_int(item, word, int32_t(value));
        return 1;
    });
}

int items_set_hatch_pattern(int mode, int n, const char *name, const char *pattern) {
    if (!accepts_single_id(mode)) return 1;
    const int length = int(std::strlen(pattern));
    if (length > 255) return 0;
    int done = 1;
    for_each_chosen(mode, n, name, false, [&](ItemRecord *item) {
        if (!hatch_word(std::abs(item->type))) return 1;
        // Attribute slot 2 holds the name of a hatched item's pattern.
        const int ok = length > 0 ? item_set_attribute(item, 2, 1, length, pattern, 1)
                                  : item_remove_attribute(item, 2, 1);
        if (!ok) done = 0;
        return ok;
    });
    return done;
}

void items_set_series_flag(int mode, int n, const char *name, int flag) {
    if (!plain_mode(mode)) return;
    for_each_chosen(mode, n, name, false, [flag](ItemRecord *item) {
        if (std::abs(item->type) == kVectorSeries)
            item_set_int(item, series_layout::header,
                         int32_t(uint32_t(item_vertex_count(item)) + 4096u * uint32_t(flag)));
        return 1;
    });
}

void items_set_submodel_flag(int mode, int n, const char *name, int flag) {
    if (!plain_mode(mode)) return;
    for_each_chosen(mode, n, name, false, [flag](ItemRecord *item) {
        if (std::abs(item->type) != kSubmodel) return 1;
        uint32_t word = uint32_t(item_int(item, placement_layout::flags2));
        word = flag ? (word | 2u) : (word & ~2u);
        item_set_int(item, placement_layout::flags2, int32_t(word));
        return 1;
    });
}

void items_set_pens(int mode, int n, const char *name, int pen_word, int component_mask) {
    if (!accepts_single_id(mode)) return;
    int cleaned, pen, dash, thickness, clear_pen, clear_dash, clear_thickness;
    pen_word_split_flags(&pen_word, &cleaned, &pen, &dash, &thickness, &clear_pen, &clear_dash, &clear_thickness);
    if (!(component_mask & 1)) pen = clear_pen = 0;
    if (!(component_mask & 2)) dash = clear_dash = 0;
    if (!(component_mask & 4)) thickness = clear_thickness = 0;
    int edit = 0;
    if (pen || dash || thickness || clear_pen || clear_dash || clear_thickness)
        pen_word_pack_flags(&edit, pen, dash, thickness, clear_pen, clear_dash, clear_thickness);
    for_each_chosen(mode, n, name, false, [edit](ItemRecord *item) { return item_set_pens(item, edit, 1); });
}

int items_set_render(int mode, int n, const char *name, int render) {
    if (get_render_material_limit() <= 0) return 0;
    if (!accepts_single_id(mode)) return 1;
    return for_each_chosen(mode, n, name, false, [render](ItemRecord *item) { return edit_rend(item, render, 1); });
}

int items_set_text(int mode, int n, const char *name, int text_length, const char *text, int number_flag,
                   int *number) {
    if (!plain_mode(mode) || !incidence_numbering_defined()) return 1;
    return for_each_chosen(mode, n, name, false, [=](ItemRecord *item) {
        if (std::abs(item->type) != kSubmodel) return 1;
        if (text_length > 0 && !item_set_attribute(item, 1, 1, text_length, text, 1)) return 0;
        if (text_length == 0 && !item_remove_attribute(item, 1, 1)) return 0;
        if (number_flag > 0) {
            int next = *number + 1;
            if (!item_set_attribute(item, 2, 2, 1, &next, 1)) return 0;
            *number = next;
        } else if (number_flag == 0 && !item_remove_attribute(item, 2, 1)) {
            return 0;
        }
        return 1;
    });
}

int items_set_attribute(int mode, int n, const char *name, int slot, int kind, int count, const void *values) {
    if (!plain_mode(mode)) return 1;
    return for_each_chosen(mode, n, name, true, [=](ItemRecord *item) {
        return item_set_attribute(item, slot, kind, count, values, 1);
    });
}

int item_duplic(int mode, int n, const char *name, int *first_id, int *last_id) {
    *first_id = *last_id = 0;
    if (!accepts_single_id(mode)) return 1;
    for (ItemRecord *source : selection_items(mode, n, name, false)) {
        ItemRecord *copy = copy_item(source);
        if (!copy) return 0;
        if (!item_enter_new(copy)) {
            item_record_release(copy, 1);
            return 0;
        }
        if (!*first_id) *first_id = copy->id;
        *last_id = copy->id;
    }
    return 1;
}
}
