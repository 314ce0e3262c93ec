// Item lists: stable positions across chunks, no duplicates, the 1-based
// lisadd above them.
#include "model/store/item_list.h"

#include "model/tests/model_fixture.h"

namespace {

// Fills item lists with freshly built points and checks positions, lengths and the treatment of
// duplicates and nulls. The list_ functions count positions from 0 and report failure as -1 or
// null, while lisadd counts from 1 and reports it as 0. Lists only refer to items, which the model
// goes on holding after a list is deleted.
class ItemListTest : public ModelTest {
protected:
    std::vector<ItemRecord *> points(int n) {
        std::vector<ItemRecord *> items;
        for (int k = 0; k < n; ++k) {
            double p[3] = {double(k), 0, 0};
            int id = 0;
            // A failed build ends the loop early, so the result may hold fewer than n items.
            if (!build_point_item(1, 1, 42, p, &id)) break;
            items.push_back(get_last_item());
        }
        return items;
    }
};

TEST_F(ItemListTest, LisaddOfTheSameItemTwiceKeepsLengthOne) {
    std::vector<ItemRecord *> items = points(2);
    ItemList *list = list_create();
    ASSERT_NE(list, nullptr);
    int position = -1;
    EXPECT_EQ(lisadd(&list, &items[0], &position), 1);
    EXPECT_EQ(position, 1);
    // Adding a duplicate succeeds and reports the position the item already has.
    EXPECT_EQ(lisadd(&list, &items[0], &position), 1);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(list_length(list), 1);
    EXPECT_EQ(lisadd(&list, &items[1], &position), 2);
    EXPECT_EQ(list_length(list), 2);
    EXPECT_EQ(list_delete(list), 1);
    // The items stay in the model.
    EXPECT_EQ(get_last_item(), items[1]);
}

TEST_F(ItemListTest, PositionsHoldAcrossChunks) {
    std::vector<ItemRecord *> items = points(300);
    ASSERT_EQ(items.size(), 300u);
    ItemList *list = list_create();
    for (size_t k = 0; k < items.size(); ++k) EXPECT_EQ(list_add_item(list, items[k]), int(k));
    // Adding them again in reverse order finds every one where it was.
    for (size_t k = items.size(); k-- > 0;) EXPECT_EQ(list_add_item(list, items[k]), int(k));
    EXPECT_EQ(list_length(list), 300);
    // The probes sit on both sides of multiples of 127, at 126 and 127 and at 253 and 254, besides
    // the two ends.
    for (int k : {0, 126, 127, 253, 254, 299}) {
        EXPECT_EQ(list_item_at(list, k), items[size_t(k)]);
        EXPECT_EQ(list_position(list, items[size_t(k)]), k);
    }
    EXPECT_EQ(list_item_at(list, 300), nullptr);
    EXPECT_EQ(list_item_at(list, -1), nullptr);
    list_delete(list);
}

TEST_F(ItemListTest, NullListsAndItems) {
    std::vector<ItemRecord *> items = points(1);
    ItemList *none = nullptr;
    int position = -1;
    EXPECT_EQ(lisadd(&none, &items[0], &position), 0);
    // The position started at -1, so the 0 shows that lisadd writes it on failure too.
    EXPECT_EQ(position, 0);
    EXPECT_EQ(list_add_item(nullptr, items[0]), -1);
    EXPECT_EQ(list_length(nullptr), 0);
    EXPECT_EQ(list_position(nullptr, items[0]), -1);
    EXPECT_EQ(list_item_at(nullptr, 0), nullptr);
    EXPECT_EQ(list_delete(nullptr), 0);
    ItemList *list = list_create();
    EXPECT_EQ(list_add_item(list, nullptr), -1);
    EXPECT_EQ(list_position(list, items[0]), -1);
    list_delete(list);
}

}  // namespace
