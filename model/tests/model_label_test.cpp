// The label of a model file: written into the description record of the
// newest layout in either byte order, every other byte kept; files whose
// label place is unknown or missing are left untouched.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/model_file_format.h"
#include "model/model_label.h"
#include "model/tests/model_file_fixture.h"

namespace {

class ModelLabel : public ModelFileTest {
protected:
    // A copy of the file of the test data under a name of the test folder.
    std::string copy_of(const char *fixture) {
        const std::string copy = path("label.mod");
        put_file(copy, file_bytes(std::string(VELKO_TEST_DATA) + "/" + fixture));
        return copy;
    }
    static int label(const std::string &file, const char *text) { return write_model_label((file + ",").c_str(), text); }
};

TEST_F(ModelLabel, WrittenIntoTheDescriptionRecordInBothByteOrders) {
    for (const char *fixture : {"header96_le.mod", "header96_be.mod"}) {
        SCOPED_TRACE(fixture);
        const std::string file = copy_of(fixture);
        std::vector<unsigned char> expected = file_bytes(file);
        ASSERT_EQ(expected.size(), 96u);
        std::memcpy(expected.data() + 80, "PART-7  ", 8);
        EXPECT_EQ(label(file, "PART-7  "), 0);
        EXPECT_EQ(file_bytes(file), expected);
    }
}

TEST_F(ModelLabel, AFileWithItemsKeepsEverythingButTheLabel) {
    const int pen = 32769;
    int square = vertex_array({{0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {0, 3, 0}}, {pen, pen, pen, 0});
    double normal[3] = {0, 0, 1};
    int id = 0;
    for (int k = 0; k < 40; ++k) ASSERT_EQ(build_surface_item(1, 4, square, normal, 3, 2, nullptr, &id), 1);
    const std::string file = path("items.mod");
    ASSERT_EQ(save(file), 1);
    std::vector<unsigned char> expected = file_bytes(file);
    ASSERT_GT(expected.size(), 1024u);  // more than the header the writer reads
    std::memcpy(expected.data() + 80, "LBL     ", 8);
    EXPECT_EQ(label(file, "LBL     "), 0);
    EXPECT_EQ(file_bytes(file), expected);
    int loaded = 0;
    const std::vector<ItemRecord *> items = load(file, &loaded);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(items.size(), 40u);
    free_loaded(items);
}

TEST_F(ModelLabel, FilesWithoutAKnownLabelPlaceAreLeftAlone) {
    const std::vector<unsigned char> header = file_bytes(std::string(VELKO_TEST_DATA) + "/header96_le.mod");
    auto with_word = [&](size_t at, int32_t word) {
        std::vector<unsigned char> bytes = header;
        std::memcpy(bytes.data() + at, &word, 4);
        return bytes;
    };
    struct Case {
        const char *what;
        std::vector<unsigned char> bytes;
        int result;
    };
    const Case cases[] = {
        {"layout 10", with_word(0, kMarkLayout10), -11},
        {"layout 9", with_word(0, kMarkLayout9), -11},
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
    EXPECT_NE(label(path("missing.mod"), "NEWLABEL"), 0);
}

}  // namespace
