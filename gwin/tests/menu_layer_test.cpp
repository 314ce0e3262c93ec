// Menu files into menu entries: the value word by entry type, texts and
// commands in the pool, the bar built only at its last closing line, a full
// entry buffer, rows of a menu file shown as a popup, and where a popup
// opens (right-button press, else the pointer; PATCH3983 handles queued
// events first).
#include <gtest/gtest.h>

#include <vector>

#include "gwin/menus/menu_layer.h"
#include "gwin/testing/state_resets.h"
#include "gwin/startup/panel_settings.h"
#include "input_fixture.h"
#include "kernel/file_layer/menu_files.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "recording_shell.h"

namespace {

const ::testing::Environment *const kReleaseStaticData =
    ::testing::AddGlobalTestEnvironment(new ReleaseStaticData);

// The lines printed so far, each ended by a newline.
std::string text_of(OutputCapture &capture) {
    std::string out;
    for (const std::string &l : capture.lines()) out += l + "\n";
    return out;
}

class MenuLayer : public ::testing::Test {
protected:
    void SetUp() override {
        menu_layer_reset();
        menu_bar_hooks() = MenuBarHooks();
        gwin_set_shell(&shell_);
    }
    void TearDown() override {
        gwin_set_shell(nullptr);
        menu_bar_hooks() = MenuBarHooks();
        menu_layer_reset();
    }
    RecordingShell shell_;
};

TEST_F(MenuLayer, EntryWordsFollowTheTypeAndThePool) {
    ASSERT_EQ(GUI_begin_popup_menu(), 1);
    struct Case {
        int type, value;
        const char *text, *command;
        int32_t word0;
    } const cases[] = {
        {4, 7, "File", "", -7},  {3, 5, "Chain", "", -999}, {1, 5, "Head", "", 0},  {9, 5, "%", "", 0},
        {-1, 5, "", "", -888},   {2, 12, "Line", "LINES", 12},
    };
    for (const Case &c : cases) GUI_add_menu_entry(2, c.value, c.type, c.text, c.command);
    const MenuEntrySet e = menu_loaded_entries();
    ASSERT_EQ(e.count, 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(e.value(i), cases[i].word0) << i;
        EXPECT_EQ(e.text(i), cases[i].text) << i;
        EXPECT_EQ(e.command(i), cases[i].command) << i;
    }
    // An empty text or command leaves both its words 0; a command's position
    // counts from 1, right after its text.
    EXPECT_EQ(e.words[4 * kMenuEntryWords + kMenuEntryTextPosition], 0);
    EXPECT_EQ(e.words[4 * kMenuEntryWords + kMenuEntryTextLength], 0);
    EXPECT_EQ(e.words[0 * kMenuEntryWords + kMenuEntryCommandPosition], 0);
    EXPECT_EQ(e.words[0 * kMenuEntryWords + kMenuEntryCommandLength], 0);
    const int32_t *line = e.words + 5 * kMenuEntryWords;
    EXPECT_EQ(line[kMenuEntryCommandPosition], line[kMenuEntryTextPosition] + 4 + 1);
    EXPECT_EQ(line[kMenuEntryCommandLength], 5);
}

struct Built {
    int level = 0;
    std::vector<std::string> entries;
    int builds = 0;
};
Built g_built;

TEST_F(MenuLayer, ABarIsBuiltAtItsLastClosingLineWithoutIt) {
    g_built = Built();
    menu_bar_hooks().begin = [](int level) { g_built.level = -level; };
    menu_bar_hooks().build = [](int level, const MenuEntrySet &e) {
        g_built.level = level;
        g_built.entries = RecordingShell::entry_lines(e);
        ++g_built.builds;
    };
    ASSERT_EQ(GUI_begin_bar_menu(3), 1);
    EXPECT_EQ(g_built.level, -3);
    GUI_add_menu_entry(1, 0, 1, "File", "");
    GUI_add_menu_entry(2, 4, 2, "Open", "OPEN");
    GUI_add_menu_entry(1, 0, 9, "%", "");  // skipped: two more closing lines are due
    GUI_end_menu_file(0);
    GUI_add_menu_entry(1, 0, 9, "%", "");  // skipped: one more is due
    GUI_end_menu_file(0);
    EXPECT_EQ(g_built.builds, 0);
    GUI_add_menu_entry(1, 0, 9, "%", "");  // the last closing line: counted, then discounted
    GUI_end_menu_file(0);
    EXPECT_EQ(g_built.builds, 1);
    EXPECT_EQ(g_built.level, 3);
    EXPECT_EQ(g_built.entries, (std::vector<std::string>{"0 File:", "4 Open:OPEN"}));
    EXPECT_EQ(menu_load_counters().entries, 0);
}

TEST_F(MenuLayer, TheClosingLinesOfTheBarsFilesAreSkippedAtWhateverLevelTheyRun) {
    g_built = Built();
    menu_bar_hooks().begin = [](int) {};
    menu_bar_hooks().build = [](int, const MenuEntrySet &e) { g_built.entries = RecordingShell::entry_lines(e); };
    ASSERT_EQ(GUI_begin_bar_menu(2), 1);
    GUI_add_menu_entry(3, 0, 1, "Tools", "");
    GUI_add_menu_entry(3, 1, 2, "Line", "LINES");
    GUI_add_menu_entry(3, 0, 9, "%", "");  // the first file's end
    GUI_end_menu_file(0);
    GUI_add_menu_entry(3, 0, 1, "Windows", "");
    GUI_add_menu_entry(3, 0, 9, "%", "");  // the last: counted, then discounted
    GUI_end_menu_file(0);
    EXPECT_EQ(g_built.entries, (std::vector<std::string>{"0 Tools:", "1 Line:LINES", "0 Windows:"}));
}

TEST_F(MenuLayer, TheFilesOfABarRunOneLevelBelowTheOtherAndOnlyTheLastClosingLineEndsTheBar) {
    // Handed over together, the first file runs on top and each later one
    // a level lower; a closing line one level above the files (a popup of
    // an item) is an entry like any other.
    g_built = Built();
    menu_bar_hooks().begin = [](int) {};
    menu_bar_hooks().build = [](int, const MenuEntrySet &e) { g_built.entries = RecordingShell::entry_lines(e); };
    ASSERT_EQ(GUI_begin_bar_menu(3), 1);
    const struct {
        int level;
        const char *title;
    } files[] = {{8, "File"}, {7, "Edit"}, {6, "View"}};
    for (const auto &f : files) {
        GUI_add_menu_entry(f.level, 0, 1, f.title, "");
        GUI_add_menu_entry(f.level, 1, 2, "Go", "GO");
        GUI_add_menu_entry(f.level, 0, 9, "%", "");
        GUI_end_menu_file(0);
    }
    EXPECT_EQ(g_built.entries, (std::vector<std::string>{"0 File:", "1 Go:GO", "0 Edit:", "1 Go:GO", "0 View:", "1 Go:GO"}));
    g_built = Built();
    ASSERT_EQ(GUI_begin_bar_menu(2), 1);
    GUI_add_menu_entry(5, 0, 1, "Tools", "");
    GUI_add_menu_entry(6, 0, 9, "%", "");  // above the files: kept
    GUI_add_menu_entry(5, 0, 9, "%", "");  // the first file's end: skipped
    GUI_end_menu_file(0);
    GUI_add_menu_entry(4, 0, 1, "Help", "");
    GUI_add_menu_entry(4, 0, 9, "%", "");
    GUI_end_menu_file(0);
    EXPECT_EQ(g_built.entries, (std::vector<std::string>{"0 Tools:", "0 %:", "0 Help:"}));
}

TEST_F(MenuLayer, AFullEntryBufferDropsTheEntryWithAWarning) {
    OutputCapture out;
    GUI_begin_popup_menu();
    const int fit = kMenuEntryBufferBytes / 4 / kMenuEntryWords;
    for (int i = 0; i < fit; ++i) GUI_add_menu_entry(2, i, 2, "", "");
    EXPECT_TRUE(out.lines().empty());
    GUI_add_menu_entry(2, 1, 2, "x", "X");
    EXPECT_EQ(text_of(out), "Warning. Buffer iptr exceeded during popup/barmenu loading.\n");
    EXPECT_EQ(menu_load_counters().entries, fit);
}

TEST_F(MenuLayer, WithoutABuilderTheBarIsRefusedVisibly) {
    OutputCapture out;
    GUI_begin_bar_menu(1);
    GUI_add_menu_entry(1, 0, 9, "%", "");
    GUI_end_menu_file(0);
    EXPECT_EQ(text_of(out), "(E) The menu bar cannot be built: its builder is not available.\n");
}

TEST_F(MenuLayer, BarMadeAndDeletedInTheShell) {
    GUI_begin_popup_menu();
    GUI_add_menu_entry(1, 3, 2, "Edit", "EDIT");
    const MenuEntrySet e = menu_loaded_entries();
    shell_.menus_in_bar = 4;
    EXPECT_EQ(GUI_make_menubar(1, &e), 1);
    EXPECT_EQ(GUI_menubar_menu_count(), 4);
    EXPECT_EQ(shell_.last_menu, (std::vector<std::string>{"3 Edit:EDIT"}));
    void *handle = nullptr;
    EXPECT_EQ(GUI_getMenubarHandle(&handle), reinterpret_cast<void *>(77));
    EXPECT_EQ(handle, reinterpret_cast<void *>(77));
    GUI_set_menubar_item_state(0, 2, 0);
    GUI_delete_menubar();
    EXPECT_EQ(GUI_menubar_menu_count(), 0);
    EXPECT_EQ(shell_.calls_of("make_menubar"), (std::vector<std::string>{"make_menubar 1 1"}));
    EXPECT_EQ(shell_.calls_of("set_menubar_item_state"), (std::vector<std::string>{"set_menubar_item_state 0 2 0"}));
    EXPECT_EQ(shell_.calls_of("delete_menus").size(), 1u);
}

// The rows of a menu file as the command language hands them over: the
// closing row shows the popup with the rows before it.
TEST_F(MenuLayer, MenuFileRowsShowAPopup) {
    EXPECT_EQ(GUI_menu_file_row(kMenuTextRow, 0, "Draw", ""), 1);
    GUI_menu_file_row(kMenuCommandRow, 1, "Line", "LINES");
    GUI_menu_file_row(kMenuFileRow, 2, "More", "more.men");
    EXPECT_TRUE(shell_.calls_of("show_popup_menu").empty());
    GUI_menu_file_row(kMenuClosingRow, 0, "%", "");
    EXPECT_EQ(shell_.calls_of("show_popup_menu").size(), 1u);
    EXPECT_EQ(shell_.last_menu, (std::vector<std::string>{"0 Draw:", "1 Line:LINES", "-2 More:more.men"}));
    // The next row begins a new popup.
    GUI_menu_file_row(kMenuCommandRow, 5, "Arc", "ARC");
    GUI_menu_file_row(kMenuClosingRow, 0, "%", "");
    EXPECT_EQ(shell_.last_menu, (std::vector<std::string>{"5 Arc:ARC"}));
}

class PopupPlace : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        menu_layer_reset();
        panel_settings() = PanelSettings();
    }
    void TearDown() override {
        panel_settings() = PanelSettings();
        InputTest::TearDown();
    }
    // Shows an empty popup on a recording shell; the position it got.
    std::string popup() {
        RecordingShell rec;
        gwin_set_shell(&rec);
        const MenuEntrySet none;
        GUI_show_popup(&none);
        gwin_set_shell(&shell_);
        const auto calls = rec.calls_of("show_popup_menu");
        return calls.empty() ? "none" : calls.back().substr(calls.back().find(" at ") + 4);
    }
    // The pointer's last position as a move during an input leaves it.
    static void pointer_at(int x, int y) {
        graphics_input_state().last_move_x = x;
        graphics_input_state().last_move_y = y;
    }
    static void press(int button, int x, int y) {
        GwinEvent down = event(GwinEventKind::kButtonDown, x, y);
        down.button = button;
        gwin_post_event(1, down);
    }
};

TEST_F(PopupPlace, AtTheRightPressOnceThenAtThePointer) {
    pointer_at(10, 12);
    press(3, 30, 40);
    gwin_dispatch_events();
    EXPECT_EQ(popup(), "30,40");
    EXPECT_EQ(popup(), "10,12");
    press(1, 50, 50);  // a left press is no place for a popup
    gwin_dispatch_events();
    EXPECT_EQ(popup(), "10,12");
}

TEST_F(PopupPlace, Patch3983HandlesQueuedEventsFirst) {
    pointer_at(10, 12);
    press(3, 30, 40);  // still queued
    EXPECT_EQ(popup(), "10,12");
    panel_settings().dispatch_before_popup = 1;
    gwin_clear_events(0);
    press(3, 33, 44);
    EXPECT_EQ(popup(), "33,44");
}

}  // namespace
