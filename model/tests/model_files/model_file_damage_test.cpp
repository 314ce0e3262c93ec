// Damaged and cut-short model files: every offset, count and size is
// checked against the record before it is used, so such files are refused
// with the readers' failure (and the damaged-record message) instead of
// being read past their records.
#include <climits>

#include "model/model_files/model_file_format.h"
#include "model/tests/model_file_fixture.h"

namespace {

class ModelFileDamage : public ModelFileTest {
protected:
    // A surface with an attribute slot (record at 96, block at 116, 172
    // bytes, membership word at 152, attributes at 156), an annotation of
    // two lines (record at 288, block at 308, 100 bytes) and a custom item
    // of two user words (record at 408, block at 428, 208 bytes).
    void SetUp() override {
        ModelFileTest::SetUp();
        const int pen = 32769;
        int square = vertex_array({{0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {0, 3, 0}}, {pen, pen, pen, pen});
        double normal[3] = {0, 0, 1}, position[3] = {1, 2, 0};
        int id = 0, status = 0;
        ASSERT_EQ(build_surface_item(1, 4, square, normal, 3, 2, nullptr, &id), 1);
        const int ints[2] = {5, -6};
        ASSERT_EQ(item_set_attribute(get_last_item(), 2, 2, 2, ints, 1), 1);
        int lengths[2] = {2, -3};
        ASSERT_EQ(build_annotation_item(position, 1, 1023, 0.5, 2.0, 0.8, pen, 4, 1, 6, 2, lengths, "ABCDE", &id),
                  1);
        double a[3] = {1, 1, 1}, b[3] = {2, 2, 2};
        int words[2] = {-7, 70000};
        ASSERT_EQ(add_custom(3, 12, 2, words, a, b, &status), 1);
        file_ = path("model.mod");
        ASSERT_EQ(save(file_), 1);
        good_ = file_bytes(file_);
        ASSERT_EQ(good_.size(), 636u);
    }

    // Loads a variant of the file; the loader's result, the items it gave
    // and the lines printed.
    struct Outcome {
        int result;
        size_t items;
        std::vector<std::string> lines;
    };
    Outcome load_variant(const std::vector<unsigned char> &bytes) {
        put_file(file_, bytes);
        OutputCapture out;
        int result = -1;
        std::vector<ItemRecord *> items = load(file_, &result);
        Outcome outcome{result, items.size(), out.lines()};
        free_loaded(items);
        return outcome;
    }
    std::vector<unsigned char> patched(size_t at, int32_t word) const {
        std::vector<unsigned char> bytes = good_;
        block_set_int(bytes.data(), at, word);
        return bytes;
    }

    std::string file_;
    std::vector<unsigned char> good_;
};

TEST_F(ModelFileDamage, OffsetsAndCountsOutsideTheRecordAreRefused) {
    struct Case {
        const char *what;
        size_t at;
        int32_t word;
    };
    const Case cases[] = {
        {"block size beyond any block", 96 + 8, 0x7fffffff},
        {"block size beyond the file", 96 + 8, 50000000},
        {"negative block size", 96 + 8, -20},
        {"membership word past the block", 96 + 12, 172},
        {"membership word inside the fixed part", 96 + 12, 20},
        {"attribute area past the block", 96 + 16, 170},
        {"attribute area inside the arrays", 96 + 16, 60},
        {"vertex count past the block", 116 + 24, 100000},
        {"negative vertex count", 116 + 24, -4},
        {"point offset past the end", 116 + 32, -16},
        {"vertex words over the membership word", 116 + 36, 140},
        {"index names past the block", 116 + 152, 0x7ffffff4},
        {"attribute values past the block", 116 + 160, 3 * 256 + 255},
        {"annotation line past its text", 308 + 80, 100000},
        {"negative line count", 308 + 64, -1},
        {"text offset past the end", 308 + 72, 1000},
        {"user words past the block", 428 + 192, 1000},
        {"negative user word count", 428 + 192, -5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Outcome outcome = load_variant(patched(c.at, c.word));
        EXPECT_EQ(outcome.result, 0);
        EXPECT_EQ(outcome.items, 0u);
        EXPECT_EQ(outcome.lines, std::vector<std::string>{"(E) damaged item record in the model file"});
    }
    // The undamaged file still reads.
    Outcome outcome = load_variant(good_);
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(outcome.items, 3u);
}

TEST_F(ModelFileDamage, FilesCutShort) {
    struct Case {
        size_t length;
        int result;
        size_t items;
    };
    // In the header: no model to read (an empty chain); in a record head or
    // block: a failed read; right after a record: the records before it.
    const Case cases[] = {{0, 1, 0}, {3, 1, 0}, {60, 1, 0}, {96, 1, 0}, {96 + 12, 0, 0},
                          {96 + 20 + 100, 0, 0}, {288, 1, 1}, {288 + 30, 0, 0}, {635, 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        Outcome outcome = load_variant(std::vector<unsigned char>(good_.begin(), good_.begin() + long(c.length)));
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.items, c.items);
        EXPECT_TRUE(outcome.lines.empty());
    }
    // The record reader: the file opens, the cut record fails.
    put_file(file_, std::vector<unsigned char>(good_.begin(), good_.begin() + 300));
    unsigned char buffer[1024];
    int unit = 0, bytes = 0, position = 0, layout = 0, swap = 0;
    ASSERT_EQ(model_openfile(file_.c_str(), int(file_.size()), buffer, 1024, &unit, &bytes, &position, &layout, &swap),
              1);
    ItemRecord *item = nullptr;
    ASSERT_EQ(model_nextitem(buffer, 1024, &position, &bytes, unit, 0, 0, layout, swap, &item), 1);
    ASSERT_NE(item, nullptr);
    item_free(item, 0);
    EXPECT_EQ(model_nextitem(buffer, 1024, &position, &bytes, unit, 0, 0, layout, swap, &item), 0);
    EXPECT_EQ(item, nullptr);
    model_closfile(unit);
    // A header cut in its box is no model file for the box reader.
    put_file(file_, std::vector<unsigned char>(good_.begin(), good_.begin() + 30));
    OutputCapture out;
    double min[3], max[3];
    EXPECT_EQ(model_file_bbox(file_.c_str(), int(file_.size()), min, max), 0);
    ASSERT_EQ(out.lines().size(), 1u);
    EXPECT_EQ(out.lines()[0].rfind("(E) cannot read file", 0), 0u);
}

TEST_F(ModelFileDamage, RecordsOfOtherTypesArePassedOver) {
    for (int32_t type : {21, 12, 0, -36, 99}) {
        SCOPED_TRACE(type);
        Outcome outcome = load_variant(patched(96, type));
        EXPECT_EQ(outcome.result, 1);
        EXPECT_EQ(outcome.items, 2u);
        EXPECT_EQ(outcome.lines, std::vector<std::string>{"(E) invalid item type"});
    }
}

TEST_F(ModelFileDamage, NoModelFile) {
    OutputCapture out;
    std::vector<unsigned char> bytes = good_;
    bytes[0] ^= 0x40;
    put_file(file_, bytes);
    int result = -1;
    EXPECT_TRUE(load(file_, &result).empty());
    EXPECT_EQ(result, 1);
    char version[3];
    EXPECT_EQ(model_file_version(file_.c_str(), version), 0);
    double min[3], max[3];
    EXPECT_EQ(model_file_bbox(file_.c_str(), int(file_.size()), min, max), 0);
    ASSERT_EQ(out.lines().size(), 1u);
    EXPECT_EQ(out.lines()[0].rfind("(E) not a file of the expected kind:", 0), 0u);
    // A missing file: the loader reports it and gives an empty chain.
    out.clear();
    const std::string missing = path("missing.mod");
    EXPECT_TRUE(load(missing, &result).empty());
    EXPECT_EQ(result, 1);
    EXPECT_EQ(out.lines().size(), 1u);
}

}  // namespace

namespace {

// The record types a file of this layout may hold: 1 to 27 but for 12, 21
// and 22, either sign; every other word (a damaged type among them) is
// passed over.
TEST(ModelFileTypes, TheLayoutHoldsTypesOneToTwentySevenButThreeGaps) {
    for (int type = -40; type <= 40; ++type) {
        const int t = type < 0 ? -type : type;
        const bool held = t >= 1 && t <= 27 && t != 12 && t != 21 && t != 22;
        EXPECT_EQ(model_type_in_layout11(type), held) << type;
    }
    for (int type : {INT_MIN, INT_MIN + 1, INT_MAX, 1 << 28, 64, 59, 32})
        EXPECT_FALSE(model_type_in_layout11(type)) << type;
}

}  // namespace

namespace {

// A line, whose block has no arrays: its membership word and named-index
// count are checked as strictly as those of the items above, without the
// full decoder's set-up.
TEST_F(ModelFileTest, DamagedLineRecordsAreRefused) {
    double start[3] = {1, 2, 3}, end[3] = {4, 5, 6};
    int id = 0;
    ASSERT_EQ(build_line_item(1, 32769, 0, start, end, &id), 1);
    const std::string file = path("line.mod");
    ASSERT_EQ(save(file), 1);
    const std::vector<unsigned char> good = file_bytes(file);
    // The record at 96, its block behind the 20-byte head.
    const int32_t size = block_get_int(good.data(), 96 + 8), member = block_get_int(good.data(), 96 + 12);
    ASSERT_GE(size_t(size), size_t(member) + 4);
    struct Case {
        const char *what;
        size_t at;
        int32_t word;
    };
    const Case cases[] = {
        {"membership word past the block", 96 + 12, size - 3},
        {"membership word inside the fixed part", 96 + 12, 8},
        {"index names past the block", 116 + size_t(member), 1 << 4},
        {"unknown names count", 116 + size_t(member), 0x7ffffff4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> bytes = good;
        block_set_int(bytes.data(), c.at, c.word);
        put_file(file, bytes);
        OutputCapture out;
        int result = -1;
        std::vector<ItemRecord *> items = load(file, &result);
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(items.empty());
        EXPECT_EQ(out.lines(), std::vector<std::string>{"(E) damaged item record in the model file"});
        free_loaded(items);
    }
    // An older pen word of the line reads packed; the points stay.
    std::vector<unsigned char> older = good;
    block_set_int(older.data(), 116 + line_layout::pen, 0x123);
    put_file(file, older);
    int result = -1;
    std::vector<ItemRecord *> items = load(file, &result);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(item_int(items[0], line_layout::pen), int32_t(0x8123));
    double read[3];
    item_point(items[0], line_layout::point, read);
    EXPECT_EQ(read[0], 1);
    EXPECT_EQ(read[2], 3);
    free_loaded(items);
}

}  // namespace
