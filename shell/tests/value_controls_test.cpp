// Combo boxes' Enter, multicolumn entries, spin arrows and edit captions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/core/controls/value_controls.h"

namespace {

// Entry numbers count from 1, so "three" in the third place answers 3. Text that matches no entry,
// or an empty list, answers -1.
TEST(ValueControls, EnterInAComboPostsTheEntryNumberOrMinusOne) {
    const std::vector<std::string> entries = {"one", "two", "three"};
    EXPECT_EQ(combo_enter_rn(entries, "three"), 3);
    EXPECT_EQ(combo_enter_rn(entries, "one"), 1);
    EXPECT_EQ(combo_enter_rn(entries, "abc"), -1);
    EXPECT_EQ(combo_enter_rn(entries, "Three"), -1);  // exact entries only
    EXPECT_EQ(combo_enter_rn({}, ""), -1);
    // Up and Down go round the entries.
    struct Step {
        int selected, count;
        bool up;
        int next;
    };
    // Selections count from 0 and -1 means none. Up from 0 or from none goes to the last entry, 2
    // of 3. Down from 2 wraps to 0, and down from none starts at 0. An empty list stays at -1.
    const Step steps[] = {{0, 3, true, 2}, {-1, 3, true, 2}, {2, 3, true, 1}, {2, 3, false, 0},
                          {-1, 3, false, 0}, {0, 3, false, 1}, {-1, 0, false, -1}, {-1, 0, true, -1}};
    for (const Step &s : steps)
        EXPECT_EQ(combo_step(s.selected, s.count, s.up), s.next) << s.selected << " " << s.count << " " << s.up;
}

TEST(ValueControls, MulticolumnEntriesRepeatTheirLastPart) {
    struct Case {
        const char *text;
        int columns;
        char separator;
        std::vector<std::string> cells;
    };
    // Missing cells repeat the last part and surplus parts are dropped. A text without the given
    // separator is a single part, so "a,b" split at ';' fills both columns whole.
    const Case cases[] = {
        {"a,b,c", 3, ',', {"a", "b", "c"}}, {"a,b", 3, ',', {"a", "b", "b"}}, {"a,b,c,d", 3, ',', {"a", "b", "c"}},
        {"abc", 1, ',', {"abc"}},           {"a;b", 2, ';', {"a", "b"}},      {"a,b", 2, ';', {"a,b", "a,b"}},
    };
    for (const Case &c : cases) EXPECT_EQ(multicolumn_cells(c.text, c.columns, c.separator), c.cells) << c.text;
    EXPECT_EQ(multicolumn_text({"a", "b", "b"}, ','), "a,b,b");
}

TEST(ValueControls, SpinArrowsPostDirectionAndOffsetFromTheBase) {
    std::string text;
    SpinRule edit;
    // The arrow returns the direction, 1 or -1, and writes the new position minus the base. With
    // base 0 the text is the position itself: 5 + 1 - 0 gives 6.
    edit.set_range(0, 10, 5);  // a fresh control: base 0
    EXPECT_EQ(edit.position(), 5);
    EXPECT_EQ(edit.arrow(true, &text), 1);
    EXPECT_EQ(text, "6");
    SpinRule button;
    button.set_range(0, 100, 50);
    EXPECT_EQ(button.arrow(false, &text), -1);
    EXPECT_EQ(text, "49");
    // A later range takes the position of that moment as its base.
    button.set_range(0, 100, 20);
    // The button stood at 49 when the second range came, so 49 is now the base. The position moves
    // from 20 to 21 and the text is 21 - 49 = -28.
    EXPECT_EQ(button.arrow(true, &text), 1);
    EXPECT_EQ(text, std::to_string(21 - 49));
    // The range holds the position.
    SpinRule top;
    // At the upper limit the arrow does not move the position, yet the text is still written, with
    // the position held at 3.
    top.set_range(0, 3, 3);
    top.arrow(true, &text);
    EXPECT_EQ(top.position(), 3);
    EXPECT_EQ(text, "3");
}

TEST(ValueControls, EditCaptionsAskForPasswordsAndHints) {
    struct Case {
        const char *caption, *text, *cue;
        bool password;
    };
    // Only a leading "?" asks for a password and is taken off; a later one stays in the text, as
    // in "a?b". What follows "@" becomes the hint, and the text before it may be empty.
    const Case cases[] = {
        {"?se?cret", "secret", "", true}, {"Name@enter a name", "Name", "enter a name", false},
        {"@hint", "", "hint", false},     {"a?b", "a?b", "", false},
        {"?pw@type it", "pw", "type it", true},
    };
    for (const Case &c : cases) {
        const EditCaption e = parse_edit_caption(c.caption);
        EXPECT_EQ(e.text, c.text) << c.caption;
        EXPECT_EQ(e.cue, c.cue) << c.caption;
        EXPECT_EQ(e.password, c.password) << c.caption;
    }
    // A password never reaches an event's text.
    EXPECT_EQ(edit_event_text(parse_edit_caption("?x"), "hunter2"), "");
    EXPECT_EQ(edit_event_text(parse_edit_caption("x"), "plain"), "plain");
    EXPECT_TRUE(edit_border_enabled("yes"));
    EXPECT_FALSE(edit_border_enabled("Y"));
    EXPECT_FALSE(edit_border_enabled(""));
}

}  // namespace

namespace {

TEST(ValueControls, SlidersPostOnlyChangedPositions) {
    SliderRule s;
    std::string posted;
    // The first position posts because nothing was posted before it. The second 3 is no change and
    // stays silent.
    for (int p : {3, 3, 4}) if (s.moved_to(p)) posted += std::to_string(p) + " ";
    EXPECT_EQ(posted, "3 4 ");
    s.set_by_statement(5);  // a range set by a statement: its position posts nothing
    EXPECT_FALSE(s.moved_to(5));
    EXPECT_TRUE(s.moved_to(6));
}

}  // namespace
