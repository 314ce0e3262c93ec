// Writing ASCII item-list files: the header with the box of the chosen items
// and the point variables, then each item's frame, field and attribute
// lines by its type.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_replace.h"
#include "kernel/messages/messages.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/geometry/item_bbox.h"
#include "model/store/item_layout.h"
#include "model/model_files/item_list_file.h"
#include "model/model_files/item_list_lines.h"
#include "model/model_files/model_file_hooks.h"
#include "model/index/traversal.h"

namespace {

using W = ListLineWriter;

double real_at(const ItemRecord *item, size_t offset) { return item_real(item, offset); }

// The offset counts bytes from the start of the item's block, 24 to a point. This and
// point_star_at share one signature, which lets fields() choose between them for each vector of a
// bend.
void point_at(W &w, const ItemRecord *item, size_t offset) {
    double p[3];
    item_point(item, offset, p);
    w.point(p);
}

void point_star_at(W &w, const ItemRecord *item, size_t offset) {
    double p[3];
    item_point(item, offset, p);
    w.point_star(p);
}

// A solid's or irregular solid's flag word as the list carries it: bits 1
// and 2 moved down to bits 0 and 1, bits 3 and up as they are.
int32_t listed_flag_word(int32_t flags) {
    // Bit 0 of the stored word is dropped here and written by fields() as a line of its own. 47,
    // 101111 in binary, gives 3 from bits 1 and 2 and 40 from the rest: 43.
    uint32_t f = uint32_t(flags);
    return int32_t(((f >> 1) & 3u) | (f & ~7u));
}

// The order of word and point must be the one the reader expects: a vector series puts the word
// first, the other types put it last.
void vertices(W &w, const ItemRecord *item, VertexArray array, WordArray words, int n, bool word_first) {
    for (int k = 0; k < n; ++k) {
        double p[3];
        int32_t word = 0;
        item_vertex(item, array, k, p);
        item_vertex_word(item, words, k, &word);
        if (word_first) w.integer(word);
        w.point(p);
        if (!word_first) w.integer(word);
    }
}

void further_pens(W &w, const ItemRecord *item, int32_t flags, int n) {
    // Bit 1 of the stored word is bit 0 of the listed one, which tells the reader that n pens
    // follow. Both must be taken from the same flags, or the reader would look for pens that are
    // not there.
    if (!(flags & 2)) return;
    for (int k = 0; k < n; ++k) {
        int32_t word = 0;
        item_vertex_word(item, kFurtherWords, k, &word);
        w.integer(word);
    }
}

void text_lines(W &w, const ItemRecord *item, int lines) {
    std::vector<int32_t> lengths(size_t(lines > 0 ? lines : 0));
    for (int k = 0; k < lines; ++k) lengths[size_t(k)] = item_text_line_length(item, k);
    int chars = 0;
    const char *text = item_text(item, &chars);
    w.text(lines, lengths.data(), text ? text : "");
}

void placement(W &w, const ItemRecord *item, int type) {
    using namespace placement_layout;
    point_at(w, item, origin);
    w.integer(item_int(item, flags1));
    point_at(w, item, scale);
    w.integer(item_int(item, flags2));
    static const int order[9] = {6, 9, 12, 7, 10, 13, 8, 11, 14};
    // k counts reals from the start of the item, so 6 is byte 48. The order takes the nine reals
    // from 6 to 14 column by column, as the reader puts them back.
    for (int k : order) w.real(real_at(item, 8 * size_t(k)));
    w.integer(item_int(item, pen));
    // A submodel gets a 0 here so that both types have the same lines and the reader can use one
    // method for them.
    w.integer(type == kSubmodel ? 0 : item_int(item, flags3));
    int length = 0;
    const char *name = item_file_name(item, &length);
    w.file_name(name, length);
    point_at(w, item, box_first);
    point_at(w, item, box_second);
}

// The field lines of one item, ending with "H"; only "H" for the types the
// list has no line form for.
void fields(W &w, const ItemRecord *item) {
    int type = std::abs(item->type);
    switch (type) {
    case kSurface: {
        using namespace surface_layout;
        int n = item_int(item, count);
        w.integer(n);
        point_star_at(w, item, normal);
        vertices(w, item, kFirstPolygon, kFirstWords, n, false);
        w.integer(item_int(item, style));
        break;
    }
    case kSolid: {
        using namespace solid_layout;
        int n = item_int(item, count);
        // The flag word reaches the list in pieces: the moved word, then f & 1 on a line of its
        // own, then the pens. The plain solid's direction and depth stand between the first two.
        int32_t f = item_int(item, flags);
        w.integer(n);
        point_star_at(w, item, normal);
        vertices(w, item, kFirstPolygon, kFirstWords, n, false);
        w.integer(listed_flag_word(f));
        point_star_at(w, item, direction);
        w.real(real_at(item, depth));
        w.integer(f & 1);
        further_pens(w, item, f, n);
        break;
    }
    case kVectorSeries: {
        int32_t header = item_int(item, series_layout::header);
        w.integer(header);
        vertices(w, item, kFirstPolygon, kFirstWords, header % 4096, true);
        break;
    }
    case 4: case 5: case 6: case 7: {
        using namespace pipe_layout;
        point_at(w, item, start);
        point_at(w, item, end);
        point_star_at(w, item, vector);
        w.real(real_at(item, size1));
        if (type != 4) w.real(real_at(item, size2));
        w.integer(item_int(item, word1));
        w.integer(item_int(item, word2));
        w.integer(item_int(item, pen));
        break;
    }
    case kBend:
        // Seven vectors lie 24 bytes apart. The first four are written as plain points, those at
        // 96, 120 and 144 in the other form.
        for (size_t k = 0; k < 7; ++k) (k < 4 ? point_at : point_star_at)(w, item, 24 * k);
        w.real(real_at(item, bend_layout::size1));
        w.real(real_at(item, bend_layout::size2));
        w.integer(item_int(item, bend_layout::pen));
        break;
    case kTee:
    case kArc:
        // The tee's and the arc's fields lie at the same places.
        point_at(w, item, arc_layout::centre);
        point_star_at(w, item, arc_layout::start_dir);
        point_star_at(w, item, arc_layout::normal);
        w.real(real_at(item, arc_layout::radius));
        w.real(real_at(item, arc_layout::sweep));
        w.integer(item_int(item, arc_layout::pen));
        break;
    case kSubmodel:
    case kInstance:
        placement(w, item, type);
        break;
    case kIrregular: {
        using namespace irregular_layout;
        int n = item_int(item, count);
        int32_t f = item_int(item, flags);
        w.integer(n);
        point_star_at(w, item, normal);
        point_star_at(w, item, second);
        vertices(w, item, kFirstPolygon, kFirstWords, n, false);
        vertices(w, item, kSecondPolygon, kSecondWords, n, false);
        w.integer(listed_flag_word(f));
        w.integer(f & 1);
        further_pens(w, item, f, n);
        break;
    }
    case kAnnotation: {
        using namespace annotation_layout;
        w.flag_word(item_int(item, occurrence));
        point_at(w, item, position);
        w.real(real_at(item, angle));
        w.real(real_at(item, height));
        w.integer(item_int(item, font));
        w.integer(item_int(item, anchor));
        w.real(real_at(item, width));
        w.integer(item_int(item, pen));
        int lines_count = item_int(item, lines);
        w.integer(lines_count);
        // The count is written even when it is 0, and the text only when it is above 0. The reader
        // makes the same test on the number it has just read.
        if (lines_count > 0) text_lines(w, item, lines_count);
        break;
    }
    case kDimension: {
        using namespace dimension_layout;
        int32_t f = item_int(item, flags);
        w.flag_word(item_int(item, word));
        // f has to come before the blocks it governs, because the reader decides from its bits 4,
        // 8 and 1 what to expect. The tests below must stay the same as there, in the same order.
        w.integer(f);
        w.integer(item_int(item, pen));
        w.integer(item_int(item, arrow_type1));
        w.real(real_at(item, arrow1));
        w.integer(item_int(item, arrow_type2));
        w.real(real_at(item, arrow2));
        point_at(w, item, points3);
        point_at(w, item, points3 + 24);
        if (f & 4) point_at(w, item, points3 + 48);
        if (f & 8) {
            for (size_t k = 0; k < 4; ++k) point_at(w, item, points4 + 24 * k);
            w.integer(item_int(item, pen2));
        }
        if (f & 1) {
            point_at(w, item, text_pos);
            w.real(real_at(item, text_angle));
            w.real(real_at(item, text_height));
            w.integer(item_int(item, font));
            w.integer(item_int(item, anchor));
            w.real(real_at(item, text_width));
            w.integer(item_int(item, text_pen));
            int lines_count = item_int(item, lines);
            w.integer(lines_count);
            if (lines_count > 0) text_lines(w, item, lines_count);
        }
        break;
    }
    case kPoint:
        w.integer(item_int(item, point_layout::pen));
        point_at(w, item, point_layout::position);
        w.integer(item_int(item, point_layout::marker));
        break;
    case kLine:
        // The list carries the word at the line's block 48, its pen word.
        w.integer(item_int(item, line_layout::pen));
        point_at(w, item, line_layout::point);
        point_star_at(w, item, line_layout::direction);
        break;
    default:
        break;
    }
    // Written for all types, also those without field lines, as the reader looks for it to find
    // the item's end.
    w.tag('H');
}

void attributes(W &w, const ItemRecord *item) {
    int mask = item_attribute_mask(item);
    for (int slot = 1; slot <= 15; ++slot) {
        if (!(mask & (1 << (slot - 1)))) continue;
        int count = 0, kind = 0;
        std::vector<unsigned char> values(8 * 256);
        // The limit is given in 4-byte words, 2048 / 4 = 512. A slot that cannot be fetched is
        // left out and the loop goes on.
        if (!item_get_attribute(item, slot, int(values.size() / 4), values.data(), &count, &kind)) continue;
        // The reader accepts the kinds 1 to 3 only, so any other kind is written as 3.
        w.attribute(slot, kind == 1 || kind == 2 ? kind : 3, count, values.data());
    }
}

}  // namespace

FILE *item_list_open(const char *name, int name_length) {
    // name_length is one more than the name has characters: 5 for a name of four. A null or empty
    // name gives no message, a file that cannot be opened does. The caller has to close the file.
    if (!name || name_length <= 1) return nullptr;
    std::string given(name, size_t(name_length - 1));
    std::string path = velko::layer_host_path(given);
    FILE *file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!file) print_error_text(given.c_str(), int(given.size()));
    return file;
}

extern "C" int item_list_write(int selection, int n, const char *list, const char *name, int name_length,
                               int first, int last, int header_integer, const char header_text[8]) {
    if (selection < 1 || selection > 10) return 0;
    double min[3], max[3];
    std::vector<ItemRecord *> items = written_items(selection, n, list);
    if (!items_box(items, min, max)) return 0;
    if (!name || name_length <= 1) return 0;
    // The list is written whole beside the old file, which it replaces only
    // when complete.
    const std::string given(name, size_t(name_length - 1));
    velko::FileReplacement out;
    int status = velko::replacement_open(velko::layer_host_path(given), &out);
    if (status) {
        report_error_code(given.c_str(), int(given.size()), status, 0);
        return 0;
    }
    FILE *file = out.fp;
    W w(file);
    std::fprintf(file, "E%lf,%lf,%lf\n", min[0], min[1], min[2]);
    std::fprintf(file, "E%lf,%lf,%lf\n", max[0], max[1], max[2]);
    // The text is taken as eight characters without a closing zero, and a blank first character
    // means none. The number -1 keeps the line apart from the point variables, which start at 1;
    // read_header passes over it.
    if (header_text && header_text[0] != ' ') {
        std::fprintf(file, "A-1,%d,", header_integer);
        std::fwrite(header_text, 1, 8, file);
        std::fputc('\n', file);
    }
    ModelFileHooks &hooks = model_file_hooks();
    // Without the hook the loop does not run and the header has no point lines. Numbers below 1
    // and points the hook does not deliver are left out.
    for (int k = first; hooks.point_variable && k <= last; ++k) {
        double p[3];
        if (k >= 1 && hooks.point_variable(k, p)) std::fprintf(file, "A%d,%lf,%lf,%lf\n", k, p[0], p[1], p[2]);
    }
    w.tag('S');
    for (const ItemRecord *item : items) {
        w.integer(item->type);
        w.tag('H');
        w.integer(item->layer);
        fields(w, item);
        attributes(w, item);
    }
    // An empty list ends with the header's "S"; read_items takes the end of the file behind it as
    // a list without items.
    if (!items.empty()) w.tag('S');
    status = velko::replacement_commit(&out, 0);
    if (status) report_error_code(given.c_str(), int(given.size()), status, 0);
    return status ? 0 : 1;
}
