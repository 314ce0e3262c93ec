// The apply step of MODIFY: every given attribute of AttributeChange goes
// into the items of the current partition (pen parts, fill, hatch, render,
// fragment, line sub-type and attribute texts through the model's item
// setters; text angle, size, ratio, font, boxing, underlining,
// justification, occurrence and text position into annotations,
// dimensions and generic dimensions; arrows, arrow marks, triangle mode and
// text side into dimensions; new text lines into annotations and
// dimensions, composed with the limits of their creation; the offsets of a
// dimension's line from its measured points), and the
// partition is redrawn. A statement that changed the model is one undo step.
#include <string>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "commands/creation/annotations/dimension_construct.h"
#include "commands/creation/annotations/text_compose.h"
#include "commands/model/attributes/attribute_change.h"
#include "kernel/messages/messages.h"
#include "model/api/api_draw.h"
#include "model/store/item_access.h"
#include "model/edit/item_edit.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"
#include "model/edit/item_text_replace.h"
#include "model/edit/items_set.h"
#include "model/store/model_stack.h"
#include "model/edit/pen_word_forms.h"
#include "model/index/traversal.h"
#include "model/index/undo.h"

namespace {

const int kPartitionMode = 3;
const int kAttributeFieldMax = 64;

// The text-placement words of one item type: where each lives (0 none).
struct TextWords {
    bool present = false;
    size_t angle = 0, height = 0, width = 0, occurrence = 0, font = 0, anchor = 0, position = 0;
    bool has_angle = false, has_occurrence = false;
};

TextWords text_words(int type) {
    TextWords w;
    switch (type) {
        case kAnnotation:
            w.present = w.has_angle = w.has_occurrence = true;
            w.angle = annotation_layout::angle, w.height = annotation_layout::height;
            w.width = annotation_layout::width, w.occurrence = annotation_layout::occurrence;
            w.font = annotation_layout::font, w.anchor = annotation_layout::anchor;
            w.position = annotation_layout::position;
            break;
        case kDimension:
            w.present = w.has_angle = true;
            w.angle = dimension_layout::text_angle, w.height = dimension_layout::text_height;
            w.width = dimension_layout::text_width, w.font = dimension_layout::font;
            w.anchor = dimension_layout::anchor, w.position = dimension_layout::text_pos;
            break;
        case kGdim:
            w.present = w.has_occurrence = true;
            w.occurrence = gdim_layout::occurrence, w.font = gdim_layout::font;
            w.anchor = gdim_layout::anchor, w.position = gdim_layout::text_pos;
            break;
        default: break;
    }
    return w;
}

// The text attributes of one item. The angle marker (automatic, along the
// dimension) goes to dimensions only.
void apply_text_words(const AttributeChange &a, ItemRecord *item) {
    const int type = item->type < 0 ? -item->type : item->type;
    const TextWords w = text_words(type);
    if (!w.present) return;
    if (a.angle_given && w.has_angle && (a.angle != kAutomaticAngle || type == kDimension))
        item_set_real(item, w.angle, a.angle);
    if (a.char_height_given && w.height) item_set_real(item, w.height, a.char_height);
    if (a.ratio_given && w.width) item_set_real(item, w.width, a.ratio);
    if (a.occurrence_given && w.has_occurrence) item_set_int(item, w.occurrence, a.occurrence);
    if (a.justification_given) item_set_int(item, w.anchor, a.justification);
    if (a.position_given) item_set_point(item, w.position, a.position);
    if (a.font_given || a.boxed_given || a.underline_given) {
        // The font word: the font number times 256 plus the decoration
        // bits (1 boxed, 2 underlined).
        const unsigned word = unsigned(item_int(item, w.font));
        unsigned font = word >> 8, decoration = word & 255u;
        if (a.font_given) font = unsigned(a.font);
        if (a.boxed_given) decoration = (decoration & ~1u) | unsigned(a.boxed);
        if (a.underline_given) decoration = (decoration & ~2u) | unsigned(a.underline);
        item_set_int(item, w.font, int32_t(decoration + 256u * font));
    }
    model_mark_modified();
}

// The arrows, the placement code and the extension-line gap of a
// dimension: an arrow's first value
// is its terminator shape (the code's lower half), its second value its
// size (negative for an actual size); "ar1="/"ar2=" set the extra mark in
// the code's upper half; "fill=" the triangle mode and "intern=" the text
// side of the placement code, which the item holds as a real; "doff="
// the gap by which the drawing moves each extension line's outer end
// towards its measured point (the item's first real after the arrow sizes).
void apply_dimension_words(const AttributeChange &a, ItemRecord *item) {
    if ((item->type < 0 ? -item->type : item->type) != kDimension) return;
    using namespace dimension_layout;
    const size_t code_at[2] = {arrow_type1, arrow_type2}, size_at[2] = {arrow1, arrow2};
    for (int end = 0; end < 2; ++end) {
        int code = item_int(item, code_at[end]);
        if (a.arrow_first_given && a.arrow_first[end] >= 0) code_set_half(&code, int(a.arrow_first[end]), 1);
        if (a.ar_given[end]) code_set_half(&code, a.ar[end], 2);
        item_set_int(item, code_at[end], code);
        if (a.arrow_second_given && a.arrow_second[end] != 0) item_set_real(item, size_at[end], a.arrow_second[end]);
    }
    if (a.arrow_fill_given || a.internal_given) {
        int placement = int(item_real(item, value2));
        if (a.arrow_fill_given) code_set_low_mode(&placement, a.arrow_fill);
        if (a.internal_given) code_set_side(&placement, a.internal_text);
        item_set_real(item, value2, double(placement));
    }
    if (a.offset_given) item_set_real(item, value1, a.offset);
    model_mark_modified();
}

bool any_dimension_word(const AttributeChange &a) {
    return a.arrow_first_given || a.arrow_second_given || a.ar_given[0] || a.ar_given[1] || a.arrow_fill_given ||
           a.internal_given || a.offset_given;
}

bool any_text_word(const AttributeChange &a) {
    return a.angle_given || a.char_height_given || a.ratio_given || a.occurrence_given || a.justification_given ||
           a.position_given || a.font_given || a.boxed_given || a.underline_given;
}

// Whether the partition holds an item other than a submodel: only a
// submodel keeps a pen or thickness cleared to 0 (in its pen-edit word).
bool partition_has_drawn_items() {
    for (ItemRecord *item : selection_items(kPartitionMode, 0, nullptr, false))
        if ((item->type < 0 ? -item->type : item->type) != kSubmodel) return true;
    return false;
}

// Option words joined by ", ".
void add_name(std::string *names, bool given, const char *name) {
    if (!given) return;
    if (!names->empty()) *names += ", ";
    *names += name;
}

// A pen of 0: the model's pen edit clears it only in the edit word a
// submodel keeps; a drawn item keeps its own, since pen 0 on its segments
// would make them moves that no later pen brings back. (A thickness of 0
// gives every item the thinnest line.)
std::string zero_parts_kept(const AttributeChange &a) {
    const bool zero_pen = a.pen_given && a.pen == 0;
    std::string names;
    if (!zero_pen || !partition_has_drawn_items()) return names;
    add_name(&names, zero_pen, "m=0");
    return names;
}

// The given attributes no item keeps, by their option words: the items
// hold no location and no symbol.
std::string not_held(const AttributeChange &a) {
    std::string names;
    add_name(&names, a.location_given, "loc=");
    add_name(&names, a.symbol_given, "sym=");
    return names;
}

// The text lines of an annotation or a dimension as stored.
std::vector<std::string> text_lines(const ItemRecord *item) {
    std::vector<std::string> lines;
    int chars = 0, at = 0;
    const char *text = item_text(item, &chars);
    for (int k = 0; k < item_text_line_count(item) && text; ++k) {
        const int n = std::abs(item_text_line_length(item, k));
        lines.emplace_back(text + at, size_t(n));
        at += n;
    }
    return lines;
}

// The new text of an annotation or a dimension: line n (1-based; the line
// after the last adds one) or, for line -1, the whole text becomes the one
// line given. The lines are composed as the creation statements compose
// them (limits, a dimension's value lines). Other types stay; false after
// an error line when the line does not exist or a limit is reached.
bool apply_text(const AttributeChange &a, ItemRecord *item) {
    const int type = item->type < 0 ? -item->type : item->type;
    if (type != kAnnotation && type != kDimension) return true;
    std::vector<std::string> lines = text_lines(item);
    if (a.text_line == -1) {
        lines.assign(1, a.text);
    } else if (a.text_line >= 1 && size_t(a.text_line) <= lines.size() + 1) {
        if (size_t(a.text_line) > lines.size()) lines.emplace_back();
        lines[size_t(a.text_line - 1)] = a.text;
    } else {
        const std::string line = "Item " + std::to_string(item->id) + " has no text line " +
                                 std::to_string(a.text_line);
        cmd_report_line(line.c_str(), kSeverityError, 0, 0, 1, 0);
        return false;
    }
    text_record_clear();
    for (const std::string &line : lines)
        if (!text_append_line(type == kDimension ? 2 : 1, line)) return false;
    const AnnotationRecord &r = annotation_record();
    return item_replace_text(item, r.line_count, r.lengths, r.text, 1) != 0;
}

void apply_pens(const AttributeChange &a) {
    if (!a.pen_given && !a.dash_given && !a.thickness_given) return;
    // A part given as 0 is cleared through its flag; the others replace.
    const int pen = a.pen_given ? a.pen : 0, dash = a.dash_given ? a.dash : 0;
    // A thickness of 0 is the thinnest line (thickness number 1) for drawn
    // items; a submodel's edit word clears its thickness through the flag.
    const int thickness = a.thickness_given ? (a.thickness == 0 ? 1 : a.thickness) : 0;
    const int clear_pen = a.pen_given && a.pen == 0 ? 1 : 0;
    const int clear_dash = a.dash_given && a.dash == 0 ? 1 : 0;
    const int clear_thickness = a.thickness_given && a.thickness == 0 ? 1 : 0;
    int word = 0;
    pen_word_pack_flags(&word, pen, dash, thickness, clear_pen, clear_dash, clear_thickness);
    const int mask = (a.pen_given ? 1 : 0) | (a.dash_given ? 2 : 0) | (a.thickness_given ? 4 : 0);
    items_set_pens(kPartitionMode, 0, nullptr, word, mask);
}

// Attribute text n lives in attribute slot n + 5 of an item (slots 1 to 5
// hold the name, numbers, fill, hatch and screen extent), as the plot
// records, the guide-line texts, the inventories and the scripts read it.
// Items hold texts 1 to 10: an eleventh from as= is named and left out.
bool apply_attribute_texts(const AttributeChange &a) {
    bool all_stored = true;
    for (int n = 1; n <= kAttributeTexts; ++n) {
        if (!a.attribute_given[n - 1]) continue;
        const std::string text = a.attribute_text[n - 1].substr(0, kAttributeFieldMax);
        if (text.empty()) continue;
        if (n > kItemAttributeTexts) {
            cmd_report_line("Items hold attribute texts 1 to 10: the 11th is not stored", kSeverityError, 0, 0, 1,
                            0);
            all_stored = false;
            continue;
        }
        items_set_attribute(kPartitionMode, 0, nullptr, n + 5, 1, int(text.size()), text.c_str());
    }
    return all_stored;
}

}  // namespace

extern "C" int partition_apply_attribute(void) {
    const AttributeChange &a = attribute_change();
    std::vector<ItemRecord *> items;
    if (!active_stack()->partitions_on ||
        !traversal_items(active_stack(), kPartitionMode, 0, 0, nullptr, &items) || items.empty()) {
        print_message_by_value(13, 13);
        cmd_set_iferr_failed();
        return 0;
    }
    const unsigned changes_before = model_change_count();
    apply_pens(a);
    if (a.fill_given) {
        const int fill[2] = {a.colour, a.tile};
        items_set_fill(kPartitionMode, 0, nullptr, fill);
    }
    if (a.hatch_given) items_set_hatch(kPartitionMode, 0, nullptr, a.hatch);
    if (a.render_given) items_set_render(kPartitionMode, 0, nullptr, a.render);
    if (a.fragment_given) items_set_layer(kPartitionMode, 0, nullptr, a.fragment);
    if (a.lin_given) items_set_series_flag(kPartitionMode, 0, nullptr, a.lin);
    // The one flag a submodel keeps of its own (bit 1 of its second flag
    // word) marks it transparent: a partial-transparency pick looks inside.
    if (a.transparency_given) items_set_submodel_flag(kPartitionMode, 0, nullptr, a.transparency);
    const bool texts_stored = apply_attribute_texts(a);
    if (any_text_word(a))
        for (ItemRecord *item : selection_items(kPartitionMode, 0, nullptr, false)) apply_text_words(a, item);
    if (any_dimension_word(a))
        for (ItemRecord *item : selection_items(kPartitionMode, 0, nullptr, false)) apply_dimension_words(a, item);
    // Witness lines: the offsets of the dimension line from its measured
    // points, the lengths of its extension lines.
    bool witness_refused = false;
    if (a.witness_given)
        for (ItemRecord *item : selection_items(kPartitionMode, 0, nullptr, false)) {
            if ((item->type < 0 ? -item->type : item->type) != kDimension) continue;
            if (dimension_item_offsets(item, a.witness[0], a.witness[1]))
                model_mark_modified();
            else
                witness_refused = true;
        }
    // q=: the value an arc dimension shows, its angle (a) or radius (r).
    bool q_taken = false;
    if (a.q_given)
        for (ItemRecord *item : selection_items(kPartitionMode, 0, nullptr, false))
            if (dimension_item_value_kind(item, a.q)) {
                q_taken = true;
                model_mark_modified();
            }
    bool pattern_failed = false;
    if (a.hatch_pattern_given &&
        !items_set_hatch_pattern(kPartitionMode, 0, nullptr, a.hatch_pattern.c_str()))
        pattern_failed = true;
    // "text" alone (the text-only flag) gives no new text.
    bool texts_failed = false;
    if (a.text_given && !a.text_only)
        for (ItemRecord *item : selection_items(kPartitionMode, 0, nullptr, false))
            if (!apply_text(a, item)) texts_failed = true;
    if (model_change_count() != changes_before) {
        undo_note_change(1);
        // The renderer's lists hold the items as they were drawn: a changed
        // colour, hatch or text must be drawn anew, not replayed.
        partition_invalidate_display();
    }
    if (model_store_hooks().partitions_refresh) model_store_hooks().partitions_refresh();
    const std::string kept = zero_parts_kept(a);
    if (!kept.empty()) {
        const std::string line = "Only submodels take " + kept + ": the other items keep their own";
        cmd_report_line(line.c_str(), kSeverityError, 0, 0, 1, 0);
    }
    const std::string missing = not_held(a);
    if (!missing.empty()) {
        const std::string line = "No item holds a location or a symbol, so " + missing + " changed nothing";
        cmd_report_line(line.c_str(), kSeverityError, 0, 0, 1, 0);
    }
    if (a.q_given && !q_taken)
        cmd_report_line("Only dimensions along an arc take q=: no item here is one", kSeverityError, 0, 0, 1, 0);
    if (!kept.empty() || !missing.empty() || (a.q_given && !q_taken)) return 0;
    if (pattern_failed) cmd_report_line("The hatch pattern cannot be given to the items", kSeverityError, 0, 0, 1, 0);
    if (texts_failed || pattern_failed || !texts_stored || witness_refused) {
        cmd_set_iferr_failed();
        return 0;
    }
    return 1;
}
