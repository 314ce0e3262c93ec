// The order of the submodel inventories' names (signed words of four
// characters, the first in the lowest byte) and the attribute text of an
// instance (the selected slots in order, cut whole at 66 characters), and
// the records kept in a growable kernel array.
#include <gtest/gtest.h>

#include <string>

#include "commands/files/inventory/inventory_records.h"
#include "commands/files/inventory/submodel_inventory.h"
#include "kernel/messages/messages.h"
#include "model/store/item_attributes.h"
#include "model/build/item_builders.h"
#include "model/store/item_chain.h"
#include "model/store/model_stack.h"

namespace {

TEST(SubmodelInventoryTest, NamesSortBySignedWordsWithTheFirstCharacterLowest) {
    struct Case {
        const char *a, *b;
        bool before;
    };
    const Case cases[] = {
        {"a.mod   ", "b.mod   ", true},    // the words differ only in their lowest byte
        {"ab.mod  ", "a.mod   ", true},    // the fourth character weighs most: 'm' before 'o'
        {"a.mod   ", "ab.mod  ", false},
        {"abcd", "abcdefgh", true},        // equal words: the shorter name first
        {"abcdefgh", "abcd", false},
        {"xyz\xe9", "xyza", true},         // a byte above 127 in the highest place makes the word negative
        {"a.mod   ", "a.mod   ", false},
    };
    for (const Case &c : cases) EXPECT_EQ(submodel_name_before(c.a, c.b), c.before) << c.a << " / " << c.b;
}

class AttributeTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        int status = 1;
        message_file_reopen(VELKO_MSG_FILE, &status);
        MUSTK_resetStacks();
        const double a[3] = {0, 0, 0}, b[3] = {10, 0, 0};
        int id = 0;
        ASSERT_EQ(build_vector_series_item(1, 0, 0, 0x8001, 0, a, b, &id), 1);
        item_ = item_find_by_id(id);
        ASSERT_NE(item_, nullptr);
    }
    void set_text(int number, const std::string &text) {
        ASSERT_EQ(item_set_attribute(item_, number + 5, 1, int(text.size()), text.c_str(), 1), 1);
    }
    std::string pack(std::initializer_list<int> numbers) {
        const std::vector<int> list(numbers);
        char out[kAttributeTextMax];
        int length = -1;
        attribute_texts_pack(int(list.size()), list.data(), item_, out, kAttributeTextMax, &length);
        return std::string(out, size_t(length));
    }
    ItemRecord *item_ = nullptr;
};

TEST_F(AttributeTextTest, SelectedSlotsInOrderWithEmptyPairsForSlotsWithoutText) {
    set_text(1, "pump");
    set_text(3, "P-101");
    EXPECT_EQ(pack({1, 2, 3}), " 'pump' '' 'P-101'");
    EXPECT_EQ(pack({}), "");
}

TEST_F(AttributeTextTest, AnEntryThatDoesNotFitEndsTheTextWithAllAfterIt) {
    set_text(1, std::string(40, 'x'));
    set_text(2, std::string(30, 'y'));  // 33 more would pass 66
    set_text(3, "z");                   // would fit, but comes after
    EXPECT_EQ(pack({1, 2, 3}), " '" + std::string(40, 'x') + "'");
    // A text longer than 50 characters is cut to 50.
    set_text(4, std::string(60, 'w'));
    EXPECT_EQ(pack({4}), " '" + std::string(50, 'w') + "'");
}

}  // namespace

namespace {

// Records come back from the kernel array as they went in, across the
// array's growth, and a count list's count can be raised in place.
TEST(InventoryRecordsTest, RecordsReadBackAcrossGrowth) {
    InventoryRecords counts(1), instances(2);
    ASSERT_TRUE(counts.ok() && instances.ok());
    for (int k = 0; k < 40; ++k) {
        InventoryRecord r;
        r.name = "m" + std::to_string(k) + ".mod";
        while (r.name.size() % 4) r.name += ' ';
        r.scale[0] = -k;
        r.count = k;
        r.position[1] = 0.5 * k;
        r.angle = 90 + k;
        r.attributes = " '" + std::string(size_t(2 * k), 'a') + "'";
        ASSERT_TRUE(counts.append(r));
        ASSERT_TRUE(instances.append(r));
    }
    counts.set_count(7, 123);
    for (int k : {0, 7, 39}) {
        const InventoryRecord c = counts.at(k), i = instances.at(k);
        EXPECT_EQ(c.name, i.name);
        EXPECT_EQ(c.scale[0], -k);
        EXPECT_EQ(c.count, k == 7 ? 123 : k);
        EXPECT_EQ(i.position[1], 0.5 * k);
        EXPECT_EQ(i.angle, 90 + k);
        // The attribute text is kept up to 66 characters.
        EXPECT_EQ(i.attributes, (" '" + std::string(size_t(2 * k), 'a') + "'").substr(0, 66));
    }
}

}  // namespace
