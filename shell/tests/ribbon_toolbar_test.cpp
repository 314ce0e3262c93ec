// Toolbars built from descriptions as panels of the panel table, against
// the recording panel shell: which bars are made, the text, size and
// command each control is given, and removal.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "gwin/panels/headless_panels.h"
#include "gwin/panels/panel_table.h"
#include "gwin/tests/recording_shell.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "shell/core/bars/panel_bars.h"
#include "shell/core/gui_event.h"
#include "shell/core/kernel_port.h"
#include "shell/ribbon/kiro_text.h"
#include "shell/ribbon/kiro_toolbar.h"

namespace {

// Fixture for the tests that load a description file. It installs one recorder for window calls
// and one for panel calls, and holds the path of the file each test writes. The panel table and
// the two shell pointers live outside the fixture, so each test has to begin and end with them
// reset.
class DescriptionToolbars : public ::testing::Test {
protected:
    void SetUp() override {
        gwin_set_shell(&windows_);
        gwin_set_panel_shell(&shell_);
        GUI_reset_panels();
        // The process id in the name keeps test processes running side by side from overwriting
        // each other's file. Tests in one process share the name, and each write replaces the
        // earlier text.
        path_ = (std::filesystem::temp_directory_path() / ("velko-bars-" + std::to_string(getpid()) + ".xml")).string();
    }
    // The shells are members and die with the fixture, so the global pointers are set to null
    // here. The panels go first, while both shells are still installed. The error number is
    // cleared because some tests leave it at 3.
    void TearDown() override {
        GUI_reset_panels();
        gwin_set_panel_shell(nullptr);
        gwin_set_shell(nullptr);
        set_iferr(0);
        std::filesystem::remove(path_);
    }
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the path is returned. That lets a call be passed straight to the loader as its file
    // argument.
    const std::string &write(const std::string &text) {
        std::ofstream(path_) << text;
        return path_;
    }
    RecordingShell windows_;
    HeadlessPanelShell shell_;
    std::string path_;
};

// Toolbar 3 mixes control types and leaves out different attributes, so defaults show beside given
// values. Toolbars 4 and 5 have empty panels and serve to tell loading all bars from loading one.
const char *const kBars =
    "<Kiro>"
    "<ToolBar Id=\"3\" Pin=\"-2\" Width=\"300\" Height=\"40\"><Panel Title=\"First\" Dock=\"1\">"
    "<Control Id=\"1\" Type=\"1\" Command=\"TELL 'push'\"><PushButton Text=\"Push\"/></Control>"
    "<Control Id=\"2\" Type=\"4\" Command=\"TELL 'image'\" Posx=\"40\" Width=\"50\" Height=\"20\">"
    "<ImageButton Image=\"icons/cross.bmp\" Label=\"Cross\"/></Control>"
    "<Control Id=\"3\" Type=\"6\"><EditButton Text=\"abc\" Maxlen=\"500\"/></Control>"
    "<Control Id=\"4\" Type=\"6\"><EditButton Password=\"pw\" Maxlen=\"8\"/></Control>"
    "<Control Id=\"5\" Type=\"9\"/>"
    "<Control Id=\"6\" Type=\"5\"><KeyTip>a tip</KeyTip><LabelButton Text=\"Name\"/></Control>"
    "</Panel></ToolBar>"
    "<ToolBar Id=\"4\" Pin=\"-3\" Width=\"100\" Height=\"30\"><Panel/></ToolBar>"
    "<ToolBar Id=\"5\" Pin=\"-14\" Width=\"100\" Height=\"30\"><Panel/></ToolBar>"
    "</Kiro>";

TEST_F(DescriptionToolbars, EveryToolbarOfTheFileOrTheOneAskedForIsBuilt) {
    OutputCapture out;
    // -1 asks for every toolbar. The result is 1 although control 5 has a type that is not
    // handled: that control costs a warning and is skipped, while the rest of the bar is built.
    EXPECT_EQ(kiro_toolbars_load(-1, write(kBars)), 1);
    EXPECT_EQ(out.lines(), std::vector<std::string>{"(W) button type not handled yet."});
    for (int panel : {3, 4, 5}) EXPECT_TRUE(GUI_panel_exists(panel)) << panel;
    EXPECT_EQ(GUI_panel_word(3, kPwKind), -2);
    EXPECT_EQ(GUI_panel_word(3, kPwLoaded), 1);
    // Only the first toolbar gives docking sides.
    EXPECT_EQ(shell_.calls_of("set_panel_docking"), std::vector<std::string>{"set_panel_docking panel=3 2"});

    // Controls without Width and Height come out as 32 by 32; only control 2 gives its own size.
    // An image and its label are joined by "##", and a password field has its text prefixed with
    // "?@". Control 5 is absent because no control is made for it.
    const struct {
        int button, width, height;
        const char *text;
    } controls[] = {
        {1, 32, 32, "Push"},
        {2, 50, 20, "icons/cross.bmp##Cross"},
        {3, 32, 32, "abc"},
        {4, 32, 32, "?@pw"},
        {6, 32, 32, "Name"},
    };
    for (const auto &c : controls) {
        const HeadlessPanelShell::Control *made = shell_.control(3, c.button);
        // Stops the test on a missing control, since the lines below dereference the pointer.
        ASSERT_TRUE(made) << c.button;
        EXPECT_EQ(made->request.width, c.width) << c.button;
        EXPECT_EQ(made->request.height, c.height) << c.button;
        EXPECT_EQ(made->request.text, c.text) << c.button;
    }
    EXPECT_EQ(shell_.control(3, 2)->request.x, 40);
    EXPECT_EQ(shell_.control(3, 3)->request.input_limit, 132);  // never more than 132
    // A Maxlen below the cap passes unchanged: 8 stays 8, while the 500 of control 3 became 132.
    EXPECT_EQ(shell_.control(3, 4)->request.input_limit, 8);
    EXPECT_EQ(shell_.control(3, 6)->request.tooltip, "");       // labels take no tip
    EXPECT_FALSE(shell_.control(3, 5));
    EXPECT_EQ(GUI_button_command(3, 1), "TELL 'push'");
    EXPECT_EQ(GUI_button_command(3, 2), "TELL 'image'");
    // Control 3 has no Command attribute; its command reads back as ";" and not as an empty text.
    EXPECT_EQ(GUI_button_command(3, 3), ";");

    EXPECT_EQ(kiro_toolbar_remove(3), 1);
    EXPECT_FALSE(GUI_panel_exists(3));
    // The capture still holds the warning from the load, which would otherwise stand before the
    // message expected next.
    out.clear();
    EXPECT_EQ(kiro_toolbar_remove(3), 0);
    EXPECT_EQ(out.lines(), std::vector<std::string>{"(E) There is no toolbar 3."});

    // Toolbars 4 and 5 are still in the table from the first load. Without this reset the check
    // that 5 is not built could not hold.
    GUI_reset_panels();
    EXPECT_EQ(kiro_toolbars_load(4, path_), 1);
    EXPECT_FALSE(GUI_panel_exists(3));
    EXPECT_TRUE(GUI_panel_exists(4));
    EXPECT_FALSE(GUI_panel_exists(5));
}

TEST_F(DescriptionToolbars, AnImageButtonsDropDownMenuReachesItsButtonOnly) {
    EXPECT_EQ(kiro_toolbars_load(
                  -1, write("<Kiro><ToolBar Id=\"3\" Pin=\"-5\" Width=\"300\" Height=\"40\"><Panel>"
                            "<Control Id=\"1\" Type=\"4\" Command=\"TELL 'own'\"><ImageButton Label=\"Draw\">"
                            "<DropDownMenu Id=\"1\"><Option Id=\"1\" Label=\"Line\" Command=\"TELL 'line'\"/>"
                            "<Option Id=\"2\" Label=\"More\"><DropDownMenu Id=\"2\">"
                            "<Option Id=\"3\" Label=\"Arc\" Command=\"TELL 'arc'\"/></DropDownMenu></Option>"
                            "<Option Id=\"4\" Label=\"Plain\"/></DropDownMenu></ImageButton></Control>"
                            "<Control Id=\"2\" Type=\"4\"><ImageButton Label=\"Next\"/></Control>"
                            "</Panel></ToolBar></Kiro>")),
              1);
    const HeadlessPanelShell::Control *first = shell_.control(3, 1), *second = shell_.control(3, 2);
    ASSERT_TRUE(first && second);
    const std::vector<ControlMenuItem> &menu = first->request.menu;
    // Three entries, though the description has four options: "Arc" belongs to the submenu of
    // "More" and is not counted at the top level.
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_EQ(menu[0].label, "Line");
    EXPECT_EQ(menu[0].command, "TELL 'line'");
    ASSERT_EQ(menu[1].submenu.size(), 1u);
    EXPECT_EQ(menu[1].submenu[0].label, "Arc");
    EXPECT_EQ(menu[1].submenu[0].command, "TELL 'arc'");
    // A menu option without a command keeps an empty one, unlike a button, which gets ";".
    EXPECT_EQ(menu[2].command, "");
    // With no image the part before "##" is empty, but the separator stays.
    EXPECT_EQ(first->request.text, "##Draw");
    // The menu comes in addition to the button's own command and does not replace it.
    EXPECT_EQ(GUI_button_command(3, 1), "TELL 'own'");
    EXPECT_TRUE(second->request.menu.empty());  // the next button has no arrow
    EXPECT_TRUE(GUI_pending_menu().empty());
}

// Needs no fixture, as the label function is called directly on its two texts. A single "&" goes
// before the marked letter, and an ampersand of the label itself is doubled. So "Save & Close"
// with "C" becomes "Save && &Close".
TEST(DropDownEntries, TheMnemonicMarksItsFirstLetterInTheLabel) {
    const struct {
        const char *label, *mnemonic, *shown;
    } cases[] = {
        {"Line", "L", "&Line"},
        {"Circle", "r", "Ci&rcle"},      // any case, the first occurrence
        {"Arc", "CX", "Ar&c"},           // a key tip of two letters: its first
        {"Save & Close", "C", "Save && &Close"},
        {"Plain", "?", "Plain"},         // an option without a mnemonic
        {"Plain", "", "Plain"},
        {"Plain", "z", "Plain"},         // not in the label: nothing marked
        {"R&D", "?", "R&&D"},            // an ampersand of the label shows
    };
    for (const auto &c : cases) EXPECT_EQ(kiro_menu_entry_label(c.label, c.mnemonic), c.shown) << c.label;
}

TEST_F(DescriptionToolbars, DropDownEntriesBringTheirPicturesAndMnemonics) {
    EXPECT_EQ(kiro_toolbars_load(
                  -1, write("<Kiro><ToolBar Id=\"3\" Pin=\"-5\"><Panel>"
                            "<Control Id=\"1\" Type=\"4\"><ImageButton Label=\"Draw\"><DropDownMenu Id=\"1\">"
                            "<Option Id=\"1\" Label=\"Line\" Mnemonic=\"L\" Image=\"line.bmp\" Command=\"TELL 'l'\"/>"
                            "<Option Id=\"2\" Label=\"More\" Mnemonic=\"m\" Image=\"more.bmp\"><DropDownMenu Id=\"2\">"
                            "<Option Id=\"3\" Label=\"Arc\" Mnemonic=\"c\"/></DropDownMenu></Option>"
                            "</DropDownMenu></ImageButton></Control></Panel></ToolBar></Kiro>")),
              1);
    const HeadlessPanelShell::Control *button = shell_.control(3, 1);
    ASSERT_TRUE(button);
    const std::vector<ControlMenuItem> &menu = button->request.menu;
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[0].label, "&Line");
    EXPECT_EQ(menu[0].image, kiro_fix_image_path("line.bmp"));
    // The expected path comes from the same function as the real one, so the two could also agree
    // by both being empty. This check rules that out.
    EXPECT_FALSE(menu[0].image.empty());
    // The mnemonic is a lower case "m", yet it marks the capital "M", and the label keeps its own
    // case.
    EXPECT_EQ(menu[1].label, "&More");
    EXPECT_EQ(menu[1].image, kiro_fix_image_path("more.bmp"));
    ASSERT_EQ(menu[1].submenu.size(), 1u);
    EXPECT_EQ(menu[1].submenu[0].label, "Ar&c");
    // Without an Image attribute the entry's picture stays empty.
    EXPECT_EQ(menu[1].submenu[0].image, "");
}

// Keeps the bar requests the layer sends.
class BarRequests : public HeadlessPanelShell {
public:
    // Stores a copy of the request before passing it on, so the bar is still made and recorded as
    // in the base class.
    WindowHandle create_panel_bar(const PanelRequest &r) override {
        requests.push_back(r);
        return HeadlessPanelShell::create_panel_bar(r);
    }
    std::vector<PanelRequest> requests;
};

TEST_F(DescriptionToolbars, AFloatingToolbarTakesItsSizeAsColumnCounts) {
    BarRequests shell;
    gwin_set_panel_shell(&shell);
    OutputCapture out;
    EXPECT_EQ(kiro_toolbars_load(-1, write("<Kiro>"
                                           "<ToolBar Id=\"3\" Pin=\"-5\" Att=\"-999\" Width=\"2\" Height=\"3\"><Panel/></ToolBar>"
                                           "<ToolBar Id=\"4\" Pin=\"-5\" Width=\"2\" Height=\"3\"><Panel/></ToolBar>"
                                           "<ToolBar Id=\"5\" Pin=\"-14\" Width=\"4\" Height=\"1\"><Panel/></ToolBar>"
                                           "</Kiro>")),
              1);
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(out.lines().empty()) << out.lines().front();  // -999 is no unknown graphics window
    ASSERT_EQ(shell.requests.size(), 3u);
    // Width is compared with outer_width and Height with outer_height. A toolbar without Att has
    // -1 as its graphics window.
    const struct {
        int panel, gwindow, vertical, horizontal;
    } cases[] = {
        {3, -999, 2, 3},  // floating: its width and height are the counts
        {4, -1, 0, 0},    // docked: none
        {5, -1, 4, 1},    // a fixed bar is given them as well
    };
    for (size_t i = 0; i < 3; ++i) {
        const PanelRequest &r = shell.requests[i];
        EXPECT_EQ(r.panel, cases[i].panel);
        EXPECT_EQ(r.gwindow, cases[i].gwindow) << r.panel;
        EXPECT_EQ(r.outer_width, cases[i].vertical) << r.panel;
        EXPECT_EQ(r.outer_height, cases[i].horizontal) << r.panel;
    }
    // Att n > 0 names graphics window n's frame; one not in use is refused
    // as PANEL's window= is, and the bar goes into the main frame.
    GUI_reset_panels();
    // Leaves the next bar at index 0, apart from the three recorded above.
    shell.requests.clear();
    EXPECT_EQ(kiro_toolbars_load(-1, write("<Kiro><ToolBar Id=\"6\" Pin=\"-5\" Att=\"2\" Width=\"2\"><Panel/></ToolBar></Kiro>")),
              1);
    // The capture was not cleared since the first load, so this one line is the refusal of window
    // 2. The load still returns 1, with the error number set to 3.
    EXPECT_EQ(out.lines().size(), 1u);
    EXPECT_EQ(get_iferr(), 3);
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].gwindow, -1);
    EXPECT_EQ(shell.requests[0].outer_width, 0);  // docked: no counts
    // The local shell is destroyed when the test returns. The panels built on it are dropped and
    // the fixture's shell is put back before that, as TearDown resets the table once more.
    GUI_reset_panels();
    gwin_set_panel_shell(&shell_);
}

// Global because the lambdas put into the kernel port capture nothing and can't reach a local.
std::vector<std::string> g_ran;  // events and commands of the close and context actions

TEST_F(DescriptionToolbars, ItsOwnCloseAndContextTextsReplaceTheSettings) {
    ShellKernelPort &k = shell_kernel_port();
    // A copy by value, taken before the hooks are replaced; k refers to the port itself, so
    // assigning the copy back at the end restores every hook.
    const ShellKernelPort saved = k;
    k.erase_rubber_band = [] {};
    k.clear_prompt_shown = [] {};
    k.reset_input_state = [] {};
    k.python_run_line = [](const char *) { return 0; };
    k.store_event = [](const GuiEvent &e) {
        g_ran.push_back("event " + std::to_string(e.mn) + " " + std::to_string(e.bn) + " " + std::to_string(e.wt));
    };
    k.run_file_with_number = [](const char *name, double n) {
        g_ran.push_back(std::string("file ") + name + " " + std::to_string(int(n)));
        return 1;
    };
    k.enter_line = [](const char *line) { g_ran.push_back(std::string("line ") + line); };
    setenv("MENU_CLOSE_ACTION", "menu.cmd", 1);
    setenv("TOOLBAR_CONTEXT_ACTION", "ctx.cmd", 1);
    // 305 characters, more than the limit: the stored text is expected to be cut to exactly
    // kToolbarActionMax.
    const std::string long_text = "a" + std::string(300, 'b') + ".cmd";
    EXPECT_EQ(kiro_toolbars_load(-1, write("<Kiro>"
                                           "<ToolBar Id=\"3\" Pin=\"-5\" CloseAction=\"shut.cmd\" "
                                           "ContextAction=\"own.cmd\"><Panel/></ToolBar>"
                                           "<ToolBar Id=\"4\" Pin=\"-5\" ContextAction=\"four.cmd\"><Panel/></ToolBar>"
                                           "<ToolBar Id=\"5\" Pin=\"-5\"><Panel/></ToolBar>"
                                           "<ToolBar Id=\"7\" Pin=\"-5\" CloseAction=\"" +
                                           long_text + "\"><Panel/></ToolBar>"
                                           "</Kiro>")),
              1);
    ASSERT_TRUE(shell_toolbar_actions(7));
    EXPECT_EQ(shell_toolbar_actions(7)->close.size(), kToolbarActionMax);
    // A close action is run as a file with the panel number as its argument, while a context
    // action is entered as a "do" line. For toolbar 3 that gives "file shut.cmd 3" and "line do
    // own.cmd".
    const struct {
        int panel;
        const char *close, *context;  // the command each runs
    } cases[] = {
        {3, "file shut.cmd 3", "line do own.cmd"},
        {4, "file menu.cmd 4", "line do four.cmd"},  // no own close text: the setting
        {5, "file menu.cmd 5", "line do ctx.cmd"},   // no own actions at all
    };
    for (const auto &c : cases) {
        g_ran.clear();
        EXPECT_EQ(shell_panel_bar_close(c.panel), 1) << c.panel;
        // Compares the whole record, so it also fixes the order: the event is stored first, then
        // the command runs. A close carries button -1, a context click button 0.
        EXPECT_EQ(g_ran, (std::vector<std::string>{"event " + std::to_string(c.panel) + " -1 5", c.close}))
            << c.panel;
        g_ran.clear();
        EXPECT_EQ(shell_toolbar_context_click(c.panel), 1) << c.panel;
        EXPECT_EQ(g_ran, (std::vector<std::string>{"event " + std::to_string(c.panel) + " 0 5", c.context}))
            << c.panel;
    }
    // Its own close text runs with the settings unset as well.
    unsetenv("MENU_CLOSE_ACTION");
    g_ran.clear();
    EXPECT_EQ(shell_panel_bar_close(3), 1);
    EXPECT_EQ(g_ran, (std::vector<std::string>{"event 3 -1 5", "file shut.cmd 3"}));
    // With neither an own text nor the setting there is nothing to run, and the call returns 0.
    EXPECT_EQ(shell_panel_bar_close(5), 0);
    // Rebuilt without them, or removed, the toolbar has no own actions left.
    EXPECT_EQ(kiro_toolbars_load(-1, write("<Kiro><ToolBar Id=\"3\" Pin=\"-5\"><Panel/></ToolBar></Kiro>")), 1);
    EXPECT_FALSE(shell_toolbar_actions(3));
    // The second file names only toolbar 3, so the actions of 4 survive that load.
    EXPECT_TRUE(shell_toolbar_actions(4));
    EXPECT_EQ(kiro_toolbar_remove(4), 1);
    EXPECT_FALSE(shell_toolbar_actions(4));
    // Toolbar 7 was neither rebuilt nor removed, so its actions are dropped explicitly.
    shell_clear_toolbar_actions(7);
    unsetenv("TOOLBAR_CONTEXT_ACTION");
    k = saved;
}

// An Id that is not a number makes the whole load fail: it returns 0, sets the error number to 3
// and prints two lines, the first naming the file.
TEST_F(DescriptionToolbars, AnInvalidFileBuildsNothing) {
    OutputCapture out;
    EXPECT_EQ(kiro_toolbars_load(-1, write("<Kiro><ToolBar Id=\"one\"/></Kiro>")), 0);
    EXPECT_EQ(get_iferr(), 3);
    ASSERT_EQ(out.lines().size(), 2u);
    EXPECT_EQ(out.lines()[0], "(E)Failed to validate " + path_ + ".");
    EXPECT_FALSE(GUI_panel_exists(1));
}

}  // namespace
