// The skip list of UNDO skip=: ranges, refused ranges and its 257 slots.
#include <gtest/gtest.h>

#include "commands/files/stack_undo_actions.h"

namespace {

TEST(UndoSkipList, RangesCollectAndStopAtTheLimit) {
    undo_reset_skip();
    undo_skip_add(3, 5);
    undo_skip_add(9, 9);
    undo_skip_add(5, 3);  // a backward range adds nothing
    int count = 0;
    const int *list = undo_skip_list(&count);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(list[0], 3);
    EXPECT_EQ(list[2], 5);
    EXPECT_EQ(list[3], 9);
    EXPECT_EQ(list[4], -999);
    undo_skip_add(0, 256);
    undo_skip_add(0, 256);
    undo_skip_list(&count);
    EXPECT_EQ(count, 257);
    undo_reset_skip();
    undo_skip_add(0, 300);  // out of range: nothing
    undo_skip_list(&count);
    EXPECT_EQ(count, 0);
}

}  // namespace
