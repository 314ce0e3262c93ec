// Reading ASCII item-list files: the header's point variables, then each
// item's lines by its type, handed to the item builders, and its attribute
// lines; the spill into part files when the model runs out of memory.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "kernel/containers/arrays.h"
#include "kernel/state/current_attributes.h"
#include "kernel/messages/messages.h"
#include "kernel/geometry/point_records.h"
#include "kernel/geometry/vectors.h"
#include "model/store/item_attributes.h"
#include "model/build/item_builders.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/model_files/item_list_file.h"
#include "model/model_files/item_list_lines.h"
#include "model/store/model_memory.h"
#include "model/build/pending_attrs.h"
#include "model/text/token_reader_hooks.h"

namespace {

using R = ListLineReader;

// The part-file state of one read.
struct SpillState {
    // Items built since the last part file. build() raises it after each success and sets it back
    // to 0 after a spill; what is left at the end tells item_list_spill_finish whether one more
    // part has to be written.
    int since_spill = 0;
    int parts = 0;
    int first = 1;  // no part file written yet
    // Position of the extension counted from 1. For "ab.mod" it is 3, and a part name takes the
    // dot - 1 = 2 characters before it, then the number, then the extension: "ab1.mod".
    int dot = 0;
    int extension_length = 0;
    char extension[133] = {};
};

// A kernel array of 28-byte vertex records or of 4-byte words, freed with
// the object.
class KernelArray {
public:
    KernelArray(int element_size, const std::vector<unsigned char> &bytes) {
        int count = int(bytes.size()) / element_size, status = 0;
        kernel_array_alloc(element_size, count, &handle_, &status);
        if (status) {
            handle_ = 0;
            return;
        }
        // solid() passes empty byte lists for a missing second polygon or missing pens. There is
        // nothing to copy then, and bytes.data() may be null.
        if (count) kernel_array_store(handle_, 1, count, bytes.data());
    }
    ~KernelArray() { kernel_array_free(handle_); }
    KernelArray(const KernelArray &) = delete;
    KernelArray &operator=(const KernelArray &) = delete;
    int handle() const { return handle_; }
    bool ok() const { return handle_ != 0; }

private:
    int handle_ = 0;
};

// What became of one item's lines. kCreated and kNotCreated let the read go on with the attribute
// lines, which are passed over when there is no item. kDamaged ends it with the message for a
// damaged list, kFailed ends it without that message.
enum Outcome { kCreated, kNotCreated, kDamaged, kFailed };

// A vertex count of a list line: 1 up to the list's limit.
bool count_ok(int32_t n) { return n >= 1 && n <= kListMaxCount; }

// n vertex records: "3R point, I word" (or word first).
// The records grow as lines are read, so that a damaged count in a short
// file takes no memory beyond the file's own size.
bool read_vertices(R &r, int n, bool word_first, std::vector<unsigned char> *records) {
    records->clear();
    for (int k = 0; k < n; ++k) {
        PointPen v;
        if (word_first && !r.expect_int(&v.word)) return false;
        if (!r.expect_point(v.point)) return false;
        if (!word_first && !r.expect_int(&v.word)) return false;
        // point_pen_write addresses record k from the start of the buffer, so the room for it must
        // exist first. The data pointer is fetched anew in each round because resize may move the
        // buffer.
        records->resize(records->size() + kPointPenRecordSize);
        point_pen_write(records->data(), k, v);
    }
    return true;
}

bool read_words(R &r, int n, std::vector<unsigned char> *words) {
    words->clear();
    for (int k = 0; k < n; ++k) {
        int32_t w;
        if (!r.expect_int(&w)) return false;
        words->insert(words->end(), reinterpret_cast<unsigned char *>(&w), reinterpret_cast<unsigned char *>(&w) + 4);
    }
    return true;
}

// The method for an item's type reads all its lines, the closing "H" included, before it builds
// anything, so damaged lines leave nothing half built in the model. An object serves one item;
// whatever must last from item to item lives in SpillState behind the reference.
class ItemListReader {
public:
    ItemListReader(R &r, SpillState &st) : r_(r), st_(st) {}
    // Reads one item's field lines and its closing "H" and builds it.
    Outcome item(int code, int layer, int *id);

private:
    // Calls the builder; a failure after items were created since the last
    // part file spills them and calls it once more.
    Outcome build(const std::function<int(int *)> &builder, int *id);
    Outcome surface(int layer, int *id);
    Outcome solid(int layer, int *id, bool irregular);
    Outcome series(int layer, int *id);
    Outcome pipe(int code, int layer, int *id);
    Outcome bend(int layer, int *id);
    Outcome tee_or_arc(int type, int layer, int *id);
    Outcome placement(int type, int layer, int *id);
    Outcome annotation(int layer, int *id);
    Outcome dimension(int layer, int *id);
    Outcome point(int layer, int *id);
    Outcome line(int layer, int *id);

    R &r_;
    SpillState &st_;
};

// The builder may run twice, so the callbacks passed in only refer to fields and kernel arrays of
// the calling method, which stay alive until this returns. They must not use up their input in the
// first run.
Outcome ItemListReader::build(const std::function<int(int *)> &builder, int *id) {
    *id = 0;
    int result = builder(id);
    // Result 0 is taken as lack of room. With nothing built since the last part a spill could free
    // nothing, so the second try is made only when the counter is above 0.
    if (result == 0 && st_.since_spill > 0) {
        if (!item_list_spill_part(&st_.parts, &st_.first, &st_.dot, &st_.extension_length, st_.extension))
            return kFailed;
        st_.since_spill = 0;
        model_clear_out_of_memory();
        *id = 0;
        result = builder(id);
    }
    if (result == 0) return kFailed;
    if (result != 1) return kNotCreated;  // a degenerate surface: no item
    ++st_.since_spill;
    return kCreated;
}

Outcome ItemListReader::surface(int layer, int *id) {
    int32_t n = 0, style = 0;
    double normal[3];
    std::vector<unsigned char> records;
    if (!r_.expect_int(&n) || !count_ok(n) || !r_.expect_point(normal) || !read_vertices(r_, n, false, &records) ||
        !r_.expect_int(&style) || !r_.expect_tag('H'))
        return kDamaged;
    KernelArray vertices(kPointPenRecordSize, records);
    if (!vertices.ok()) return kFailed;
    // The word is split as unsigned, so that a negative one is shifted without its sign: 43 gives
    // 3 from the low three bits and 43 >> 3 = 5 as the second value.
    uint32_t c = uint32_t(style);
    return build([&](int *out) {
        return build_surface_item(layer, n, vertices.handle(), normal, int(c & 7u), int(c >> 3), nullptr, out);
    }, id);
}

// Serves both kinds of solid, whose lines differ in place as well as in number. An irregular one
// has a second vector behind the normal and a second polygon behind the first; a plain one has a
// direction and a depth behind the flag word instead.
Outcome ItemListReader::solid(int layer, int *id, bool irregular) {
    int32_t n = 0, v = 0, flag = 0;
    double normal[3], second[3] = {0, 0, 0}, direction[3] = {0, 0, 0}, depth = 0;
    std::vector<unsigned char> first_polygon, second_polygon, pens;
    if (!r_.expect_int(&n) || !count_ok(n) || !r_.expect_point(normal)) return kDamaged;
    if (irregular && !r_.expect_point(second)) return kDamaged;
    if (!read_vertices(r_, n, false, &first_polygon)) return kDamaged;
    if (irregular && !read_vertices(r_, n, false, &second_polygon)) return kDamaged;
    if (!r_.expect_int(&v)) return kDamaged;
    if (!irregular && (!r_.expect_point(direction) || !r_.expect_real(&depth))) return kDamaged;
    if (!r_.expect_int(&flag)) return kDamaged;
    bool pens_present = (v & 1) != 0;
    if (pens_present && !read_words(r_, n, &pens)) return kDamaged;
    if (!r_.expect_tag('H')) return kDamaged;
    KernelArray polygon1(kPointPenRecordSize, first_polygon);
    KernelArray polygon2(kPointPenRecordSize, irregular ? second_polygon : std::vector<unsigned char>());
    KernelArray further(4, pens);
    if (!polygon1.ok() || !polygon2.ok() || !further.ok()) return kFailed;
    // Bit 1 comes in negated: v = 43 is 101011 in binary, so edge_flag is 0, pen_mode 1 and style
    // 43 >> 3 = 5. Bit 2 is not used here.
    int edge_flag = (v & 2) ? 0 : 1;
    int pen_mode = pens_present ? 1 : 0;
    int style = int(uint32_t(v) >> 3);
    if (irregular)
        return build([&](int *out) {
            return build_irregular_item(layer, n, normal, second, polygon1.handle(), polygon2.handle(), edge_flag,
                                        pen_mode, style, flag, further.handle(), nullptr, out);
        }, id);
    return build([&](int *out) {
        return build_solid_item(layer, n, normal, polygon1.handle(), edge_flag, pen_mode, style, direction, depth,
                                flag, further.handle(), nullptr, out);
    }, id);
}

Outcome ItemListReader::series(int layer, int *id) {
    int32_t header = 0;
    std::vector<unsigned char> records;
    if (!r_.expect_int(&header) || header < 0) return kDamaged;
    // The header holds two values: 8197 = 2 * 4096 + 5 means 5 vertices and hands 2 to the
    // builder. A negative header is refused above because its remainder could be negative; 4096
    // gives 0 vertices and fails count_ok.
    int n = header % 4096;
    if (!count_ok(n) || !read_vertices(r_, n, true, &records) || !r_.expect_tag('H')) return kDamaged;
    KernelArray vertices(kPointPenRecordSize, records);
    if (!vertices.ok()) return kFailed;
    const double zero[3] = {0, 0, 0};
    return build([&](int *out) {
        return build_vector_series_item(layer, n, vertices.handle(), 0, header / 4096, zero, zero, out);
    }, id);
}

// Takes the signed code, unlike the other readers, because -7 and 7 differ: only -7 sets the
// continuation flag. The builder itself gets the positive kind.
Outcome ItemListReader::pipe(int code, int layer, int *id) {
    double start[3], end[3], vector[3], size1 = 0, size2 = 0;
    int32_t word1 = 0, word2 = 0, pen = 0;
    int kind = std::abs(code);
    if (!r_.expect_point(start) || !r_.expect_point(end) || !r_.expect_point(vector) || !r_.expect_real(&size1))
        return kDamaged;
    // Kind 4 has one size line, which serves for both sizes. Reading a second one here would take
    // the word behind it for a size.
    if (kind == 4)
        size2 = size1;
    else if (!r_.expect_real(&size2))
        return kDamaged;
    if (!r_.expect_int(&word1) || !r_.expect_int(&word2) || !r_.expect_int(&pen) || !r_.expect_tag('H'))
        return kDamaged;
    int continuation = code == -7 ? 1 : 0;
    return build([&](int *out) {
        return build_pipe_item(kind, layer, start, end, vector, size1, size2, word1, word2, pen, nullptr,
                               continuation, out);
    }, id);
}

Outcome ItemListReader::bend(int layer, int *id) {
    double points[21], size1 = 0, size2 = 0;
    int32_t pen = 0;
    for (int k = 0; k < 7; ++k)
        if (!r_.expect_point(points + 3 * k)) return kDamaged;
    if (!r_.expect_real(&size1) || !r_.expect_real(&size2) || !r_.expect_int(&pen) || !r_.expect_tag('H'))
        return kDamaged;
    // The vector at block 96 is the unit normal of the two behind it.
    double normal[3];
    // Byte 96 is points + 12, the fifth of the seven vectors. What the list gave for it is
    // overwritten by the normalized cross product of the sixth and seventh, so these two must have
    // been read before.
    vecpro(points + 15, points + 18, normal);
    vec_normalize(normal, points + 12);
    return build([&](int *out) { return build_bend_item(layer, points, size1, size2, pen, nullptr, out); }, id);
}

Outcome ItemListReader::tee_or_arc(int type, int layer, int *id) {
    double points[9], size1 = 0, size2 = 0;
    int32_t pen = 0;
    for (int k = 0; k < 3; ++k)
        if (!r_.expect_point(points + 3 * k)) return kDamaged;
    if (!r_.expect_real(&size1) || !r_.expect_real(&size2) || !r_.expect_int(&pen) || !r_.expect_tag('H'))
        return kDamaged;
    if (type == kTee)
        return build([&](int *out) { return build_tee_item(layer, points, size1, size2, pen, nullptr, out); }, id);
    return build([&](int *out) {
        return build_arc_item(layer, points, points + 3, points + 6, size1, size2, pen, out);
    }, id);
}

Outcome ItemListReader::placement(int type, int layer, int *id) {
    double origin[3], scale[3], axes[9], box[6];
    int32_t scale_word = 0, axes_word = 0, pen = 0, last_word = 0;
    std::string name;
    if (!r_.expect_point(origin) || !r_.expect_int(&scale_word) || !r_.expect_point(scale) ||
        !r_.expect_int(&axes_word))
        return kDamaged;
    // The matrix comes column by column.
    static const int order[9] = {0, 3, 6, 1, 4, 7, 2, 5, 8};
    // Each real read goes to the next place in the order: the first three to axes[0], axes[3] and
    // axes[6], the first column of a matrix stored by rows. The writer's table names the same
    // places, counted 6 further on.
    for (int k : order)
        if (!r_.expect_real(&axes[k])) return kDamaged;
    if (!r_.expect_int(&pen) || !r_.expect_int(&last_word) || !r_.expect_file_name(&name) ||
        !r_.expect_point(box) || !r_.expect_point(box + 3) || !r_.expect_tag('H'))
        return kDamaged;
    static const double unit[3] = {1, 1, 1}, identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // The lines for scale and matrix are there whatever the flags say and have been read. With bit
    // 0 of its word clear a value is replaced by ones or by the identity. The rest of the word
    // goes on to the submodel builder: 7 gives flag 1 and 7 / 2 = 3.
    int scale_flag = scale_word & 1, axes_flag = axes_word & 1;
    const double *used_scale = scale_flag ? scale : unit;
    const double *used_axes = axes_flag ? axes : identity;
    int length = int(name.size());
    if (type == kSubmodel)
        return build([&](int *out) {
            int second = 0;
            return build_submodel_item(origin, layer, scale_flag, used_scale, axes_flag, used_axes, pen, length,
                                       name.data(), box, scale_word / 2, axes_word / 2, 0, 0, out, &second);
        }, id);
    // Bit 0 of the instance's last word holds its flag negated (as the
    // builder stores it); the solid is read again from the named file
    // (solid id 50: at most 100).
    int flag = (last_word & 1) ? 0 : 1;
    // For last_word = 41, 101001 in binary, flag is 0 and integer is 41 >> 3 = 5. A submodel's
    // last word is read but not looked at.
    int integer = int(uint32_t(last_word) >> 3);
    return build([&](int *out) {
        return build_instance_item(origin, layer, scale_flag, used_scale, axes_flag, used_axes, pen, flag, integer,
                                   length, name.data(), box, nullptr, 50, out);
    }, id);
}

Outcome ItemListReader::annotation(int layer, int *id) {
    int32_t occurrence = 0, font = 0, anchor = 0, pen = 0, lines = 0;
    double position[3], angle = 0, height = 0, width = 0;
    std::vector<int32_t> lengths;
    std::string text;
    if (!r_.expect_flag_word(&occurrence) || !r_.expect_point(position) || !r_.expect_real(&angle) ||
        !r_.expect_real(&height) || !r_.expect_int(&font) || !r_.expect_int(&anchor) || !r_.expect_real(&width) ||
        !r_.expect_int(&pen) || !r_.expect_int(&lines) || lines > kListMaxCount)
        return kDamaged;
    if (lines > 0 && !r_.expect_text(lines, &lengths, &text)) return kDamaged;
    if (!r_.expect_tag('H')) return kDamaged;
    // The font word holds two values: 515 = 2 * 256 + 3 is handed on as 2 and 3.
    uint32_t f = uint32_t(font);
    return build([&](int *out) {
        return build_annotation_item(position, layer, occurrence, angle, height, width, pen, int(f >> 8),
                                     int(f & 255u), anchor, lines, lengths.data(), text.data(), out);
    }, id);
}

Outcome ItemListReader::dimension(int layer, int *id) {
    int32_t word = 0, f = 0, pens[3] = {0, 0, 0}, arrow_words[2] = {0, 0}, font = 0, anchor = 0, lines = 0;
    // No line of the list fills values, and points4 and the text block may be missing. All start
    // at zero, so the builder gets zeros for what the list does not carry.
    double arrows[2] = {0, 0}, values[2] = {0, 0}, points3[9] = {}, points4[12] = {}, text_pos[3] = {},
           text_values[3] = {};
    std::vector<int32_t> lengths;
    std::string text;
    if (!r_.expect_flag_word(&word) || !r_.expect_int(&f) || !r_.expect_int(&pens[0]) ||
        !r_.expect_int(&arrow_words[0]) || !r_.expect_real(&arrows[0]) || !r_.expect_int(&arrow_words[1]) ||
        !r_.expect_real(&arrows[1]) || !r_.expect_point(points3) || !r_.expect_point(points3 + 3))
        return kDamaged;
    // The bits of f decide which blocks follow: 4 the third point, 8 four more points with their
    // pen, 1 the text. With f = 5 the third point is read and then the text. A block read or left
    // out against its bit would shift all lines after it.
    if ((f & 4) && !r_.expect_point(points3 + 6)) return kDamaged;
    if (f & 8) {
        for (int k = 0; k < 4; ++k)
            if (!r_.expect_point(points4 + 3 * k)) return kDamaged;
        if (!r_.expect_int(&pens[1])) return kDamaged;
    }
    if (f & 1) {
        if (!r_.expect_point(text_pos) || !r_.expect_real(&text_values[0]) || !r_.expect_real(&text_values[1]) ||
            !r_.expect_int(&font) || !r_.expect_int(&anchor) || !r_.expect_real(&text_values[2]) ||
            !r_.expect_int(&pens[2]) || !r_.expect_int(&lines) || lines > kListMaxCount)
            return kDamaged;
        if (lines > 0 && !r_.expect_text(lines, &lengths, &text)) return kDamaged;
    }
    if (!r_.expect_tag('H')) return kDamaged;
    uint32_t fw = uint32_t(font);
    return build([&](int *out) {
        return build_dimension_item(layer, arrows, values, points3, points4, text_pos, text_values, word, f, pens,
                                    arrow_words, int(fw >> 8), int(fw & 255u), anchor, lines, lengths.data(),
                                    text.data(), out);
    }, id);
}

Outcome ItemListReader::point(int layer, int *id) {
    int32_t pen = 0, marker = 0;
    double position[3];
    if (!r_.expect_int(&pen) || !r_.expect_point(position) || !r_.expect_int(&marker) || !r_.expect_tag('H'))
        return kDamaged;
    return build([&](int *out) { return build_point_item(layer, pen, marker, position, out); }, id);
}

Outcome ItemListReader::line(int layer, int *id) {
    int32_t pen = 0;
    double point[3], direction[3];
    if (!r_.expect_int(&pen) || !r_.expect_point(point) || !r_.expect_point(direction) || !r_.expect_tag('H'))
        return kDamaged;
    return build([&](int *out) { return build_line_item(layer, pen, 0, point, direction, out); }, id);
}

Outcome ItemListReader::item(int code, int layer, int *id) {
    int type = std::abs(code);
    switch (type) {
    case kSurface: return surface(layer, id);
    case kSolid: return solid(layer, id, false);
    case kIrregular: return solid(layer, id, true);
    case kVectorSeries: return series(layer, id);
    case 4: case 5: case 6: case 7: return pipe(code, layer, id);
    case kBend: return bend(layer, id);
    case kTee: case kArc: return tee_or_arc(type, layer, id);
    case kSubmodel: case kInstance: return placement(type, layer, id);
    case kAnnotation: return annotation(layer, id);
    case kDimension: return dimension(layer, id);
    case kPoint: return point(layer, id);
    case kLine: return line(layer, id);
    default: return kNotCreated;
    }
}

// The header up to its "S": point variables set, everything else passed.
void read_header(R &r) {
    bool reported = false;
    for (int tag = r.next_tag(); tag != -1 && tag != 'S'; tag = r.next_tag()) {
        if (tag == 'E') {
            r.skip_line();
            continue;
        }
        if (tag != 'A') continue;
        int32_t k = 0;
        double p[3];
        // A point variable needs a number above 0. This also passes over the writer's "A-1" line,
        // which carries the header text and not a point.
        if (!r.int_value(&k) || k <= 0 || !r.comma_real(&p[0]) || !r.comma_real(&p[1]) || !r.comma_real(&p[2])) {
            r.skip_line();
            continue;
        }
        ModelServiceHooks &hooks = model_service_hooks();
        if (!hooks.store_point) {
            if (!reported) service_missing("point variables");
            reported = true;
            continue;
        }
        char name[16];
        int length = std::snprintf(name, sizeof name, "P%d", int(k));
        hooks.store_point(name, length, 0, p);
    }
}

// Passes over the lines of an item without a reader up to its "H" and the
// attribute lines behind it. False when "S" or the end came first.
bool skip_unknown_item(R &r) {
    // Looks at each tag before taking the line, so that an "S" or the end of the file stays where
    // it is. On false read_items ends its loop and still returns 1.
    for (int tag = r.peek_tag(); tag != -1; tag = r.peek_tag()) {
        if (tag == 'S') return false;
        r.skip_line();
        // The attribute lines belong to the item passed over. Left standing, they would meet
        // read_items where it expects "I" or "S" and be taken for damage.
        if (tag == 'H') {
            while (r.peek_tag() == 'X') r.skip_line();
            return true;
        }
    }
    return false;
}

// The attribute lines of the item; a null item takes none of them. False
// when a line is damaged or a slot cannot be set.
bool read_attributes(R &r, ItemRecord *item, bool *damaged) {
    *damaged = false;
    while (r.peek_tag() == 'X') {
        r.next_tag();
        int slot = 0, kind = 0, count = 0;
        std::vector<unsigned char> values;
        if (!r.attribute(&slot, &kind, &count, &values)) {
            *damaged = true;
            return false;
        }
        if (kind < 1 || kind > 3) {
            model_message(16, 7);
            r.skip_line();
            continue;
        }
        // Fills up with zeros to the next multiple of 4 above the size, so at least one zero byte
        // stands behind the values: 10 bytes become 12, 8 become 12, none become 4.
        values.resize(values.size() / 4 * 4 + 4, 0);
        // Without an item the line has still been read and is dropped. When the slot cannot be
        // set, damaged stays false, and read_items returns 0 without the message for a damaged
        // list.
        if (item && !item_set_attribute(item, slot, kind, count, values.data(), 1)) return false;
    }
    return true;
}

int damaged_list() {
    model_message(16, 7);
    return 0;
}

// The header and the items of an open list; 1 done, 0 as item_list_read.
int read_items(R &r, SpillState &st);

}  // namespace

extern "C" int item_list_read(const char *name, int name_length) {
    SpillState st;
    pending_attrs_clear();
    FILE *file = item_list_open(name, name_length);
    if (!file) return 0;
    // The items of this read are the items after the chain mark: the spill
    // writes and deletes exactly those.
    chain_mark();
    R r(file);
    int result = read_items(r, st);
    std::fclose(file);
    if (st.first) return result;
    // Parts written before a failure come back too: their items are no
    // longer in the model.
    int layer = 1;
    get_current_fragment(&layer);
    int finished =
        item_list_spill_finish(st.since_spill, &st.parts, &st.dot, &st.extension_length, st.extension, layer);
    // Bringing the parts back does not turn a failed read into a good one: both steps must have
    // succeeded.
    return result == 1 && finished ? 1 : 0;
}

namespace {

int read_items(R &r, SpillState &st) {
    read_header(r);
    int tag = r.next_tag();
    // A list without items is valid: the end of the file or a second "S" right behind the header
    // gives a message and the result 1.
    if (tag == -1 || tag == 'S') {
        model_message(16, 29);
        return 1;
    }
    if (tag != 'I') return damaged_list();
    int32_t code = 0;
    if (!r.int_value(&code)) return damaged_list();
    for (;;) {
        int32_t stored_layer = 0;
        if (!r.expect_tag('H') || !r.expect_int(&stored_layer)) return damaged_list();
        int type = std::abs(code);
        if (type < 1 || type > kLine || type == 12) {
            // No line form: passed over up to its "H" and its attribute lines.
            model_message(16, 8);
            if (!skip_unknown_item(r)) break;
        } else {
            ItemListReader reader(r, st);
            int id = 0;
            // The list holds the layer one lower than the builders take it: a stored 0 becomes
            // layer 1.
            Outcome outcome = reader.item(code, int(stored_layer) + 1, &id);
            if (outcome == kDamaged) return damaged_list();
            if (outcome == kFailed) return 0;
            ItemRecord *item = nullptr;
            if (outcome == kCreated) {
                item = item_find_by_id(id);
                // No builder is given a negative type, so the sign of the code is set in the
                // record afterwards: a list code of -7 ends as type -7.
                if (item && code < 0) item->type = -type;
            }
            bool damaged = false;
            if (!read_attributes(r, item, &damaged)) return damaged ? damaged_list() : 0;
        }
        tag = r.next_tag();
        if (tag == 'S') break;
        // A list with items must close with "S". The end of the file at this place gives -1 and
        // counts as damage, so a list cut off between two items is noticed.
        if (tag != 'I' || !r.int_value(&code)) return damaged_list();
    }
    return 1;
}

}  // namespace
