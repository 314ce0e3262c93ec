// Tests of the small model-database routines of the by-reference interface:
// join and g-dimension tests, lists widened by g-dimension ties, lists of
// the reserved indexes and of joined groups, and copying extra attributes
// with the named indexes.
#include <string>
#include <vector>

#include "model/api/api_model_ops.h"
#include "model/store/item_attributes.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/item_list.h"
#include "model/index/name_index.h"
#include "model/index/partitions.h"
#include "model/public/velko_api.h"
#include "model/tests/model_fixture.h"

namespace {

// Helpers make plain lines and dimensions that tie two items, and turn lists into vectors of ids
// and back. The tests make joined groups by negating an item's type by hand, then compare what the
// routines find with the expected ids.
class ApiModelOpsTest : public ModelTest {
protected:
    static int line() {
        int layer = 1, pen = 1, id = 0, error = 0;
        double p[3] = {0, 0, 0}, d[3] = {1, 0, 0};
        addlin(&layer, &pen, 0, p, d, &id, &error);
        return id;
    }
    // Two of the four reference slots are used, the others stay null. The two items become the
    // ones the dimension refers to.
    static int gdim(int first, int second) {
        ItemRecord *refs[4] = {item_find_by_id(first), item_find_by_id(second), nullptr, nullptr};
        int elements[4] = {1, 1, 0, 0}, modes[2] = {0, 0}, id = 0;
        double pos[3] = {0, 0, 0}, values[7] = {};
        add_gdim(2, refs, elements, pos, values, 1, 1.0, 0, 1023, 1, modes, 0, 0, "", &id);
        return id;
    }
    // The ids keep the order of the list, so comparing two vectors checks the order of the members
    // too.
    static std::vector<int> ids(ItemList *list) {
        std::vector<int> out;
        for (int k = 0; k < list_length(list); ++k) out.push_back(list_item_at(list, k)->id);
        return out;
    }
    static ItemList *list_of(const std::vector<int> &members) {
        ItemList *list = list_create();
        for (int id : members) list_add_item(list, item_find_by_id(id));
        return list;
    }
};

TEST_F(ApiModelOpsTest, JoinsAndGdimTies) {
    int a = line(), b = line(), c = line();
    // A negative type marks an item as joined to the one before it in the chain. The head a keeps
    // its positive type, so a routine has to look at the item behind it to see that a is joined as
    // well.
    item_find_by_id(b)->type = -kLine;  // b joined to a
    int g = gdim(a, c);
    // c follows the group but has a positive type, so it stands alone. The dimension g refers to
    // others and is not itself tied by one. An id without an item simply gives 0.
    struct Case {
        int id, joined, in_gdim;
    } cases[] = {{a, 1, 1}, {b, 1, 0}, {c, 0, 1}, {g, 0, 0}, {999, 0, 0}};
    for (const Case &t : cases) {
        int result = -1;
        EXPECT_EQ(item_joined_ref(&t.id, &result), t.joined) << t.id;
        EXPECT_EQ(result, t.joined) << t.id;
        EXPECT_EQ(item_in_gdim_ref(&t.id, &result), t.in_gdim) << t.id;
    }

    // The first flag adds the dimensions that refer to a member, the second adds the items those
    // dimensions refer to. From a, the first gives g and the second then gives c; a is not added
    // twice. b gains nothing, although a, which it is joined to, is tied.
    struct Widen {
        std::vector<int> start;
        int referring, references;
        std::vector<int> result;
    } widen[] = {
        {{a}, 1, 0, {a, g}},
        {{a}, 1, 1, {a, g, c}},
        {{g}, 0, 1, {g, a, c}},
        {{b}, 1, 1, {b}},
    };
    for (const Widen &w : widen) {
        // The list is handed over by address, so the ids are read from the variable after the call
        // and the same variable is deleted.
        ItemList *list = list_of(w.start);
        int error = -1, all = 0;
        EXPECT_EQ(list_add_tied_items_ref(&list, &w.referring, &w.references, &all, &error), 1);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(ids(list), w.result);
        list_delete(list);
    }
}

TEST_F(ApiModelOpsTest, ListsOfIndexesAndGroups) {
    int a = line(), b = line(), c = line();  // FOREGROUND
    item_find_by_id(b)->type = -kLine;
    background_append(0);                    // a, b, c to BACKGROUND
    int error = 0;
    // From here on new items go to PARTITION, which keeps d and e apart from the three in
    // BACKGROUND.
    paron(&error);
    int d = line();  // PARTITION
    int e = line();
    item_find_by_id(e)->type = -kLine;
    ItemList *list = nullptr;
    int count = 0, room = 10;
    ASSERT_EQ(partitions_to_list_ref(&room, &list, &count, &error), 1);
    // PARTITION comes before BACKGROUND, although its items were made later; within each, the
    // order of creation stays.
    EXPECT_EQ(ids(list), (std::vector<int>{d, e, a, b, c}));
    EXPECT_EQ(count, 5);
    ItemRecord *item = nullptr;
    // Positions count from 1. The two positions outside the list come after a hit, so item still
    // holds c and must be set to null by the call.
    struct At {
        int position, id;
    } at[] = {{1, d}, {5, c}, {0, 0}, {6, 0}};
    for (const At &t : at) {
        EXPECT_EQ(list_item_by_position(&list, &t.position, &item), t.id ? 1 : 0);
        EXPECT_EQ(item ? item->id : 0, t.id);
    }
    list_delete(list);

    int status = 1;
    // Only the head a is put into the index; its partner b is not.
    ASSERT_EQ(GenericIndexAddItem(10, "GRP", item_find_by_id(a), &status), 1);
    // Mode 3 looks in PARTITION, mode 4 in BACKGROUND and mode 7 in the named index. Asking GRP
    // for b succeeds through the group of a and lists both. An unknown name, an item whose group
    // is not in the index and mode 9 give 0.
    struct Group {
        int mode;
        std::string name;
        int id, result;
        std::vector<int> members;
    } groups[] = {
        {4, "", b, 1, {a, b}},   {3, "", e, 1, {d, e}}, {7, "GRP", b, 1, {a, b}},
        {7, "NONE", a, 0, {}},   {7, "GRP", c, 0, {}},  {9, "", a, 0, {}},
    };
    for (const Group &g : groups) {
        // The list of the round before has been deleted, so the pointer must be cleared before it
        // is passed on and deleted again.
        list = nullptr;
        int length = int(g.name.size());
        EXPECT_EQ(index_group_list_ref(&g.mode, &length, g.name.c_str(), &g.id, &list, &error), g.result)
            << g.mode << " " << g.id;
        if (g.result) {
            EXPECT_EQ(ids(list), g.members);
        }
        list_delete(list);
    }
    OutputCapture capture;
    int missing = 999, mode = 4, zero = 0;
    EXPECT_EQ(index_group_list_ref(&mode, &zero, "", &missing, &list, &error), 0);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(capture.lines().size(), 1u);
}

// The copy makes the target's attributes from slot 6 up, and its named indexes, equal to those of
// the source. That means removal as well as addition: slot 8 and index B, which only the target
// has, must disappear.
TEST_F(ApiModelOpsTest, CopyExtraAttributesAndNamedIndexes) {
    int a = line(), b = line();
    ItemRecord *from = item_find_by_id(a), *to = item_find_by_id(b);
    const int numbers[2] = {7, 8};
    ASSERT_EQ(item_set_attribute(from, 6, 2, 2, numbers, 1), 1);
    ASSERT_EQ(item_set_attribute(from, 15, 1, 5, "hello", 1), 1);
    ASSERT_EQ(item_set_attribute(from, 2, 1, 3, "abc", 1), 1);  // below slot 6: not copied
    ASSERT_EQ(item_set_attribute(to, 8, 1, 3, "xyz", 1), 1);    // only item 2 has it: removed
    int status = 1;
    GenericIndexAddItem(10, "A", from, &status);
    GenericIndexAddItem(10, "B", to, &status);

    int error = -1;
    ASSERT_EQ(item_copy_extra_attributes_ref(&a, &b, &error), 1);
    EXPECT_EQ(error, 0);
    // The item is looked up again because its block may have changed in the copy, so the old
    // pointer is not relied on.
    to = item_find_by_id(b);
    int values[4] = {}, count = 0, kind = 0;
    ASSERT_EQ(item_get_attribute(to, 6, 4, values, &count, &kind), 1);
    // Kind 2 is the kind the numbers were stored with; texts are stored with kind 1.
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(values[1], 8);
    char text[16];
    ASSERT_EQ(item_get_attribute(to, 15, 4, text, &count, &kind), 1);
    EXPECT_EQ(std::string(text, size_t(count)), "hello");
    EXPECT_EQ(item_get_attribute(to, 8, 4, text, &count, &kind), 0);
    EXPECT_EQ(item_get_attribute(to, 2, 4, text, &count, &kind), 0);

    // Membership is kept on two sides: the item carries the stored name and the index lists the
    // item. Both are checked for each name, since a copy that updated one side only would leave
    // them at odds.
    char stored[kIndexNameBytes];
    index_name_store("A", 1, stored);
    EXPECT_GE(item_name_position(to, stored), 0);
    EXPECT_GE(index_position_of(index_lookup("A", 1, 0), to), 0);
    index_name_store("B", 1, stored);
    EXPECT_LT(item_name_position(to, stored), 0);
    EXPECT_LT(index_position_of(index_lookup("B", 1, 0), to), 0);

    // Source and target are the same item here. Clearing the target before reading the source
    // would lose the name, so A must still be found.
    ASSERT_EQ(item_copy_extra_attributes_ref(&b, &b, &error), 1);  // onto itself: nothing lost
    index_name_store("A", 1, stored);
    EXPECT_GE(item_name_position(item_find_by_id(b), stored), 0);

    OutputCapture capture;
    int missing = 999;
    EXPECT_EQ(item_copy_extra_attributes_ref(&a, &missing, &error), 0);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(capture.lines().size(), 1u);
}

}  // namespace
