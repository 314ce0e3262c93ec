// Lists from files: columns from a header line with comments skipped, a
// single column without it, tab expansion, missing files, the four lists
// a panel holds (a fifth leaves no window), reloads and the plug-in query.
#include "panel_fixture.h"

#include "kernel/state/settings.h"

namespace {

// Each test writes files of its own names: the tests run at once in one
// working folder, and each removes its files at its end.
class Lists : public PanelTest {};

TEST_F(Lists, HeaderLineGivesColumnsAndCommentsAreSkipped) {
    write_file("list_cols.txt", "a,b\n1,2\n#x\n3,4\n");
    ASSERT_EQ(GUI_create_list(0, 10, 20, 10, 5, "list_cols.txt", "T", 0, 0, 1), 0);
    const auto *l = shell_.list(0);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->request.titles, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(l->rows, (std::vector<std::vector<std::string>>{{"1", "2"}, {"3", "4"}}));
    EXPECT_EQ(l->request.width, 110);
    EXPECT_EQ(l->request.height, 75);
    // A list with columns splits the lines added later; one without keeps
    // them whole.
    GUI_list_add_line(0, -1, "5,6");
    EXPECT_EQ(l->rows.back(), (std::vector<std::string>{"5", "6"}));

    ASSERT_EQ(GUI_create_list(1, 0, 0, 10, 5, "list_cols.txt", "T", 0, 0, 0), 0);
    EXPECT_EQ(shell_.list(1)->rows.size(), 4u);
    EXPECT_EQ(shell_.list(1)->extent, 4 * 10);  // (longest 3 + 1) x LIST_FONT_WIDTH
    GUI_list_add_line(1, -1, "5,6");
    EXPECT_EQ(shell_.list(1)->rows.back(), (std::vector<std::string>{"5,6"}));
}

TEST_F(Lists, TabsAreExpandedOnlyWithTabSpaces) {
    write_file("list_tabs.txt", "ab\tc\n");
    ASSERT_EQ(GUI_create_list(0, 0, 0, 10, 5, "list_tabs.txt", "", 0, 0, 0), 0);
    EXPECT_EQ(shell_.list(0)->rows[0][0], "ab\tc");
    vel_putenv("TAB_SPACES=4");
    GUI_startup_settings();  // the settings are read once, at start-up
    ASSERT_EQ(GUI_create_list(1, 0, 0, 10, 5, "list_tabs.txt", "", 0, 0, 0), 0);
    EXPECT_EQ(shell_.list(1)->rows[0][0], "ab  c");
}

TEST_F(Lists, MissingFileMakesNoListAndEmptyFileAnEmptyOne) {
    OutputCapture out;
    EXPECT_EQ(GUI_create_list(0, 0, 0, 10, 5, "list_missing.txt", "", 0, 0, 0), -1);
    EXPECT_EQ(std::count(out.lines().begin(), out.lines().end(), " Error in opening list_missing.txt"), 2);
    EXPECT_EQ(shell_.list(0), nullptr);
    write_file("list_empty.txt", "");
    EXPECT_EQ(GUI_create_list(0, 0, 0, 10, 5, "list_empty.txt", "", 0, 0, 0), 0);
    EXPECT_TRUE(shell_.list(0)->rows.empty());
}

TEST_F(Lists, AFifthListInAPanelIsRefusedWithoutAWindow) {
    make_panel(2);
    write_file("list_one.txt", "x\n");
    for (int id = 0; id < 4; ++id) ASSERT_EQ(GUI_create_list(id, 1, 2, 5, 2, "list_one.txt", "", 1, 2, 0), 0);
    EXPECT_EQ(shell_.list(0)->request.x, 10);  // grid units of the panel
    EXPECT_EQ(shell_.list(0)->request.panel, 2);
    OutputCapture out;
    EXPECT_EQ(GUI_create_list(4, 1, 2, 5, 2, "list_one.txt", "", 1, 2, 0), -1);
    EXPECT_TRUE(has_line(out, "Too many lists in a panel."));
    EXPECT_EQ(shell_.list(4), nullptr);
    EXPECT_EQ(GUI_list_window(4), kNoWindow);
    // Deleting gives the slot back and its position.
    EXPECT_EQ(GUI_delete_list(2), 2 * 4 + 2);
    EXPECT_EQ(GUI_create_list(4, 1, 2, 5, 2, "list_one.txt", "", 1, 2, 0), 0);
    // Deleting the panel deletes its lists.
    GUI_delete_panel(2);
    EXPECT_EQ(shell_.list(0), nullptr);
    EXPECT_EQ(GUI_list_window(4), kNoWindow);
}

TEST_F(Lists, ReloadRecountsColumnsAndPluginsFindListWindows) {
    write_file("list_reload_cols.txt", "a,b\n1,2\n");
    write_file("list_reload_three.txt", "x,y,z\n5,6,7\n#c\n");
    ASSERT_EQ(GUI_create_list(0, 0, 0, 10, 5, "list_reload_cols.txt", "", 0, 0, 1), 0);
    GUI_reload_list(0, "list_reload_three.txt");
    EXPECT_EQ(shell_.list(0)->request.titles, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(shell_.list(0)->rows, (std::vector<std::vector<std::string>>{{"5", "6", "7"}}));
    GUI_list_add_line(0, -1, "8,,9");
    EXPECT_EQ(shell_.list(0)->rows.back(), (std::vector<std::string>{"8", "", "9"}));
    OutputCapture out;
    GUI_reload_list(0, "list_gone.txt");
    EXPECT_EQ(shell_.list(0)->rows.size(), 2u);  // a multi-column list keeps its rows
    int n = 1;
    std::intptr_t window = 0, parent = 0;
    get_list_handle(&n, &window, &parent);
    EXPECT_EQ(window, std::intptr_t(GUI_list_window(0)));
    EXPECT_EQ(parent, 0);
}

TEST_F(Lists, TheCommandFormsTakeTheirLengthAndReportAListWithoutAWindow) {
    write_file("list_form_cols.txt", "a,b\n1,2\n");
    write_file("list_form_three.txt", "x,y,z\n5,6,7\n");
    int status = 7;
    GUI_list_add_text(0, "late", 4, -1, &status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(shell_.list(0), nullptr);
    GUI_list_reload_text(0, "list_form_cols.txt", 18, &status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(shell_.list(0), nullptr);

    ASSERT_EQ(GUI_create_list(0, 0, 0, 10, 5, "list_form_cols.txt", "", 0, 0, 1), 0);
    GUI_list_add_text(0, "3,4,rest", 3, -1, &status);  // only "3,4" is the text
    EXPECT_EQ(status, 0);
    EXPECT_EQ(shell_.list(0)->rows.back(), (std::vector<std::string>{"3", "4"}));
    GUI_list_reload_text(0, "list_form_three.txt and more", 19, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(shell_.list(0)->rows, (std::vector<std::vector<std::string>>{{"5", "6", "7"}}));
}

}  // namespace
