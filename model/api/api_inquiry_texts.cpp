// Inquiry exports of the by-reference interface for items with texts
// (annotations, dimensions), the texts of items by code, type names and
// attribute slots. Texts go out either into caller buffers or as new
// kernel arrays of bytes (element size 1) that the caller frees with mafree.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/containers/arrays.h"
#include "kernel/messages/messages.h"
#include "model/api/api_hooks.h"
#include "model/api/api_inquiry.h"
#include "model/edit/hatch_description.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/store/item_layout.h"
#include "model/public/velko_api.h"
#include "kernel/containers/bits.h"
#include "model/geometry/service_hooks.h"

namespace {

// The occurrence letters of an occurrence word (a view mask): "ALL " when
// all ten occurrences are set, else the numbers of those set, separated by
// commas, in the form the occurrence specifications are typed in.
void occstr(int word, char *text, int *length) {
    std::string letters;
    bool all = true;
    for (int n = 1; n <= 10; ++n) all = all && view_mask_has(word, n);
    if (all) {
        letters = "ALL ";
    } else {
        for (int n = 1; n <= 10; ++n)
            if (view_mask_has(word, n)) letters += (letters.empty() ? "" : ",") + std::to_string(n);
    }
    std::memcpy(text, letters.data(), letters.size());
    *length = int(letters.size());
}


// The two-letter names of the anchor codes 0..10.
const char *const kAnchorNames[11] = {"M", "LM", "RM", "E3", "TM", "TL", "TR", "E7", "BM", "BL", "BR"};

// The line lengths (as stored) and the text bytes of an item as two new
// kernel arrays; false (none left) when memory runs out.
bool text_arrays(const ItemRecord *item, int lines, int *lengths, int *text) {
    std::vector<int> words(lines > 0 ? lines : 0);
    for (int k = 0; k < lines; ++k) words[k] = item_text_line_length(item, k);
    int chars = 0;
    const char *bytes = item_text(item, &chars);
    *lengths = inquiry_new_array(4, lines, words.data());
    *text = *lengths ? inquiry_new_array(1, bytes ? chars : 0, bytes) : 0;
    if (*lengths && *text) return true;
    if (*lengths) mafree(lengths);
    *lengths = *text = 0;
    return false;
}

// Copies a text out; *length := its length.
void text_out(const char *text, int n, char *out, int *length) {
    if (n > 0) std::memcpy(out, text, size_t(n));
    *length = n;
}

// The name of a submodel or solid instance: its file name and a blank
// after it; with trim, a final ".MOD" in capitals is cut off.
void file_name_out(const ItemRecord *item, bool trim, char *out, int *length) {
    int n = 0;
    const char *name = item_file_name(item, &n);
    if (!name) n = 0;
    if (trim && n >= 4 && std::memcmp(name + n - 4, ".MOD", 4) == 0) n -= 4;
    text_out(name, n, out, length);
    out[n] = ' ';
}

}  // namespace

extern "C" {

int inqann(const int *selector, int *layer, double position[3], double *angle, double *height, double *width,
           int *occurrence, int *font, int *text_flags, int *anchor, int *pen, int *lines, int *lengths, int *text,
           int *has_attr, int *error) {
    ItemRecord *item = inquiry_begin(*selector, kAnnotation, kAnnotation, error);
    if (!item) return 0;
    int n = item_text_line_count(item);
    if (!text_arrays(item, n, lengths, text)) {
        *error = 1;
        return 0;
    }
    int font_word = item_int(item, annotation_layout::font);
    *layer = item->layer;
    item_point(item, annotation_layout::position, position);
    *angle = item_real(item, annotation_layout::angle);
    *height = item_real(item, annotation_layout::height);
    *width = item_real(item, annotation_layout::width);
    *occurrence = item_int(item, annotation_layout::occurrence);
    *font = (font_word >> 8) + 1;
    *text_flags = font_word & 3;
    *anchor = item_int(item, annotation_layout::anchor);
    *pen = item_int(item, annotation_layout::pen);
    *lines = n;
    *has_attr = inquiry_has_attributes(item);
    return 1;
}

// The arrow words come back as their low 16 bits.
int inqdim(const int *selector, int *layer, double arrows[2], double values[2], double points3[9],
           double points4[12], double text_pos[3], double text_values[3], int *word, int *flags, int pens[3],
           int arrow_words[2], int *font, int *text_flags, int *anchor, int *lines, int *lengths, int *text,
           int *has_attr, int *error) {
    ItemRecord *item = inquiry_begin(*selector, kDimension, kDimension, error);
    if (!item) return 0;
    int flag_word = item_int(item, dimension_layout::flags);
    int n = (flag_word & 1) ? item_text_line_count(item) : 0;
    if (!text_arrays(item, n, lengths, text)) {
        *error = 1;
        return 0;
    }
    namespace dl = dimension_layout;
    *layer = item->layer;
    arrows[0] = item_real(item, dl::arrow1);
    arrows[1] = item_real(item, dl::arrow2);
    values[0] = item_real(item, dl::value1);
    values[1] = item_real(item, dl::value2);
    for (int k = 0; k < 3; ++k) item_point(item, dl::points3 + 24 * k, points3 + 3 * k);
    for (int k = 0; k < 4; ++k) item_point(item, dl::points4 + 24 * k, points4 + 3 * k);
    item_point(item, dl::text_pos, text_pos);
    text_values[0] = item_real(item, dl::text_angle);
    text_values[1] = item_real(item, dl::text_height);
    text_values[2] = item_real(item, dl::text_width);
    *word = item_int(item, dl::word);
    *flags = flag_word;
    pens[0] = item_int(item, dl::pen);
    pens[1] = item_int(item, dl::pen2);
    pens[2] = item_int(item, dl::text_pen);
    arrow_words[0] = item_int(item, dl::arrow_type1) & 0xffff;
    arrow_words[1] = item_int(item, dl::arrow_type2) & 0xffff;
    int font_word = item_int(item, dl::font);
    *font = (font_word >> 8) + 1;
    *text_flags = font_word & 3;
    *anchor = item_int(item, dl::anchor);
    *lines = n;
    *has_attr = inquiry_has_attributes(item);
    return 1;
}

// The name of the item's type from the message file (the messages of the
// type names); submodels and solid instances by their file name (with trim,
// a final ".MOD" cut off). The text is not terminated.
int inquire_type_name(int selector, int trim, char *text, int *length, int *error) {
    *length = 0;
    ItemRecord *item = inquiry_begin(selector, -1000000, 1000000, error);
    if (!item) return 0;
    int type = std::abs(item->type);
    if (type == kSubmodel || type == kInstance) {
        file_name_out(item, trim != 0, text, length);
        return 1;
    }
    int group = 7, number = type + 14;
    switch (type) {
    case kSolid:
        if (item_int(item, solid_layout::flags) & 4) number = 46;
        break;
    case kIrregular:
        if (item_int(item, irregular_layout::flags) & 4) number = 47;
        break;
    case kArc:
        if (std::fabs(item_real(item, arc_layout::sweep) - 2 * M_PI) < 0.0001) number = 31;
        break;
    case kDimension:
        if (item_int(item, dimension_layout::flags) & 4) group = 5, number = 73;
        break;
    case kPoint: group = 16, number = 37; break;
    case kLine: group = 16, number = 38; break;
    case kGdim: number = 70; break;
    case kProfile: group = 16, number = 47; break;
    case kShapeBody: group = 16, number = 51; break;
    case kShapeShell: group = 16, number = 55; break;
    case kShapeSurface: group = 16, number = 56; break;
    case kShapeCurve: group = 16, number = 52; break;
    case kCustom: group = 16, number = 93; break;
    default: break;
    }
    char buffer[96] = {0};
    get_message_text(&group, &number, buffer, length);
    text_out(buffer, *length, text, length);
    return 1;
}

int item_type_name_ref(const int *selector, const int *trim, char *text, int *length, int *error) {
    return inquire_type_name(*selector, *trim, text, length, error);
}

// Texts by code: 1 the type name (file name of placement items, ".MOD" cut
// off for submodels), 2 the anchor letters (a dimension with bit 4 of its
// flag word gets "I" in front), 3 the name text of a submodel (attribute
// slot 1, at most 20 bytes), 4 the description of a submodel's model file
// (model_file_description: "**" without one), 5 the occurrence letters of
// an annotation, dimension or g-dimension, 9 the named hatch description
// of a surface (empty without one), 7 the two texts of a dimension (its
// first two text lines, joined, with their lengths in length[0] and
// length[1]: the caller gives two words), 8 the description of the shape
// behind a shape-layer curve or surface (the shape layer's; while it is
// missing: the service message and failure), -k text line k. Other types
// without that text give the empty text and success.
// The text is not terminated.
int inquire_text_by_code(int selector, int code, char *text, int *length, int *error) {
    *length = 0;
    ItemRecord *item = inquiry_begin(selector, -1000000, 1000000, error);
    if (!item) return 0;
    int type = std::abs(item->type);
    bool texts = type == kAnnotation || type == kGdim ||
                 (type == kDimension && (item_int(item, dimension_layout::flags) & 1));
    if (code == 1) {
        int trim = 1;
        if (type == kInstance) trim = 0;
        return inquire_type_name(selector, trim, text, length, error);
    }
    if (code == 2 && texts) {
        int anchor = type == kAnnotation ? item_int(item, annotation_layout::anchor)
                     : type == kDimension ? item_int(item, dimension_layout::anchor)
                                          : item_int(item, gdim_layout::anchor);
        if (anchor < 0) anchor = ~anchor;
        if (anchor < 0 || anchor > 10) return 1;
        int n = 0;
        if (type == kDimension && (item_int(item, dimension_layout::flags) & 16)) text[n++] = 'I';
        int letters = int(std::strlen(kAnchorNames[anchor]));
        std::memcpy(text + n, kAnchorNames[anchor], size_t(letters));
        *length = n + letters;
        return 1;
    }
    if (code == 3 && type == kSubmodel) {
        char buffer[1024];
        int count = 0, kind = 0;
        if (item_get_attribute(item, 1, 256, buffer, &count, &kind) && kind == 1)
            text_out(buffer, count < 20 ? count : 20, text, length);
        return 1;
    }
    if (code == 4 && type == kSubmodel) {
        int n = 0;
        const char *file = item_file_name(item, &n);
        std::string name(file ? file : "", size_t(file ? n : 0));
        name += ',';
        model_file_description(name.c_str(), text, length);
        return 1;
    }
    if (code < 0 && texts) {
        int k = -code - 1, lines = item_text_line_count(item);
        if (k >= lines) return 1;
        int chars = 0, at = 0;
        const char *all = item_text(item, &chars);
        for (int j = 0; j < k; ++j) at += std::abs(item_text_line_length(item, j));
        if (all) text_out(all + at, std::abs(item_text_line_length(item, k)), text, length);
        return 1;
    }
    if (code == 5) {
        if (type == kAnnotation) occstr(item_int(item, annotation_layout::occurrence), text, length);
        if (type == kDimension) occstr(item_int(item, dimension_layout::word), text, length);
        if (type == kGdim) occstr(item_int(item, gdim_layout::occurrence), text, length);
        return 1;
    }
    if (code == 9) {
        std::string description;
        if (type == kSurface && format_hatch_description(item, &description))
            text_out(description.data(), int(description.size()), text, length);
        return 1;
    }
    if (code == 7) {
        if (type != kDimension || !texts) return 1;
        length[1] = 0;
        int chars = 0, at = 0;
        const char *all = item_text(item, &chars);
        for (int k = 0; k < 2 && k < item_text_line_count(item) && all; ++k) {
            const int n = std::abs(item_text_line_length(item, k));
            std::memcpy(text + at, all + at, size_t(n));
            length[k] = n;
            at += n;
        }
        return 1;
    }
    if (code == 8 && (type == kShapeCurve || type == kShapeSurface)) {
        ApiServiceHooks &h = api_service_hooks();
        const int shape = item_int(item, type == kShapeCurve ? shape_layout::shape_id : shape_layout::body_shape_id);
        if (!h.shape_description_text) {
            service_missing("shape layer");
            *error = 1;
            return 0;
        }
        if (!h.shape_description_text(shape, text, length)) *length = 0;
        return 1;
    }
    return 1;
}

int item_text_ref(const int *selector, const int *code, char *text, int *length, int *error) {
    return inquire_text_by_code(*selector, *code, text, length, error);
}

// inq_attrib by reference (the same contract).
int inq_attrib_ref(const int *selector, const int *slot, const int *capacity, void *buffer, int *count, int *kind,
                   int *error) {
    return inquire_attribute(*selector, *slot, *capacity, buffer, count, kind, error);
}

// Copies the values of attribute slot *slot (1..15) into buffer when they
// fit *capacity 4-byte words; *count and *kind are set when the slot is
// present. 0 (error flag 1) without the item, the area, the slot or the room.
int inquire_attribute(int selector, int slot, int capacity, void *buffer, int *count, int *kind, int *error) {
    *error = 1;
    ItemRecord *item = inquiry_item(selector, -1000000, 1000000);
    if (!item || !item_get_attribute(item, slot, capacity, buffer, count, kind)) return 0;
    *error = 0;
    return 1;
}

int inq_attrib(const int *selector, const int *slot, const int *capacity, void *buffer, int *count, int *kind,
               int *error) {
    return inquire_attribute(*selector, *slot, *capacity, buffer, count, kind, error);
}

}  // extern "C"
