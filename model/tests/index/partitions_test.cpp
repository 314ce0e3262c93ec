// Partitions: new items joining PARTITION, steps forward and back by joined
// groups, the moves and swaps of the reserved indexes, the partition walk,
// and committing detached items from lists.
#include "model/store/item_attributes.h"
#include "model/store/item_list.h"
#include "model/store/list_commit.h"
#include "model/store/model_memory.h"
#include "model/store/item_layout.h"
#include "model/tests/model2_fixture.h"

namespace {

class PartitionsTest : public Model2Test {
protected:
    // A detached copy of a line item, as the list builders hand them over.
    static ItemRecord *detached_line(double x) {
        // Building the line in the model first uses up an id for good: in an empty model the first
        // two calls take 101 and 102, and the next item gets 103.
        int id = line(1, x);
        ItemRecord *built = item_find_by_id(id);
        ItemRecord *item = item_record_new(0);
        // The copy needs a data block of its own, because the built item, and its block with it,
        // is deleted below. That deletion must stay last, since every field is read from the built
        // item.
        item->data = static_cast<unsigned char *>(model_malloc_item(built->size));
        std::memcpy(item->data, built->data, built->size);
        item->size = built->size;
        item->type = built->type;
        item->layer = built->layer;
        item->member_off = built->member_off;
        item_delete(built, 0);
        return item;
    }
};

TEST_F(PartitionsTest, NewItemsJoinPartitionWhileOn) {
    int before = line();
    EXPECT_EQ(item_membership(item_find_by_id(before)) & 0xF, kMemberForeground);
    ASSERT_EQ(partition_on(), 1);
    int after = line();
    EXPECT_EQ(item_membership(item_find_by_id(after)) & 0xF, kMemberPartition);
    EXPECT_EQ(members(kPartitionIndex), std::vector<int>{after});
    // Switching partitions on moves nothing by itself: the earlier line stays in FOREGROUND and
    // only later items go to PARTITION.
    EXPECT_EQ(members(kForegroundIndex), std::vector<int>{before});
}

// PARTITION 101 102(-) 103 104; a joined item moves with its head and is not
// counted.
TEST_F(PartitionsTest, StepsMoveJoinedGroups) {
    ASSERT_EQ(partition_on(), 1);
    std::vector<int> ids = lines(4);
    // A negative type joins an item to the one before it, so the four lines make three groups: the
    // first two together, then one each. A step of 1 therefore moves two items.
    item_find_by_id(ids[1])->type = -kLine;
    int result = 0;
    ASSERT_EQ(partition_step(1, &result), 1);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(members(kForegroundIndex), (std::vector<int>{ids[0], ids[1]}));
    EXPECT_EQ(members(kPartitionIndex), (std::vector<int>{ids[2], ids[3]}));
    // The index and the item's own membership word record the same fact, so a step has to change
    // both, for the joined item as well as for its head.
    EXPECT_EQ(item_membership(item_find_by_id(ids[1])) & 0xF, kMemberForeground);
    // Back by one group: the joined pair returns to the front.
    ASSERT_EQ(partition_step_back(1, &result), 1);
    EXPECT_EQ(members(kPartitionIndex), ids);
    EXPECT_TRUE(members(kForegroundIndex).empty());
    // More than there are moves all; then nothing is left to move.
    ASSERT_EQ(partition_step(10, &result), 1);
    EXPECT_EQ(members(kForegroundIndex), ids);
    // PARTITION is empty by now. The call itself still returns 1 and the failure shows only in
    // result, as -1, while a step of 0 counts as done.
    ASSERT_EQ(partition_step(1, &result), 1);
    EXPECT_EQ(result, -1);
    ASSERT_EQ(partition_step(0, &result), 1);
    EXPECT_EQ(result, 1);
}

TEST_F(PartitionsTest, StepBackNeedsEnoughGroups) {
    ASSERT_EQ(partition_on(), 1);
    lines(2);
    int result = 0;
    ASSERT_EQ(partition_step(1, &result), 1);
    OutputCapture out;
    // FOREGROUND holds one group and two are asked for, so the whole step is refused and nothing
    // moves. A forward step differs: it moves as many groups as there are.
    ASSERT_EQ(partition_step_back(2, &result), 1);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(out.lines(),
              std::vector<std::string>{"(E) not enough items in FOREGROUND to step the partition back"});
    EXPECT_EQ(members(kForegroundIndex).size(), 1u);
    // With messages suppressed the second refusal prints nothing, so the captured count stays at
    // one.
    set_messages_suppressed(1);
    ASSERT_EQ(partition_step_back(2, &result), 1);
    EXPECT_EQ(out.lines().size(), 1u);
}

TEST_F(PartitionsTest, AdvanceSwitchesPartitionsOnFirst) {
    std::vector<int> ids = lines(3);
    // All three lines are in FOREGROUND at this point. Switching on through advance_partition must
    // bring them into PARTITION before stepping, or the third could not end up there; partition_on
    // alone would leave them where they are.
    advance_partition(2);
    EXPECT_EQ(active_stack()->partitions_on, 1);
    EXPECT_EQ(members(kForegroundIndex), (std::vector<int>{ids[0], ids[1]}));
    EXPECT_EQ(members(kPartitionIndex), std::vector<int>{ids[2]});
    EXPECT_EQ(get_ifyes(), 1);
    advance_partition(-1);
    EXPECT_EQ(members(kPartitionIndex), (std::vector<int>{ids[1], ids[2]}));
    advance_partition(5);
    // The call before has already moved the last two items, so this one finds none and sets ifyes
    // to -1. That is not an error: iferr is still 0 at the end.
    advance_partition(5);
    EXPECT_EQ(get_ifyes(), -1);
    advance_partition(0);
    EXPECT_EQ(get_ifyes(), 1);
    EXPECT_EQ(get_iferr(), 0);
}

TEST_F(PartitionsTest, MovesAndSwapsOfReservedIndexes) {
    // Without an index table every move succeeds with nothing to do.
    EXPECT_EQ(foreground_to_partition(), 1);
    EXPECT_EQ(background_foreground_swap(), 1);
    EXPECT_EQ(reserved_indexes_empty(), 1);

    std::vector<int> fg = lines(2);
    ASSERT_EQ(partition_on(), 1);
    std::vector<int> part = lines(1);
    ASSERT_EQ(background_append(0), 1);
    EXPECT_EQ(members(kBackgroundIndex), fg);
    // BACKGROUND ends up empty because the append had emptied FOREGROUND, and the swap exchanges
    // the two whole contents.
    ASSERT_EQ(background_foreground_swap(), 1);
    EXPECT_EQ(members(kForegroundIndex), fg);
    EXPECT_TRUE(members(kBackgroundIndex).empty());
    ASSERT_EQ(partition_foreground_swap(), 1);
    EXPECT_EQ(members(kPartitionIndex), fg);
    EXPECT_EQ(members(kForegroundIndex), part);
    EXPECT_EQ(item_membership(item_find_by_id(part[0])) & 0xF, kMemberForeground);
    // With 1 the append takes PARTITION too, after FOREGROUND. FOREGROUND holds the single later
    // line and PARTITION the first two, hence the order part[0], fg[0], fg[1].
    ASSERT_EQ(background_append(1), 1);
    EXPECT_EQ(members(kBackgroundIndex), (std::vector<int>{part[0], fg[0], fg[1]}));
    EXPECT_EQ(reserved_indexes_empty(), 0);
    ASSERT_EQ(background_to_foreground(), 1);
    ASSERT_EQ(foreground_to_partition(), 1);
    EXPECT_EQ(members(kPartitionIndex), (std::vector<int>{part[0], fg[0], fg[1]}));
}

TEST_F(PartitionsTest, UnjoinPlainCheckAndPurge) {
    ASSERT_EQ(partition_on(), 1);
    std::vector<int> ids = lines(3);
    item_find_by_id(ids[0])->type = -kLine;
    // The middle line stays plain, so one call meets a joined first member, which has no earlier
    // member to part from, and a joined later one, which becomes plain.
    item_find_by_id(ids[2])->type = -kLine;
    ASSERT_EQ(partition_unjoin(), 1);
    EXPECT_EQ(item_find_by_id(ids[0])->type, -kLine);  // the first member keeps its join
    EXPECT_EQ(item_find_by_id(ids[2])->type, kLine);

    EXPECT_EQ(partition_plain_check(), 1);
    int status = 1;
    // Membership in %VISIBLE% does not count as belonging to a named index; membership in GROUP,
    // added next, does.
    ASSERT_EQ(GenericIndexAddItem(10, "%VISIBLE%", item_find_by_id(ids[1]), &status), 1);
    EXPECT_EQ(partition_plain_check(), 1);
    ASSERT_EQ(GenericIndexAddItem(10, "GROUP", item_find_by_id(ids[1]), &status), 1);
    OutputCapture out;
    EXPECT_EQ(partition_plain_check(), 0);
    EXPECT_EQ(out.lines(), std::vector<std::string>{"(E) an item of PARTITION belongs to a named index"});

    // Positions count from zero: two members from position 1 are ids[1] and ids[2]. The purge then
    // deletes these items from the model, which also takes ids[1] out of GROUP, though the index
    // itself remains.
    ASSERT_TRUE(reserved_move(active_stack(), kPartitionIndex, 1, 2, kBufferIndex, -1));
    ASSERT_EQ(index3_purge(), 1);
    EXPECT_EQ(chain_ids(), std::vector<int>{ids[0]});
    EXPECT_TRUE(members(kBufferIndex).empty());
    EXPECT_EQ(index_lookup("GROUP", 5, 0)->count, 0);
}

TEST_F(PartitionsTest, PartitionWalkAndFirstId) {
    OutputCapture out;
    EXPECT_EQ(partition_first_item_id(), 0);
    EXPECT_EQ(model_error_code(), 3);
    EXPECT_EQ(out.lines(), std::vector<std::string>{"(E) no item selected"});
    // The code is cleared by hand, so the zero checked below shows that the second call raised no
    // error of its own.
    set_model_error_code(0);
    ASSERT_EQ(partition_on(), 1);
    std::vector<int> ids = lines(3);
    EXPECT_EQ(partition_first_item_id(), ids[0]);
    EXPECT_EQ(model_error_code(), 0);
    std::vector<int> seen;
    for (ItemRecord *item = first_partition_item(); item; item = next_partition_item()) seen.push_back(item->id);
    EXPECT_EQ(seen, ids);
}

TEST_F(PartitionsTest, ParlstCommitsDetachedItems) {
    ItemRecord *a = detached_line(1.0), *b = detached_line(2.0);
    ASSERT_EQ(next_item_id(), 103);
    // Read while both items are still detached. Committing takes the record and the data block of
    // each out of this count, which is why the expected drop is twice their sum.
    const size_t detached_bytes = model_item_bytes_in_use();
    ItemList *list = list_create();
    list_add_item(list, a);
    list_add_item(list, b);
    ASSERT_EQ(partition_on(), 1);
    int error = 1;
    ASSERT_EQ(parlst(&list, &error), 1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(chain_ids(), (std::vector<int>{103, 104}));
    EXPECT_EQ(members(kPartitionIndex), (std::vector<int>{103, 104}));
    EXPECT_EQ(item_membership(a) & 0xF, kMemberPartition);
    EXPECT_EQ(model_item_bytes_in_use(), detached_bytes - 2 * (sizeof(ItemRecord) + a->size));
    list_delete(list);

    // A null list commits nothing.
    EXPECT_EQ(items_append_from_list(nullptr), 1);
    EXPECT_EQ(next_item_id(), 105);
}

TEST_F(PartitionsTest, ExchangeAndReplacePutItemsInPlace) {
    std::vector<int> ids = lines(3);
    int status = 1;
    ItemRecord *old_item = item_find_by_id(ids[1]);
    ASSERT_EQ(GenericIndexAddItem(10, "KEEP", old_item, &status), 1);
    // The detached line has used up id 104, yet after the exchange it carries ids[1]: it takes
    // over the old item's id, its place in the chain and in FOREGROUND, and its membership in
    // KEEP.
    ItemRecord *fresh = detached_line(9.0);
    ItemList *one = list_create(), *two = list_create();
    list_add_item(one, old_item);
    list_add_item(two, fresh);
    ASSERT_EQ(items_exchange(one, two), 1);
    EXPECT_EQ(chain_ids(), ids);
    EXPECT_EQ(item_find_by_id(ids[1]), fresh);
    EXPECT_EQ(old_item->id, 0);
    EXPECT_EQ(members(kForegroundIndex), ids);
    EXPECT_EQ(index_member_at(index_lookup("KEEP", 4, 0), 0), fresh);
    EXPECT_EQ(item_index_name_count(fresh), 1);
    // Deleting a list leaves its items alone: fresh is in the model and is used again below.
    list_delete(one);
    list_delete(two);

    // Replacing frees the old item; lists of other lengths are refused.
    ItemRecord *third = detached_line(8.0);
    ItemList *a = list_create(), *b = list_create();
    list_add_item(a, fresh);
    ASSERT_EQ(replace_items_ref(&a, &b, &status), 0);
    EXPECT_EQ(status, 1);
    list_add_item(b, third);
    // From here on fresh points to a freed item and must not be read; list a still holds the
    // pointer but is only deleted.
    ASSERT_EQ(replace_items_ref(&a, &b, &status), 1);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(item_find_by_id(ids[1]), third);
    EXPECT_EQ(index_member_at(index_lookup("KEEP", 4, 0), 0), third);
    // An item not in the model cannot be replaced.
    OutputCapture out;
    ASSERT_EQ(items_exchange(two = list_create(), one = list_create()), 1);  // two empty lists
    // old_item left the model in the first exchange. Both lists have one item, so the refusal
    // comes from the missing item and not from unequal lengths.
    list_add_item(two, old_item);
    list_add_item(one, third);
    EXPECT_EQ(items_exchange(two, one), 0);
    EXPECT_EQ(out.lines(), std::vector<std::string>{"(E) item missing in the item list"});
    list_delete(a);
    list_delete(b);
    list_delete(one);
    list_delete(two);
    // The exchange, unlike the replacement, did not free the old item, so the test has to release
    // it.
    item_record_release(old_item, 0);
}

}  // namespace
