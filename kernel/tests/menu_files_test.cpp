// Menu and option files and the row builders of popups, choices and option
// panels.
#include <string>
#include <vector>

#include "file_layer_fixture.h"
#include "kernel/file_layer/menu_files.h"
#include "kernel/messages/output.h"

namespace {

// These tests feed menu, option and choice files, and single rows, into the file layer and check
// what comes out through replaceable hooks. The file readers pass each line on as command text,
// which run_text collects in g_ran. The popup, choice and option builders pass finished rows on,
// which take_row and take_option store in g_rows. Both lists and the hooks outlive a test, so the
// fixture clears the lists before each test and puts the default hooks back after it.
std::string g_ran;
// Joins the commands with nothing between them, so the newlines in the expected strings are the
// ones each command brought along.
int run_text(const char *text) {
    g_ran += text;
    return 0;
}

struct Row {
    int kind, number;
    std::string text, command;
};
std::vector<Row> g_rows;
int take_row(int kind, int number, const char *text, const char *command) {
    g_rows.push_back(Row{kind, number, text, command});
    return 1;
}
// Option rows arrive as eight numbers, so the last one is stored as the kind and the first one as
// the number.
int take_option(const int values[8], const char *text, const char *command) {
    g_rows.push_back(Row{values[7], values[0], text, command});
    return 1;
}

class MenuFilesTest : public FileLayerTest {
protected:
    void SetUp() override {
        FileLayerTest::SetUp();
        g_ran.clear();
        g_rows.clear();
    }
    void TearDown() override {
        // The finish calls send a closing row through these hooks, so accepting hooks go in first
        // and the defaults return only afterwards.
        menu_hooks().popup_row = take_row;  // the next test starts with empty lists
        menu_hooks().choice_row = take_row;
        popup_finish();
        choice_finish();
        menu_hooks() = MenuHooks();
        FileLayerTest::TearDown();
    }
};

TEST_F(MenuFilesTest, MenuFileBecomesPopupRowsAndTheClosingRow) {
    // The file mixes line endings and holds a blank line. The carriage return is dropped, the
    // blank line still gives an empty "@Popup;" command, and "@Popup;%" is added after the last
    // line.
    write_file("main.men", "'File'\r\n1 'Open' : do open\n\n2 'More' &\n");
    menu_hooks().run_command_text = run_text;
    EXPECT_EQ(read_menu_file("MAIN"), 0);
    EXPECT_EQ(g_ran,
              "@Popup;'File'\n"
              "@Popup;1 'Open' : do open\n"
              "@Popup;\n"
              "@Popup;2 'More' &\n"
              "@Popup;%\n");
}

TEST_F(MenuFilesTest, OptionFileBecomesOptionRows) {
    write_file("panel.tab", "1,0,0,10,2,7,1,1,'OK' : ok\n");
    menu_hooks().run_command_text = run_text;
    EXPECT_EQ(read_options_file("panel"), 0);
    EXPECT_EQ(g_ran, "@Options;1,0,0,10,2,7,1,1,'OK' : ok\n@Options;%\n");
    g_ran.clear();
    write_file("pick.lst", "'Pick one'\n1,'Line' : lines\n");
    EXPECT_EQ(read_choice_file("pick.lst"), 0);
    EXPECT_EQ(g_ran, "@Choice;'Pick one'\n@Choice;1,'Line' : lines\n@Choice;%\n");
}

TEST_F(MenuFilesTest, MissingFileOrCommandLanguageFails) {
    {
        OutputCapture out;
        EXPECT_EQ(read_menu_file("main"), -1);  // no command language yet
        ASSERT_EQ(out.lines().size(), 1u);
        EXPECT_EQ(out.lines()[0], message(21, 2));
        EXPECT_EQ(get_iferr(), 3);
    }
    menu_hooks().run_command_text = run_text;
    // A fresh capture, so the count below covers the second failure alone.
    OutputCapture out;
    EXPECT_EQ(read_menu_file("absent"), -1);  // no such file
    EXPECT_EQ(out.lines().size(), 1u);
    EXPECT_TRUE(g_ran.empty());
}

TEST_F(MenuFilesTest, RowsReachTheMenuLayer) {
    menu_hooks().popup_row = take_row;
    EXPECT_EQ(popup_add_text_row("Title"), 1);
    EXPECT_EQ(popup_add_row(1, "Open", "do open"), 1);
    EXPECT_EQ(popup_add_chained_row(2, "More"), 1);
    EXPECT_EQ(popup_add_file_row(3, "Sub", "sub.men"), 1);
    // A negative number turns a file row into plain text: -4 with "x.men" arrives as a text row
    // with number 0 and no command.
    EXPECT_EQ(popup_add_file_row(-4, "Plain", "x.men"), 1);
    EXPECT_EQ(popup_finish(), 1);
    const Row expect[] = {{kMenuTextRow, 0, "Title", ""},          {kMenuCommandRow, 1, "Open", "do open"},
                          {kMenuChainedRow, 2, "More", ""},         {kMenuFileRow, 3, "Sub", "sub.men"},
                          {kMenuTextRow, 0, "Plain", ""},           {kMenuClosingRow, 0, "%", ""}};
    // Stops on a wrong count, because the loop below reads g_rows up to index 5.
    ASSERT_EQ(g_rows.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(g_rows[i].kind, expect[i].kind) << i;
        EXPECT_EQ(g_rows[i].number, expect[i].number) << i;
        EXPECT_EQ(g_rows[i].text, expect[i].text) << i;
        EXPECT_EQ(g_rows[i].command, expect[i].command) << i;
    }
}

TEST_F(MenuFilesTest, AMenuHoldsAtMost512Rows) {
    menu_hooks().popup_row = take_row;
    for (int i = 1; i <= kMenuRowsMax; ++i) ASSERT_EQ(popup_add_row(i, "r", "c"), 1) << i;
    OutputCapture out;
    EXPECT_EQ(popup_add_row(513, "r", "c"), -1);
    EXPECT_EQ(popup_add_file_row(514, "r", "f.men"), -1);
    ASSERT_EQ(out.lines().size(), 2u);
    EXPECT_EQ(out.lines()[0], "(E) Popup Row number out of range");
    EXPECT_EQ(popup_finish(), 1);  // the closing row still goes through
    EXPECT_EQ(popup_add_row(1, "r", "c"), 1);  // and the next menu starts empty
}

TEST_F(MenuFilesTest, LongCommandTextsAreCut) {
    menu_hooks().choice_row = take_row;
    // At 140 characters the command is over kRowCommandMax. The row is still accepted with 1, so
    // only message (2, 28) tells the user of the cut.
    std::string command(140, 'c');
    OutputCapture out;
    EXPECT_EQ(choice_add_row(1, "Row", command.c_str()), 1);
    ASSERT_EQ(g_rows.size(), 1u);
    EXPECT_EQ(g_rows[0].command, std::string(kRowCommandMax, 'c'));
    ASSERT_EQ(out.lines().size(), 1u);
    EXPECT_EQ(out.lines()[0], message(2, 28));
    EXPECT_EQ(choice_add_text_row("Heading"), 1);
    EXPECT_EQ(choice_finish(), 1);
    EXPECT_EQ(g_rows.back().kind, kMenuClosingRow);
}

TEST_F(MenuFilesTest, EmptyLayerHooksFailVisibly) {
    OutputCapture out;
    // With the default hooks a builder returns 0, unlike the -1 of a row out of range. Four calls
    // give three lines, because the second popup row repeats a failure already reported.
    EXPECT_EQ(popup_add_row(1, "a", "b"), 0);
    EXPECT_EQ(popup_add_text_row("c"), 0);  // reported once per menu
    EXPECT_EQ(choice_add_text_row("c"), 0);
    const int values[8] = {1, 0, 0, 10, 2, 7, 1, 1};
    EXPECT_EQ(options_add_row(values, "OK", "ok"), 0);
    ASSERT_EQ(out.lines().size(), 3u);
    EXPECT_EQ(out.lines()[0], message(21, 3));
    EXPECT_EQ(out.lines()[1], message(21, 8));
    EXPECT_EQ(out.lines()[2], message(21, 6));
    EXPECT_EQ(get_iferr(), 3);
    menu_hooks().option_row = take_option;
    EXPECT_EQ(options_add_row(values, "OK", "ok"), 1);
    ASSERT_EQ(g_rows.size(), 1u);
    EXPECT_EQ(g_rows[0].text, "OK");
    EXPECT_EQ(g_rows[0].command, "ok");
}

}  // namespace
