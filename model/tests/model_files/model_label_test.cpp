// The label of a model file: written into the description record of every
// layout in either byte order, every other byte kept, and read back as the
// file's description; files without the record are left untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "model/api/api_inquiry.h"
#include "model/model_files/model_file_format.h"
#include "model/model_files/model_label.h"
#include "model/tests/model_file_fixture.h"

namespace {

// Checks write_model_label by comparing whole files: each test puts a file in the test folder,
// labels it, and sets the bytes on disk against an expected image in which just the eight label
// characters differ. Where the label is accepted, model_file_description or a full load then reads
// the file again, so writer and reader must agree on the place. Headers of the older layouts are
// built in memory by older_header, while the current layout comes from the fixtures or from a
// saved model. Refused files must come back byte for byte.
class ModelLabel : public ModelFileTest {
protected:
    // A copy of the file of the test data under a name of the test folder.
    std::string copy_of(const char *fixture) {
        const std::string copy = path("label.mod");
        put_file(copy, file_bytes(std::string(VELKO_TEST_DATA) + "/" + fixture));
        return copy;
    }
    // The calls under test take a file name ended by a comma, while path() and file_bytes() work
    // with the bare name. Adding the comma here lets a test keep one string for both uses.
    static int label(const std::string &file, const char *text) {
        return write_model_label((file + ",").c_str(), text);
    }

    // The header of an older layout (9 with singles, 10 with doubles) as
    // its table gives it, in either byte order: box, one description
    // record with its value 5 and text, the word readers skip.
    static std::vector<unsigned char> older_header(int layout, bool big, const char *text) {
        std::vector<unsigned char> bytes;
        // Reverses one value at a time, so each number must go through its own call; passing two
        // together would also swap their order in the big-endian header.
        auto put = [&](const void *p, size_t n) {
            const unsigned char *b = static_cast<const unsigned char *>(p);
            std::vector<unsigned char> v(b, b + n);
            if (big) std::reverse(v.begin(), v.end());
            bytes.insert(bytes.end(), v.begin(), v.end());
        };
        auto word = [&](int32_t w) { put(&w, 4); };
        auto real = [&](double d) {
            if (layout == 9) {
                const float f = float(d);
                put(&f, 4);
            } else {
                put(&d, 8);
            }
        };
        word(layout == 9 ? kMarkLayout9 : kMarkLayout10);
        for (double d : {0.0, 0.0, 0.0, 1.0, 2.0, 3.0}) real(d);
        word(1);
        word(-1);
        word(5);
        if (layout == 10) word(0);
        // The text bypasses put because characters keep their reading order in both byte orders;
        // reversed, the label would come out backwards in the big-endian cases.
        bytes.insert(bytes.end(), text, text + 8);
        if (layout == 10) {
            word(0);
            word(0);
        }
        word(0);
        return bytes;
    }
};

TEST_F(ModelLabel, OlderLayoutsTakeItWhereTheirDescriptionIsRead) {
    const struct {
        int layout;
        bool big;
        // Offset of the label and length of the header. Layout 10 has 4 + 6 * 8 + 4 * 4 = 68 bytes
        // before the text, then 8 + 3 * 4 more, giving 88. Layout 9 has 4 + 6 * 4 + 3 * 4 = 40,
        // then 8 + 4, giving 52.
        size_t at, size;
    } cases[] = {{10, false, 68, 88}, {10, true, 68, 88}, {9, false, 40, 52}, {9, true, 40, 52}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.layout) + (c.big ? " big-endian" : " little-endian"));
        const std::string file = path("older.mod");
        std::vector<unsigned char> bytes = older_header(c.layout, c.big, "OLDDESC ");
        ASSERT_EQ(bytes.size(), c.size);
        put_file(file, bytes);
        char text[16];
        int length = 0;
        ASSERT_EQ(model_file_description((file + ",").c_str(), text, &length), 1);
        // The reader drops the trailing blanks of the eight-character field, so "OLDDESC " comes
        // back with length 7. The string is built from that length, not from a terminating zero.
        EXPECT_EQ(std::string(text, size_t(length)), "OLDDESC");
        EXPECT_EQ(label(file, "PART-9  "), 0);
        // Patching the image that was written, instead of building a new one, makes the next
        // comparison cover the bytes around the label too.
        std::memcpy(bytes.data() + c.at, "PART-9  ", 8);
        EXPECT_EQ(file_bytes(file), bytes);
        ASSERT_EQ(model_file_description((file + ",").c_str(), text, &length), 1);
        EXPECT_EQ(std::string(text, size_t(length)), "PART-9");
    }
}

TEST_F(ModelLabel, WrittenIntoTheDescriptionRecordInBothByteOrders) {
    for (const char *fixture : {"header96_le.mod", "header96_be.mod"}) {
        SCOPED_TRACE(fixture);
        const std::string file = copy_of(fixture);
        std::vector<unsigned char> expected = file_bytes(file);
        ASSERT_EQ(expected.size(), 96u);
        // In this 96-byte header the label fills bytes 80 to 87, and the same offset holds for
        // both fixtures.
        std::memcpy(expected.data() + 80, "PART-7  ", 8);
        EXPECT_EQ(label(file, "PART-7  "), 0);
        EXPECT_EQ(file_bytes(file), expected);
        char text[16];
        int length = 0;
        ASSERT_EQ(model_file_description((file + ",").c_str(), text, &length), 1);
        EXPECT_EQ(std::string(text, size_t(length)), "PART-7");
    }
}

TEST_F(ModelLabel, AFileWithItemsKeepsEverythingButTheLabel) {
    const int pen = 32769;
    int square = vertex_array({{0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {0, 3, 0}}, {pen, pen, pen, 0});
    double normal[3] = {0, 0, 1};
    int id = 0;
    // Forty items push the file past 1024 bytes, so the comparison below also covers data that
    // lies beyond the part the writer reads.
    for (int k = 0; k < 40; ++k) ASSERT_EQ(build_surface_item(1, 4, square, normal, 3, 2, nullptr, &id), 1);
    const std::string file = path("items.mod");
    ASSERT_EQ(save(file), 1);
    std::vector<unsigned char> expected = file_bytes(file);
    ASSERT_GT(expected.size(), 1024u);  // more than the header the writer reads
    std::memcpy(expected.data() + 80, "LBL     ", 8);
    EXPECT_EQ(label(file, "LBL     "), 0);
    EXPECT_EQ(file_bytes(file), expected);
    int loaded = 0;
    // Loading again shows that the labelled file still works as a model: all 40 items must be
    // found, not just equal bytes.
    const std::vector<ItemRecord *> items = load(file, &loaded);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(items.size(), 40u);
    free_loaded(items);
}

TEST_F(ModelLabel, FilesWithoutAKnownLabelPlaceAreLeftAlone) {
    const std::vector<unsigned char> header = file_bytes(std::string(VELKO_TEST_DATA) + "/header96_le.mod");
    // Patches a fresh copy each time, so the cases do not build on each other. The word is stored
    // in the byte order of the host, which has to be little-endian to match this fixture.
    auto with_word = [&](size_t at, int32_t word) {
        std::vector<unsigned char> bytes = header;
        std::memcpy(bytes.data() + at, &word, 4);
        return bytes;
    };
    struct Case {
        const char *what;
        std::vector<unsigned char> bytes;
        // The cases expect -11 when the file starts with a valid mark but has no complete label
        // place, and -10 when the mark itself is wrong or absent. Cutting at 84 bytes keeps the
        // mark and the count but only four of the label's eight characters.
        int result;
    };
    const Case cases[] = {
        {"no point records", with_word(kHeaderCountAt, 0), -11},
        {"first record not the description", with_word(kHeaderCountAt + 4, 3), -11},
        {"header cut short", std::vector<unsigned char>(header.begin(), header.begin() + 84), -11},
        {"no model file", with_word(0, 4711), -10},
        {"empty file", {}, -10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = path("refused.mod");
        put_file(file, c.bytes);
        EXPECT_EQ(label(file, "NEWLABEL"), c.result);
        EXPECT_EQ(file_bytes(file), c.bytes);
    }
    // A missing file has no bytes to compare, so any nonzero result will do.
    EXPECT_NE(label(path("missing.mod"), "NEWLABEL"), 0);
}

}  // namespace
