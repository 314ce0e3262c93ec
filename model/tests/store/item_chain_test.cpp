// Finding and deleting items: the deletion modes, generic dimensions that go
// with their references, taking back and truncating the chain's tail.
#include "kernel/containers/arrays.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/tests/model2_fixture.h"

namespace {

int g_solids_released = 0;

class ItemChainTest : public Model2Test {
protected:
    // A generic dimension that refers to the item of id target.
    static int gdim_to(int target) {
        ItemRecord *refs[4] = {item_find_by_id(target), nullptr, nullptr, nullptr};
        const int elements[4] = {0, 0, 0, 0}, modes[2] = {0, 0};
        const double pos[3] = {0, 0, 0}, values[7] = {0, 0, 0, 0, 0, 0, 0};
        int id = 0;
        EXPECT_EQ(add_gdim(1, refs, elements, pos, values, 1, 1.0, 0, 1023, 32769, modes, 0, 0, nullptr, &id), 1);
        return id;
    }
};

// Model: 101 102 in FOREGROUND, then partitions on: 103 104 105 in
// PARTITION, the mark after 104; 102 in NAMED; 105 on layer 3.
TEST_F(ItemChainTest, DeletionModes) {
    struct Case {
        int mode, n;
        const char *name;
        std::vector<int> left;
    } cases[] = {
        {1, 2, nullptr, {101, 102, 103}},
        {2, 0, nullptr, {101, 102, 103, 104}},
        {3, 0, nullptr, {101, 102}},
        {4, 0, nullptr, {101, 102, 103, 104, 105}},
        {5, 0, nullptr, {103, 104, 105}},
        {6, 0, nullptr, {103, 104, 105}},
        {7, 5, "NAMED", {101, 103, 104, 105}},
        {10, 0, nullptr, {101, 102}},
        {11, 0, nullptr, {}},
        {15, 0, nullptr, {105}},
    };
    for (const Case &c : cases) {
        MUSTK_resetStacks();
        lines(2);
        ASSERT_EQ(partition_on(), 1);
        lines(2);
        chain_mark();
        line(3);
        int status = 1;
        ASSERT_EQ(GenericIndexAddItem(10, "NAMED", item_find_by_id(102), &status), 1);
        active_stack()->current = item_find_by_id(103);
        int skip[257];
        std::fill(skip, skip + 257, kEmptyLayerEntry);
        skip[0] = 3;
        undo_skip_set(skip);
        ASSERT_EQ(items_delete_by_mode(c.mode, 0, c.n, c.name), 1) << "mode " << c.mode;
        EXPECT_EQ(chain_ids(), c.left) << "mode " << c.mode;
        // The indexes hold exactly what is left.
        std::vector<int> indexed = members(kForegroundIndex), part = members(kPartitionIndex);
        indexed.insert(indexed.end(), part.begin(), part.end());
        EXPECT_EQ(indexed.size(), c.left.size()) << "mode " << c.mode;
    }
    EXPECT_EQ(items_delete_by_mode(14, 0, 0, nullptr), 0);
    EXPECT_EQ(items_delete_by_mode(7, 0, 4, "NONE"), 0);
}

TEST_F(ItemChainTest, WholeModelStartsAgain) {
    lines(3);
    chain_mark();
    ASSERT_EQ(partition_on(), 1);
    g_solids_released = 0;
    model_store_hooks().all_solids_release = [] { ++g_solids_released; };
    ASSERT_EQ(items_delete_by_mode(9, 0, 0, nullptr), 1);
    EXPECT_EQ(active_stack()->head, nullptr);
    EXPECT_EQ(active_stack()->index_table, nullptr);
    EXPECT_EQ(active_stack()->mark, nullptr);
    EXPECT_EQ(next_item_id(), 101);
    EXPECT_EQ(g_solids_released, 1);
}

TEST_F(ItemChainTest, GenericDimensionsGoWithTheirReferences) {
    int target = line(), other = line();
    int gdim = gdim_to(target);
    gdim_to(gdim);
    ASSERT_EQ(item_delete(item_find_by_id(target), 1), 1);
    EXPECT_EQ(chain_ids(), std::vector<int>{other});
    // Without the flag the reference is simply gone.
    target = line();
    gdim = gdim_to(target);
    ASSERT_EQ(item_delete(item_find_by_id(target), 0), 1);
    EXPECT_EQ(gdim_reference(item_find_by_id(gdim), 0), nullptr);
    EXPECT_EQ(item_delete(nullptr, 0), 0);
}

TEST_F(ItemChainTest, FindAndFreeByNumber) {
    std::vector<int> ids = lines(2);
    EXPECT_EQ(item_type_by_id(ids[1]), kLine);
    EXPECT_EQ(item_type_by_id(999), 0);
    EXPECT_EQ(item_by_selector(-ids[0])->id, ids[0]);
    EXPECT_EQ(item_by_selector(0), nullptr);
    ASSERT_EQ(free_item_by_number(ids[0]), 1);
    EXPECT_EQ(chain_ids(), std::vector<int>{ids[1]});
    OutputCapture out;
    EXPECT_EQ(free_item_by_number(ids[0]), 0);
    EXPECT_EQ(free_item_by_number(500), 0);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(E) no item with that id", "(E) no item with that id"}));
}

TEST_F(ItemChainTest, TakeLastGivesPointsBack) {
    int first = line();
    int points = vertex_array({{1, 2, 3}, {4, 5, 6}}, {0, 32769});
    int series = 0;
    ASSERT_EQ(build_vector_series_item(1, 2, points, 0, 0, nullptr, nullptr, &series), 1);
    int size = 28, two = 2, out_array = 0, status = 0;
    maallc(&size, &two, &out_array, &status);
    double normal[3] = {0, 0, 0};
    // The last two items are not all vector series.
    EXPECT_EQ(chain_take_last(kVectorSeries, 2, 2, out_array, normal), 0);
    ASSERT_EQ(chain_take_last(kVectorSeries, 1, 2, out_array, normal), 1);
    EXPECT_EQ(chain_ids(), std::vector<int>{first});
    EXPECT_EQ(next_item_id(), series);
    unsigned char record[28];
    int at = 2, one = 1;
    maretr(&out_array, &at, &one, record);
    int32_t word;
    double xyz[3];
    std::memcpy(&word, record, 4);
    std::memcpy(xyz, record + 4, 24);
    EXPECT_EQ(word, 32769);
    EXPECT_EQ(xyz[0], 4.0);
    EXPECT_EQ(xyz[2], 6.0);

    // A surface gives its normal.
    int quad = vertex_array({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {1, 1, 1});
    const double up[3] = {0, 0, 1};
    int surface = 0;
    ASSERT_EQ(build_surface_item(1, 3, quad, up, 0, 0, nullptr, &surface), 1);
    ASSERT_EQ(chain_take_last(kSurface, 1, 0, 0, normal), 1);
    EXPECT_EQ(normal[2], 1.0);
    EXPECT_EQ(next_item_id(), surface);
}

TEST_F(ItemChainTest, TruncateFromAnId) {
    std::vector<int> ids = lines(4);
    int bound = ids[2], tail = -1;
    EXPECT_EQ(chain_truncate(ids[1], &bound, &tail), 0);  // below the bound
    ASSERT_EQ(chain_truncate(ids[2], &bound, &tail), 1);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(tail, ids[1]);
    EXPECT_EQ(next_item_id(), ids[2]);
    bound = 1;
    ASSERT_EQ(chain_truncate(ids[0], &bound, &tail), 1);
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(tail, 0);
    EXPECT_EQ(chain_truncate(ids[0], &bound, &tail), 0);
}

}  // namespace
