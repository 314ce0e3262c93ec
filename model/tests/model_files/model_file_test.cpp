// Model files written and read back: every item type keeps its block byte
// for byte, a file of the other byte order reads the same, the header's box,
// version, description and point records, and the record-at-a-time reader.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "kernel/containers/arrays.h"
#include "kernel/state/memory_bound.h"
#include "kernel/testing/kernel_testing.h"
#include "kernel/state/settings.h"
#include "model/model_files/model_file_format.h"
#include "model/model_files/model_file_points.h"
#include "model/model_files/transfer_buffer.h"
#include "model/store/item_layout.h"
#include "model/tests/model_file_fixture.h"

namespace {

class ModelFileRoundTrip : public ModelFileTest {};

TEST_F(ModelFileRoundTrip, EveryTypeComesBackByteForByte) {
    const std::string part = path("part.mod");
    const int other = 2, first = 1;
    MUSTK_createStack(&other);
    ASSERT_EQ(save(part), 1);  // an empty model: the header alone
    EXPECT_EQ(file_bytes(part).size(), 96u);
    MUSTK_activateStack(&first);

    build_every_type(part);
    const std::vector<ItemRecord *> items = chain();
    ASSERT_EQ(items.size(), 23u);
    const std::string file = path("every.mod");
    ASSERT_EQ(save(file), 1);
    size_t expected_length = 96;
    for (const ItemRecord *item : items) expected_length += 20 + item->size;
    EXPECT_EQ(file_bytes(file).size(), expected_length);  // no shapes kept: no BREP record

    OutputCapture out;
    int result = 0;
    std::vector<ItemRecord *> loaded = load(file, &result);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(out.lines().empty()) << out.text();
    ASSERT_EQ(loaded.size(), items.size());
    for (size_t k = 0; k < items.size(); ++k) {
        SCOPED_TRACE(items[k]->type);
        EXPECT_EQ(loaded[k]->type, items[k]->type);
        EXPECT_EQ(loaded[k]->layer, items[k]->layer);
        EXPECT_EQ(loaded[k]->member_off, items[k]->member_off);
        EXPECT_EQ(loaded[k]->attr_off, items[k]->attr_off);
        EXPECT_EQ(loaded[k]->id, 0);
        EXPECT_EQ(block_bytes(loaded[k]), block_with_ordinals(items[k], items));
    }
    free_loaded(loaded);
}

TEST_F(ModelFileRoundTrip, AFileLargerThanTheMemoryBoundIsRefusedAndReadsWithoutIt) {
    const std::string part = path("part.mod");
    const int other = 2, first = 1;
    MUSTK_createStack(&other);
    ASSERT_EQ(save(part), 1);
    MUSTK_activateStack(&first);
    for (int k = 0; k < 5000 && model_bytes_in_use() + model_item_bytes_in_use() < (size_t(3) << 19); ++k)
        build_every_type(part);
    const size_t items = chain().size();
    const std::string file = path("large.mod");
    ASSERT_EQ(save(file), 1);
    ASSERT_GT(file_bytes(file).size(), size_t(1) << 20);
    MUSTK_resetStacks();
    setenv("MEMORY_LIMIT", "1", 1);
    settings_reset();
    memory_bound_reset();
    {
        OutputCapture out;
        int result = 1;
        const std::vector<ItemRecord *> loaded = load(file, &result);
        EXPECT_EQ(result, 0);
        EXPECT_LT(loaded.size(), items);
        EXPECT_NE(out.text().find("(E) the model would exceed its memory limit"), std::string::npos) << out.text();
        free_loaded(loaded);
    }
    unsetenv("MEMORY_LIMIT");
    settings_reset();
    memory_bound_reset();
    int result = 0;
    const std::vector<ItemRecord *> loaded = load(file, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(loaded.size(), items);
    free_loaded(loaded);
}

// Older files hold a pen as a 12-bit word without the packed mark; a read
// packs it, in every pen field of every type, so such a file reads as the
// same file written with packed words.
TEST_F(ModelFileRoundTrip, OlderPenWordsOfEveryFieldReadAsPacked) {
    const std::string part = path("part.mod");
    ASSERT_EQ(save(part), 1);  // the submodel's file: an empty model
    build_every_type(part);
    const std::string packed = path("packed.mod"), older = path("older.mod");
    ASSERT_EQ(save(packed), 1);
    // Where each type keeps its pen words in the fixed part of its block.
    const std::vector<std::pair<int, std::vector<size_t>>> pens = {
        {4, {96}}, {5, {96}}, {6, {96}}, {7, {96}}, {kBend, {184}}, {kTee, {88}}, {kArc, {88}},
        {kSubmodel, {176}}, {kInstance, {176}}, {kAnnotation, {60}}, {kDimension, {256, 268, 280}},
        {kLine, {48}}, {kGdim, {112, 124, 136}}, {kProfile, {172}}, {kShapeBody, {180}}, {kShapeCurve, {172}},
        {kCustom, {172}}};
    std::vector<unsigned char> bytes = file_bytes(packed);
    int rewritten = 0;
    for (size_t at = 96; at + 20 <= bytes.size();) {
        const int type = std::abs(block_get_int(bytes.data(), at));
        const size_t block = at + 20;
        for (const auto &entry : pens) {
            if (entry.first != type) continue;
            for (size_t offset : entry.second) {
                const int32_t word = block_get_int(bytes.data(), block + offset);
                if (word <= 0 || !(word & 0x8000) || (uint32_t(word) & ~0x8FFFu)) continue;
                block_set_int(bytes.data(), block + offset, word & 0xFFF);
                ++rewritten;
            }
        }
        at = block + size_t(block_get_int(bytes.data(), at + 8));
    }
    EXPECT_GE(rewritten, 20);  // every pen field the fixture fills
    put_file(older, bytes);
    ASSERT_NE(file_bytes(older), file_bytes(packed));
    int loaded_packed = 0, loaded_older = 0;
    std::vector<ItemRecord *> mine = load(packed, &loaded_packed), theirs = load(older, &loaded_older);
    EXPECT_EQ(loaded_older, 1);
    ASSERT_EQ(theirs.size(), mine.size());
    for (size_t k = 0; k < mine.size(); ++k) {
        SCOPED_TRACE(mine[k]->type);
        EXPECT_EQ(block_bytes(theirs[k]), block_bytes(mine[k]));
    }
    free_loaded(mine);
    free_loaded(theirs);
}

// A big-endian record written field by field.
struct BigEndian {
    std::vector<unsigned char> bytes;
    BigEndian &i(int32_t v) {
        for (int k = 3; k >= 0; --k) bytes.push_back(static_cast<unsigned char>(uint32_t(v) >> (8 * k)));
        return *this;
    }
    BigEndian &d(double v) {
        uint64_t u;
        std::memcpy(&u, &v, 8);
        for (int k = 7; k >= 0; --k) bytes.push_back(static_cast<unsigned char>(u >> (8 * k)));
        return *this;
    }
    BigEndian &p(double x, double y, double z) { return d(x).d(y).d(z); }
    // Bytes as they stand (texts, and the fields kept as stored).
    BigEndian &raw(const void *data, size_t n) {
        const unsigned char *c = static_cast<const unsigned char *>(data);
        bytes.insert(bytes.end(), c, c + n);
        return *this;
    }
    BigEndian &text(const std::string &s, size_t space) {
        raw(s.data(), s.size());
        bytes.resize(bytes.size() + space - s.size(), 0);
        return *this;
    }
    BigEndian &zeros(size_t n) {
        bytes.resize(bytes.size() + n, 0);
        return *this;
    }
};

TEST_F(ModelFileRoundTrip, TheOtherByteOrderReadsTheSame) {
    // The same items built here and written in the machine's order...
    const int pen = 32769;
    int square = vertex_array({{0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {0, 3, 0}}, {pen, pen, pen, 0});
    double normal[3] = {0, 0, 1}, position[3] = {1, 2, 0};
    int id = 0, status = 0;
    ASSERT_EQ(build_surface_item(1, 4, square, normal, 3, 2, nullptr, &id), 1);
    ItemRecord *surface = get_last_item();
    const int ints[2] = {5, -6};
    const double real = 1.5;
    ASSERT_EQ(item_set_attribute(surface, 1, 1, 3, "XYZ", 1), 1);
    ASSERT_EQ(item_set_attribute(surface, 2, 2, 2, ints, 1), 1);
    ASSERT_EQ(item_set_attribute(surface, 3, 3, 1, &real, 1), 1);
    int lengths[2] = {2, -3};
    ASSERT_EQ(build_annotation_item(position, 1, 1023, 0.5, 2.0, 0.8, pen, 4, 1, 6, 2, lengths, "ABCDE", &id), 1);
    ASSERT_EQ(item_index_name_add(get_last_item(), "LABELS", 6, 1), 1);
    ASSERT_EQ(build_point_item(4, 7, 42, position, &id), 1);
    double arrows[2] = {0.1, 0.2}, values[2] = {3, 4}, text_values[3] = {0.5, 1.5, 0.9}, points3[9], points4[12];
    for (int k = 0; k < 9; ++k) points3[k] = 10 + k;
    for (int k = 0; k < 12; ++k) points4[k] = 20 + k;
    int pens[3] = {pen, pen, pen}, arrow_words[2] = {1, 2}, length = 4;
    ASSERT_EQ(build_dimension_item(1, arrows, values, points3, points4, position, text_values, 99, 1, pens,
                                   arrow_words, 3, 2, 5, 1, &length, "12.5", &id),
              1);
    ItemRecord *refs[4] = {surface, get_last_item(), nullptr, nullptr};
    int elements[4] = {0, 0, 0, 0}, modes[2] = {1, 2};
    double text_pos[3] = {0.5, 1, 0}, gvalues[7] = {2.5, 2.5, 0.8, 0.0, 1.0, -1, -2};
    ASSERT_EQ(add_gdim(1, refs, elements, text_pos, gvalues, 3, 0.3, 4, 1023, pen, modes, 512, 2, "AB", &id), 1);
    double a[3] = {1, 1, 1}, b[3] = {2, 2, 2};
    int words[2] = {-7, 70000};
    ASSERT_EQ(add_custom(3, 12, 2, words, a, b, &status), 1);
    const std::string native = path("native.mod");
    ASSERT_EQ(save(native), 1);

    // ...and the file of a big-endian machine, written from the format.
    BigEndian f;
    f.i(kMarkLayout11).text("11.01", 8).i(32).p(0, 0, 0).p(2, 3, 0).i(1);
    f.i(-1).i(5).i(0).text("DESCRIPT        ", 16);
    f.i(1).i(0).i(192).i(152).i(156);  // surface: attributes behind the membership word
    f.p(0, 0, 1).i(4).i(3 + 8 * 2).i(40).i(136);
    f.p(0, 0, 0).p(2, 0, 0).p(2, 3, 0).p(0, 3, 0).i(pen).i(pen).i(pen).i(0).i(kMemberForeground);
    f.i(7).i(256 + 3).text("XYZ", 4).i(2 * 256 + 2).i(5).i(-6).i(3 * 256 + 1).d(1.5);
    f.i(15).i(0).i(116).i(96).i(0);  // annotation with one index name
    f.p(1, 2, 0).d(0.5).d(2.0).d(0.8);
    const int32_t occurrence = 1023;
    f.raw(&occurrence, 4).i(1 + 256 * 4).i(6).i(pen).i(2).i(80).i(88).i(0).i(2).i(-3).text("ABCDE", 8);
    f.i(kMemberForeground + 16).text("LABELS          ", 16);
    f.i(17).i(3).i(36).i(32).i(0);  // point: a packed pen word becomes the pen number
    f.p(1, 2, 0).i(32768 + 7).i(42).i(kMemberForeground);
    f.i(16).i(0).i(308).i(304).i(0);  // dimension: bytes 16 to 31 as stored
    f.d(0.1).d(0.2).raw(&values, 16);
    for (double v : points3) f.d(v);
    for (double v : points4) f.d(v);
    f.p(1, 2, 0).d(0.5).d(1.5).d(0.9);
    const int32_t word = 99;
    f.raw(&word, 4).i(1).i(pen).i(1).i(2).i(pen).i(2 + 256 * 3).i(5).i(pen).i(1).i(296).i(300).i(4);
    f.text("12.5", 4).i(kMemberForeground);
    f.i(19).i(2).i(188).i(184).i(0);  // generic dimension: references as ordinals
    f.d(0.3).d(-1).d(-2).p(0.5, 1, 0).d(2.5).d(2.5).d(0.8).d(0.0).d(1.0);
    f.i(1).i(0).i(4).i(0).raw(&occurrence, 4).i(1).i(pen).i(1).i(2).i(pen).i(512).i(4).i(pen);
    f.i(0).i(0).i(0).i(0).i(176).i(2).zeros(12).text("AB", 8).i(kMemberForeground);
    f.i(27).i(2).i(208).i(204).i(0);  // custom: user words past the fixed part
    f.p(0, 0, 0).p(1, 1, 1).d(1).d(0).d(0).d(0).d(1).d(0).d(0).d(0).d(1).p(1, 1, 1).p(2, 2, 2);
    int current = 0;
    get_current_pen_word(&current);
    f.i(0).i(current).i(12).i(0).i(0).i(0).i(2).i(-7).i(70000).i(kMemberForeground);
    const std::string swapped = path("swapped.mod");
    put_file(swapped, f.bytes);

    int loaded_mine = 0, loaded_theirs = 0;
    std::vector<ItemRecord *> mine = load(native, &loaded_mine), theirs = load(swapped, &loaded_theirs);
    EXPECT_EQ(loaded_mine, 1);
    EXPECT_EQ(loaded_theirs, 1);
    ASSERT_EQ(mine.size(), 6u);
    ASSERT_EQ(theirs.size(), mine.size());
    for (size_t k = 0; k < mine.size(); ++k) {
        SCOPED_TRACE(mine[k]->type);
        EXPECT_EQ(theirs[k]->type, mine[k]->type);
        EXPECT_EQ(theirs[k]->layer, mine[k]->layer);
        EXPECT_EQ(theirs[k]->member_off, mine[k]->member_off);
        EXPECT_EQ(theirs[k]->attr_off, mine[k]->attr_off);
        EXPECT_EQ(block_bytes(theirs[k]), block_bytes(mine[k]));
    }
    free_loaded(mine);
    free_loaded(theirs);
}

// The words of a fixed-layout item block that a file of the other byte
// order stores reversed: runs of reals and of integers (pen words count as
// integers). Words left out are kept as stored.
struct SwappedRun {
    size_t offset, width, count;
};
struct SwappedType {
    int type;
    std::vector<SwappedRun> runs;
};

void reverse_bytes(unsigned char *p, size_t width) {
    for (size_t i = 0; i < width / 2; ++i) std::swap(p[i], p[width - 1 - i]);
}

// A file of this machine turned into the other byte order, item by item
// after the table (every item must be listed and carry no attributes).
std::vector<unsigned char> other_byte_order(std::vector<unsigned char> b, const std::vector<SwappedType> &table) {
    auto run = [&b](size_t at, size_t width, size_t count) {
        for (size_t k = 0; k < count; ++k) reverse_bytes(b.data() + at + k * width, width);
    };
    run(0, 4, 1);    // mark
    run(12, 4, 1);   // after the version text
    run(16, 8, 6);   // box
    run(64, 4, 4);   // record count, the description record's words
    size_t at = 96;  // behind the description text
    while (at + 20 <= b.size()) {
        const int32_t type = block_get_int(b.data(), at), size = block_get_int(b.data(), at + 8);
        const int32_t member = block_get_int(b.data(), at + 12), attributes = block_get_int(b.data(), at + 16);
        EXPECT_EQ(attributes, 0) << "type " << type;
        run(at, 4, 5);
        const size_t block = at + 20;
        bool listed = false;
        for (const SwappedType &t : table) {
            if (t.type != std::abs(type)) continue;
            listed = true;
            for (const SwappedRun &r : t.runs) run(block + r.offset, r.width, r.count);
        }
        EXPECT_TRUE(listed) << "type " << type;
        run(block + size_t(member), 4, 1);  // membership word
        at = block + size_t(size);
    }
    EXPECT_EQ(at, b.size());
    return b;
}

TEST_F(ModelFileRoundTrip, FixedLayoutTypesReadTheSameInTheOtherByteOrder) {
    const int pen = 32769, pen2 = 32770;
    int id = 0;
    const double p[3] = {1.25, -2.5, 3.75}, d[3] = {0.6, -0.8, 0.5}, n[3] = {0, 0.6, 0.8};
    ASSERT_EQ(build_line_item(1, pen, 5, p, d, &id), 1);
    ASSERT_EQ(build_point_item(4, 7, 42, p, &id), 1);
    ASSERT_EQ(build_pipe_item(5, 2, p, d, n, 0.5, 0.25, 7, 8, pen2, nullptr, 0, &id), 1);
    ASSERT_EQ(build_pipe_item(7, 3, p, d, n, 0.5, 0.5, -3, 9, pen, nullptr, 0, &id), 1);
    double bend[21];
    for (int k = 0; k < 21; ++k) bend[k] = 0.5 * k - 3;
    ASSERT_EQ(build_bend_item(1, bend, 0.5, 1.5, pen, nullptr, &id), 1);
    ASSERT_EQ(build_tee_item(1, bend, 0.5, 0.75, pen2, nullptr, &id), 1);
    ASSERT_EQ(build_arc_item(2, p, d, n, 2.0, 1.5, pen, &id), 1);
    const double shape_box[6] = {-1, -2, -3, 1, 2, 3};
    ASSERT_EQ(build_profile_item(shape_box, 2, 77, 5, pen, &id), 1);
    ASSERT_EQ(build_shape_body_item(123, &id, shape_box, shape_box + 3), 1);
    ASSERT_EQ(build_shape_shell_item(124, &id, shape_box, shape_box + 3), 1);
    ASSERT_EQ(build_shape_surface_item(125, &id, shape_box, shape_box + 3), 1);
    ASSERT_EQ(build_shape_curve_item(126, &id, shape_box, shape_box + 3), 1);
    const std::vector<SwappedType> table = {
        {kLine, {{line_layout::point, 8, 6}, {line_layout::pen, 4, 1}}},
        {kPoint, {{0, 8, 3}, {24, 4, 2}}},
        {5, {{pipe_layout::start, 8, 11}, {pipe_layout::word1, 4, 3}}},
        {7, {{pipe_layout::start, 8, 11}, {pipe_layout::word1, 4, 3}}},
        {kBend, {{bend_layout::points, 8, 23}, {bend_layout::pen, 4, 1}}},
        {kTee, {{tee_layout::point, 8, 11}, {tee_layout::pen, 4, 1}}},
        {kArc, {{0, 8, 11}, {88, 4, 1}}},
        // Shape items: placement and box, then their words (a spare word
        // between the flags and the style of a body is kept as stored).
        {kProfile, {{0, 8, 21}, {shape_layout::count, 4, 3}}},
        {kShapeCurve, {{0, 8, 21}, {shape_layout::count, 4, 3}}},
        {kShapeBody, {{0, 8, 21}, {shape_layout::body_flags, 4, 1}, {shape_layout::body_style, 4, 4}}},
        {kShapeShell, {{0, 8, 21}, {shape_layout::body_flags, 4, 1}, {shape_layout::body_style, 4, 4}}},
        {kShapeSurface, {{0, 8, 21}, {shape_layout::body_flags, 4, 1}, {shape_layout::body_style, 4, 4}}},
    };
    const std::string native = path("native.mod"), swapped = path("swapped.mod");
    ASSERT_EQ(save(native), 1);
    put_file(swapped, other_byte_order(file_bytes(native), table));
    ASSERT_NE(file_bytes(swapped), file_bytes(native));

    int loaded_mine = 0, loaded_theirs = 0;
    std::vector<ItemRecord *> mine = load(native, &loaded_mine), theirs = load(swapped, &loaded_theirs);
    EXPECT_EQ(loaded_mine, 1);
    EXPECT_EQ(loaded_theirs, 1);
    ASSERT_EQ(mine.size(), 12u);
    ASSERT_EQ(theirs.size(), mine.size());
    for (size_t k = 0; k < mine.size(); ++k) {
        SCOPED_TRACE(mine[k]->type);
        EXPECT_EQ(theirs[k]->type, mine[k]->type);
        EXPECT_EQ(theirs[k]->layer, mine[k]->layer);
        EXPECT_EQ(theirs[k]->member_off, mine[k]->member_off);
        EXPECT_EQ(block_bytes(theirs[k]), block_bytes(mine[k]));
    }
    // The guide line's direction, read back from either file.
    for (const std::vector<ItemRecord *> *items : {&mine, &theirs})
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(block_get_real((*items)[0]->data, line_layout::direction + 8 * k), d[k]);
    free_loaded(mine);
    free_loaded(theirs);
}

TEST_F(ModelFileRoundTrip, HeaderFixturesOfBothByteOrders) {
    const std::string little = std::string(VELKO_TEST_DATA) + "/header96_le.mod";
    const std::string big = std::string(VELKO_TEST_DATA) + "/header96_be.mod";
    const std::vector<unsigned char> fixture = file_bytes(little);
    ASSERT_EQ(fixture.size(), 96u);
    ASSERT_EQ(file_bytes(big).size(), 96u);
    for (const std::string &file : {little, big}) {
        SCOPED_TRACE(file);
        double min[3], max[3];
        ASSERT_EQ(model_file_bbox(file.c_str(), int(file.size()), min, max), 1);
        EXPECT_EQ(std::vector<double>(min, min + 3), (std::vector<double>{-1.5, -2, -3}));
        EXPECT_EQ(std::vector<double>(max, max + 3), (std::vector<double>{4, 5, 6.25}));
        char version[3] = {};
        ASSERT_EQ(model_file_version(file.c_str(), version), 1);
        EXPECT_STREQ(version, "12");
        // The header alone: no item to read, so the record reader does not
        // open it, while the loader gives an empty chain.
        unsigned char buffer[1024];
        int unit = 0, bytes = 0, position = 0, layout = 0, swap = 0;
        EXPECT_EQ(model_openfile(file.c_str(), int(file.size()), buffer, 1024, &unit, &bytes, &position, &layout,
                                 &swap),
                  0);
        int result = 0;
        EXPECT_TRUE(load(file, &result).empty());
        EXPECT_EQ(result, 1);
        // Rewritten here, both become the little-endian fixture byte for
        // byte: box, version, description record and its value.
        const std::string copy = path("copy.mod");
        put_file(copy, file_bytes(file));
        ASSERT_EQ(model_file_rewrite(copy.c_str(), int(copy.size()), 0, nullptr, min, max), 1);
        EXPECT_EQ(file_bytes(copy), fixture);
    }
    // The same header as this writer makes it.
    int32_t mark = 0;
    std::memcpy(&mark, fixture.data(), 4);
    int layout = 0, swap = 0;
    EXPECT_EQ(model_mark_layout(mark, &layout, &swap), 1);
    EXPECT_EQ(layout, 12);
    EXPECT_EQ(swap, 0);
    EXPECT_EQ(model_mark_layout(swap_word(mark), &layout, &swap), 1);
    EXPECT_EQ(swap, 1);
    EXPECT_EQ(model_mark_layout(kMarkLayout11Old, &layout, &swap), 1);
    EXPECT_EQ(layout, 11);
    EXPECT_EQ(model_mark_layout(4711, &layout, &swap), 0);
}

TEST_F(ModelFileRoundTrip, PointVariablesOfTheRangeAreTheHeaderRecords) {
    model_file_hooks().point_variable = [](int number, double point[3]) {
        if (number != 3 && number != 7 && number != 12) return 0;
        point[0] = number;
        point[1] = 2.0 * number;
        point[2] = -1.0;
        return 1;
    };
    const std::string file = path("points.mod");
    ASSERT_EQ(save(file, 1, 10), 1);
    const std::vector<unsigned char> bytes = file_bytes(file);
    ASSERT_EQ(bytes.size(), 68u + 3 * 28);
    EXPECT_EQ(block_get_int(bytes.data(), 64), 3);
    EXPECT_EQ(block_get_int(bytes.data(), 68), -1);
    EXPECT_EQ(block_get_int(bytes.data(), 72), 5);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(bytes.data()) + 80, 16), "DESCRIPT        ");
    EXPECT_EQ(block_get_int(bytes.data(), 96), 3);
    EXPECT_EQ(block_get_int(bytes.data(), 124), 7);
    EXPECT_EQ(block_get_real(bytes.data(), 136), 14.0);

    // Read back placed: points 3 to 5 give the single record 3, scaled by 2
    // and moved by (1, 0, 0).
    const double origin[3] = {1, 0, 0}, scale[3] = {2, 2, 2}, axes[9] = {};
    int array = 0, count = 0;
    ASSERT_EQ(model_points_read(file.c_str(), int(file.size()), 3, 5, 1, origin, 1, scale, 0, axes, &array, &count),
              1);
    ASSERT_EQ(count, 1);
    unsigned char record[28];
    const int first = 1, one = 1;
    maretr(&array, &first, &one, record);
    EXPECT_EQ(block_get_int(record, 0), 3);
    EXPECT_EQ(block_get_real(record, 4), 7.0);
    EXPECT_EQ(block_get_real(record, 12), 12.0);
    mafree(&array);
    // No upper bound: 3 and 7.
    ASSERT_EQ(model_points_read(file.c_str(), int(file.size()), 1, 0, 0, origin, 0, scale, 0, axes, &array, &count),
              1);
    EXPECT_EQ(count, 2);
    mafree(&array);
}

TEST_F(ModelFileRoundTrip, RecordReaderRefillsAtBlockBoundaries) {
    // 216 point variables and the description record put the first item
    // record at 68 + 217 * 28 = 6144, on a block boundary; the 80-byte line
    // records (80 bytes with their heads) then run across the 1024-byte
    // blocks, and the 64th ends exactly on one (at 11264).
    model_file_hooks().point_variable = [](int number, double point[3]) {
        point[0] = point[1] = point[2] = number;
        return number <= 216 ? 1 : 0;
    };
    for (int k = 0; k < 70; ++k) line(1, k);
    const std::string file = path("blocks.mod");
    ASSERT_EQ(save(file, 1, 300), 1);
    unsigned char buffer[1024];
    int unit = 0, bytes = 0, position = 0, layout = 0, swap = 0;
    ASSERT_EQ(model_openfile(file.c_str(), int(file.size()), buffer, 1024, &unit, &bytes, &position, &layout, &swap),
              1);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(layout, 11);
    std::vector<double> xs;
    for (;;) {
        ItemRecord *item = nullptr;
        ASSERT_EQ(model_nextitem(buffer, 1024, &position, &bytes, unit, 0, 0, layout, swap, &item), 1);
        if (!item) break;
        double p[3];
        item_point(item, line_layout::point, p);
        xs.push_back(p[0]);
        item_free(item, 0);
    }
    EXPECT_EQ(model_closfile(unit), 0);
    ASSERT_EQ(xs.size(), 70u);
    EXPECT_EQ(xs.back(), 69.0);
}

// Wherever the allocation lands, the transfer buffer starts half a page
// past a page boundary and all of it lies in the allocation (filled whole,
// so that the sanitizer build sees a write past the end).
TEST(TransferBuffers, StartHalfAPageOffAndHoldTheWholeTransfer) {
    std::vector<std::unique_ptr<TransferBuffer>> buffers;
    std::vector<std::unique_ptr<unsigned char[]>> between;
    for (int k = 0; k < 6; ++k) {
        // Allocations of other sizes between them move where the next lands.
        between.emplace_back(new unsigned char[size_t(k) * 24 + 8]);
        buffers.emplace_back(new TransferBuffer());
        unsigned char *at = buffers.back()->get();
        EXPECT_EQ(reinterpret_cast<uintptr_t>(at) % 4096, 2048u) << k;
        std::memset(at, k, size_t(kModelTransferBytes));
        EXPECT_EQ(at[kModelTransferBytes - 1], k);
    }
}

TEST_F(ModelFileRoundTrip, TheBlockWriterHandsOverFullBuffersWhereverAPieceEnds) {
    // Pieces that end exactly on the transfer buffer's end, cross it, are
    // zero bytes or empty, or are longer than the whole buffer.
    const size_t buffer = size_t(kModelTransferBytes);
    const size_t sizes[] = {buffer - 8, 8, 20, 0, 5, buffer, 3, buffer - 28, 7};
    const std::string file = path("pieces.mod");
    int unit = 0, status = 0, write = 1, text = 0;
    mfopen((file + ",").c_str(), &write, &text, &unit, &status);
    ASSERT_EQ(status, 0);
    std::vector<unsigned char> expected;
    {
        ModelBlockWriter writer(unit);
        int piece = 0;
        for (size_t n : sizes) {
            ++piece;
            std::vector<unsigned char> bytes(n);
            for (size_t k = 0; k < n; ++k) bytes[k] = (piece == 5) ? 0 : (unsigned char)(piece * 31 + k % 251);
            ASSERT_TRUE(writer.put(piece == 5 ? nullptr : bytes.data(), n)) << piece;
            expected.insert(expected.end(), bytes.begin(), bytes.end());
            EXPECT_EQ(writer.written(), int64_t(expected.size())) << piece;
        }
        ASSERT_TRUE(writer.finish());
    }
    mf_close(unit, &status);
    EXPECT_TRUE(file_bytes(file) == expected);
}

TEST_F(ModelFileRoundTrip, OrdinalsCountOnlyTheItemsWritten) {
    // An item of a type the layout does not carry is passed over and takes
    // no ordinal; a reference to the fifth item written stores 5.
    std::vector<int> ids = lines(3);
    ItemRecord *odd = item_record_new(1);
    odd->type = 21;
    odd->size = 4;
    odd->data = static_cast<unsigned char *>(model_malloc(4));
    std::memset(odd->data, 0, 4);
    chain_append(active_stack(), odd);
    int fourth = line(1, 4), fifth = line(1, 5);
    (void)fourth;
    ItemRecord *refs[4] = {item_find_by_id(fifth), item_find_by_id(ids[0]), nullptr, nullptr};
    int elements[4] = {0, 0, 0, 0}, modes[2] = {0, 0}, id = 0;
    double text_pos[3] = {0, 0, 0}, values[7] = {};
    ASSERT_EQ(add_gdim(1, refs, elements, text_pos, values, 1, 0.1, 0, 1023, 32769, modes, 0, 0, nullptr, &id), 1);
    const std::string file = path("ordinals.mod");
    ASSERT_EQ(save(file), 1);
    EXPECT_EQ(gdim_reference(item_find_by_id(id), 0), item_find_by_id(fifth));  // the model keeps its reference
    std::vector<ItemRecord *> loaded = load(file);
    ASSERT_EQ(loaded.size(), 6u);
    EXPECT_EQ(item_int(loaded[5], gdim_layout::ref1), 5);
    EXPECT_EQ(item_int(loaded[5], gdim_layout::ref2), 1);
    free_loaded(loaded);
}

}  // namespace
