// The AttributeArea: slots in order with their tag words, growing and
// shrinking the block; named-index names behind the membership word.
#include "model/store/item_attributes.h"

#include "model/tests/model_fixture.h"

namespace {

class ItemAttributesTest : public ModelTest {
protected:
    ItemRecord *line() {
        double p[3] = {0, 0, 0}, d[3] = {1, 0, 0};
        int id = 0;
        return build_line_item(1, 32769, 0, p, d, &id) ? get_last_item() : nullptr;
    }
};

TEST_F(ItemAttributesTest, TwoDoublesAndOneIntegerGiveMaskAndTags) {
    ItemRecord *item = line();
    ASSERT_NE(item, nullptr);
    double reals[2] = {1.5, -2.25};
    int integer = 7;
    ASSERT_EQ(item_set_attribute(item, 2, 2, 1, &integer, 1), 1);
    ASSERT_EQ(item_set_attribute(item, 1, 3, 2, reals, 1), 1);
    // Slot 1 lies in front of slot 2 although it was set later.
    EXPECT_EQ(item->attr_off, 60u);
    Image area(4 + 4 + 16 + 4 + 4);
    area.i(0, 3).i(4, 770).d(8, 1.5).d(16, -2.25).i(24, 513).i(28, 7);
    EXPECT_EQ(item->size, 60u + area.bytes.size());
    EXPECT_TRUE(std::equal(area.bytes.begin(), area.bytes.end(), item->data + 60));
    EXPECT_EQ(item_attribute_mask(item), 3);
    // A null item is the item last built.
    int other = 8;
    ASSERT_EQ(item_set_attribute(nullptr, 4, 2, 1, &other, 1), 1);
    EXPECT_EQ(item_attribute_mask(item), 3 | 8);
}

TEST_F(ItemAttributesTest, ReplacingAndRemovingSlotsResizesTheBlock) {
    ItemRecord *item = line();
    ASSERT_NE(item, nullptr);
    int ints[3] = {1, 2, 3};
    ASSERT_EQ(item_set_attribute(item, 4, 2, 3, ints, 1), 1);
    ASSERT_EQ(item_set_attribute(item, 9, 1, 5, "hello", 1), 1);
    EXPECT_EQ(item->size, 60u + 4 + (4 + 12) + (4 + 8));
    // A text of 5 bytes fills 8; a shorter value shrinks the slot in place.
    ASSERT_EQ(item_set_attribute(item, 4, 2, 1, ints + 2, 1), 1);
    EXPECT_EQ(item->size, 60u + 4 + (4 + 4) + (4 + 8));
    char text[8] = {};
    int count = 0, kind = 0;
    ASSERT_EQ(item_get_attribute(item, 9, 2, text, &count, &kind), 1);
    EXPECT_EQ(std::string(text, size_t(count)), "hello");
    EXPECT_EQ(kind, 1);

    ASSERT_EQ(item_set_attribute(item, 4, 2, 0, nullptr, 1), 1);
    EXPECT_EQ(item_attribute_mask(item), 1 << 8);
    // The last slot takes the area with it.
    ASSERT_EQ(item_remove_attribute(item, 9, 1), 1);
    EXPECT_EQ(item->attr_off, 0u);
    EXPECT_EQ(item->size, 60u);
    // Removing an absent slot is no error.
    EXPECT_EQ(item_remove_attribute(item, 9, 1), 1);
}

TEST_F(ItemAttributesTest, ReadingChecksTheCapacity) {
    ItemRecord *item = line();
    ASSERT_NE(item, nullptr);
    double reals[2] = {1, 2};
    ASSERT_EQ(item_set_attribute(item, 3, 3, 2, reals, 1), 1);
    double out[2] = {};
    int count = 0, kind = 0;
    EXPECT_EQ(item_get_attribute(item, 3, 3, out, &count, &kind), 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(item_get_attribute(item, 3, 4, out, &count, &kind), 1);
    EXPECT_EQ(out[1], 2.0);
    EXPECT_EQ(item_get_attribute(item, 5, 4, out, &count, &kind), 0);
}

TEST_F(ItemAttributesTest, BadArgumentsAreReported) {
    ItemRecord *item = line();
    ASSERT_NE(item, nullptr);
    int v = 1;
    OutputCapture out;
    struct Case {
        int slot, kind, count;
    } cases[] = {{0, 2, 1}, {16, 2, 1}, {1, 0, 1}, {1, 4, 1}, {1, 2, 256}, {1, 2, -1}};
    for (const Case &c : cases) EXPECT_EQ(item_set_attribute(item, c.slot, c.kind, c.count, &v, 1), 0);
    EXPECT_EQ(item_remove_attribute(item, 16, 1), 0);
    std::vector<std::string> lines = out.lines();
    ASSERT_EQ(lines.size(), 7u);
    for (size_t k = 0; k < 6; ++k) EXPECT_EQ(lines[k], "(E) invalid attribute values");
    EXPECT_EQ(lines[6], "(E) invalid attribute slot number");
    EXPECT_EQ(item->size, 60u);
}

TEST_F(ItemAttributesTest, IndexNamesSitBetweenMembershipWordAndArea) {
    ItemRecord *item = line();
    ASSERT_NE(item, nullptr);
    int v = 5;
    ASSERT_EQ(item_set_attribute(item, 2, 2, 1, &v, 1), 1);
    ASSERT_EQ(item_index_name_add(item, "PIPES", 5, 1), 1);
    ASSERT_EQ(item_index_name_add(item, "A_VERY_LONG_INDEX_NAME", 22, 1), 1);
    EXPECT_EQ(item_membership(item), kMemberForeground + 2 * 16);
    EXPECT_EQ(item->attr_off, 56u + 4 + 32);
    char name[16];
    ASSERT_EQ(item_index_name_at(item, 0, name), 1);
    EXPECT_EQ(std::string(name, 16), "PIPES           ");
    ASSERT_EQ(item_index_name_at(item, 1, name), 1);
    EXPECT_EQ(std::string(name, 16), "A_VERY_LONG_INDE");
    ASSERT_EQ(item_index_name_remove(item, 0, 1), 1);
    ASSERT_EQ(item_index_name_at(item, 0, name), 1);
    EXPECT_EQ(std::string(name, 16), "A_VERY_LONG_INDE");
    EXPECT_EQ(item_index_name_count(item), 1);
    EXPECT_EQ(item_index_name_at(item, 1, name), 0);
    int value = 0, count = 0, kind = 0;
    ASSERT_EQ(item_get_attribute(item, 2, 1, &value, &count, &kind), 1);
    EXPECT_EQ(value, 5);
}

}  // namespace
