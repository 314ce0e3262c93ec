// The panel table against the recording panel shell: placement arithmetic
// and clipping, the creation paths, controls of several kinds with their
// option lists, single buttons and the command table, the queries, and
// ids outside the table.
#include "panel_fixture.h"

namespace {

// Placement works from a cell unit: the columns times the unit give the full width, and the
// visible columns times the unit give the width of the window. The computed values are written
// back into the request, so the test reads them there after the call.
TEST_F(PanelTest, PlacementGivesScrollBarsAndClipsToTheMainWindow) {
    windows_.metrics.thumb_width = 17;
    shell_.main_width = 1000;
    PanelRequest r;
    r.panel = 3;
    r.kind = -11;
    r.x = 900;
    PanelPlacement p;
    p.unit = 20;
    p.columns = 10;
    p.visible_columns = 4;
    p.rows = 2;
    ASSERT_NE(GUI_place_panel(r, p), kNoWindow);
    // Four visible columns of 20 make the window 80 wide, while all ten columns make the client
    // area 200. The client area being wider than the window turns the horizontal bar on; the two
    // rows set no smaller visible count, so there is no vertical bar.
    EXPECT_EQ(r.width, 80);
    EXPECT_EQ(r.client_width, 200);
    EXPECT_EQ(r.horizontal_scroll, 1);
    EXPECT_EQ(r.vertical_scroll, 0);
    EXPECT_EQ(r.kind, -21);  // -11 with a scroll bar
    // 900 + 80 fits in 1000: no clipping.
    EXPECT_EQ(r.x, 900);

    PanelRequest wide;
    wide.panel = 4;
    wide.x = 900;
    PanelPlacement q;
    q.unit = 20;
    q.columns = 10;
    q.rows = 2;
    ASSERT_NE(GUI_place_panel(wide, q), kNoWindow);
    // 200 wide at 900 passes 1000: x 800, then the scroll thumb further left.
    EXPECT_EQ(wide.x, 800 - 17);
    // The request never set a kind, and without a scroll bar placement leaves it at 0.
    EXPECT_EQ(wide.kind, 0);
}

// The shell's call list grows through the whole test, so each count includes the panels made
// before it.
TEST_F(PanelTest, OnlyTheTabPanelGetsATabStripAndBarsAreDockedWhenTheShellHasNone) {
    make_panel(5, 0);
    EXPECT_TRUE(shell_.calls_of("create_tab_strip").empty());
    EXPECT_EQ(shell_.calls_of("dock_panel_window").size(), 1u);
    make_panel(kTabPanel, 0);
    EXPECT_EQ(shell_.calls_of("create_tab_strip").size(), 1u);
    // From here on the shell reports that it made the bar itself, so panel 6 adds no docking call.
    // The two counted below belong to panel 5 and the tab panel.
    shell_.bars_made = 1;
    make_panel(6, -3);
    EXPECT_EQ(shell_.calls_of("dock_panel_window").size(), 2u);  // the bar came from the shell
    // Looking a panel up by its window must lead back to the same id, also when the shell supplied
    // the bar.
    EXPECT_EQ(GUI_find_panel_by_window(GUI_panel_window(6)), 6);
    EXPECT_TRUE(GUI_panel_is_docking(6));
}

// An option list comes from a file with one item per line. The name may be given with or without
// its .dat ending, and both forms are used here.
TEST_F(PanelTest, OptionListsPreselectTheItemMarkedWithAnAmpersand) {
    make_panel(1);
    write_file("panel_opts_a.dat", "one\ntwo\n&three\nfour\n");
    write_file("panel_opts_b.dat", "one\ntwo\n");
    GUI_button_slot(1, 2)->kind = 7;
    ASSERT_NE(GUI_create_button(1, 0, 0, 50, 20, 7, "panel_opts_a", 2, 1, 0), kNoWindow);
    const auto *c = shell_.control(1, 2);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->request.kind, 27);  // made as a drop-down list
    // The ampersand is only a mark: it is stripped from the item's text, and the item's position,
    // counted from 0, becomes the selection. Here "&three" is the third line, so the selection is
    // 2.
    EXPECT_EQ(c->request.items, (std::vector<std::string>{"one", "two", "three", "four"}));
    EXPECT_EQ(c->selection, 2);
    ASSERT_NE(GUI_create_button(1, 0, 0, 50, 20, 17, "panel_opts_b.dat", 3, 1, 0), kNoWindow);
    // With no item marked, the first one is selected.
    EXPECT_EQ(shell_.control(1, 3)->selection, 0);

    OutputCapture out;
    // A list that cannot be read makes no control at all: the call answers kNoWindow, an error
    // line is printed and the shell never receives a control for button 4.
    EXPECT_EQ(GUI_create_button(1, 0, 0, 50, 20, 7, "panel_opts_missing", 4, 1, 0), kNoWindow);
    EXPECT_TRUE(has_line(out, " Error in reading options ..."));
    EXPECT_EQ(shell_.control(1, 4), nullptr);
}

TEST_F(PanelTest, RadioGroupQueryAnswersForKinds9_29And39Only) {
    make_panel(1);
    write_file("panel_radio.dat", "a\n&b\nc\n");
    string_array("RADIO", {"a", "&b", "c"});
    // The kind doubles as the button number, so the two groups sit side by side in one panel. Kind
    // 9 reads its items from a file and kind 39 from the string array named RADIO; both reach the
    // shell as kind 29.
    for (int kind : {9, 39}) {
        GUI_button_slot(1, kind)->kind = kind;
        ASSERT_NE(GUI_create_button(1, 0, 0, 50, 20, kind, kind == 9 ? "panel_radio" : "RADIO", kind, 1, 0),
                  kNoWindow);
        EXPECT_EQ(shell_.control(1, kind)->selection, 1);
        EXPECT_EQ(shell_.control(1, kind)->request.kind, 29);
        EXPECT_EQ(GUI_get_radio_handles(1, kind).size(), 3u) << kind;
    }
    // The same three items are laid out as three rows for kind 9 and as three columns for kind 39.
    EXPECT_EQ(shell_.control(1, 9)->request.layout_rows, 3);
    EXPECT_EQ(shell_.control(1, 39)->request.layout_columns, 3);
    // For a radio group this query answers a negative number instead of a window handle. Button
    // and kind are both 9 here, so the value alone does not show which of the two is negated.
    EXPECT_EQ(GUI_get_button_handle(1, 9), -9);

    // A control of another kind exists and has a window, yet the radio query refuses it with a
    // message and an empty list.
    GUI_button_slot(1, 5)->kind = 5;
    GUI_create_button(1, 0, 0, 50, 20, 5, "static", 5, 1, 0);
    OutputCapture out;
    EXPECT_TRUE(GUI_get_radio_handles(1, 5).empty());
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(E) Button 5 is not a Radio button."}));
}

TEST_F(PanelTest, ControlKindsGiveTheirSetUp) {
    make_panel(1);
    struct Case {
        int kind;
        std::string text;
        int made;
        int shell_kind;
    };
    // The order of the rows matters. Buttons are numbered from 11 in table order, and the checks
    // after the loop use those numbers, so kind 6 is button 13 and kind 11 is button 15. The first
    // kind 502 row takes window 3, which is why the same text is refused in the next row.
    const Case cases[] = {
        {1, "OK", 1, 1}, {5, "label", 1, 5}, {6, "name#12", 1, 6}, {8, "check", 1, 8}, {11, "1#5#9", 1, 11},
        {120, "group", 1, 120}, {2, "x", 0, 0}, {13, "x", 0, 0}, {502, "3", 1, 502},
        // A graphics window in the panel needs a free window number above 1.
        {502, "3", 0, 0}, {502, "1", 0, 0}, {502, "x", 0, 0},
    };
    int button = 10;
    // Read before the loop, because making a control of kind 502 opens a graphics window and can
    // change the current one.
    const int before = GIF2_get_current_window();
    for (const Case &c : cases) {
        ++button;
        const WindowHandle w = GUI_create_button(1, 1, 2, 30, 10, c.kind, c.text, button, 3, 4);
        EXPECT_EQ(w != kNoWindow, c.made == 1) << c.kind;
        if (c.made) {
            EXPECT_EQ(shell_.control(1, button)->request.kind, c.shell_kind) << c.kind;
        }
    }
    // The text of kind 6 is split at the #: "name#12" gives the text "name" and an input limit of
    // 12.
    const auto *edit = shell_.control(1, 13);
    EXPECT_EQ(edit->request.text, "name");
    EXPECT_EQ(edit->request.input_limit, 12);
    // Buttons 14 and 16 are kinds 8 and 120; their styles differ only in the last digit.
    EXPECT_EQ(shell_.control(1, 14)->request.style, 0x54000003u);
    EXPECT_EQ(shell_.control(1, 16)->request.style, 0x54000007u);
    // Kind 11 takes its three numbers from the text, so "1#5#9" arrives as 1, 5 and 9 in that
    // order.
    const int *spin = shell_.control(1, 15)->request.values;
    EXPECT_EQ((std::vector<int>{spin[0], spin[1], spin[2]}), (std::vector<int>{1, 5, 9}));
    // Kind 502 made graphics window 3 of the host's window; the window
    // current before is current again (when there was one).
    EXPECT_EQ(shell_.control(1, 19)->request.values[0], 3);
    EXPECT_NE(GIF2_get_window_handle_if_used(3), kNoWindow);
    EXPECT_EQ(GIF2_get_current_window(), GIF2_get_window_handle_if_used(before) != kNoWindow ? before : 3);
    // Buttons 20 to 22 were refused and must not raise the highest number, which stays at the last
    // control made.
    EXPECT_EQ(GUI_panel_highest_button(1), 19);
    // The graphics window was opened by this test, so it is closed here to free number 3 again.
    GIF2_delete_window(3);
}

// The pending font is shared state that the next control uses up. Two buttons are made, but the
// font is created once, listed once for the panel, and its face is empty afterwards.
TEST_F(PanelTest, PendingFontGoesToTheNextControlOnly) {
    make_panel(1);
    GUI_pending_font() = PendingControlFont{"Serif", 20, 700, 0};
    GUI_create_button(1, 0, 0, 10, 10, 1, "a", 1, 0, 0);
    GUI_create_button(1, 0, 0, 10, 10, 1, "b", 2, 0, 0);
    EXPECT_EQ(windows_.calls_of("create_font Serif 20").size(), 1u);
    EXPECT_NE(shell_.control(1, 1)->font, shell_.control(1, 2)->font);
    EXPECT_EQ(GUI_panel_fonts(1).size(), 1u);
    EXPECT_TRUE(GUI_pending_font().face.empty());
}

TEST_F(PanelTest, ColourPickerIsRefusedInTheStatusBar) {
    make_panel(2, -6);
    OutputCapture out;
    EXPECT_EQ(GUI_create_button(2, 0, 0, 10, 10, 500, "pick", 1, 0, 0), kNoWindow);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(W)The Color Picker button is not allowed in the status bar"}));
}

// The first number of the description is the button. The last argument is a position record of
// four numbers, which replaces the place written in the description: button 2 ends up at 5,6,70,20
// and not at 0,0,10,10.
TEST_F(PanelTest, AnAddedButtonMovesToItsPositionRecordUnlessItsFirstWordIsMinusOne) {
    make_panel(1);
    const int no_move[4] = {-1, 0, 0, 0};
    const int placed[4] = {5, 6, 70, 20};
    GUI_add_button(1, -1, "1,0,0,10,10,0,1,1,'One':do one", no_move);
    EXPECT_TRUE(shell_.calls_of("place_control").empty());
    GUI_add_button(1, -1, "2,0,0,10,10,0,1,1,'Two':do two", placed);
    EXPECT_EQ(shell_.calls_of("place_control"), (std::vector<std::string>{"place_control panel=1 5,6,70,20"}));
}

TEST_F(PanelTest, AddedAndRemovedButtonsKeepTheCommandTablePacked) {
    make_panel(1);
    const int no_move[4] = {-1, 0, 0, 0};
    GUI_add_button(1, -1, "1,0,0,10,10,0,1,1,'One':do one", no_move);
    GUI_add_button(1, -1, "3,0,0,10,10,0,1,5,Three:do three", no_move);
    GUI_add_button(1, -1, "7,0,0,10,10,0,1,1,Seven:a:b", no_move);
    EXPECT_EQ(shell_.control(1, 1)->request.text, "One");
    EXPECT_EQ(shell_.control(1, 7)->request.text, "Seven:a");  // the label ends at the last colon
    EXPECT_EQ(GUI_button_command(1, 7), "b");  // the command follows the last colon
    EXPECT_EQ(shell_.control(1, 3)->command, "do three");

    // The middle one of three entries is removed, so buttons 1 and 7 must still find their own
    // commands once the table has closed the gap.
    GUI_remove_button(1, 3);
    EXPECT_EQ(GUI_get_button_kind(1, 3), 0);
    EXPECT_EQ(GUI_button_command(1, 3), "");
    EXPECT_EQ(GUI_button_command(1, 1), "do one");
    EXPECT_EQ(GUI_button_command(1, 7), "b");
    EXPECT_EQ(shell_.control(1, 3), nullptr);
    EXPECT_EQ(shell_.calls_of("notify_panel VELKO_PBUTTON_DEL").size(), 1u);

    OutputCapture out;
    GUI_remove_button(1, 3);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"Button 3 does not exist."}));
}

// Both panels use button number 1, so a clear that matched on the button number alone would also
// take the one in panel 2. The table and the shell are both checked.
TEST_F(PanelTest, ClearingAPanelReleasesOnlyItsOwnButtons) {
    make_panel(1);
    make_panel(2);
    GUI_create_button(1, 0, 0, 10, 10, 1, "a", 1, 0, 0);
    GUI_create_button(2, 0, 0, 10, 10, 1, "b", 1, 0, 0);
    GUI_clear_panel(1);
    EXPECT_EQ(GUI_get_button_window(1, 1), kNoWindow);
    EXPECT_EQ(shell_.control(1, 1), nullptr);
    EXPECT_NE(GUI_get_button_window(2, 1), kNoWindow);
    EXPECT_NE(shell_.control(2, 1), nullptr);
}

TEST_F(PanelTest, DeletingAPanelZeroesItsRecordAndItsReadouts) {
    make_panel(4);
    GUI_create_button(4, 0, 0, 10, 10, 5, "a", 9, 0, 0);
    // Readout 1 is tied to button 9 of panel 4. Deleting the panel clears the readout's panel
    // number but leaves its on flag at 1.
    GUI_set_readout_slot(1, 4, 9);
    int info[7];
    EXPECT_EQ(GUI_get_panel_info(4, info), 1);
    GUI_delete_panel(4);
    EXPECT_EQ(GUI_get_panel_info(4, info), 0);
    EXPECT_FALSE(GUI_panel_exists(4));
    EXPECT_EQ(GUI_readout_slot(1).panel, 0);
    EXPECT_EQ(GUI_readout_slot(1).on, 1);
}

TEST_F(PanelTest, IdsOutsideTheTableAreNoPanel) {
    // The ids are one below the table, the first one past its end, and one far beyond. Delete and
    // clear have no result to check; they only have to return.
    for (int panel : {-1, kPanelIds, 1000}) {
        EXPECT_EQ(GUI_button_slot(panel, 1), nullptr);
        EXPECT_EQ(GUI_create_button(panel, 0, 0, 1, 1, 1, "x", 1, 0, 0), kNoWindow);
        EXPECT_EQ(GUI_get_button_handle(panel, 1), 0);
        GUI_delete_panel(panel);
        GUI_clear_panel(panel);
    }
    make_panel(1);
    // Buttons count from 1 to kPanelButtons inclusive, so 0 and kPanelButtons + 1 are the nearest
    // numbers refused.
    for (int button : {0, -5, kPanelButtons + 1}) {
        EXPECT_EQ(GUI_button_slot(1, button), nullptr);
        EXPECT_EQ(GUI_create_button(1, 0, 0, 1, 1, 1, "x", button, 0, 0), kNoWindow);
    }
    OutputCapture out;
    const int no_move[4] = {-1, 0, 0, 0};
    GUI_add_button(1, -1, "200,0,0,10,10,0,1,1,X:x", no_move);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(E) Button 200 is outside 1..128."}));
}

// Both panels get the same call, and the shell's copy of the command shows the difference: it
// arrives for kind -3 and stays empty for kind 0.
TEST_F(PanelTest, ButtonTextsGoToTheShellForBarKindsAndBarlessPanels) {
    make_panel(1, -3);
    GUI_create_button(1, 0, 0, 10, 10, 1, "a", 1, 0, 0);
    GUI_set_button_text(1, 1, 1, "do a");
    make_panel(2, 0);
    GUI_create_button(2, 0, 0, 10, 10, 1, "b", 1, 0, 0);
    GUI_set_button_text(2, 1, 1, "do b");
    EXPECT_EQ(shell_.control(1, 1)->command, "do a");
    EXPECT_EQ(shell_.control(2, 1)->command, "");
}

TEST_F(PanelTest, CallbackFilesGetTheTextsTheShellHandsOver) {
    make_panel(1);
    GUI_set_button_file(1, 2, "panel_cb.txt");
    files_.push_back("panel_cb.txt");
    GUI_write_button_file(1, 2, "chosen item");
    std::ifstream in("panel_cb.txt");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "chosen item");  // no terminator added
    GUI_write_button_file(1, 3, "no file named");  // nothing happens
    // Naming a file does not open it. The missing folder is noticed only when the text is written,
    // and the message then carries the path.
    GUI_set_button_file(1, 4, "no_such_folder/x.txt");
    OutputCapture out;
    GUI_write_button_file(1, 4, "x");
    EXPECT_TRUE(has_line(out, " Error in opening no_such_folder/x.txt"));

    // List files are registered under a single number, not under a panel and a button.
    GUI_set_list_file(3, "panel_list_cb.txt");
    files_.push_back("panel_list_cb.txt");
    GUI_write_list_file(3, "a\nb\n");
    std::ifstream list_in("panel_list_cb.txt");
    std::string list_text((std::istreambuf_iterator<char>(list_in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(list_text, "a\nb\n");
}

TEST_F(PanelTest, ShellReportsUpdateTheRecordAndAClosedBarEndsThePanel) {
    make_panel(5);
    // The two 555555 arguments leave their fields alone: the first still reads -3 and the last 0,
    // while the five values between them are stored in order.
    GUI_update_panel_geometry(5, 555555, 2, 10, 20, 300, 200, 555555);
    int info[7];
    EXPECT_EQ(GUI_get_panel_info(5, info), 1);
    EXPECT_EQ((std::vector<int>(info, info + 7)), (std::vector<int>{-3, 2, 10, 20, 300, 200, 0}));
    GUI_panel_bar_closed(5);
    EXPECT_EQ(GUI_get_panel_info(5, info), 0);
    make_panel(0);
    GUI_panel_bar_closed(0);  // panel 0 stays
    EXPECT_TRUE(GUI_panel_exists(0));
}

}  // namespace
