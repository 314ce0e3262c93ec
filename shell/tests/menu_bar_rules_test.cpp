// The menu bar's keyboard, docking and close rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "shell/core/controls/menu_bar_rules.h"
#include "shell/core/gui_event.h"
#include "shell/core/kernel_port.h"
#include "shell/tests/close_action_port.h"

namespace {

// Labels, enabled flags and settings go into plain functions that answer how the menu bar shows,
// opens and docks. Titles are numbered from 0, and -1 means that none fits. The close test alone
// needs the recorded kernel calls and two environment variables, which it clears again at its end.
TEST(MenuBarRules, TitlesShowWithoutTheirMarksAndOpenByTheirLetter) {
    struct Case {
        const char *label, *shown;
        char mnemonic;
    };
    // A single & marks the letter after it and a doubled one shows as &. "R&&&D" is therefore &&
    // followed by &D: it shows "R&D" and opens by d. The & that ends "End&" has no letter to mark
    // and is dropped.
    const Case cases[] = {
        {"&Window", "Window", 'w'}, {"T&ools", "Tools", 'o'}, {"Plain", "Plain", 0},
        {"R&&D", "R&D", 0},         {"R&&&D", "R&D", 'd'},    {"End&", "End", 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(menu_title_text(c.label), c.shown) << c.label;
        EXPECT_EQ(menu_title_mnemonic(c.label), c.mnemonic) << c.label;
    }
    const std::vector<std::string> bar = {"&Window", "&Tools", "&Text", "T&ools"};
    // Both Tools and Text answer to T; the first in bar order wins, and the case of the typed
    // letter does not matter.
    EXPECT_EQ(menu_title_for_letter(bar, {true, true, true, true}, 'T'), 1);
    // A greyed title does not open: the next one with the letter does.
    EXPECT_EQ(menu_title_for_letter(bar, {true, false, true, true}, 't'), 2);
    EXPECT_EQ(menu_title_for_letter(bar, {true, true, true, true}, 'o'), 3);
    EXPECT_EQ(menu_title_for_letter(bar, {true, true, true, true}, 'x'), -1);
    // 0 is what menu_title_mnemonic returns for a title without a mark, so it must not count as a
    // letter.
    EXPECT_EQ(menu_title_for_letter(bar, {true, true, true, true}, 0), -1);
}

TEST(MenuBarRules, ArrowsGoRoundTheBarPastGreyedTitles) {
    const std::vector<bool> all = {true, true, true}, middle_grey = {true, false, true}, alone = {true, false};
    struct Case {
        const std::vector<bool> *enabled;
        int from, step, to;
    };
    // With the middle title greyed, a step from 0 lands on 2. When no other title is enabled the
    // walk comes back to its start, 0, and not to -1.
    const Case cases[] = {
        {&all, 0, 1, 1},         {&all, 2, 1, 0},  {&all, 0, -1, 2}, {&middle_grey, 0, 1, 2},
        {&middle_grey, 2, -1, 0}, {&alone, 0, 1, 0}, {&alone, 0, -1, 0},
    };
    for (const Case &c : cases) EXPECT_EQ(menu_title_step(*c.enabled, c.from, c.step), c.to) << c.from << " " << c.step;
    EXPECT_EQ(menu_title_step({}, 0, 1), -1);
}

TEST(MenuBarRules, OnlyNoInAnyCaseForbidsTheDrag) {
    EXPECT_TRUE(menu_bar_docking_enabled(nullptr));
    EXPECT_TRUE(menu_bar_docking_enabled("yes"));
    // The whole word is compared, so a text that just begins with "no" still allows docking.
    EXPECT_TRUE(menu_bar_docking_enabled("nope"));
    EXPECT_FALSE(menu_bar_docking_enabled("no"));
    EXPECT_FALSE(menu_bar_docking_enabled("No"));
    EXPECT_FALSE(menu_bar_docking_enabled("NO"));
}

TEST(MenuBarRules, DocumentButtonsOnlyInPlainMdiAndNotReduced) {
    EXPECT_TRUE(menu_bar_shows_document_buttons(1, 0));
    for (int mode : {0, 2, 3}) EXPECT_FALSE(menu_bar_shows_document_buttons(mode, 0)) << mode;
    EXPECT_FALSE(menu_bar_shows_document_buttons(1, 1));
}

TEST(MenuBarRules, TheCloseButtonRunsTheBarsActionWithMinusOne) {
    record_close_actions();
    // The panels' close action is not the bar's.
    setenv("MENU_CLOSE_ACTION", "panel.cmd", 1);
    unsetenv("BAR_CLOSE_ACTION");
    EXPECT_EQ(shell_menu_bar_close(kMenuBarNumber), 0);
    EXPECT_TRUE(close_action_log().empty());
    setenv("BAR_CLOSE_ACTION", "bar.cmd", 1);
    EXPECT_EQ(shell_menu_bar_close(kMenuBarNumber), 1);
    EXPECT_EQ(close_action_log(), (std::vector<std::string>{"event -1 -1 5", "file bar.cmd -1"}));
    unsetenv("BAR_CLOSE_ACTION");
    unsetenv("MENU_CLOSE_ACTION");
    forget_close_actions();
}

}  // namespace
