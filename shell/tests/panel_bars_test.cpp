// The panels' bars without a toolkit: the bar a panel kind gets and how it
// starts, the placement codes reported into the panel's record, the check
// boxes' cycles, the colour button's posts, list files, the number checks
// and the registry's dispatch of per-control operations.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "shell/core/bars/bar_registry.h"
#include "shell/core/kernel_port.h"
#include "shell/core/text/list_file.h"
#include "shell/core/bars/panel_bars.h"
#include "shell/testing/shell_probes.h"

namespace {

TEST(PanelBars, KindsPlanTheirBarSideSizeAndDocking) {
    // One expected plan per panel kind. The requested size is 200 by 100 throughout: the dialog
    // bars come out 4 larger in both directions, 204 by 104, while the fixed bars keep the size
    // asked for.
    struct Case {
        int kind, placement;
        BarKind bar;
        DockSide side;
        bool floats, can_dock, can_float, resizable, in_window;
        int width, height;
    };
    // A placement of -999 makes kind -20 start floating, but it does not do so for -38, since a
    // fixed bar cannot float. Kinds -21 and -11 float even with -1, because they cannot dock.
    const Case cases[] = {
        {-17, -1, BarKind::kDialogBar, DockSide::kLeft, false, true, true, true, false, 204, 104},
        {-18, -1, BarKind::kDialogBar, DockSide::kBottom, false, true, true, true, false, 204, 104},
        {-8, -1, BarKind::kDialogBar, DockSide::kBottom, false, true, true, false, false, 204, 104},
        {-19, -1, BarKind::kDialogBar, DockSide::kRight, false, true, true, true, false, 204, 104},
        {-20, -999, BarKind::kDialogBar, DockSide::kTop, true, true, true, true, false, 204, 104},
        {-21, -1, BarKind::kDialogBar, DockSide::kTop, true, false, true, true, false, 204, 104},
        {-11, -1, BarKind::kDialogBar, DockSide::kTop, true, false, true, false, false, 204, 104},
        {-23, -1, BarKind::kDialogBar, DockSide::kTop, false, true, true, false, true, 204, 104},
        {-37, -1, BarKind::kFixedBar, DockSide::kLeft, false, true, false, true, false, 200, 100},
        {-38, -999, BarKind::kFixedBar, DockSide::kBottom, false, true, false, true, false, 200, 100},
        {-40, -1, BarKind::kFixedBar, DockSide::kTop, false, true, false, true, false, 200, 100},
    };
    for (const Case &c : cases) {
        const BarPlan p = plan_dialog_bar(c.kind, 200, 100, c.placement);
        EXPECT_EQ(p.bar, c.bar) << c.kind;
        EXPECT_EQ(p.side, c.side) << c.kind;
        // The five flags are compared as one vector, so a failure prints them together in the
        // order floats, can_dock, can_float, resizable, in_window.
        EXPECT_EQ((std::vector<bool>{p.floats, p.can_dock, p.can_float, p.resizable, p.in_window}),
                  (std::vector<bool>{c.floats, c.can_dock, c.can_float, c.resizable, c.in_window}))
            << c.kind;
        EXPECT_EQ(p.width, c.width) << c.kind;
        EXPECT_EQ(p.height, c.height) << c.kind;
    }
    // Toolbars, the status bar and unknown kinds get no dialog bar.
    for (int kind : {-2, -6, -14, -12, -24, -36, -41, 0})
        EXPECT_EQ(plan_dialog_bar(kind, 200, 100, -1).bar, BarKind::kNone) << kind;
    // Kinds that get no dialog bar may still have a bar of another sort: -6 plans kNone above, yet
    // it maps to the status bar here.
    EXPECT_EQ(bar_kind_of_panel_kind(-3), BarKind::kToolBar);
    EXPECT_EQ(bar_kind_of_panel_kind(-6), BarKind::kStatusBar);
}

// One captured call of store_panel_placement, with the fields in the order of the hook's
// parameters so that the braces in the hook can fill them directly.
struct Stored {
    int panel, code, second, x, y, locked, width, height;
};
// Kept at namespace scope because the hook is a lambda without captures and can reach nothing in
// the fixture.
std::vector<Stored> g_stored;

class Placement : public ::testing::Test {
protected:
    void SetUp() override {
        g_stored.clear();
        shell_kernel_port().store_panel_placement = [](int panel, int code, int second, int x, int y, int locked,
                                                       int width, int height) {
            g_stored.push_back({panel, code, second, x, y, locked, width, height});
        };
    }
    // The port is shared by the whole process, so hooks left in place would go on recording for
    // later tests.
    void TearDown() override { shell_kernel_port_reset(); }
};

TEST_F(Placement, EveryStateReportsItsCodeAndSecondValue) {
    struct Case {
        int kind;
        bool floating, docked;
        DockSide side;
        int code, second;
    };
    // A docked panel's code follows the side it is on now, not the kind it was made with. Dialog
    // bars use -17 left, -18 bottom, -19 right and -20 top; fixed bars use -37, -38, -39 and -40
    // in the same order. So a -40 bar docked left reports -37. A floating bar keeps its own kind,
    // with second value -999 for -20 and -38 and 0 for -21, -11 and -22. A bar neither floating
    // nor docked reports 0 and 0.
    const Case cases[] = {
        {-17, false, true, DockSide::kBottom, -18, -1},  // dragged from the left to the bottom
        {-17, false, true, DockSide::kLeft, -17, -1},   {-17, false, true, DockSide::kTop, -20, -1},
        {-17, false, true, DockSide::kRight, -19, -1},  {-20, true, false, DockSide::kTop, -20, -999},
        {-38, true, false, DockSide::kTop, -38, -999},  {-21, true, false, DockSide::kTop, -21, 0},
        {-38, false, true, DockSide::kRight, -39, -1},  {-40, false, true, DockSide::kLeft, -37, -1},
        {-37, false, true, DockSide::kTop, -40, -1},    {-37, false, true, DockSide::kBottom, -38, -1},
        {-11, true, false, DockSide::kTop, -11, 0},     {-22, true, false, DockSide::kTop, -22, 0},
        {-23, false, false, DockSide::kTop, 0, 0},
    };
    for (const Case &c : cases) {
        // Emptied for every case, because the assertion below wants exactly one report from this
        // call, and g_stored[0] must belong to it.
        g_stored.clear();
        BarPlace place;
        place.floating = c.floating;
        place.docked = c.docked;
        place.side = c.side;
        place.x = 3;
        place.y = 40;
        place.width = 204;
        place.height = 304;
        shell_report_bar_placement(5, c.kind, place);
        ASSERT_EQ(g_stored.size(), 1u) << c.kind;
        const Stored &s = g_stored[0];
        // The position and size pass through unchanged whatever the state of the bar is. The 0 is
        // the locked value, which this test does not set on the place.
        EXPECT_EQ((std::vector<int>{s.panel, s.code, s.second, s.x, s.y, s.locked, s.width, s.height}),
                  (std::vector<int>{5, c.code, c.second, 3, 40, 0, 204, 304}))
            << c.kind;
    }
    // Panel numbers outside the table reach no record.
    g_stored.clear();
    // 98 is the first number past the table, whose last valid panel is 97, and -1 is the first one
    // below it.
    shell_report_bar_placement(98, -17, BarPlace());
    shell_report_bar_placement(-1, -17, BarPlace());
    EXPECT_TRUE(g_stored.empty());
}

// One log shared by several hooks, so that the order of an event and the action after it is part
// of what the comparisons check.
std::vector<std::string> g_close;

TEST_F(Placement, TheCloseButtonPostsTheCloseEventAndRunsTheActionWithThePanel) {
    g_close.clear();
    ShellKernelPort &k = shell_kernel_port();
    k.erase_rubber_band = [] {};
    k.store_event = [](const GuiEvent &e) {
        g_close.push_back("event " + std::to_string(e.mn) + " " + std::to_string(e.bn) + " " + std::to_string(e.wt) +
                          " '" + e.st + "'");
    };
    // The name and the panel number arrive as separate arguments. The number comes as a double and
    // is turned into an int, so that the log reads "5" and not "5.000000".
    k.run_file_with_number = [](const char *name, double n) {
        g_close.push_back(std::string("file ") + name + " " + std::to_string(int(n)));
        return 1;
    };
    k.clear_prompt_shown = [] {};
    k.reset_input_state = [] {};
    k.python_run_line = [](const char *) { return 0; };
    k.enter_line = [](const char *line) { g_close.push_back(std::string("line '") + line + "'"); };
    // Cleared first, since a value inherited from the environment of the test run would make the
    // unset case fail.
    unsetenv("MENU_CLOSE_ACTION");
    // Without an action even the close event is held back. The toolbar's context click differs: it
    // posts its event whether or not an action is set.
    EXPECT_EQ(shell_panel_bar_close(5), 0);  // unset: nothing, the bar stays
    EXPECT_TRUE(g_close.empty());
    setenv("MENU_CLOSE_ACTION", "shut.cmd", 1);
    EXPECT_EQ(shell_panel_bar_close(5), 1);
    // The event carries the panel in mn, -1 in bn, 5 in wt and an empty text. It is posted before
    // the action runs, and the action receives the same panel number.
    EXPECT_EQ(g_close, (std::vector<std::string>{"event 5 -1 5 ''", "file shut.cmd 5"}));
    g_close.clear();
    // A docked fixed bar runs the action alone.
    EXPECT_EQ(shell_panel_bar_close(9, false), 1);
    EXPECT_EQ(g_close, (std::vector<std::string>{"file shut.cmd 9"}));
    g_close.clear();
    // The action is still set at this point, so the 0 comes from the panel number being outside
    // the table.
    EXPECT_EQ(shell_panel_bar_close(98), 0);
    EXPECT_TRUE(g_close.empty());
    unsetenv("MENU_CLOSE_ACTION");
}

TEST_F(Placement, AToolbarsContextClickPostsItsPanelAndRunsTheAction) {
    g_close.clear();
    ShellKernelPort &k = shell_kernel_port();
    k.erase_rubber_band = [] {};
    k.store_event = [](const GuiEvent &e) {
        g_close.push_back("event " + std::to_string(e.mn) + " " + std::to_string(e.bn) + " " + std::to_string(e.wt) +
                          " '" + e.st + "'");
    };
    k.clear_prompt_shown = [] {};
    k.reset_input_state = [] {};
    k.python_run_line = [](const char *) { return 0; };
    k.enter_line = [](const char *line) { g_close.push_back(std::string("line '") + line + "'"); };
    unsetenv("TOOLBAR_CONTEXT_ACTION");
    EXPECT_EQ(shell_toolbar_context_click(6), 0);
    // The event goes out with 0 in bn and a single blank as its text. The return value 0 tells
    // that no action ran, not that nothing was posted.
    EXPECT_EQ(g_close, (std::vector<std::string>{"event 6 0 5 ' '"}));
    g_close.clear();
    setenv("TOOLBAR_CONTEXT_ACTION", "ctx.cmd", 1);
    EXPECT_EQ(shell_toolbar_context_click(6), 1);
    // This action is entered as a line with "do " before the name. The close button instead hands
    // its file to run_file_with_number, which is why that hook is not set here.
    EXPECT_EQ(g_close, (std::vector<std::string>{"event 6 0 5 ' '", "line 'do ctx.cmd'"}));
    g_close.clear();
    EXPECT_EQ(shell_toolbar_context_click(98), 0);
    EXPECT_TRUE(g_close.empty());
    unsetenv("TOOLBAR_CONTEXT_ACTION");
}

TEST(PanelBars, CheckBoxesPostTheirStatesAndThreeStateBoxesCycle) {
    CheckState s = CheckState::kUnchecked;
    std::vector<std::string> posted;
    // Four clicks are one more than the three states, so the last one shows the cycle closing.
    // Starting from unchecked the posts are 1 for checked, 0 for the third state, -1 for unchecked
    // and 1 again.
    for (int click = 0; click < 4; ++click) {
        s = next_check_state(s);
        posted.push_back(check_box_event_text(s, true, true));
    }
    EXPECT_EQ(posted, (std::vector<std::string>{"1", "0", "-1", "1"}));
    EXPECT_EQ(check_box_event_text(CheckState::kChecked, false, true), "1");
    EXPECT_EQ(check_box_event_text(CheckState::kUnchecked, false, true), "-1");
    // With the last argument false a checked box posts one blank instead of its state.
    EXPECT_EQ(check_box_event_text(CheckState::kChecked, false, false), " ");
}

TEST(PanelBars, AColourButtonPostsOnlyANewPaletteIndex) {
    ColourChoice choice(0xFF8000, 5);
    EXPECT_EQ(choice.pick(0xFF8000, 5), "");  // reselected unchanged
    // The text is red, green and blue in percent, followed by the palette index. 0xFF8000 gives
    // 100,50,0 because 0x80 is 128 of 255, about 50.2 percent, and the fraction is dropped.
    EXPECT_EQ(choice.pick(0x00FF00, 2), "0,100,0,2");
    EXPECT_EQ(choice.colour(), 0x00FF00u);
    // The index decides whether there is something to post: 0x00FE00 differs from 0x00FF00, but
    // both were picked with index 2.
    EXPECT_EQ(choice.pick(0x00FE00, 2), "");  // another colour of the same index
    choice.set(0x0000FF);                     // a panel command's colour posts nothing
    EXPECT_EQ(choice.colour(), 0x0000FFu);
    EXPECT_EQ(choice.pick(0xFF8000, 5), "100,50,0,5");
}

TEST(PanelBars, NumbersAreCheckedBeforeAnyTable) {
    // Panels run from 0 to 97 and controls from 1 to 127, so 0 is a valid panel but not a valid
    // control. Both ends are tested together with the first value beyond them.
    for (int p : {0, 5, 97}) EXPECT_TRUE(shell_valid_panel(p)) << p;
    for (int p : {-1, 98, kNoPanelWindow}) EXPECT_FALSE(shell_valid_panel(p)) << p;
    for (int c : {1, 127}) EXPECT_TRUE(shell_valid_control(c)) << c;
    for (int c : {0, -3, 128}) EXPECT_FALSE(shell_valid_control(c)) << c;
}

TEST(ListFiles, TabsExpandToTheTabWidth) {
    // A tab fills up to the next multiple of the width and is not a fixed number of blanks. After
    // "a" at width 4 it gives 3 blanks; after "abcd", which already ends on a stop, it gives 4.
    // Width 0 leaves the tab in place.
    EXPECT_EQ(expand_list_tabs("a\tb", 4), "a   b");
    EXPECT_EQ(expand_list_tabs("abcd\tb", 4), "abcd    b");
    EXPECT_EQ(expand_list_tabs("\tx", 3), "   x");
    EXPECT_EQ(expand_list_tabs("a\tb", 0), "a\tb");
}

TEST(ListFiles, TheLastLineIsKeptWithoutALineEndAndHeadersMakeColumns) {
    // An array rather than a pointer to a literal, because mkstemp writes the generated name over
    // the six X characters.
    char name[] = "/tmp/velko-listfile-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read. "nut;4" has no line end on purpose.
    std::ofstream(name, std::ios::binary) << "#Name;Size\nbolt;12\n#skipped\nnut;4";
    std::vector<std::string> lines;
    ASSERT_TRUE(read_list_file(name, &lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"#Name;Size", "bolt;12", "#skipped", "nut;4"}));
    // With true, the first "#" line becomes the titles and the later one is left out. The index
    // still counts lines of the file from 0, so "nut" has index 3 although it is the second row.
    const ListFileContent multi = list_file_content(lines, true, ';', 0);
    EXPECT_EQ(multi.titles, (std::vector<std::string>{"Name", "Size"}));
    ASSERT_EQ(multi.rows.size(), 2u);
    EXPECT_EQ(multi.rows[0].index, 1);
    EXPECT_EQ(multi.rows[1].index, 3);
    EXPECT_EQ(multi.rows[1].columns, (std::vector<std::string>{"nut", "4"}));
    // A list box takes every line, "#" lines too.
    EXPECT_EQ(list_file_content(lines, false, ';', 0).rows.size(), 4u);
    // A line longer than 132 characters is cut: of the 140 written, 132 come back, and the
    // remaining 8 do not turn up as a line of their own.
    std::ofstream(name, std::ios::binary) << std::string(140, 'x') << "\n";
    lines.clear();
    ASSERT_TRUE(read_list_file(name, &lines));
    EXPECT_EQ(lines, std::vector<std::string>{std::string(132, 'x')});
    std::remove(name);
    // The file has just been removed, so this is the case of a file that cannot be opened.
    EXPECT_FALSE(read_list_file(name, &lines));
}

TEST(BarRegistry, OperationsGoToTheBarOrToTheContainerOfAPage) {
    BarRegistry r;
    int dialog = 0, fixed = 0, tabs = 0;
    r.register_panel(5, 500);
    // The last number is what forget_panel later returns for this panel, so it has to differ
    // between the bars for the check further down to mean anything.
    r.register_bar(BarKind::kDialogBar, 500, &dialog, 42048);
    r.register_panel(6, 600);
    r.register_bar(BarKind::kFixedBar, 600, &fixed, 42047);
    r.register_panel(7, 700);  // a tab bar: its own window
    r.register_bar(BarKind::kTabBar, 700, &tabs, 42046);
    r.register_panel(8, 800);  // a page of the tab bar
    // A page has its own window, 800, but is tied to the container object and to the container's
    // window, 700. It adds no bar, so find_bar(800) is null.
    r.register_page(BarKind::kTabBar, 8, 800, &tabs, 700);
    r.register_panel(9, 900);  // a window in no bar

    // The two lookups answer opposite questions. bar_kind tells whether a window is a bar itself,
    // panel_bar_kind whether it is a page inside one, so the container 700 and the page 800 each
    // get kNone from one of them.
    EXPECT_EQ(r.bar_kind(700), BarKind::kTabBar);
    EXPECT_EQ(r.panel_bar_kind(700), BarKind::kNone);
    EXPECT_EQ(r.bar_kind(800), BarKind::kNone);
    EXPECT_EQ(r.panel_bar_kind(800), BarKind::kTabBar);
    EXPECT_EQ(r.find_bar(500), &dialog);
    EXPECT_EQ(r.find_bar(600), &fixed);
    EXPECT_EQ(r.find_bar(800), nullptr);  // a page is no bar of its own

    struct Case {
        int panel;
        bool by_bar_kind;
        BarRegistry::Route route;
        void *bar;
    };
    // The flag matters for the container: panel 7 is routed to its own tab bar when asked by bar
    // kind and nowhere otherwise. Page 8 goes to the container either way. Panel 9 has a window
    // but no bar, 40 was not registered, and 98 lies outside the table; all three end as kNone
    // with a null bar.
    const Case cases[] = {
        {5, false, BarRegistry::Route::kFamily, &dialog}, {6, false, BarRegistry::Route::kFamily, &fixed},
        {8, false, BarRegistry::Route::kTabPage, &tabs},  {8, true, BarRegistry::Route::kTabPage, &tabs},
        {7, true, BarRegistry::Route::kFamily, &tabs},    {7, false, BarRegistry::Route::kNone, nullptr},
        {9, false, BarRegistry::Route::kNone, nullptr},   {40, false, BarRegistry::Route::kNone, nullptr},
        {98, false, BarRegistry::Route::kNone, nullptr},
    };
    for (const Case &c : cases) {
        const BarRegistry::Target t = r.dispatch(c.panel, c.by_bar_kind);
        EXPECT_EQ(t.route, c.route) << c.panel << " " << c.by_bar_kind;
        EXPECT_EQ(t.bar, c.bar) << c.panel << " " << c.by_bar_kind;
    }
    // The target keeps the page's own number, so an operation sent to the shared container can
    // still tell which page is meant.
    EXPECT_EQ(r.dispatch(8, false).panel, 8);

    r.note_control_text(500, 3);
    EXPECT_EQ(r.control_of_key(500, 3), 3);
    // Forgetting a panel drops its window, its noted keys and its bar together, and returns the
    // number the bar was registered with. If a noted key stayed behind, a new window numbered 500
    // would inherit the old controls.
    EXPECT_EQ(r.forget_panel(5), 42048);
    EXPECT_EQ(r.panel_window(5), 0u);
    EXPECT_EQ(r.control_of_key(500, 3), 0);
    EXPECT_EQ(r.find_bar(500), nullptr);
    EXPECT_EQ(r.bar_kind(500), BarKind::kNone);
    EXPECT_EQ(r.dispatch(5, false).route, BarRegistry::Route::kNone);
    // A page was registered without such a number, so forgetting it returns 0, and dispatch then
    // finds nothing although the container is still registered.
    EXPECT_EQ(r.forget_panel(8), 0);
    EXPECT_EQ(r.dispatch(8, false).route, BarRegistry::Route::kNone);
}

}  // namespace
