// travin and travnx: every traversal kind, the "last n" of index walks, the
// visibility filters, the reports of travnx and the selection modes.
#include "model/store/item_layout.h"
#include "model/tests/model2_fixture.h"

namespace {

class TraversalTest : public Model2Test {};

// Chain: 101 102 in FOREGROUND; partitions on; 103..107 in PARTITION; 108
// parked in BUFFER; the mark set after 105.
TEST_F(TraversalTest, KindsOverASmallModel) {
    std::vector<int> fg = lines(2);
    ASSERT_EQ(partition_on(), 1);
    std::vector<int> part = lines(3);
    chain_mark();
    std::vector<int> late = lines(2);
    part.insert(part.end(), late.begin(), late.end());
    int parked = line();
    ASSERT_TRUE(reserved_move(active_stack(), kPartitionIndex, 5, 1, kBufferIndex, -1));
    ASSERT_EQ(members(kBufferIndex), std::vector<int>{parked});
    int status = 1;
    ASSERT_EQ(GenericIndexAddItem(10, "NAMED", item_find_by_id(fg[1]), &status), 1);

    struct Case {
        int kind, last_n, count;
        const char *name;
        std::vector<int> ids;
    } cases[] = {
        {1, 0, 3, nullptr, {106, 107}},  // the last three items, the parked one passed over
        {1, 0, 50, nullptr, {101, 102, 103, 104, 105, 106, 107}},
        {2, 0, 0, nullptr, {106, 107}},
        {3, 0, 0, nullptr, part},
        {3, 2, 0, nullptr, {106, 107}},  // the last two members of PARTITION
        {4, 0, 0, nullptr, {}},
        {5, 0, 0, nullptr, fg},
        {6, 0, 0, nullptr, fg},
        {7, 0, 5, "NAMED", {102}},
        {9, 0, 0, nullptr, {101, 102, 103, 104, 105, 106, 107}},
        {14, 0, 104, nullptr, {104}},
        {8, 0, 0, nullptr, {}},
        {11, 0, 0, nullptr, {}},
    };
    for (const Case &c : cases) EXPECT_EQ(walk(c.kind, c.last_n, c.count, c.name), c.ids) << "kind " << c.kind;
    // Kind 10 starts at the model's current item, which travnx leaves on
    // the item it returned last.
    EXPECT_EQ(walk(14, 0, 106), std::vector<int>{106});
    EXPECT_EQ(walk(10), (std::vector<int>{106, 107}));
}

TEST_F(TraversalTest, LastTwoOfAPartitionOfFive) {
    ASSERT_EQ(partition_on(), 1);
    std::vector<int> ids = lines(5);
    EXPECT_EQ(walk(3, 2), (std::vector<int>{ids[3], ids[4]}));
    // More than there are: all of them.
    EXPECT_EQ(walk(3, 9), ids);
}

TEST_F(TraversalTest, KindFiveFallsBackToPartition) {
    ASSERT_EQ(partition_on(), 1);
    std::vector<int> ids = lines(3);
    EXPECT_EQ(walk(5), ids);
    // Once FOREGROUND yields items, PARTITION is not walked after them.
    int status = 1;
    ASSERT_EQ(GenericIndexDeleteItem(3, "PARTITION", item_find_by_id(ids[0]), &status), 1);
    EXPECT_EQ(walk(5), std::vector<int>{ids[0]});
}

TEST_F(TraversalTest, AuxiliaryChains) {
    // Detached records with a block of a membership word alone.
    auto detached = [](int id) {
        ItemRecord *item = item_record_new(0);
        item->data = static_cast<unsigned char *>(model_malloc_item(4));
        std::memset(item->data, 0, 4);
        item->size = 4;
        item->type = kPoint;
        item->id = id;
        return item;
    };
    ItemRecord *a = detached(7), *b = detached(8);
    aux_chain_append(1, a);
    aux_chain_append(1, b);
    EXPECT_EQ(walk(12), (std::vector<int>{7, 8}));
    EXPECT_EQ(walk(13), std::vector<int>{});
    aux_chain_clear(1);
    EXPECT_EQ(aux_chain_first(1), nullptr);
}

TEST_F(TraversalTest, Refusals) {
    lines(1);
    int slot = 7, kind = 3, zero = 0, more = 9, error = 0;
    EXPECT_EQ(travin(&slot, &kind, &zero, &zero, nullptr, &zero, &more, &error), 0);
    EXPECT_EQ(error, 1);
    slot = 1;
    kind = 7;
    int length = 4;
    EXPECT_EQ(travin(&slot, &kind, &zero, &length, "NONE", &zero, &more, &error), 0);
    EXPECT_EQ(error, 1);
    // An exhausted slot.
    kind = 8;
    ASSERT_EQ(travin(&slot, &kind, &zero, &zero, nullptr, &zero, &more, &error), 1);
    EXPECT_EQ(more, 0);
    int id, type, layer, joined, continues, named;
    ItemRecord *item;
    EXPECT_EQ(travnx(&slot, &id, &item, &type, &layer, &joined, &continues, &named, &more, &error), 0);
    EXPECT_EQ(error, 1);
}

TEST_F(TraversalTest, ReportsOfTravnx) {
    int head = pipe7(1.0, 0), tail = pipe7(2.0, 1);
    int status = 1;
    ASSERT_EQ(GenericIndexAddItem(10, "%VISIBLE%", item_find_by_id(head), &status), 1);
    ASSERT_EQ(GenericIndexAddItem(10, "RUN", item_find_by_id(head), &status), 1);
    int slot = 2, kind = 9, zero = 0, more = 0, error = 0;
    ASSERT_EQ(travin(&slot, &kind, &zero, &zero, nullptr, &zero, &more, &error), 1);
    int id, type, layer, joined, continues, named;
    ItemRecord *item;
    ASSERT_EQ(travnx(&slot, &id, &item, &type, &layer, &joined, &continues, &named, &more, &error), 1);
    EXPECT_EQ(id, head);
    EXPECT_EQ(type, 7);
    EXPECT_EQ(layer, 0);
    EXPECT_EQ(joined, 0);
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(named, 1);
    EXPECT_EQ(more, 1);
    EXPECT_EQ(item_by_selector(2), item);
    ASSERT_EQ(travnx(&slot, &id, &item, &type, &layer, &joined, &continues, &named, &more, &error), 1);
    EXPECT_EQ(id, tail);
    EXPECT_EQ(type, 7);
    EXPECT_EQ(joined, 1);
    EXPECT_EQ(continues, 0);
    EXPECT_EQ(more, 0);
    // Deleting the slot's current item clears it.
    ASSERT_EQ(items_delete_by_mode(8, 0, 2, nullptr), 1);
    EXPECT_EQ(item_by_selector(2), nullptr);
    EXPECT_EQ(chain_ids(), std::vector<int>{head});
}

TEST_F(TraversalTest, VisibilityFilters) {
    std::vector<int> ids = lines(3);
    int run1 = pipe7(1.0, 0), run2 = pipe7(2.0, 1);
    set_current_occurrence(2);
    item_mark_occurrence(item_find_by_id(ids[1]), 2, 0);
    item_mark_occurrence(item_find_by_id(run1), 2, 0);
    // Filter 1: the hidden line is left out; the hidden pipe passes because
    // the other pipe of its run is shown.
    EXPECT_EQ(walk(9, 0, 0, nullptr, 1), (std::vector<int>{ids[0], ids[2], run1, run2}));
    EXPECT_EQ(walk(9, 0, 0, nullptr, 0), (std::vector<int>{ids[0], ids[1], ids[2], run1, run2}));
    // Filter 2 admits a hidden item whose joined group has a shown member.
    item_find_by_id(ids[2])->type = -kLine;
    EXPECT_EQ(walk(9, 0, 0, nullptr, 2), (std::vector<int>{ids[0], ids[1], ids[2], run1, run2}));
    // Occurrence 1 shows them all.
    set_current_occurrence(1);
    EXPECT_EQ(walk(9, 0, 0, nullptr, 1).size(), 5u);
}

TEST_F(TraversalTest, SelectionModesTestTheLayerMask) {
    int on = line(1), off = line(3);
    set_layer_shown(2, 0);  // layer 3
    EXPECT_EQ(ids(selection_items(9, 0, nullptr, false)), std::vector<int>{on});
    EXPECT_EQ(ids(selection_items(9, 0, nullptr, true)), (std::vector<int>{on, off}));
    EXPECT_EQ(ids(selection_items(14, off, nullptr, false)), std::vector<int>{off});
    EXPECT_EQ(ids(selection_items(1, 1, nullptr, true)), std::vector<int>{off});
    EXPECT_TRUE(selection_items(11, 0, nullptr, true).empty());
}

}  // namespace
