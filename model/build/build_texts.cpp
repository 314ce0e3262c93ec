// Builders of the items that carry texts: annotation, dimension and generic
// dimension.
#include <cstdlib>

#include "model/build/item_build.h"
#include "model/build/item_builders.h"
#include "model/store/item_layout.h"

namespace {

// Builds items that may carry text behind their fixed block, measuring the text first because the
// block is allocated once at its final size. For annotations and dimensions, text_size checks and
// sums the line lengths, item_start reserves room for them, and put_text writes the lengths
// followed by the characters. The generic dimension holds one text with a single length, so it
// does its own check and copy. Blocks start zeroed, which supplies the padding and leaves the text
// offset at 0 where there is no text.
const int kMaxLines = 1 << 20;

// The characters of lines text lines (a negative length counts by its
// absolute value); false for values that cannot be laid out.
bool text_size(int lines, const int *lengths, const char *text, size_t *chars) {
    *chars = 0;
    // No lines is a valid case with zero characters; lengths and text are not looked at and may be
    // null.
    if (lines <= 0) return true;
    if (lines > kMaxLines || !lengths) return false;
    // Widening to long long before taking the absolute value matters for -2147483648, whose
    // magnitude does not fit an int. Lengths 5 and -4 add up to 9.
    for (int k = 0; k < lines; ++k) *chars += size_t(std::llabs((long long)lengths[k]));
    return *chars <= kMaxBlockBytes && (*chars == 0 || text);
}

// Writes the line lengths and the text at at, the text space padded with
// zeros; returns the offset of the text.
size_t put_text(unsigned char *block, size_t at, int lines, const int *lengths, const char *text, size_t chars) {
    // Lengths are copied with their sign, so a reader must take absolute values to find where each
    // line starts. With two lines the text begins 8 bytes after at.
    std::memcpy(block + at, lengths, 4 * size_t(lines));
    size_t text_at = at + 4 * size_t(lines);
    // Text may be null when every length is zero, so the copy is skipped then.
    if (chars) std::memcpy(block + text_at, text, chars);
    return text_at;
}

int32_t font_word(int font, int text_flags) {
    // Flags fill the low byte and the font the 24 bits above: font 2 with flags 5 gives 517.
    // Masking keeps excess flag bits out of the font.
    return int32_t((uint32_t(text_flags) & 0xFFu) + 256u * (uint32_t(font) & 0xFFFFFFu));
}

}  // namespace

extern "C" {

int build_annotation_item(const double position[3], int layer, int occurrence, double angle, double height,
                          double width, int pen_word, int font, int text_flags, int anchor, int lines,
                          const int *lengths, const char *text, int *id) {
    size_t chars = 0;
    if (!text_size(lines, lengths, text, &chars)) return 0;
    // Characters are rounded up to whole words: two lines with 9 characters in total add 8 bytes
    // of lengths and 12 of text. This must match what put_text writes.
    size_t body = annotation_layout::fixed + (lines > 0 ? 4 * size_t(lines) + text_space(chars) : 0);
    ItemRecord *item = item_start(kAnnotation, layer, body);
    if (!item) return 0;
    unsigned char *b = item->data;
    block_set_point(b, annotation_layout::position, position);
    block_set_real(b, annotation_layout::angle, angle);
    block_set_real(b, annotation_layout::height, height);
    block_set_real(b, annotation_layout::width, width);
    block_set_int(b, annotation_layout::occurrence, occurrence);
    block_set_int(b, annotation_layout::font, font_word(font, text_flags));
    block_set_int(b, annotation_layout::anchor, anchor);
    block_set_int(b, annotation_layout::pen, pen_word);
    block_set_int(b, annotation_layout::lines, lines);
    if (lines > 0) {
        size_t text_at = put_text(b, annotation_layout::fixed, lines, lengths, text, chars);
        block_set_int(b, annotation_layout::lengths, int32_t(annotation_layout::fixed));
        block_set_int(b, annotation_layout::text, int32_t(text_at));
    }
    return item_commit(item, nullptr, id);
}

int build_dimension_item(int layer, const double arrows[2], const double values[2], const double points3[9],
                         const double points4[12], const double text_pos[3], const double text_values[3], int word,
                         int flags, const int pens[3], const int arrow_words[2], int font, int text_flags, int anchor,
                         int lines, const int *lengths, const char *text, int *id) {
    // Bit 0 of flags decides whether the text arguments count at all. When it is clear they are
    // neither checked nor stored, and the line count and offsets stay zero, while the font, anchor
    // and text pen are still written.
    bool texts = (flags & 1) != 0;
    size_t chars = 0;
    if (texts && !text_size(lines, lengths, text, &chars)) return 0;
    size_t body = dimension_layout::fixed + (texts && lines > 0 ? 4 * size_t(lines) + text_space(chars) : 0);
    ItemRecord *item = item_start(kDimension, layer, body);
    if (!item) return 0;
    unsigned char *b = item->data;
    block_set_real(b, dimension_layout::arrow1, arrows[0]);
    block_set_real(b, dimension_layout::arrow2, arrows[1]);
    block_set_real(b, dimension_layout::value1, values[0]);
    block_set_real(b, dimension_layout::value2, values[1]);
    std::memcpy(b + dimension_layout::points3, points3, 3 * 24);
    std::memcpy(b + dimension_layout::points4, points4, 4 * 24);
    block_set_point(b, dimension_layout::text_pos, text_pos);
    block_set_real(b, dimension_layout::text_angle, text_values[0]);
    block_set_real(b, dimension_layout::text_height, text_values[1]);
    block_set_real(b, dimension_layout::text_width, text_values[2]);
    block_set_int(b, dimension_layout::word, word);
    block_set_int(b, dimension_layout::flags, flags);
    // The three pens go to fields that are not adjacent in this sequence: the first here, the
    // second to pen2 and the third to text_pen.
    block_set_int(b, dimension_layout::pen, pens[0]);
    block_set_int(b, dimension_layout::arrow_type1, arrow_words[0]);
    block_set_int(b, dimension_layout::arrow_type2, arrow_words[1]);
    block_set_int(b, dimension_layout::pen2, pens[1]);
    block_set_int(b, dimension_layout::font, font_word(font, text_flags));
    block_set_int(b, dimension_layout::anchor, anchor);
    block_set_int(b, dimension_layout::text_pen, pens[2]);
    if (texts) {
        block_set_int(b, dimension_layout::lines, lines);
        if (lines > 0) {
            size_t text_at = put_text(b, dimension_layout::fixed, lines, lengths, text, chars);
            block_set_int(b, dimension_layout::lengths, int32_t(dimension_layout::fixed));
            block_set_int(b, dimension_layout::text, int32_t(text_at));
        }
    }
    return item_commit(item, nullptr, id);
}

int add_gdim(int kind, ItemRecord *const refs[4], const int elements[4], const double text_pos[3],
             const double values[7], int layer, double arrow_size, int anchor, int occurrence, int pen_word,
             const int modes[2], int font_word_value, int text_length, const char *text, int *id) {
    size_t chars = size_t(std::llabs((long long)text_length));
    if (chars > kMaxBlockBytes || (chars && !text)) return 0;
    // The text keeps a zero behind it: 4 x ceil(n / 4) + 4 bytes.
    size_t space = chars ? text_space(chars) + 4 : 0;
    // Five characters take 8 + 4 = 12 bytes and four take 4 + 4 = 8, so a zero follows the text
    // even when it fills its last word.
    ItemRecord *item = item_start(kGdim, layer, gdim_layout::fixed + space);
    if (!item) return 0;
    unsigned char *b = item->data;
    block_set_real(b, gdim_layout::arrow, arrow_size);
    block_set_real(b, gdim_layout::gap1, values[5]);
    block_set_real(b, gdim_layout::gap2, values[6]);
    block_set_point(b, gdim_layout::text_pos, text_pos);
    for (int k = 0; k < 5; ++k) block_set_real(b, gdim_layout::values + 8 * size_t(k), values[k]);
    const size_t ref_at[4] = {gdim_layout::ref1, gdim_layout::ref2, gdim_layout::ref3, gdim_layout::ref4};
    const size_t elem_at[4] = {gdim_layout::elem1, gdim_layout::elem2, gdim_layout::elem3, gdim_layout::elem4};
    for (int k = 0; k < 4; ++k) {
        // References are stored as handles rather than pointers, with 0 for an absent one; the
        // element number is written either way.
        block_set_int(b, ref_at[k], refs[k] ? int32_t(refs[k]->handle) : 0);
        block_set_int(b, elem_at[k], elements[k]);
    }
    block_set_int(b, gdim_layout::occurrence, occurrence);
    block_set_int(b, gdim_layout::kind, kind);
    block_set_int(b, gdim_layout::pen, pen_word);
    block_set_int(b, gdim_layout::mode1, modes[0]);
    block_set_int(b, gdim_layout::mode2, modes[1]);
    block_set_int(b, gdim_layout::pen2, pen_word);
    // This word is stored as passed, without going through font_word, so the caller must supply it
    // already packed.
    block_set_int(b, gdim_layout::font, font_word_value);
    block_set_int(b, gdim_layout::anchor, anchor);
    block_set_int(b, gdim_layout::text_pen, pen_word);
    // The signed length is kept, although the space and the copy use its absolute value.
    block_set_int(b, gdim_layout::text_length, text_length);
    if (chars) {
        std::memcpy(b + gdim_layout::fixed, text, chars);
        block_set_int(b, gdim_layout::text, int32_t(gdim_layout::fixed));
    }
    return item_commit(item, nullptr, id);
}
}
