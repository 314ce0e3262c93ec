// The painter's order of the surface items of an index in the plan view
// (the viewer above, looking down): the other members first in their
// order, then the surfaces from the lowest to the highest, equal depths in
// their order; through the plug-in interface's item-projection entry as
// well as directly; an index without surfaces, an unknown kind and a
// missing named index change nothing.
#include <gtest/gtest.h>

#include <vector>

#include "commands/solids/surfaces_depth_sort.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/testing/graphics_testing.h"
#include "model/api/api_utilities.h"
#include "model/build/item_builders.h"
#include "model/tests/model2_fixture.h"

namespace {

class SurfacesDepthSort : public Model2Test {
protected:
    void SetUp() override {
        Model2Test::SetUp();
        view_reset();
        setup_view_projection();
        attach_surfaces_depth_sort();
    }
    // A unit square surface at height z; its id.
    int square(double z) {
        const int array = vertex_array({{0, 0, z}, {1, 0, z}, {1, 1, z}, {0, 1, z}}, {1, 1, 1, 1});
        const double up[3] = {0, 0, 1};
        int id = 0;
        EXPECT_EQ(build_surface_item(1, 4, array, up, 0, 0, nullptr, &id), 1);
        return id;
    }
};

TEST_F(SurfacesDepthSort, SurfacesFollowTheOtherMembersFromFarthestToNearest) {
    ASSERT_EQ(partition_on(), 1);
    const int low = square(0), a = line(), high = square(5), middle = square(2), b = line(), twin = square(2);
    ASSERT_EQ(members(kPartitionIndex), (std::vector<int>{low, a, high, middle, b, twin}));
    ASSERT_EQ(surfaces_depth_sort(3, 0, nullptr), 1);
    EXPECT_EQ(members(kPartitionIndex), (std::vector<int>{a, b, low, middle, twin, high}));
    // Sorted already: the order stays.
    ASSERT_EQ(surfaces_depth_sort(3, 0, nullptr), 1);
    EXPECT_EQ(members(kPartitionIndex), (std::vector<int>{a, b, low, middle, twin, high}));
}

TEST_F(SurfacesDepthSort, ThePlugInEntryReachesItForANamedIndex) {
    const int high = square(3), low = square(-1), a = line();
    int status = 1;
    for (int id : {high, a, low}) ASSERT_EQ(GenericIndexAddItem(10, "LAYOUT", item_find_by_id(id), &status), 1);
    char stored[kIndexNameBytes];
    index_name_store("LAYOUT", 6, stored);
    const IndexHeader *index = named_index_find(active_stack(), stored);
    ASSERT_NE(index, nullptr);
    ASSERT_EQ(members(index), (std::vector<int>{high, a, low}));
    const int kind = 7, length = 6;
    int error = 1;
    ASSERT_EQ(items_project_ref(&kind, &length, "LAYOUT", &error), 1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(members(index), (std::vector<int>{a, low, high}));
}

TEST_F(SurfacesDepthSort, NothingToSortChangesNothing) {
    ASSERT_EQ(partition_on(), 1);
    const std::vector<int> only_lines = lines(3);
    ASSERT_EQ(surfaces_depth_sort(3, 0, nullptr), 1);
    EXPECT_EQ(members(kPartitionIndex), only_lines);
    const int s = square(1);
    std::vector<int> all = only_lines;
    all.push_back(s);
    // Kinds other than 3, 5 and 7 and a named index that does not exist.
    EXPECT_EQ(surfaces_depth_sort(4, 0, nullptr), 1);
    EXPECT_EQ(surfaces_depth_sort(7, 7, "MISSING"), 1);
    EXPECT_EQ(members(kPartitionIndex), all);
}

}  // namespace
