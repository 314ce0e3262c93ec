// The annotation kinds' hooks and the annotation construction.
#include "commands/creation/annotations/annotation_construct.h"

#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "commands/creation/annotations/text_compose.h"
#include "commands/creation/commit.h"
#include "commands/creation/creation_params.h"
#include "graphics/projection/view_parameters.h"
#include "kernel/containers/bits.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "kernel/state/pen_word.h"
#include "model/build/item_builders.h"
#include "model/store/item_chain.h"
#include "model/public/velko_api.h"

// Takes an annotation from the current settings to a finished text item. The init hook fills the
// text slots, later statements may overwrite them, and the execute hook fixes the number of text
// lines, copies them and calls annotation_construct, which composes the record, builds the item
// and commits it. These steps share the creation parameters and the annotation record, so their
// order matters: without copied lines the construction returns at once. Thickness and font are
// held one higher in the slots than in the attributes, and the angle in the user's unit; the
// construction converts them back.
void text_defaults_at(int base) {
    ItemCreationParams &p = creation_params();
    const CurrentAttributes &c = current_attributes();
    p.value[base] = c.text_angle / angle_unit_factor();
    p.value[base + 1] = c.char_size;
    p.value[base + 2] = c.text_ratio;
    p.integer_value[base] = c.pen;
    p.integer_value[base + 1] = c.thickness + 1;
    p.integer_value[base + 4] = c.font + 1;
    p.integer_value[base + 5] = c.justification;
    p.integer_value[base + 6] = c.occurrence;
    // The slot counts as given only while the attribute is on, whereas its value is written either
    // way.
    p.integer_given[base + 2] = c.boxed;
    p.integer_value[base + 2] = c.boxed ? 1 : 0;
    p.integer_given[base + 3] = c.underlined;
    p.integer_value[base + 3] = c.underlined ? 1 : 0;
}

extern "C" {

void smt_ite_annotation_init(int variant) {
    text_defaults_at(0);
    creation_side_state().variant = variant;
}

void text_line_advance(void) {
    ItemCreationParams &p = creation_params();
    if (p.text_index < kCreationTextLines && p.text[p.text_index][0]) ++p.text_index;
}

void smt_ite_annotation_execute(void) {
    // This has to come first, since the index is used as the count on the next line; otherwise the
    // last text would be left out.
    text_line_advance();
    copy_text_lines(creation_params().text_index);
    annotation_construct();
}

}  // extern "C"

void copy_text_lines(int count) {
    ItemCreationParams &p = creation_params();
    if (count > kCreationTextLines) count = kCreationTextLines;
    if (count < 0) count = 0;
    for (int k = 0; k < count; ++k) {
        std::memcpy(p.copied[k], p.text[k], sizeof p.copied[k]);
        // The length relies on the end mark that was copied with the line.
        p.copied_length[k] = int(std::strlen(p.copied[k]));
        p.copied_mode[k] = p.text_mode[k];
    }
    p.copied_count = count;
}

int current_view_occurrence_bit() {
    const ViewState &v = view_state();
    // The condition groups as "3D, or kind above 10": a flat view of kind 11 gives 6, one of kind
    // 4 stays 4.
    const int type = v.is_3d || v.view_kind > 10 ? 6 : v.view_kind;
    return view_mask_with(0, type);
}

int current_view_annotation_bit() {
    const ViewState &v = view_state();
    return view_mask_with(0, v.is_3d ? kLastViewKind : v.view_kind);
}

int annotation_construct() {
    const ItemCreationParams &p = creation_params();
    if (p.copied_count <= 0) return 0;
    AnnotationRecord &r = annotation_record();
    text_record_clear();
    const int colour = p.integer_value[0], thickness = p.integer_value[1];
    // Checked before anything is built. A thickness of 0 or less passes and is stored as 0 below.
    if (thickness > 255 || colour < 1 || colour > 255) {
        set_iferr(3);
        return 0;
    }
    r.angle = p.value[0] * angle_unit_factor();
    r.height = p.value[1];
    r.ratio = p.value[2];
    const int justification = p.integer_value[5];
    // A negative code stands for its bit complement: -1 gives 0 and -3 gives 2.
    r.justification = justification < 0 ? ~justification : justification;
    for (int k = 0; k < p.copied_count; ++k) {
        int status = 0;
        text_compose_line(1, k, &status);
        if (status < 0) {
            set_iferr(3);
            return 0;
        }
    }
    // Lines were copied but none was composed: no item is made and no error is set.
    if (r.line_count == 0) return 0;
    int occurrence = p.integer_given[6] ? p.integer_value[6] : current_attributes().occurrence;
    // A 0 from either source, even a given one, falls back to the bit of the current view.
    if (occurrence == 0) occurrence = current_view_annotation_bit();
    r.occurrence = occurrence;
    // The anchor is the given position, else the current point.
    if (p.point_given[0]) std::memcpy(r.position, p.point[0], sizeof r.position);
    else smt_vec_get_cc(r.position);
    r.font = p.integer_value[4] > 0 ? p.integer_value[4] - 1 : 0;
    // Bit 0 is boxed and bit 1 underlined, so a text with both has 3.
    r.text_flags = (p.integer_value[3] ? 2 : 0) + (p.integer_value[2] ? 1 : 0);
    const int dash = 0, stored_thickness = thickness > 0 ? thickness - 1 : 0;
    r.pen = pack_pen_word(colour, dash, stored_thickness);
    // The chain is marked before the build and the new items are committed after it, so these
    // calls have to stay around it.
    chain_mark();
    record_last_item_info();
    int layer = p.fragment, id = 0, error = 0;
    error = !build_annotation_item(r.position, layer, r.occurrence, r.angle, r.height, r.ratio, r.pen, r.font,
                                   r.text_flags, r.justification, r.line_count, r.lengths, r.text, &id);
    const int redraw = 1, active_only = 1;
    // The commit also runs when the build failed; the error is reported only afterwards.
    commit_new_items(redraw, active_only);
    if (error) {
        set_iferr(3);
        return 0;
    }
    return 1;
}
