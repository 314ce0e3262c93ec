// ENTITY: one custom item per statement with its custom type, no user
// words and zero corners, on the fragment the creation parameters hold.
#include <gtest/gtest.h>

#include "commands/creation/tests/creation_fixture.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/store/model_stack.h"
#include "model/testing/model_testing.h"

namespace {

TEST_F(CreationTest, EntityAddsACustomItemOfItsType) {
    struct Case {
        const char *statement;
        int custom_type, fragment;
    } cases[] = {
        {"ENTITY ctype=7, fragment=3", 7, 3},
        // Without "fragment=" the fragment of the statement before stays.
        {"ENTITY ctype=12", 12, 3},
        {"ENTITY fragment=5", 0, 5},
    };
    size_t count = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statement);
        EXPECT_EQ(type({c.statement}), "");
        const std::vector<BuiltItem> built = items();
        ASSERT_EQ(built.size(), ++count);
        EXPECT_EQ(built.back().type, kCustom);
        EXPECT_EQ(built.back().layer, c.fragment);
        const ItemRecord *item = get_last_item();
        EXPECT_EQ(item_int(item, custom_layout::custom_type), c.custom_type);
        EXPECT_EQ(custom_word_count(item), 0);
        double corner[3];
        item_point(item, shape_layout::box_first, corner);
        EXPECT_EQ(corner[0] * corner[0] + corner[1] * corner[1] + corner[2] * corner[2], 0.0);
    }
    // A value that is no number builds nothing.
    EXPECT_NE(type({"ENTITY ctype=x"}), "");
    EXPECT_EQ(items().size(), count);
}

}  // namespace
