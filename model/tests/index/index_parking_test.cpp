// Tests of parking the members of a reserved index in index 3 and bringing
// parked items back.
#include <string>
#include <vector>

#include "model/index/index_parking.h"
#include "model/store/item_attributes.h"
#include "model/store/item_chain.h"
#include "model/index/name_index.h"
#include "model/public/velko_api.h"
#include "model/tests/model_fixture.h"

namespace {

class IndexParkingTest : public ModelTest {
protected:
    static ItemRecord *line() {
        int layer = 1, pen = 1, id = 0, error = 0;
        double p[3] = {0, 0, 0}, d[3] = {1, 0, 0};
        addlin(&layer, &pen, 0, p, d, &id, &error);
        return item_find_by_id(id);
    }
    // The ids of the members of reserved index number.
    static std::vector<int> members(int number) {
        std::vector<int> ids;
        IndexHeader *index = reserved_index(active_stack(), number, false);
        for (int k = 0; index && k < index->count; ++k) ids.push_back(index_member_at(index, k)->id);
        return ids;
    }
};

TEST_F(IndexParkingTest, ParkExchangesAnIndexWithIndexThree) {
    ItemRecord *a = line(), *b = line();  // 101, 102 FOREGROUND
    int error = 0;
    paron(&error);
    ItemRecord *d = line();  // 103 PARTITION
    int status = 1;
    ASSERT_EQ(GenericIndexAddItem(10, "GRP", d, &status), 1);

    int kind = 6, flag = 0;
    ASSERT_EQ(reserved_index_park_ref(&kind, &flag, &error), 1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(members(kForegroundIndex), std::vector<int>{});
    EXPECT_EQ(members(kBufferIndex), (std::vector<int>{0, 0}));
    EXPECT_EQ(item_find_by_id(101), nullptr);

    kind = 3;  // PARTITION parked, the parked FOREGROUND items come back there with new ids
    ASSERT_EQ(reserved_index_park_ref(&kind, &flag, &error), 1);
    EXPECT_EQ(members(kPartitionIndex), (std::vector<int>{104, 105}));
    EXPECT_EQ(item_find_by_id(104), a);
    EXPECT_EQ(item_find_by_id(105), b);
    EXPECT_EQ(members(kBufferIndex), std::vector<int>{0});
    IndexHeader *grp = index_lookup("GRP", 3, 0);
    EXPECT_LT(index_position_of(grp, d), 0);  // parked: out of the named index, its name kept
    EXPECT_EQ(item_named_index_count(d), 1);

    int move = 0, keep = 1;  // a copy with its names; the parked item stays
    ASSERT_EQ(parked_items_restore_ref(&move, &keep, &error), 1);
    ItemRecord *copy = item_find_by_id(106);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, d);
    EXPECT_EQ(item_named_index_count(copy), 1);
    EXPECT_EQ(members(kBufferIndex), std::vector<int>{0});

    move = 1, keep = 0;  // the item itself, without its names
    ASSERT_EQ(parked_items_restore_ref(&move, &keep, &error), 1);
    EXPECT_EQ(item_find_by_id(107), d);
    EXPECT_EQ(item_named_index_count(d), 0);
    EXPECT_EQ(members(kBufferIndex), std::vector<int>{});
    EXPECT_EQ(members(kPartitionIndex), (std::vector<int>{104, 105, 106, 107}));
    EXPECT_EQ(index_position_of(index_lookup("GRP", 3, 0), copy), 0);

    // A parked item that comes back into a reserved index is in its named
    // index again.
    ASSERT_EQ(GenericIndexAddItem(10, "GRP", a, &status), 1);
    ASSERT_EQ(reserved_index_park_ref(&kind, &flag, &error), 1);  // PARTITION out, a among them
    EXPECT_LT(index_position_of(grp, a), 0);
    ASSERT_EQ(reserved_index_park_ref(&kind, &flag, &error), 1);  // and back
    EXPECT_GE(index_position_of(grp, a), 0);
    EXPECT_EQ(item_find_by_id(a->id), a);

    for (int bad : {2, 7}) {
        EXPECT_EQ(reserved_index_park_ref(&bad, &flag, &error), 0);
        EXPECT_EQ(error, 1);
    }
}

TEST_F(IndexParkingTest, PageCheckTakesOutEntriesThatNoLongerBelong) {
    ItemRecord *a = line(), *b = line();  // FOREGROUND, with a third
    line();
    int status = 1;
    ASSERT_EQ(GenericIndexAddItem(10, "GRP", a, &status), 1);
    ASSERT_EQ(GenericIndexAddItem(10, "GRP", b, &status), 1);
    item_set_reserved_index(b, kBackgroundIndex);  // its bits say BACKGROUND; the pages still hold it
    item_index_name_remove(a, 0, 1);               // its name is gone; the pages of GRP still hold it
    IndexHeader *grp = index_lookup("GRP", 3, 0);
    struct Step {
        int kind;
        std::string name;
        std::vector<int> foreground;
        int grp;
    } steps[] = {
        {4, "", {101, 102, 103}, 2},   // BACKGROUND alone: nothing of FOREGROUND changes
        {6, "", {101, 103}, 2},        // b leaves FOREGROUND's pages
        {7, "GRP", {101, 103}, 1},     // a leaves the pages of GRP
        {7, "NONE", {101, 103}, 1},    // no such index: nothing, success
    };
    for (const Step &s : steps) {
        int error = -1, length = int(s.name.size());
        EXPECT_EQ(index_pages_check_ref(&s.kind, &length, s.name.c_str(), &error), 1);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(members(kForegroundIndex), s.foreground) << s.kind;
        EXPECT_EQ(grp->count, s.grp) << s.kind;
    }
    EXPECT_EQ(index_position_of(grp, b), 0);
    int bad = 8, zero = 0, error = 0;
    EXPECT_EQ(index_pages_check_ref(&bad, &zero, "", &error), 0);
    EXPECT_EQ(error, 1);
}

}  // namespace
