// Panel definitions collected entry by entry and built into a panel:
// controls at their grid positions, hints, tooltips (also a tooltip entry
// at the very end), the one-shot font, the entry limit, empty commands,
// excluded entries, and the refusals of begin and end.
#include "gwin/panels/panel_definition.h"

#include <cstdint>
#include <string>
#include <vector>

#include "panel_fixture.h"

namespace {

class PanelDefinition : public PanelTest {
protected:
    static void entry(int button, int x, int y, int w, int h, int back, int text_colour, int kind,
                      const std::string &text, const std::string &command) {
        const int values[8] = {button, x, y, w, h, back, text_colour, kind};
        GUI_add_panel_entry(values, text, command);
    }
};

TEST_F(PanelDefinition, EntriesBecomeControlsHintsTooltipsAndCommands) {
    make_panel(1);
    ASSERT_EQ(GUI_begin_panel_definition(1), 1);
    entry(999, 0, 0, 0, 0, 0, 0, 999, "tip of twelve", "");
    entry(12, 1, 2, 8, 2, 0, 1, 1, "Twelve", "do twelve");
    entry(5, 3, 4, 5, 1, 0, 1, 1, "Five", "do five");
    entry(5, 0, 0, 0, 0, 0, 0, 6, "", "a");
    entry(5, 0, 0, 0, 0, 0, 0, 6, "", "b");
    entry(5, 0, 0, 0, 0, 0, 0, 6, "", "c");
    entry(888, 0, 0, 2, 0, 1, 0, 888, "Serif", "");
    entry(7, 0, 0, 4, 1, 0, 1, 5, "Bold", "");
    entry(8, 0, 0, 4, 1, 0, 1, 5, "Plain", "");
    entry(9, 0, 0, 4, 1, 0, 1, 13, "nothing", "do nothing");
    entry(999, 0, 0, 0, 0, 0, 0, 999, "tip at the end", "");
    GUI_build_panel_definition(1, "");

    const auto *twelve = shell_.control(1, 12);
    ASSERT_NE(twelve, nullptr);
    EXPECT_EQ(twelve->request.tooltip, "tip of twelve");
    EXPECT_EQ((std::vector<int>{twelve->request.x, twelve->request.y, twelve->request.width,
                                twelve->request.height}),
              (std::vector<int>{10, 20, 80, 20}));  // grid units times 10
    std::string hint;
    ASSERT_EQ(GUI_get_button_hint(1, 1, 5, &hint), 1);
    EXPECT_EQ(hint, "c\n");  // the third continuation overwrote the first hint
    ASSERT_EQ(GUI_get_button_hint(2, 1, 5, &hint), 1);
    EXPECT_EQ(hint, "b\n");
    EXPECT_EQ(GUI_button_has_hint(1, 5), 1);
    EXPECT_EQ(GUI_button_command(1, 5), "do five");
    EXPECT_EQ(GUI_button_command(1, 7), ";");  // an empty command
    EXPECT_EQ(GUI_button_command(1, 9), "");  // no control, no entry
    EXPECT_EQ(windows_.calls_of("create_font Serif 20").size(), 1u);
    EXPECT_NE(shell_.control(1, 7)->font, shell_.control(1, 8)->font);
    EXPECT_EQ(shell_.control(1, 12)->command, "do twelve");
    EXPECT_EQ(GUI_panel_word(1, kPwLoaded), 1);
    // The build ends the collection: an option row after it is refused.
    OutputCapture out;
    const int late[8] = {20, 0, 0, 4, 1, 0, 1, 1};
    EXPECT_EQ(gwin_option_row(late, "Late", "do late"), 0);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(E) No panel definition is being loaded."}));
    EXPECT_EQ(shell_.control(1, 20), nullptr);
}

// The two build steps on their own, over words and a pool laid out as the
// collection lays them: a number met again with a kind other than 6 makes
// no second control but stays in the table, where its command is the
// button's; a hint entry gets no table entry.
TEST_F(PanelDefinition, TheBuildStepsWorkOnTheWordsAndThePoolTheyAreGiven) {
    make_panel(1);
    const std::string pool = "GoTELL 'go'TELL 'again'tip";
    // button, x, y, width, height, back, text colour, kind, text at, text
    // length, command at, command length
    const int32_t words[] = {3, 1, 1, 4, 1, 0, 1, 1, 1, 2, 3, 9,    // button 3 "Go"
                             3, 0, 0, 0, 0, 0, 0, 1, 0, 0, 12, 12,  // button 3 again
                             3, 0, 0, 0, 0, 0, 0, 6, 0, 0, 24, 3};  // its hint "tip"
    std::vector<char> excluded;
    GUI_build_panel(1, 3, words, pool, &excluded);
    EXPECT_EQ(excluded, (std::vector<char>{0, 0, 1}));
    ASSERT_NE(shell_.control(1, 3), nullptr);
    EXPECT_EQ(shell_.control(1, 3)->request.text, "Go");
    std::string hint;
    ASSERT_EQ(GUI_get_button_hint(1, 1, 3, &hint), 1);
    EXPECT_EQ(hint, "tip\n");
    GUI_make_command_table(1, 3, excluded, words, pool);
    EXPECT_EQ(GUI_button_command(1, 3), "TELL 'again'");
}

TEST_F(PanelDefinition, MoreThan128EntriesWarnOnceAndBuild128Controls) {
    make_panel(2);
    ASSERT_EQ(GUI_begin_panel_definition(2), 1);
    OutputCapture out;
    for (int b = 1; b <= 130; ++b) entry(b <= 128 ? b : 128, 0, 0, 1, 1, 0, 1, 1, "b", "x");
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"Warning. max number of entries has been exceeded."}));
    GUI_build_panel_definition(2, "layout1");
    EXPECT_EQ(GUI_panel_highest_button(2), 128);
    EXPECT_EQ(shell_.calls_of("make_control").size(), 128u);
    EXPECT_EQ(shell_.calls_of("apply_layout panel=2 layout1").size(), 1u);
}

TEST_F(PanelDefinition, BeginAndEndRefuseWithoutAPanelOrTwiceLoaded) {
    // The lines one call prints.
    auto lines_of = [](auto call) {
        OutputCapture out;
        call();
        return out.lines();
    };
    const std::vector<std::string> no_panel{"(E) The panel or the graphics window does not exist"};
    EXPECT_EQ(lines_of([] { EXPECT_EQ(GUI_begin_panel_definition(3), 0); }), no_panel);
    EXPECT_EQ(get_iferr(), 3);
    make_panel(3);
    ASSERT_EQ(GUI_begin_panel_definition(3), 1);
    GUI_build_panel_definition(3, "");
    set_iferr_state(0);
    EXPECT_EQ(lines_of([] { EXPECT_EQ(GUI_begin_panel_definition(3), 0); }),
              (std::vector<std::string>{
                  "(E) The panel already has a definition loaded: unload it first with OPTIONS off"}));
    EXPECT_EQ(get_iferr(), 3);
    GUI_end_panel_definition(3);
    EXPECT_EQ(GUI_panel_word(3, kPwLoaded), 0);
    EXPECT_EQ(GUI_begin_panel_definition(3), 1);
    GUI_build_panel_definition(3, "");
    EXPECT_EQ(lines_of([] { GUI_end_panel_definition(4); }), no_panel);
}

TEST_F(PanelDefinition, ToolbarTextsResolveOnlyTheirFilePart) {
    make_panel(1);
    ASSERT_EQ(GUI_begin_panel_definition(1), 1);
    entry(1, 0, 0, 1, 1, 0, 1, 4, "#7", "");
    entry(2, 0, 0, 1, 1, 0, 1, 4, "tool.bmp#3", "");
    // The separator's word names no file, in any case of its letters.
    entry(3, 0, 0, 1, 1, 0, 1, 4, "Separator", "");
    entry(4, 0, 0, 1, 1, 0, 1, 4, "SEPARATOR", "");
    GUI_build_panel_definition(1, "");
    EXPECT_EQ(shell_.control(1, 1)->request.text, "#7");
    EXPECT_EQ(shell_.control(1, 3)->request.text, "separator");
    EXPECT_EQ(shell_.control(1, 4)->request.text, "separator");
    const std::string &resolved = shell_.control(1, 2)->request.text;
    ASSERT_GT(resolved.size(), std::string("/tool.bmp#3").size());
    EXPECT_EQ(resolved.front(), '/');
    EXPECT_EQ(resolved.substr(resolved.size() - 11), "/tool.bmp#3");
}

TEST_F(PanelDefinition, RowsWithoutABegunDefinitionAreRefused) {
    OutputCapture out;
    const int values[8] = {1, 0, 0, 1, 1, 0, 1, 1};
    EXPECT_EQ(gwin_option_row(values, "x", "y"), 0);
    gwin_options_finish();
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(E) No panel definition is being loaded.",
                                                     "(E) No panel definition is being loaded."}));
}

}  // namespace
