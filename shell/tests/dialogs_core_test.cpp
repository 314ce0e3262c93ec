// The rules of the command history and of the program's message box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "shell/core/text/command_history.h"
#include "shell/core/controls/message_box_layout.h"

namespace {

std::vector<std::string> g_samples;

CommandHistory history(bool duplicates, bool ascending) {
    CommandHistory h;
    h.set_flags(duplicates, ascending);
    h.set_trace([](const char *label) { g_samples.push_back(label); });
    return h;
}

TEST(CommandHistory, RepeatsAreDroppedOrKeptAsTheSettingSays) {
    g_samples.clear();
    CommandHistory h = history(false, false);
    for (const char *line : {"a", "  b \t", "a"}) h.AddCommand(line);
    EXPECT_EQ(h.entries(), (std::vector<std::string>{"a", "b"}));  // newest first
    EXPECT_EQ(h.rows(), (std::vector<std::string>{"b", "a"}));     // oldest at the top
    EXPECT_EQ(g_samples, (std::vector<std::string>{"a", "b", "a"}));

    g_samples.clear();
    CommandHistory d = history(true, false);
    for (const char *line : {"a", "b", "a", "a", "   "}) d.AddCommand(line);
    EXPECT_EQ(d.entries(), (std::vector<std::string>{"a", "b", "a"}));
    // The refused repeat leaves no sample; a blank line is not stored but
    // leaves an empty one.
    EXPECT_EQ(g_samples, (std::vector<std::string>{"a", "b", "a", ""}));

    CommandHistory up = history(false, true);
    for (const char *line : {"a", "b", "c", "a"}) up.AddCommand(line);
    EXPECT_EQ(up.entries(), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(up.rows(), (std::vector<std::string>{"a", "c", "b"}));  // newest at the top
}

TEST(CommandHistory, HoldsAtMostThreeHundredLinesAndDropsTheOldest) {
    for (bool ascending : {false, true}) {
        CommandHistory h = history(false, ascending);
        for (int i = 1; i <= 301; ++i) h.AddCommand("line " + std::to_string(i));
        ASSERT_EQ(h.entries().size(), size_t(kHistoryMax));
        const std::vector<std::string> rows = h.rows();
        EXPECT_EQ(ascending ? rows.back() : rows.front(), "line 2") << ascending;
        EXPECT_EQ(ascending ? rows.front() : rows.back(), "line 301") << ascending;
    }
}

TEST(CommandHistory, EmptyListNoticeAndPlacement) {
    CommandHistory h = history(false, false);
    EXPECT_EQ(h.rows(), std::vector<std::string>{kNoCommandsRow});
    const HistoryPlacement first = h.placement_for(900, 700);
    EXPECT_EQ(first.x, 700);
    EXPECT_EQ(first.y, 550);
    EXPECT_EQ(first.width, 200);
    EXPECT_EQ(first.height, 150);
    h.remember_placement({10, 20, 300, 250});
    EXPECT_EQ(h.placement_for(900, 700).width, 300);
    unsetenv("HISTORY_TITLE");
    EXPECT_EQ(CommandHistory::title(), "History");
    setenv("HISTORY_TITLE", "Typed lines", 1);
    EXPECT_EQ(CommandHistory::title(), "Typed lines");
    unsetenv("HISTORY_TITLE");
    setenv("HISTORY_DUPLICATES", "yEs", 1);
    h.ReadDuplicatesSetting();
    h.AddCommand("x");
    h.AddCommand("y");
    h.AddCommand("x");
    EXPECT_EQ(h.entries().size(), 3u);
    unsetenv("HISTORY_DUPLICATES");
}

std::vector<int> ids_of(const MessageBoxForm &f) {
    std::vector<int> ids;
    for (const MessageBoxButton &b : f.buttons) ids.push_back(b.id);
    return ids;
}

TEST(MessageBox, ButtonsDefaultAndCancelFromTheStyle) {
    struct Case {
        unsigned style;
        std::vector<int> ids;
        int default_id, cancel_id;
    } cases[] = {
        {kMbOk, {kIdOk}, kIdOk, kIdOk},
        {kMbYesNo, {kIdYes, kIdNo}, kIdYes, -1},
        {kMbOkCancel | kMbDefButton2, {kIdOk, kIdCancel}, kIdCancel, kIdCancel},
        {kMbYesNoCancel | 0x200, {kIdYes, kIdNo, kIdCancel}, kIdCancel, kIdCancel},
        {kMbCancelTryContinue, {kIdCancel, kIdTryAgain, kIdContinue}, kIdCancel, kIdCancel},
        {kMbYesNo | 0x300, {kIdYes, kIdNo}, kIdYes, -1},  // no fourth button: the default stays
        {kMbRetryCancel | kMbHelp | 0x200, {kIdRetry, kIdCancel, kIdHelp}, kIdHelp, kIdCancel},
        {9, {kIdIgnore, kIdIgnoreAll, kIdCancel}, kIdIgnore, kIdCancel},
        {0xE, {kIdOk}, kIdOk, kIdOk},
    };
    for (const Case &c : cases) {
        const MessageBoxForm f = message_box_form(c.style);
        EXPECT_EQ(ids_of(f), c.ids) << std::hex << c.style;
        EXPECT_EQ(f.default_id, c.default_id) << std::hex << c.style;
        EXPECT_EQ(f.cancel_id, c.cancel_id) << std::hex << c.style;
    }
    EXPECT_STREQ(message_box_form(kMbYesNo).buttons[1].text, "&No");
    EXPECT_EQ(message_box_form(kMbIconError).icon, MessageBoxIcon::kError);
    EXPECT_EQ(message_box_form(0x50).icon, MessageBoxIcon::kNone);
    EXPECT_TRUE(message_box_form(kMbRight).right_aligned);
}

TEST(MessageBox, LayoutOfIconTextAndButtonRow) {
    MessageBoxMeasures m;
    m.units_x1000 = 1500;  // 1.5 pixels a unit across, 2 down
    m.units_y1000 = 2000;
    m.icon_width = m.icon_height = 32;
    m.message_width = 200;
    m.message_height = 40;
    m.text_widths = {30, 80};
    m.text_heights = {13, 13};
    const MessageBoxLayout l = message_box_layout(m);
    // X(8) = 12, Y(8) = 16, X(4) = 6, button 60 + 12 = 72 wide, 28 + 3 = 31 high.
    EXPECT_EQ(l.icon.x, 12);
    EXPECT_EQ(l.icon.y, 16);
    EXPECT_EQ(l.message.x, 12 + 12 + 32);
    EXPECT_EQ(l.client_width, 24 + 12 + 32 + 12 + 200);
    EXPECT_EQ(l.buttons.size(), 2u);
    EXPECT_EQ(l.buttons[0].width, 80 + 12);
    EXPECT_EQ(l.buttons[0].height, 28 + 2);
    EXPECT_EQ(l.client_height, 32 + 16 + 32 + 16 + 30);
    EXPECT_EQ(l.buttons[0].y, l.client_height - 16 - 30);
    EXPECT_EQ(l.buttons[1].x - l.buttons[0].x, 92 + 6);
    EXPECT_EQ(l.buttons[0].x, (l.client_width - (6 + 2 * 92)) / 2);
    // A long text wraps at half the screen plus 100, less the icon column.
    EXPECT_EQ(message_box_wrap_width(m, 1280), 640 + 100 - 32 - 24);
}

}  // namespace
