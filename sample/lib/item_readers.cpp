// The item readers of the library's C interface: each copies the fields of
// one item type's data block into the caller's outputs (the caller picks
// the reader that fits the item and sizes the arrays), with the attribute
// reader, the reader of a model file's named points and the dimension text
// with its measured value put in.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/containers/arrays.h"
#include "kernel/geometry/constants.h"
#include "model/model_files/model_file_points.h"
#include "model/store/item_attributes.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"
#include "sample/lib/edition/item_box.h"
#include "sample/lib/library_state.h"
#include "sample/lib/point_table.h"
#include "sample/lib/velkomodel.h"

using namespace samplelib;

namespace {

// A word that would run past the end of the block reads as 0, so a reader given a short block
// still fills its outputs. In a block of 40 bytes offset 36 is the last that reads, since 36 + 4
// <= 40.
int32_t word(const ItemRecord *item, size_t at) { return at + 4 <= item->size ? block_get_int(item->data, at) : 0; }
double real(const ItemRecord *item, size_t at) { return at + 8 <= item->size ? block_get_real(item->data, at) : 0.0; }
// A point is three reals, 24 bytes, and is read whole or not at all: with fewer bytes left all
// three coordinates become zero.
void point(const ItemRecord *item, size_t at, double out[3]) {
    if (at + 24 <= item->size)
        block_get_point(item->data, at, out);
    else
        out[0] = out[1] = out[2] = 0.0;
}

// n elements of size bytes of the array whose block offset is at word at.
void array_copy(const ItemRecord *item, size_t at, int n, size_t size, void *out) {
    // The word read here is itself an offset from the start of the block. word() gives 0 when it
    // lies outside the block, which the next test takes as no array.
    const int32_t offset = word(item, at);
    // The whole array must fit or nothing is copied, and out then keeps what it held. Ten points
    // at offset 100 need a block of 100 + 24 * 10 = 340 bytes. The signs are tested before the
    // casts, which would turn a negative number into a huge one. A null out skips the array.
    if (!out || offset <= 0 || n <= 0 || size_t(offset) + size * size_t(n) > item->size) return;
    std::memcpy(out, item->data + offset, size * size_t(n));
}

// Layers are stored from 0 and handed out from 1.
int layer_of(const ItemRecord *item) { return item->layer + 1; }

}  // namespace

extern "C" {

// The element count is the remainder by 4096 of the header word, and count_word hands on the whole
// word: 8197 gives 5 elements.
int lib_read_vector(const ItemRecord *item, int *pens, double *points, int *count_word, int *count) {
    *count_word = word(item, series_layout::header);
    *count = *count_word % 4096;
    array_copy(item, series_layout::words, *count, 4, pens);
    array_copy(item, series_layout::points, *count, 24, points);
    return 1;
}

// The start and end points are not read but computed from the centre, radius, start direction and
// sweep. The sweep is in radians, as the calls of cos and sin below need it.
int lib_read_arc(const ItemRecord *item, int *layer, int *pen_word, double *sweep, double *degrees, double *radius,
                 double centre[3], double normal[3], double start_dir[3], double start[3], double end[3]) {
    *layer = layer_of(item);
    *pen_word = word(item, arc_layout::pen);
    *sweep = real(item, arc_layout::sweep);
    *degrees = *sweep * 360.0 / kTableTwoPi;
    *radius = real(item, arc_layout::radius);
    point(item, arc_layout::centre, centre);
    point(item, arc_layout::normal, normal);
    point(item, arc_layout::start_dir, start_dir);
    // v is the cross product of normal and start_dir, the direction a quarter turn on from
    // start_dir about the normal. Normal (0, 0, 1) and start_dir (1, 0, 0) give v = (0, 1, 0).
    // Nothing is normalised here, so the end points lie at the given radius only if the stored
    // vectors are unit vectors at right angles.
    const double v[3] = {normal[1] * start_dir[2] - normal[2] * start_dir[1],
                         normal[2] * start_dir[0] - normal[0] * start_dir[2],
                         normal[0] * start_dir[1] - normal[1] * start_dir[0]};
    for (int c = 0; c < 3; ++c) {
        // This is the end point's formula at angle 0, where the cosine is 1 and the sine 0. With
        // the vectors above, the centre at the origin, radius 2 and a sweep of a quarter turn,
        // start is (2, 0, 0) and end is (0, 2, 0) but for rounding.
        start[c] = centre[c] + *radius * start_dir[c];
        end[c] = centre[c] + *radius * std::cos(*sweep) * start_dir[c] + *radius * std::sin(*sweep) * v[c];
    }
    return 1;
}

// One word packs the style above three low bits: 21 gives style 2 and low_flags 5. It is split by
// division, which rounds towards zero, where the solid reader shifts; the two agree for words that
// are not negative.
int lib_read_surface(const ItemRecord *item, double normal[3], int *pens, double *points, int *flags, int *style,
                     int *low_flags, int *count) {
    point(item, surface_layout::normal, normal);
    *count = word(item, surface_layout::count);
    // *count must be set before this, as both copies take their length from it.
    array_copy(item, surface_layout::words, *count, 4, pens);
    array_copy(item, surface_layout::points, *count, 24, points);
    *flags = word(item, surface_layout::style);
    *style = *flags / 8;
    *low_flags = *flags % 8;
    return 1;
}

int lib_read_solid(const ItemRecord *item, double normal[3], double direction[3], double *height, int *style,
                   int *pens, int *second_pens, double *points, int *bit1, int *bit2, int *bit0, int *combined,
                   int *count) {
    point(item, solid_layout::normal, normal);
    point(item, solid_layout::direction, direction);
    *height = real(item, solid_layout::depth);
    // Three single bits sit below the style. Flags 22, binary 10110, gives style 2, bit2 1, bit1
    // 1, bit0 0 and combined 11.
    const int32_t flags = word(item, solid_layout::flags);
    *count = word(item, solid_layout::count);
    *style = flags >> 3;
    array_copy(item, solid_layout::words, *count, 4, pens);
    // second_pens is written only when bit 1 is set. Otherwise the caller's array keeps its old
    // content, so *bit1 has to be looked at before the array is used.
    if (flags & 2) array_copy(item, solid_layout::extra_words, *count, 4, second_pens);
    array_copy(item, solid_layout::points, *count, 24, points);
    *bit1 = (flags >> 1) & 1;
    *bit2 = (flags >> 2) & 1;
    *bit0 = flags & 1;
    *combined = flags >> 1;
    return 1;
}

// Bottom and top have the same number of points, so the one count sizes both point arrays and all
// the pen arrays. The flags word is split as in the solid reader.
int lib_read_irregular(const ItemRecord *item, double normal[3], double second[3], int *style, int *bit2, int *bit1,
                       int *bit0, double *bottom, double *top, int *bottom_pens, int *top_pens, int *third_pens,
                       int *combined, int *count) {
    point(item, irregular_layout::normal, normal);
    point(item, irregular_layout::second, second);
    const int32_t flags = word(item, irregular_layout::flags);
    *count = word(item, irregular_layout::count);
    *style = flags >> 3;
    *bit2 = (flags >> 2) & 1;
    *bit1 = (flags >> 1) & 1;
    *bit0 = flags & 1;
    array_copy(item, irregular_layout::points1, *count, 24, bottom);
    array_copy(item, irregular_layout::points2, *count, 24, top);
    array_copy(item, irregular_layout::words1, *count, 4, bottom_pens);
    array_copy(item, irregular_layout::words2, *count, 4, top_pens);
    // Bit 1 decides here too whether the extra pens are there; without it third_pens is left as it
    // was.
    if (flags & 2) array_copy(item, irregular_layout::extra_words, *count, 4, third_pens);
    *combined = flags >> 1;
    return 1;
}

int lib_read_pipe(const ItemRecord *item, int *layer, double start[3], double end[3], double vector[3], double *size1,
                  double *size2, int *word1, int *word2, int *pen_word) {
    *layer = layer_of(item);
    point(item, pipe_layout::start, start);
    point(item, pipe_layout::end, end);
    point(item, pipe_layout::vector, vector);
    *size1 = real(item, pipe_layout::size1);
    *size2 = real(item, pipe_layout::size2);
    *word1 = word(item, pipe_layout::word1);
    *word2 = word(item, pipe_layout::word2);
    *pen_word = word(item, pipe_layout::pen);
    return 1;
}

int lib_read_bend(const ItemRecord *item, int *layer, double points[21], double *size1, double *size2,
                  int *pen_word) {
    *layer = layer_of(item);
    // The seven points lie one after another, 24 bytes each, and go out as a flat array: k = 6
    // reads 144 bytes on and fills points[18] to points[20]. Each point is checked against the
    // block by itself, so a short block zeroes only the points that do not fit.
    for (int k = 0; k < 7; ++k) point(item, bend_layout::points + 24 * size_t(k), points + 3 * k);
    *size1 = real(item, bend_layout::size1);
    *size2 = real(item, bend_layout::size2);
    *pen_word = word(item, bend_layout::pen);
    return 1;
}

int lib_read_tee(const ItemRecord *item, int *layer, double points[9], double *size1, double *size2, int *pen_word) {
    *layer = layer_of(item);
    // The three points share one flat output: elements 0 to 2 hold the point, 3 to 5 u and 6 to 8
    // v.
    point(item, tee_layout::point, points);
    point(item, tee_layout::u, points + 3);
    point(item, tee_layout::v, points + 6);
    *size1 = real(item, tee_layout::size1);
    *size2 = real(item, tee_layout::size2);
    *pen_word = word(item, tee_layout::pen);
    return 1;
}

// Three words come out both whole and split: a rotation word of 7 gives flag 1 and instance 3, a
// scale word of 5 gives half 2 and flag 1, and a *word_out of 29 gives high 3 and low 5. base_name
// may be null when the caller does not want it.
int lib_read_placement(const ItemRecord *item, double origin[3], double scale[3], int *rotation_word,
                       int *rotation_flag, int *instance, double matrix[9], double first[3], double second[3],
                       int *scale_word, int *scale_half, int *scale_flag, int *pen_word, int *word_out,
                       int *word_high, int *word_low, int *name_length, char *name, char *base_name) {
    point(item, placement_layout::origin, origin);
    point(item, placement_layout::scale, scale);
    *rotation_word = word(item, placement_layout::flags2);
    *rotation_flag = *rotation_word % 2;
    *instance = *rotation_word / 2;
    for (int k = 0; k < 3; ++k) point(item, placement_layout::axes + 24 * size_t(k), matrix + 3 * k);
    point(item, placement_layout::box_first, first);
    point(item, placement_layout::box_second, second);
    *scale_word = word(item, placement_layout::flags1);
    *scale_half = *scale_word / 2;
    *scale_flag = *scale_word % 2;
    *pen_word = word(item, placement_layout::pen);
    *word_out = word(item, placement_layout::flags3);
    *word_high = *word_out / 8;
    *word_low = *word_out % 8;
    *name_length = word(item, placement_layout::name_length);
    // A negative length would become a huge size in the string below, so it is reported and used
    // as 0.
    if (*name_length < 0) *name_length = 0;
    // The string starts as blanks because array_copy leaves it alone when the name does not fit in
    // the block; the caller then gets blanks, not undefined characters.
    std::string text(size_t(*name_length), ' ');
    array_copy(item, placement_layout::name, *name_length, 1, &text[0]);
    std::memcpy(name, text.c_str(), text.size());
    // A blank and a zero follow the name, so the caller's array needs *name_length + 2 characters:
    // a name of 5 puts them in name[5] and name[6].
    name[text.size()] = ' ';
    name[text.size() + 1] = '\0';
    if (base_name) {
        // The host path of the file, cut after its last "/".
        std::string host = text + ",";
        // Both calls below work on this buffer. It has at least 256 characters, and its zero fill
        // ends the text, since the copy does not bring the closing zero along.
        std::vector<char> buffer(std::max<size_t>(host.size() + 1, 256), '\0');
        std::memcpy(buffer.data(), host.c_str(), host.size());
        lib_file_host_name(buffer.data());
        lib_path_base_name(buffer.data(), base_name);
    }
    return 1;
}

// The font number is the font word divided by 256, and the two style flags are its lowest bits:
// 515 gives font 2 with both bits set.
int lib_read_annotation(const ItemRecord *item, double position[3], double *angle, double *height, double *aspect,
                        int *occurrence, int *font_word, int *font, int *style_bit0, int *style_bit1,
                        int *justification, int *pen_word, int *lengths, int *lines, char *text) {
    point(item, annotation_layout::position, position);
    *angle = real(item, annotation_layout::angle);
    *height = real(item, annotation_layout::height);
    *aspect = real(item, annotation_layout::width);
    *occurrence = word(item, annotation_layout::occurrence);
    *font_word = word(item, annotation_layout::font);
    *font = *font_word / 256;
    *style_bit0 = *font_word & 1;
    *style_bit1 = (*font_word >> 1) & 1;
    *justification = word(item, annotation_layout::anchor);
    *pen_word = word(item, annotation_layout::pen);
    *lines = word(item, annotation_layout::lines);
    array_copy(item, annotation_layout::lengths, *lines, 4, lengths);
    int characters = 0;
    // The size of the text is the sum of the line lengths, which is why they are copied first.
    // Magnitudes are added because a length may be negative: 5, -3 and 4 make 12 characters.
    // Without a lengths array the sum stays 0 and no text is copied. The text gets no closing
    // zero.
    for (int k = 0; lengths && k < *lines; ++k) characters += std::abs(lengths[k]);
    array_copy(item, annotation_layout::text, characters, 1, text);
    return 1;
}

void lib_read_model_box(const ItemRecord *first, double max[3], double min[3], int *status) {
    // The box is zeroed first, so a null chain gives an empty box at the origin; *status is not
    // touched in that case.
    for (int c = 0; c < 3; ++c) max[c] = min[c] = 0.0;
    if (!first) return;
    edition::chain_bbox(first, max, min, status);
}

int lib_read_point(const ItemRecord *item, int *layer, double p[3], int *pen, int *marker) {
    *layer = layer_of(item);
    point(item, point_layout::position, p);
    *pen = word(item, point_layout::pen);
    *marker = word(item, point_layout::marker);
    return 1;
}

int lib_read_line(const ItemRecord *item, int *layer, double p[3], double direction[3], int *pen_word) {
    *layer = layer_of(item);
    point(item, line_layout::point, p);
    point(item, line_layout::direction, direction);
    *pen_word = word(item, line_layout::pen);
    return 1;
}

// The result is -1 without an item or without attributes, otherwise 1, even when n is outside 0 to
// 14 and buffer is left as it was.
int lib_read_attribute(const ItemRecord *item, void *buffer, int n) {
    if (!item || !item->attr_off) return -1;
    int count = 0, kind = 0;
    // Callers count attributes from 0, the store from 1: n = 14 asks for attribute 15.
    if (n >= 0 && n < 15) item_get_attribute(item, n + 1, 1 << 20, buffer, &count, &kind);
    return 1;
}

// The array returned comes from calloc and passes to the caller. A null result goes with *count 0.
// The name is completed in the caller's buffer, but length is a copy, so the caller does not see
// the new length.
void *lib_read_named_points(int /*ignored*/, char *name, int length, int low, int high, int *count) {
    *count = 0;
    ensure_started();
    if (!complete_name(name, &length, ".mod", ',')) return nullptr;
    int array = 0, read = 0;
    if (!model_points_read(name, length, low, high, 0, nullptr, 0, nullptr, 0, nullptr, &array, &read) ||
        read <= 0) {
        // The read can leave an array behind even when it fails or finds no points, so it is freed
        // on this path too.
        if (array) mafree(&array);
        return nullptr;
    }
    // A record is 28 packed bytes, a 4-byte number and then three reals. Record 2 starts at byte
    // 56 and its coordinates at byte 60.
    std::vector<unsigned char> records(size_t(read) * 28);
    const int first = 1;
    maretr(&array, &first, &read, records.data());
    mafree(&array);
    // The points read are handed back, whatever else the table holds.
    PointEntry *out = static_cast<PointEntry *>(std::calloc(size_t(read), sizeof(PointEntry)));
    // The point table has not been changed yet at this point, and *count is still 0.
    if (!out) {
        library_message(25, 6);
        return nullptr;
    }
    for (int k = 0; k < read; ++k) {
        const unsigned char *r = records.data() + size_t(k) * 28;
        std::memcpy(&out[k].number, r, 4);
        std::memcpy(out[k].point, r + 4, 24);
        // Each point also enters the library's shared point table, so the call does more than
        // return an array.
        point_table_insert(out[k].number, 1, out[k].point);
    }
    *count = read;
    return out;
}

// Returns 0 when the block is too short or its offsets do not fit, otherwise 1. *lines is set only
// at the end, so it stays 0 on failure, though *value and some lengths may already be filled.
int lib_read_dimension_text(const ItemRecord *item, double *value, int *lines, int *lengths, char *text,
                            int text_size) {
    *lines = 0;
    *value = 0.0;
    if (text_size > 0) text[0] = '\0';
    if (!item || item->size < dimension_layout::fixed) return 0;
    const int32_t flags = word(item, dimension_layout::flags);
    // A clear bit 0 is no failure: the result is 1 with no lines and an empty text.
    if (!(flags & 1)) return 1;
    const int n = word(item, dimension_layout::lines);
    const int32_t lengths_at = word(item, dimension_layout::lengths), text_at = word(item, dimension_layout::text);
    // Only the table of lengths can be checked here. Where the text ends depends on the lengths
    // themselves, so the loop checks it line by line.
    if (n < 0 || lengths_at <= 0 || text_at <= 0 || size_t(lengths_at) + 4 * size_t(n) > item->size) return 0;
    double a[3], b[3];
    point(item, dimension_layout::points3, a);
    // The measured value is the distance between the first two points in x and y only: (0, 0, 5)
    // and (3, 4, 9) give 5.
    point(item, dimension_layout::points3 + 24, b);
    *value = std::hypot(b[0] - a[0], b[1] - a[1]);
    char number[64];
    // %g keeps six significant digits, so 1234.5678 is shown as 1234.57 while *value stays exact.
    std::snprintf(number, sizeof number, "%g", *value);
    const bool measured = !(flags & 4);
    std::string all;
    size_t at = size_t(text_at);
    for (int k = 0; k < n; ++k) {
        const int32_t stored = block_get_int(item->data, size_t(lengths_at) + 4 * size_t(k));
        const size_t count = size_t(std::abs(stored));
        if (at + count > item->size) return 0;
        std::string line(reinterpret_cast<const char *>(item->data + at), count);
        // The position moves on by the stored length, not by the length after the replacement.
        at += count;
        size_t mark;
        // A line stored with a negative length is a template: its first
        // number sign takes the measured value.
        if (measured && stored < 0 && (mark = line.find('#')) != std::string::npos) {
            // With the value 12.5 the template "#mm", stored with length -3, becomes "12.5mm" and
            // its length is given as 6. The positive length tells the caller that the value has
            // been put in.
            line.replace(mark, 1, number);
            lengths[k] = int(line.size());
        } else {
            // A template that was not filled in keeps its negative length, so callers must take
            // the magnitude.
            lengths[k] = stored;
        }
        all += line;
    }
    *lines = n;
    if (text_size > 0) {
        // One character is kept for the closing zero. The lengths describe the full text, so their
        // sum can exceed what a small text array receives.
        const size_t take = std::min(all.size(), size_t(text_size - 1));
        std::memcpy(text, all.data(), take);
        text[take] = '\0';
    }
    return 1;
}
}
