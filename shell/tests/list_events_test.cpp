// Rows a list click writes, the file's text and a list control's row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <cstdlib>

#include "shell/core/gui_event.h"
#include "shell/core/kernel_port.h"
#include "shell/core/controls/list_events.h"
#include "shell/tests/close_action_port.h"

namespace {

// The rows a list click writes and the texts made from them are checked as plain values, then a
// list bar is closed against a log of kernel calls. Shift with an anchor takes the whole run
// between anchor and caret, in rising order from either end; otherwise the selection is sorted and
// loses its duplicates, so {5, 0, 2, 2} gives 0, 2, 5.
TEST(ListEvents, ShiftWritesAnchorToCaretElseTheSelection) {
    EXPECT_EQ(list_rows_written(true, 1, 4, {4}), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list_rows_written(true, 4, 1, {}), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list_rows_written(false, 1, 4, {5, 0, 2, 2}), (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(list_rows_written(true, -1, 3, {3}), (std::vector<int>{3}));  // no anchor yet
    EXPECT_EQ(list_file_text({"a", "b"}), "a\nb\n");
    EXPECT_EQ(list_file_text({}), "");
    EXPECT_EQ(list_row_text({"a.txt", "12"}, ','), "a.txt,12");
    EXPECT_EQ(list_row_text({"one"}, ','), "one");
    EXPECT_TRUE(list_header_sorts(""));
    EXPECT_TRUE(list_header_sorts("yes"));
    EXPECT_FALSE(list_header_sorts("no"));
    EXPECT_FALSE(list_header_sorts("Never"));
}

TEST(ListEvents, ClosingAListBarPostsItsNumberAndRunsTheActionOnlyWhenSet) {
    record_close_actions();
    // MENU_CLOSE_ACTION belongs to panel bars, not to list bars.
    setenv("MENU_CLOSE_ACTION", "panel.cmd", 1);
    unsetenv("LIST_CLOSE_ACTION");
    // Without an action the log stays empty: not even the close event is recorded.
    EXPECT_EQ(shell_list_bar_close(3), 0);
    EXPECT_TRUE(close_action_log().empty());
    setenv("LIST_CLOSE_ACTION", "shut.cmd", 1);
    EXPECT_EQ(shell_list_bar_close(3), 1);
    // The event comes before the file run, and both carry the bar's number 3.
    EXPECT_EQ(close_action_log(), (std::vector<std::string>{"event 3 -1 5", "file shut.cmd 3"}));
    unsetenv("LIST_CLOSE_ACTION");
    unsetenv("MENU_CLOSE_ACTION");
    forget_close_actions();
}

}  // namespace
