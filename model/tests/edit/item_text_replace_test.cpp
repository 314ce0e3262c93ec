// item_replace_text: a new text of another length in an annotation or a
// dimension, with everything else the block holds kept.
#include "model/edit/item_text_replace.h"

#include <string>

#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/tests/model_fixture.h"

namespace {

class ItemTextReplaceTest : public ModelTest {
protected:
    // An annotation "AB" / "CDE" with an attribute text and a named-index name.
    ItemRecord *annotation() {
        const double p[3] = {1, 2, 3};
        const int lengths[2] = {2, 3};
        int id = 0;
        if (build_annotation_item(p, 1, 1023, 0.5, 2, 1, 32769, 0, 0, 0, 2, lengths, "ABCDE", &id) != 1) return nullptr;
        ItemRecord *item = get_last_item();
        if (!item_set_attribute(item, 5, 1, 4, "KEEP", 1) || !item_index_name_add(item, "GROUP", 5, 1)) return nullptr;
        return item;
    }

    static std::string line(const ItemRecord *item, int k) {
        int chars = 0, at = 0;
        const char *text = item_text(item, &chars);
        for (int j = 0; j < k; ++j) at += std::abs(item_text_line_length(item, j));
        return text ? std::string(text + at, size_t(std::abs(item_text_line_length(item, k)))) : std::string();
    }

    static void expect_rest_kept(const ItemRecord *item) {
        char buffer[16] = {};
        int count = 0, kind = 0;
        ASSERT_EQ(item_get_attribute(item, 5, 16, buffer, &count, &kind), 1);
        EXPECT_EQ(std::string(buffer, size_t(count)), "KEEP");
        char name[16] = {};
        ASSERT_EQ(item_index_name_at(item, 0, name), 1);
        EXPECT_EQ(std::string(name, 5), "GROUP");
        EXPECT_EQ(item_real(item, annotation_layout::height), 2.0);
    }
};

// Longer, shorter and empty texts: the lines read back, and the attribute
// text, the index name and the fixed part stay, in the same record.
TEST_F(ItemTextReplaceTest, TextsOfOtherLengthsKeepTheRestOfTheItem) {
    ItemRecord *item = annotation();
    ASSERT_NE(item, nullptr);
    const uint32_t handle = item->handle;
    const int id = item->id;
    const std::string long_line(300, 'x');
    const struct {
        std::vector<int> lengths;
        std::string text;
    } cases[] = {{{300, 1, 2}, long_line + "YZZ"}, {{1}, "Q"}, {{}, ""}, {{4}, "WXYZ"}};
    for (const auto &c : cases) {
        const int lines = int(c.lengths.size());
        ASSERT_EQ(item_replace_text(item, lines, c.lengths.data(), c.text.data(), 1), 1);
        EXPECT_EQ(item, item_from_handle(handle));
        EXPECT_EQ(item->id, id);
        ASSERT_EQ(item_text_line_count(item), lines);
        std::string all;
        for (int k = 0; k < lines; ++k) all += line(item, k);
        EXPECT_EQ(all, c.text);
        expect_rest_kept(item);
    }
}

// A dimension built without text gets one (its text flag set, a negative
// length kept) and loses it again.
TEST_F(ItemTextReplaceTest, DimensionTextFlagFollowsTheText) {
    const double arrows[2] = {1, 1}, values[2] = {0, 0}, points3[9] = {0, 0, 0, 10, 0, 0}, points4[12] = {};
    const double position[3] = {5, 0, 0}, text_values[3] = {0, 1, 1};
    const int pens[3] = {32769, 32769, 32769}, arrow_words[2] = {1, 1};
    int id = 0;
    ASSERT_EQ(build_dimension_item(1, arrows, values, points3, points4, position, text_values, 1023, 0, pens,
                                   arrow_words, 0, 0, 8, 0, nullptr, nullptr, &id),
              1);
    ItemRecord *item = get_last_item();
    const int lengths[1] = {-3};
    ASSERT_EQ(item_replace_text(item, 1, lengths, "L=#", 1), 1);
    EXPECT_EQ(item_int(item, dimension_layout::flags) & 1, 1);
    EXPECT_EQ(item_text_line_length(item, 0), -3);
    EXPECT_EQ(line(item, 0), "L=#");
    ASSERT_EQ(item_replace_text(item, 0, nullptr, nullptr, 1), 1);
    EXPECT_EQ(item_int(item, dimension_layout::flags) & 1, 0);
    EXPECT_EQ(item_text_line_count(item), 0);
}

// Other types and invalid arguments change nothing.
TEST_F(ItemTextReplaceTest, RefusalsLeaveTheItem) {
    ItemRecord *item = annotation();
    ASSERT_NE(item, nullptr);
    const std::vector<unsigned char> before = block_bytes(item);
    const int lengths[1] = {3};
    EXPECT_EQ(item_replace_text(item, -1, lengths, "ABC", 1), 0);
    EXPECT_EQ(item_replace_text(item, 1, lengths, nullptr, 1), 0);
    EXPECT_EQ(item_replace_text(nullptr, 1, lengths, "ABC", 1), 0);
    EXPECT_EQ(block_bytes(item), before);
    int vertices = vertex_array({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {1, 2, 3});
    const double normal[3] = {0, 0, 1};
    int id = 0;
    ASSERT_EQ(build_surface_item(1, 3, vertices, normal, 0, 0, nullptr, &id), 1);
    EXPECT_EQ(item_replace_text(get_last_item(), 1, lengths, "ABC", 1), 0);
}

}  // namespace
