// Format marks and the decoding of item blocks read from model files: the
// per-type field tables (which words are integers, reals and pen words) and
// the arrays that the offset words lead to.
#include "model/model_files/model_file_format.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "kernel/state/pen_word.h"
#include "model/store/item_attributes.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"

namespace {

enum FieldKind : unsigned char { kInt, kReal, kPen };

// A run of count fields of one kind from a byte offset of the fixed part.
struct Field {
    unsigned short offset;
    FieldKind kind;
    unsigned char count;
};

// The fields of each type that a reader reverses (and, for pen words,
// normalises). Words the tables leave out are kept as stored.
const Field kSurfaceFields[] = {{0, kReal, 3}, {24, kInt, 4}};
const Field kSolidFields[] = {{0, kReal, 7}, {56, kInt, 5}};
const Field kSeriesFields[] = {{0, kInt, 3}};
const Field kPipeFields[] = {{0, kReal, 11}, {88, kInt, 2}, {96, kPen, 1}};
const Field kBendFields[] = {{0, kReal, 23}, {184, kPen, 1}};
const Field kTeeArcFields[] = {{0, kReal, 11}, {88, kPen, 1}};
const Field kPlacementFields[] = {{0, kReal, 21}, {168, kInt, 2}, {176, kPen, 1}, {180, kInt, 3}};
const Field kIrregularFields[] = {{0, kReal, 6}, {48, kInt, 7}};
const Field kAnnotationFields[] = {{0, kReal, 6}, {52, kInt, 2}, {60, kPen, 1}, {64, kInt, 3}};
const Field kDimensionFields[] = {{0, kReal, 2},   {32, kReal, 27}, {252, kInt, 1}, {256, kPen, 1},
                                  {260, kInt, 2},  {268, kPen, 1},  {272, kInt, 2}, {280, kPen, 1},
                                  {284, kInt, 3}};
const Field kPointFields[] = {{0, kReal, 3}, {24, kInt, 2}};
const Field kLineFields[] = {{0, kReal, 6}, {48, kPen, 1}};
const Field kGdimFields[] = {{0, kReal, 11}, {88, kInt, 4},  {108, kInt, 1}, {112, kPen, 1}, {116, kInt, 2},
                             {124, kPen, 1}, {128, kInt, 2}, {136, kPen, 1}, {140, kInt, 6}};
const Field kProfileFields[] = {{0, kReal, 21}, {168, kInt, 1}, {172, kPen, 1}, {176, kInt, 2}};
const Field kBodyFields[] = {{0, kReal, 21}, {168, kInt, 1}, {176, kInt, 1}, {180, kPen, 1}, {184, kInt, 2}};
const Field kCurveFields[] = {{0, kReal, 21}, {168, kInt, 1}, {172, kPen, 1}, {176, kInt, 1}};
const Field kCustomFields[] = {{0, kReal, 21}, {168, kInt, 1}, {172, kPen, 1}, {176, kInt, 5}};

struct FieldTable {
    const Field *fields = nullptr;
    int count = 0;
};

template <size_t N>
FieldTable table(const Field (&fields)[N]) {
    return FieldTable{fields, int(N)};
}

FieldTable fields_of(int type) {
    switch (type) {
    case kSurface: return table(kSurfaceFields);
    case kSolid: return table(kSolidFields);
    case kVectorSeries: return table(kSeriesFields);
    case 4: case 5: case 6: case 7: return table(kPipeFields);
    case kBend: return table(kBendFields);
    case kTee: case kArc: return table(kTeeArcFields);
    case kSubmodel: case kInstance: return table(kPlacementFields);
    case kIrregular: return table(kIrregularFields);
    case kAnnotation: return table(kAnnotationFields);
    case kDimension: return table(kDimensionFields);
    case kPoint: return table(kPointFields);
    case kLine: return table(kLineFields);
    case kGdim: return table(kGdimFields);
    case kProfile: return table(kProfileFields);
    case kShapeBody: case kShapeShell: case kShapeSurface: return table(kBodyFields);
    case kShapeCurve: return table(kCurveFields);
    case kCustom: return table(kCustomFields);
    default: return FieldTable();
    }
}

// What the decoder needs of a type, looked up once per record: the fixed
// part's size (0: no such type in a file), all its fields, and the runs of
// pen words alone (the only fields a file in this machine's byte order
// changes).
const int kTypeSlots = 28;
const int kMostPenRuns = 8;

struct TypeCodec {
    size_t fixed = 0;
    FieldTable fields;
    int pen_runs = 0;
    Field pens[kMostPenRuns] = {};
    bool has_arrays = false;  // the block holds more than its fixed part to check
    PlainBlockLayout plain;   // for a type without arrays
};

// The types whose blocks carry arrays, texts or words that the decoder
// checks or changes beyond the fixed fields (see Decoder::arrays).
bool type_has_arrays(int type) {
    switch (type) {
    case kSurface: case kSolid: case kVectorSeries: case kSubmodel: case kInstance: case kIrregular:
    case kAnnotation: case kDimension: case kPoint: case kGdim: case kCustom:
        return true;
    default:
        return false;
    }
}

inline __attribute__((always_inline)) const TypeCodec &type_codec(int type) {
    static const auto codecs = [] {
        std::array<TypeCodec, kTypeSlots> all{};
        for (int t = 0; t < kTypeSlots; ++t) {
            TypeCodec &c = all[size_t(t)];
            c.fixed = item_fixed_size(t);
            c.fields = fields_of(t);
            c.has_arrays = type_has_arrays(t);
            for (int f = 0; f < c.fields.count; ++f)
                if (c.fields.fields[f].kind == kPen && c.pen_runs < kMostPenRuns)
                    c.pens[c.pen_runs++] = c.fields.fields[f];
            // A type of more pen words than the plain layout holds takes
            // the whole decoder.
            c.plain.plain = !c.has_arrays;
            c.plain.fixed = uint32_t(c.fixed);
            for (int f = 0; f < c.pen_runs; ++f)
                for (int k = 0; k < c.pens[f].count; ++k) {
                    if (c.plain.pens == kMostPlainPens) c.plain.plain = false;
                    if (!c.plain.plain) break;
                    c.plain.pen_at[c.plain.pens++] = uint32_t(c.pens[f].offset) + 4 * uint32_t(k);
                }
        }
        return all;
    }();
    static const TypeCodec none;
    return type >= 0 && type < kTypeSlots ? codecs[size_t(type)] : none;
}

void swap_bytes(unsigned char *p, size_t width) {
    for (size_t i = 0; i < width / 2; ++i) {
        unsigned char c = p[i];
        p[i] = p[width - 1 - i];
        p[width - 1 - i] = c;
    }
}

void swap_run(unsigned char *p, size_t width, size_t count) {
    for (size_t k = 0; k < count; ++k) swap_bytes(p + k * width, width);
}

void normalise_pens(unsigned char *block, size_t at, size_t count) {
    for (size_t k = 0; k < count; ++k)
        block_set_int(block, at + 4 * k, model_file_pen(block_get_int(block, at + 4 * k)));
}

// The pen words of the fixed part: nearly always one run of one word, and
// in a file this program wrote already packed, so left as they are.
inline void pen_runs_normalise(unsigned char *block, const TypeCodec &codec) {
    for (int f = 0; f < codec.pen_runs; ++f) {
        unsigned char *at = block + codec.pens[f].offset;
        for (int k = 0; k < codec.pens[f].count; ++k, at += 4) {
            const int32_t pen = block_get_int(at, 0);
            if (pen > 0 && !(uint32_t(pen) & 0x8000u)) block_set_int(at, 0, model_file_pen(pen));
        }
    }
}

// The decoding of a block in this machine's byte order whose type has no
// arrays and which has no attribute area (lines, most of a large model):
// the same checks as Decoder's for such a block, without its set-up.
// kBlockDamaged when a check fails; otherwise the block is decoded.
BlockDecode plain_block_decode(ItemRecord *item, const PlainBlockLayout &layout) {
    size_t names;
    if (!plain_block_fits(layout.fixed, item->data, item->member_off, item->size, &names)) return kBlockDamaged;
    plain_block_pens(layout, item->data);
    return kBlockDecoded;
}

// The decoding of one block: the checks of the arrays and the reversal of
// their elements.
class Decoder {
public:
    Decoder(ItemRecord *item, bool swap) : item_(item), block_(item->data), swap_(swap) {}

    bool run() {
        const int type = std::abs(item_->type);
        const TypeCodec &codec = type_codec(type);
        fixed_ = codec.fixed;
        const size_t member_off = item_->member_off, size = item_->size;
        if (!fixed_ || fixed_ > member_off || member_off + 4 > size) return false;
        if (swap_) swap_bytes(block_ + member_off, 4);
        const size_t names = size_t(uint32_t(block_get_int(block_, member_off)) >> 4);
        if (names > (size - member_off - 4) / kIndexNameBytes) return false;
        names_end_ = member_off + 4 + names * kIndexNameBytes;

        if (swap_) swap_fields(codec);
        pen_runs_normalise(block_, codec);
        if (codec.has_arrays && !arrays(type)) return false;
        return !item_->attr_off || attributes();
    }

private:
    int32_t word(size_t at) const { return block_get_int(block_, at); }

    // The fixed fields of a block written in the other byte order; kept
    // out of line so that the common case stays short.
    __attribute__((noinline)) void swap_fields(const TypeCodec &codec) {
        for (int f = 0; f < codec.fields.count; ++f) {
            const Field &field = codec.fields.fields[f];
            swap_run(block_ + field.offset, field.kind == kReal ? 8 : 4, field.count);
        }
    }

    // The array of count elements of width bytes at the offset stored in
    // the word at; it must lie between the fixed part and the membership
    // word. An empty array may have the offset 0.
    bool array_at(size_t at, int64_t count, size_t width, unsigned char **start) {
        *start = nullptr;
        if (count < 0) return false;
        const uint64_t offset = uint32_t(word(at));
        const uint64_t bytes = uint64_t(count) * width;
        if (bytes == 0 && offset == 0) return true;
        if (offset < fixed_ || offset > item_->member_off || bytes > item_->member_off - offset) return false;
        *start = block_ + offset;
        return true;
    }

    bool reals(size_t at, int64_t count) {
        unsigned char *p;
        if (!array_at(at, count, 24, &p)) return false;
        if (swap_ && p) swap_run(p, 8, size_t(count) * 3);
        return true;
    }

    bool ints(size_t at, int64_t count, bool pens) {
        unsigned char *p;
        if (!array_at(at, count, 4, &p)) return false;
        if (!p) return true;
        if (swap_) swap_run(p, 4, size_t(count));
        if (pens) normalise_pens(p, 0, size_t(count));
        return true;
    }

    bool bytes(size_t at, int64_t count) {
        unsigned char *p;
        return array_at(at, count, 1, &p);
    }

    // Lengths of text lines (L ints, kept as a pointer to them) and the
    // text they measure.
    bool text_lines(size_t lengths_at, size_t text_at, int64_t lines, bool clamp) {
        unsigned char *p;
        if (!array_at(lengths_at, lines, 4, &p)) return false;
        int64_t total = 0;
        if (p) {
            if (swap_) swap_run(p, 4, size_t(lines));
            for (int64_t k = 0; k < lines; ++k) {
                int32_t length = block_get_int(p, 4 * size_t(k));
                if (clamp && length > 132) block_set_int(p, 4 * size_t(k), length = 132);
                total += std::llabs(int64_t(length));
            }
        }
        return bytes(text_at, total);
    }

    bool arrays(int type) {
        switch (type) {
        case kSurface: {
            int64_t n = word(surface_layout::count);
            return reals(surface_layout::points, n) && ints(surface_layout::words, n, true);
        }
        case kSolid: {
            int64_t n = word(solid_layout::count);
            return reals(solid_layout::points, n) && ints(solid_layout::words, n, true) &&
                   (!word(solid_layout::extra_words) || ints(solid_layout::extra_words, n, true));
        }
        case kVectorSeries: {
            int64_t n = word(series_layout::header) & series_layout::max_points;
            return reals(series_layout::points, n) && ints(series_layout::words, n, true);
        }
        case kSubmodel:
        case kInstance:
            return bytes(placement_layout::name, word(placement_layout::name_length));
        case kIrregular: {
            int64_t n = word(irregular_layout::count);
            return reals(irregular_layout::points1, n) && reals(irregular_layout::points2, n) &&
                   ints(irregular_layout::words1, n, true) && ints(irregular_layout::words2, n, true) &&
                   (!word(irregular_layout::extra_words) || ints(irregular_layout::extra_words, n, true));
        }
        case kAnnotation:
            if (!word(annotation_layout::lengths)) return true;
            return text_lines(annotation_layout::lengths, annotation_layout::text, word(annotation_layout::lines),
                              true);
        case kDimension:
            if (!(word(dimension_layout::flags) & 1)) return true;
            return text_lines(dimension_layout::lengths, dimension_layout::text, word(dimension_layout::lines),
                              false);
        case kPoint: {
            // The point keeps its pen number alone; a packed word gives it.
            int32_t pen = word(point_layout::pen);
            if (pen > 0 && (uint32_t(pen) & 0x8000u)) {
                int number, dash, thickness;
                unpack_pen_word(pen, &number, &dash, &thickness);
                block_set_int(block_, point_layout::pen, number);
            }
            return true;
        }
        case kGdim: {
            block_set_int(block_, gdim_layout::link_next, 0);
            block_set_int(block_, gdim_layout::link_prev, 0);
            int32_t count = word(gdim_layout::text_length);
            return !count || bytes(gdim_layout::text, std::llabs(int64_t(count)));
        }
        case kCustom: {
            int64_t n = word(custom_layout::count);
            if (n < 0 || uint64_t(n) > (item_->member_off - custom_layout::words) / 4) return false;
            if (swap_) swap_run(block_ + custom_layout::words, 4, size_t(n));
            return true;
        }
        default:
            return true;
        }
    }

    // The attribute area, when there is one, lies behind the names and
    // inside the block; under swap its words and values are reversed.
    bool attributes() {
        size_t at = item_->attr_off;
        if (!at) return true;
        if (at < names_end_ || at + 4 > item_->size) return false;
        if (swap_) swap_bytes(block_ + at, 4);
        const uint32_t mask = uint32_t(word(at));
        at += 4;
        for (int k = 1; k <= 15; ++k) {
            if (!(mask & (1u << (k - 1)))) continue;
            if (at + 4 > item_->size) return false;
            if (swap_) swap_bytes(block_ + at, 4);
            const int32_t tag = word(at);
            const int kind = tag >> 8, count = tag & 0xFF;
            const size_t values = size_t(attribute_value_bytes(kind, count));
            at += 4;
            if (values > item_->size - at) return false;
            if (swap_ && kind == 2) swap_run(block_ + at, 4, size_t(count));
            if (swap_ && kind != 1 && kind != 2) swap_run(block_ + at, 8, size_t(count));
            at += values;
        }
        return true;
    }

    ItemRecord *item_;
    unsigned char *block_;
    bool swap_;
    size_t fixed_ = 0;
    size_t names_end_ = 0;
};

}  // namespace

extern "C" int model_mark_layout(int32_t word, int *layout, int *swap) {
    static const int32_t kMarks[4][2] = {
        {kMarkLayout11, 12}, {kMarkLayout10, 10}, {kMarkLayout9, 9}, {kMarkLayout11Old, 11}};
    *layout = 0;
    *swap = 0;
    for (int reversed = 0; reversed < 2; ++reversed) {
        int32_t w = reversed ? swap_word(word) : word;
        for (const auto &mark : kMarks) {
            if (w == mark[0]) {
                *layout = mark[1];
                *swap = reversed;
                return 1;
            }
        }
    }
    return 0;
}

int32_t swap_word(int32_t word) {
    swap_bytes(reinterpret_cast<unsigned char *>(&word), 4);
    return word;
}

namespace {

// Every other block: out of line, so that the plain blocks of a large model
// pay for none of the decoder's set-up and registers.
__attribute__((noinline)) BlockDecode decode_in_full(ItemRecord *item, bool swap) {
    return Decoder(item, swap).run() ? kBlockDecoded : kBlockDamaged;
}

}  // namespace

BlockDecode model_block_decode(ItemRecord *item, bool swap) {
    if (!swap && !item->attr_off) {
        const TypeCodec &codec = type_codec(std::abs(item->type));
        if (codec.plain.plain) return plain_block_decode(item, codec.plain);
    }
    return decode_in_full(item, swap);
}

PlainBlockLayout model_plain_block_layout(int type) { return type_codec(type).plain; }
