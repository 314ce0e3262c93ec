// Pen, fill and render edits of one item, the instance mode and the packing
// of placement codes.
#include "model/edit/item_edit.h"

#include <cstdlib>
#include <vector>

#include "kernel/state/pen_word.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/store/item_chain.h"
#include "model/store/model_stack.h"
#include "model/edit/pen_word_forms.h"

namespace {

// Edits the display words of an item in place and packs the small codes that go with them. A pen
// edit is split once into its components and then applied to the pen words that the item's type
// holds. Fill and render edits first find where the type keeps its combined word, replace one part
// of it and write it back only when it differs. The state here is shared: edit_rend depends on the
// material limit having been set, and the dimension-text settings are kept until set again.
struct EditState {
    int material_limit = 0;
    int text_mode = 0;
    int text_side = 0;
};

EditState g_edit;

// The components of a pen-edit word.
struct PenEdit {
    // A 0 means that the edit leaves this component alone. Thickness comes one too high so that
    // thickness 0 can be asked for: 1 sets 0, and 3 sets 2.
    int pen, dash, thickness;
    int clear_pen, clear_dash, clear_thickness;
};

PenEdit split_edit(int word) {
    PenEdit e;
    int cleaned;
    pen_word_split_flags(&word, &cleaned, &e.pen, &e.dash, &e.thickness, &e.clear_pen, &e.clear_dash,
                         &e.clear_thickness);
    return e;
}

int pack(int pen, int dash, int thickness) {
    int word = pack_pen_word(pen, dash, thickness);
    return word;
}

// The edited form of a stored pen word (one above 0).
int edit_pen(int word, const PenEdit &e) {
    // Of the three clear flags only the one for the dash acts on a stored word; those for pen and
    // thickness count only in the edit word of a submodel.
    int pen, dash, thickness;
    unpack_pen_word(word, &pen, &dash, &thickness);
    if (e.pen && pen) pen = e.pen;
    if (e.dash) dash = e.dash > 255 ? 0 : e.dash;
    // This comes after the dash value, so the clear flag wins when an edit carries both.
    if (e.clear_dash) dash = 0;
    if (e.thickness) thickness = e.thickness - 1;
    return pack(pen, dash, thickness);
}

int edit_text_pen(int word, const PenEdit &e) {
    int pen, dash, thickness;
    unpack_pen_word(word, &pen, &dash, &thickness);
    if (e.pen && pen) pen = e.pen;
    if (e.thickness) thickness = e.thickness - 1;
    return pack(pen, dash, thickness);
}

// The edit word a submodel keeps, combined with a new edit.
int combine_submodel_edit(int kept, const PenEdit &e) {
    PenEdit k = split_edit(kept);
    // A clear flag beats a value, a value withdraws an earlier clear flag, and an edit with
    // neither leaves the kept pair alone. With pen 3 kept, a clearing edit gives pen 0 with its
    // flag set; a later edit with pen 5 gives pen 5 with the flag off.
    auto take = [](int value, int clear, int *kept_value, int *kept_clear) {
        if (clear) {
            *kept_value = 0;
            *kept_clear = 1;
        } else if (value) {
            *kept_value = value;
            *kept_clear = 0;
        }
    };
    take(e.pen, e.clear_pen, &k.pen, &k.clear_pen);
    take(e.dash, e.clear_dash, &k.dash, &k.clear_dash);
    take(e.thickness, e.clear_thickness, &k.thickness, &k.clear_thickness);
    int word;
    pen_word_pack_flags(&word, k.pen, k.dash, k.thickness, k.clear_pen, k.clear_dash, k.clear_thickness);
    return word;
}

void edit_word_at(ItemRecord *item, size_t offset, const PenEdit &e) {
    int32_t word = item_int(item, offset);
    // A word of 0 or below is no packed pen word and must stay as it is.
    if (word > 0) item_set_int(item, offset, edit_pen(word, e));
}

void edit_text_word_at(ItemRecord *item, size_t offset, const PenEdit &e, int texts) {
    if (!texts || (!e.pen && !e.thickness)) return;
    int32_t word = item_int(item, offset);
    if (word > 0) item_set_int(item, offset, edit_text_pen(word, e));
}

void edit_word_array(ItemRecord *item, WordArray array, const PenEdit &e) {
    int32_t word;
    // The read fails past the last word, which ends the loop without a separate count. Words not
    // above 0 are stepped over and do not end it.
    for (int k = 0; item_vertex_word(item, array, k, &word); ++k)
        if (word > 0) item_set_vertex_word(item, array, k, edit_pen(word, e));
}

// edit_fill and edit_rend both choose the storage place by this test, so the two parts of one fill
// word are always looked for in the same place.
bool keeps_fill_in_slot3(int type) {
    switch (type) {
    case kSurface: case kSolid: case 4: case 5: case 6: case 7: case kBend: case kTee: case kIrregular:
    case kInstance: return true;
    default: return false;
    }
}

bool keeps_fill_in_word42(int type) {
    return type == kShapeBody || type == kShapeShell || type == kShapeSurface;
}

// The two integers of slot 3 (0, 0 without it).
void read_slot3(const ItemRecord *item, int values[2]) {
    // Set before the read, so a missing slot, or one that does not hold integers, counts as 0, 0
    // and a short one leaves the second value 0.
    values[0] = values[1] = 0;
    int buffer[255], count = 0, kind = 0;
    if (item_get_attribute(item, 3, 255, buffer, &count, &kind) && kind == 2) {
        if (count > 0) values[0] = buffer[0];
        if (count > 1) values[1] = buffer[1];
    }
}

// Only items of the model (with an id) change it; a detached item, such as
// a submodel's item being drawn, does not.
void mark_changed(const ItemRecord *item) {
    if (item->id != 0) model_mark_modified();
}

// Writes slot 3 (removed when both are 0) when the values differ.
int write_slot3(ItemRecord *item, const int old_values[2], const int values[2], int in_model) {
    // An edit that changes nothing counts as done, but neither touches the slot nor marks the
    // model modified.
    if (old_values[0] == values[0] && old_values[1] == values[1]) return 1;
    int done = values[0] == 0 && values[1] == 0 ? item_remove_attribute(item, 3, in_model)
                                                : item_set_attribute(item, 3, 2, 2, values, in_model);
    if (done) mark_changed(item);
    return done;
}

// A fill word (render * 256 + fill) with its fill or render part replaced.
int with_fill(int word, int fill) { return word - word % 256 + fill; }
// With the stored word 517 (2 * 256 + 5), render 3 gives 773 and keeps fill 5; with_fill with fill
// 9 gives 521 and keeps render 2.
int with_render(int word, int render) { return render * 256 + word % 256; }

void set_word(ItemRecord *item, size_t offset, int32_t value) {
    if (item_int(item, offset) == value) return;
    item_set_int(item, offset, value);
    mark_changed(item);
}

bool valid_placement_code(int code) {
    // Both the side and the mode must lie in 0..2, so 3 and 259 are refused although their bits
    // would fit.
    return (code >= 0 && code <= 2) || (code >= 256 && code <= 258) || (code >= 512 && code <= 514);
}

}  // namespace

extern "C" {

int item_set_pens(ItemRecord *item, int edit_word, int texts) {
    if (!item) return 0;
    const PenEdit e = split_edit(edit_word);
    // The sign of the type is dropped, so an item with a negated type is edited by the same
    // layout.
    switch (std::abs(item->type)) {
    case kSurface:
    case kVectorSeries: edit_word_array(item, kFirstWords, e); break;
    case kSolid:
        edit_word_array(item, kFirstWords, e);
        edit_word_array(item, kFurtherWords, e);
        break;
    case kIrregular:
        edit_word_array(item, kFirstWords, e);
        edit_word_array(item, kSecondWords, e);
        edit_word_array(item, kFurtherWords, e);
        break;
    case 4: case 5: case 6: case 7: edit_word_at(item, pipe_layout::pen, e); break;
    case kBend: edit_word_at(item, bend_layout::pen, e); break;
    case kTee: edit_word_at(item, tee_layout::pen, e); break;
    case kArc: edit_word_at(item, arc_layout::pen, e); break;
    case kLine: edit_word_at(item, line_layout::pen, e); break;
    case kInstance: edit_word_at(item, placement_layout::pen, e); break;
    case kAnnotation: edit_text_word_at(item, annotation_layout::pen, e, texts); break;
    case kDimension:
        edit_word_at(item, dimension_layout::pen, e);
        edit_word_at(item, dimension_layout::pen2, e);
        edit_text_word_at(item, dimension_layout::text_pen, e, texts);
        break;
    case kGdim:
        edit_word_at(item, gdim_layout::pen, e);
        edit_word_at(item, gdim_layout::pen2, e);
        edit_text_word_at(item, gdim_layout::text_pen, e, texts);
        break;
    case kPoint:
        // A point holds a plain pen number and not a packed word, so the edit's pen goes in
        // directly, whatever was stored; dash and thickness have no place here.
        if (e.pen) item_set_int(item, point_layout::pen, e.pen);
        break;
    case kSubmodel:
        // The word kept here is itself an edit word with its clear flags, so it is combined and
        // not overwritten. An edit word of 0 would add nothing.
        if (edit_word)
            item_set_int(item, placement_layout::pen,
                         combine_submodel_edit(item_int(item, placement_layout::pen), e));
        break;
    default: break;
    }
    // Reached for every type, even when no pen word was changed.
    mark_changed(item);
    return 1;
}

int edit_fill(ItemRecord *item, const int fill[2], int in_model) {
    if (!item) return 0;
    const int type = std::abs(item->type);
    int fill_number = fill[0];
    // Decided on the number as given: after the reduction below, 9999 would look like fill 15.
    const bool keep_fill = fill_number == 9999 || fill_number < 0;
    if (!keep_fill && type != kSurface) fill_number %= 256;
    if (keeps_fill_in_slot3(type)) {
        int old_values[2], values[2];
        read_slot3(item, old_values);
        values[0] = keep_fill ? old_values[0] : with_fill(old_values[0], fill_number);
        values[1] = fill[1] < 0 ? old_values[1] : fill[1];
        return write_slot3(item, old_values, values, in_model);
    }
    if (keep_fill) return 1;
    if (type == kSubmodel) {
        int32_t word = item_int(item, placement_layout::flags1);
        // Bit 0 is the scale flag and the fill word sits above it. Word 1035 is 2 * 517 + 1; fill
        // 9 turns 517 into 521, so 1043 is stored and the flag survives.
        set_word(item, placement_layout::flags1, 2 * with_fill(word >> 1, fill_number) + (word & 1));
    } else if (keeps_fill_in_word42(type)) {
        set_word(item, shape_layout::body_flags, with_fill(item_int(item, shape_layout::body_flags), fill_number));
    }
    return 1;
}

int edit_rend(ItemRecord *item, int render, int in_model) {
    // Refusing a limit of 0 or less also keeps the divisor of the reduction below at 2 or more.
    if (!item || g_edit.material_limit <= 0) return 0;
    if (render == 9999 || render < 0) return 1;
    // With a limit of 10 the divisor is 11, so 10 stays 10, 11 becomes 0 and 12 becomes 1.
    if (render != 1) render %= g_edit.material_limit + 1;
    const int type = std::abs(item->type);
    if (keeps_fill_in_slot3(type)) {
        int old_values[2], values[2];
        read_slot3(item, old_values);
        values[0] = with_render(old_values[0], render);
        values[1] = old_values[1];
        return write_slot3(item, old_values, values, in_model);
    }
    if (type == kSubmodel) {
        int32_t word = item_int(item, placement_layout::flags1);
        set_word(item, placement_layout::flags1, 2 * with_render(word >> 1, render) + (word & 1));
    } else if (keeps_fill_in_word42(type)) {
        set_word(item, shape_layout::body_flags, with_render(item_int(item, shape_layout::body_flags), render));
    }
    return 1;
}

void set_render_material_limit(int limit) { g_edit.material_limit = limit; }
int get_render_material_limit(void) { return g_edit.material_limit; }

int instance_mode_set(int selector, int mode) {
    ItemRecord *item = item_by_selector(selector);
    if (!item || std::abs(item->type) != kInstance) return 0;
    int32_t word = item_int(item, placement_layout::flags2);
    // Bit 0 tells whether the instance has axes of its own, so it must outlive a change of mode.
    // Mode 3 on a word with bit 0 set gives 7. The shift is done unsigned so that a negative mode
    // is defined too.
    set_word(item, placement_layout::flags2, int32_t((uint32_t(mode) << 1) | (uint32_t(word) & 1u)));
    return 1;
}

// The word 131075 (2 * 65536 + 3) gives low 3 and high 2.
void code_split(int word, int *low, int *high) {
    *low = word & 0xFFFF;
    *high = word >> 16;
}

void code_set_low_mode(int *code, int mode) { *code = int((uint32_t(*code) & ~0xFFu) | (uint32_t(mode) & 0xFFu)); }

// Everything above the low two bits is rebuilt, including the upper half of the word: code 258
// with side 1 becomes 256 + 2, and with side 2 it becomes 514.
void code_set_side(int *code, int side) { *code = int(((uint32_t(side) & 0xFFu) << 8) | (uint32_t(*code) & 3u)); }

// A mode other than 1 or 2 leaves the code unchanged.
void code_set_half(int *code, int value, int mode) {
    if (mode == 2)
        *code = int((uint32_t(value) << 16) | (uint32_t(*code) & 0xFFFFu));
    else if (mode == 1)
        *code = int((uint32_t(*code) & 0xFFFF0000u) | (uint32_t(value) & 0xFFFFu));
}

// An invalid code resets the setting to 0 and does not keep the last one. Code 258 gives mode 2,
// while 3 gives 0.
void set_dim_text_mode(int code) { g_edit.text_mode = valid_placement_code(code) ? code & 3 : 0; }

void set_dim_text_side(int code) {
    // Code 514 gives side 2, 257 gives side 1 and 2 gives side 0.
    g_edit.text_side = !valid_placement_code(code) ? 0 : (code & 0x200) ? 2 : (code & 0x100) ? 1 : 0;
}

int dim_text_mode(void) { return g_edit.text_mode; }
int dim_text_side(void) { return g_edit.text_side; }
}
