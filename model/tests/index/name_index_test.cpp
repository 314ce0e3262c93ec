// Name indexes: pages of 1022 handles, names compared on 14 characters, the
// reserved names, adding and removing items with their joined groups, and
// the lists made from index members.
#include <algorithm>
#include <cstdlib>
#include <random>

#include "model/store/item_attributes.h"
#include "model/store/item_list.h"
#include "model/store/model_memory.h"
#include "model/tests/model2_fixture.h"

namespace {

class NameIndexTest : public Model2Test {};

TEST_F(NameIndexTest, ReservedIndexNumbers) {
    struct Case {
        const char *name;
        int result, number;
    } cases[] = {{"BUFFER", 1, 3},  {"FOREGROUND", 1, 2}, {"PARTITION", 1, 0}, {"BACKGROUND", 1, 1},
                 {"PARTITI", 0, 4}, {"buffer", 0, 4},     {"PARTITION ", 0, 4}};
    for (const Case &c : cases) {
        int number = -1;
        EXPECT_EQ(reserved_index_number(c.name, int(std::strlen(c.name)), &number), c.result) << c.name;
        EXPECT_EQ(number, c.number) << c.name;
    }
}

// The reserved index an item belongs to is the lowest of the four bits of
// its membership word (a damaged word may hold several); the name count
// above them does not count.
TEST_F(NameIndexTest, TheLowestReservedBitNamesTheReservedIndex) {
    const struct {
        int32_t word;
        int index;
    } cases[] = {{0, kNotReserved}, {1, 0},   {2, 1},    {4, 2},    {8, 3}, {0x6, 1}, {0xC, 2},
                 {0xF, 0},          {0x34, 2}, {0x30, kNotReserved}, {int32_t(0x80000008), 3}};
    unsigned char block[4];
    ItemRecord item{};
    item.data = block;
    item.size = sizeof block;
    for (const auto &c : cases) {
        block_set_int(block, 0, c.word);
        EXPECT_EQ(item_reserved_index(&item), c.index) << std::hex << c.word;
    }
}

// Members in order over several pages, with insertions at the front, in the
// middle and at page boundaries, and removals that empty pages.
TEST_F(NameIndexTest, PagesKeepTheOrderOfMembers) {
    std::vector<int> ids = lines(2500);
    IndexHeader *fg = reserved_index(active_stack(), kForegroundIndex, false);
    ASSERT_NE(fg, nullptr);
    ASSERT_EQ(fg->count, 2500);
    EXPECT_EQ(fg->pages.size(), 3u);
    for (const IndexPage *page : fg->pages) EXPECT_LE(page->count, kIndexPageEntries);
    EXPECT_EQ(members(fg), ids);

    // Move 1100 members to PARTITION and back to the front of FOREGROUND.
    ASSERT_TRUE(reserved_move(active_stack(), kForegroundIndex, 1000, 1100, kPartitionIndex, -1));
    EXPECT_EQ(members(kPartitionIndex), std::vector<int>(ids.begin() + 1000, ids.begin() + 2100));
    ASSERT_TRUE(reserved_move(active_stack(), kPartitionIndex, 0, 1100, kForegroundIndex, 0));
    std::vector<int> expected(ids.begin() + 1000, ids.begin() + 2100);
    expected.insert(expected.end(), ids.begin(), ids.begin() + 1000);
    expected.insert(expected.end(), ids.begin() + 2100, ids.end());
    EXPECT_EQ(members(fg), expected);
    EXPECT_EQ(reserved_index(active_stack(), kPartitionIndex, false)->pages.size(), 0u);
    for (const IndexPage *page : fg->pages) EXPECT_GT(page->count, 0);
    int total = 0;
    for (const IndexPage *page : fg->pages) total += page->count;
    EXPECT_EQ(total, 2500);
    // Each item knows its reserved index.
    EXPECT_EQ(item_reserved_index(item_find_by_id(ids[1500])), kForegroundIndex);
}

// Positions are found from where the last one was found: reads in order,
// backwards and at random, between insertions and removals anywhere and an
// exchange of the pages of two indexes, all give what a plain list gives.
TEST_F(NameIndexTest, PositionsStayRightAfterEveryKindOfChange) {
    IndexHeader a, b;
    std::vector<uint32_t> want_a, want_b;
    std::mt19937 random(11);
    uint32_t next = 1;
    auto check = [](const IndexHeader &index, const std::vector<uint32_t> &want) {
        ASSERT_EQ(index.count, int(want.size()));
        for (size_t k = 0; k < want.size(); ++k) ASSERT_EQ(index_handle_at(&index, int(k)), want[k]) << k;
        for (size_t k = want.size(); k > 0; --k) ASSERT_EQ(index_handle_at(&index, int(k - 1)), want[k - 1]) << k;
        for (int n = 0; n < 200 && !want.empty(); ++n) {
            const size_t k = size_t(std::rand()) % want.size();
            ASSERT_EQ(index_handle_at(&index, int(k)), want[k]) << k;
        }
        EXPECT_EQ(index_handle_at(&index, int(want.size())), 0u);
    };
    auto insert = [&](IndexHeader &index, std::vector<uint32_t> &want, size_t at, size_t n) {
        std::vector<uint32_t> handles;
        for (size_t k = 0; k < n; ++k) handles.push_back(next++);
        ASSERT_TRUE(index_insert(&index, int(at), handles));
        want.insert(want.begin() + long(at), handles.begin(), handles.end());
    };
    for (int k = 0; k < 3000; ++k) insert(a, want_a, want_a.size(), 1);  // appends
    check(a, want_a);
    for (int round = 0; round < 60; ++round) {
        const size_t at = random() % (want_a.size() + 1);
        if (round % 3 == 2 && !want_a.empty()) {
            const size_t n = 1 + random() % 1500;
            const size_t from = std::min(at, want_a.size() - 1);
            const size_t gone = std::min(n, want_a.size() - from);
            index_erase(&a, int(from), int(n));
            want_a.erase(want_a.begin() + long(from), want_a.begin() + long(from + gone));
        } else {
            insert(a, want_a, at, 1 + random() % (round % 2 ? 2000 : 3));
        }
        index_handle_at(&a, int(random() % (want_a.size() + 1)));  // leaves the cursor somewhere
        check(a, want_a);
    }
    for (int k = 0; k < 1500; ++k) insert(b, want_b, want_b.size(), 1);
    std::swap(a.pages, b.pages);
    std::swap(a.count, b.count);
    check(a, want_b);
    check(b, want_a);
    index_clear(&a);
    index_clear(&b);
    check(a, {});
}

TEST_F(NameIndexTest, PagesAreModelMemory) {
    size_t before = model_bytes_in_use();
    int status = 1;
    ASSERT_EQ(IndexCreate("PAGES", &status), 1);  // made before the items
    IndexHeader *index = index_lookup("PAGES", 5, 0);
    std::vector<int> ids = lines(3);
    size_t items = model_bytes_in_use() - before;
    ASSERT_EQ(GenericIndexAddItem(10, "PAGES", item_find_by_id(ids[0]), &status), 1);
    EXPECT_EQ(index->pages.size(), 1u);
    // One page of the named index (the item grew by its 16-byte name).
    EXPECT_EQ(model_bytes_in_use() - before - items, 4096u + 16u);
}

TEST_F(NameIndexTest, NamesMatchOnFourteenCharacters) {
    int status = 1;
    ASSERT_EQ(IndexCreate("ABCDEFGHIJKLMNOP", &status), 1);
    EXPECT_EQ(status, 0);
    IndexHeader *index = index_lookup("ABCDEFGHIJKLMNXY", 16, 0);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index_lookup("ABCDEFGHIJKLMN", 14, 0), index);
    EXPECT_EQ(index_lookup("ABCDEFGHIJKLM", 13, 0), nullptr);
    // Creating under a name equal on 14 characters keeps the one index.
    ASSERT_EQ(IndexCreate("ABCDEFGHIJKLMNZZ", &status), 1);
    int length = 0;
    char name[16];
    EXPECT_EQ(named_index_next(1, name, &length), 1);
    EXPECT_EQ(std::string(name, size_t(length)), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(named_index_next(0, name, &length), 0);
    // Reserved names reach the reserved indexes.
    EXPECT_EQ(index_lookup("PARTITION", 9, 1), reserved_index(active_stack(), kPartitionIndex, false));
    EXPECT_EQ(index_lookup("BUFFER  ", 8, 0), reserved_index(active_stack(), kBufferIndex, false));
}

TEST_F(NameIndexTest, CreateAndDestroyRefusals) {
    OutputCapture out;
    int status = 0;
    EXPECT_EQ(IndexCreate("PARTITION", &status), 0);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(IndexCreate("", &status), 0);
    EXPECT_EQ(IndexDestroy("NOSUCH", &status), 0);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(E) reserved index names cannot be used here",
                                                     "(E) no index of that name"}));
    // Without an index table the flag decides.
    MUSTK_resetStacks();
    EXPECT_EQ(named_index_remove("X", 1, 1), 1);
    EXPECT_EQ(named_index_remove("X", 1, 0), 0);
}

// Adding takes the item's joined group along; destroying the index takes the
// names out of the members' blocks again.
TEST_F(NameIndexTest, AddRemoveAndDestroyWithJoinedGroups) {
    int head = pipe7(1.0, 0), joined = pipe7(2.0, 1), other = line();
    ASSERT_EQ(item_find_by_id(joined)->type, -7);
    int status = 1;
    ASSERT_EQ(GenericIndexAddItem(10, "RUN", item_find_by_id(head), &status), 1);
    EXPECT_EQ(status, 0);
    IndexHeader *run = index_lookup("RUN", 3, 0);
    EXPECT_EQ(members(run), (std::vector<int>{head, joined}));
    ItemRecord *h = item_find_by_id(head);
    EXPECT_EQ(item_index_name_count(h), 1);
    EXPECT_EQ(item_named_index_count(h), 1);
    // Adding again changes nothing.
    ASSERT_EQ(GenericIndexAddItem(10, "RUN", h, &status), 1);
    EXPECT_EQ(run->count, 2);

    // Mode 5 moves the group into PARTITION, mode 3 back to FOREGROUND.
    ASSERT_EQ(GenericIndexAddItem(5, "PARTITION", h, &status), 1);
    EXPECT_EQ(members(kPartitionIndex), (std::vector<int>{head, joined}));
    EXPECT_EQ(members(kForegroundIndex), std::vector<int>{other});
    ASSERT_EQ(GenericIndexDeleteItem(3, "PARTITION", h, &status), 1);
    EXPECT_EQ(members(kForegroundIndex), (std::vector<int>{other, head, joined}));
    EXPECT_EQ(item_reserved_index(h), kForegroundIndex);

    // Mode 8 removes the name from the group.
    ASSERT_EQ(GenericIndexDeleteItem(8, "RUN", h, &status), 1);
    EXPECT_EQ(run->count, 0);
    EXPECT_EQ(item_index_name_count(h), 0);
    ASSERT_EQ(GenericIndexAddItem(10, "RUN", h, &status), 1);
    const uint32_t size_with_name = h->size;
    ASSERT_EQ(IndexDestroy("RUN", &status), 1);
    EXPECT_EQ(index_lookup("RUN", 3, 0), nullptr);
    EXPECT_EQ(h->size, size_with_name - 16);
    EXPECT_EQ(item_index_name_count(item_find_by_id(joined)), 0);

    // Bad modes and detached items are refused.
    EXPECT_EQ(GenericIndexAddItem(7, "RUN", h, &status), 0);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(GenericIndexAddItem(10, "RUN", nullptr, &status), 0);
}

TEST_F(NameIndexTest, VisibleIsNotCountedNorListed) {
    int id = line();
    int status = 1;
    ASSERT_EQ(GenericIndexAddItem(10, "%VISIBLE%", item_find_by_id(id), &status), 1);
    ASSERT_EQ(GenericIndexAddItem(10, "PIPES", item_find_by_id(id), &status), 1);
    EXPECT_EQ(item_named_index_count(item_find_by_id(id)), 1);
    char name[16];
    int length = 0;
    ASSERT_EQ(named_index_next(1, name, &length), 1);
    EXPECT_EQ(std::string(name, size_t(length)), "PIPES");
    EXPECT_EQ(named_index_next(0, name, &length), 0);
    // The first flag starts the names over.
    EXPECT_EQ(named_index_next(1, name, &length), 1);
}

TEST_F(NameIndexTest, ListsFromIndexMembers) {
    std::vector<int> ids = lines(4);
    ItemRecord *third = item_find_by_id(ids[2]);
    ItemList *list = nullptr;
    int flag = -1;
    ASSERT_EQ(item_index_list(ids[1], &list, &flag), 1);
    EXPECT_EQ(flag, kForegroundIndex);
    ASSERT_EQ(list_length(list), 3);
    EXPECT_EQ(list_item_at(list, 0)->id, ids[1]);
    EXPECT_EQ(list_item_at(list, 2)->id, ids[3]);
    list_delete(list);

    // A joined group found from its second member, in the index's order.
    third->type = -third->type;
    list = nullptr;
    IndexHeader *fg = reserved_index(active_stack(), kForegroundIndex, false);
    ASSERT_EQ(index_group_to_list(third, fg, &list), 1);
    ASSERT_EQ(list_length(list), 2);
    EXPECT_EQ(list_item_at(list, 0)->id, ids[1]);
    EXPECT_EQ(list_item_at(list, 1)->id, ids[2]);
    EXPECT_EQ(index_group_to_list(third, reserved_index(active_stack(), kPartitionIndex, false), &list), 0);
    list_delete(list);

    OutputCapture out;
    EXPECT_EQ(item_index_list(999, &list, &flag), 0);
    EXPECT_EQ(out.lines(), std::vector<std::string>{"(E) no item with that id"});
}

TEST_F(NameIndexTest, ItemsByIdAndCursorWalks) {
    std::vector<int> before = lines(2);
    ASSERT_EQ(partition_on(), 1);
    std::vector<int> after = lines(3);
    int wanted[3] = {after[1], 999, before[0]};
    ItemRecord *found[3];
    EXPECT_EQ(items_by_id(wanted, 3, found), 2);
    EXPECT_EQ(found[0]->id, after[1]);
    EXPECT_EQ(found[1], nullptr);
    EXPECT_EQ(found[2]->id, before[0]);

    // A cursor walk of the last two members of PARTITION.
    IndexHeader *partition = reserved_index(active_stack(), kPartitionIndex, false);
    std::vector<int> seen;
    for (ItemRecord *item = index_first_item(partition, 3, 2); item; item = index_next_item(3))
        seen.push_back(item->id);
    EXPECT_EQ(seen, (std::vector<int>{after[1], after[2]}));
    EXPECT_EQ(index_first_item(partition, 8, 0), nullptr);
    EXPECT_EQ(index_first_item(nullptr, 3, 0), nullptr);
}

}  // namespace
