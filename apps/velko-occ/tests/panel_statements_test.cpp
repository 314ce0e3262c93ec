// The panel family typed in the running program: NOTIFY's box answered
// through the event queue sets IFYES and the polling values; FUNKEY and
// KEYS write a function-key file that reads back; a function key pressed
// while POLLING waits runs its text; PANEL and PBUTTON build and remove
// panels and buttons on the headless panel shell; BAR hands its menu files
// over in the bar file's order.
#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "apps/velko-occ/tests/program_fixture.h"
#include "cmdlang/variables/variable_exports.h"
#include "gwin/input/poll_wait.h"
#include "gwin/menus/menu_layer.h"
#include "gwin/panels/headless_panels.h"
#include "gwin/panels/panel_table.h"
#include "gwin/panels/readout.h"
#include "gwin/tests/recording_shell.h"
#include "gwin/terminal_services.h"
#include "gwin/testing/state_resets.h"
#include "gwin/window_events.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "shell/bridge.h"

namespace {

class PanelStatements : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        static const bool declared = (bridge_enter_line("NUMERICS V1, V2, V3, V9"), true);
        (void)declared;
        gwin_clear_events(0);
        poll_wait_reset();
        gwin_function_keys_reset();
        cwd_ = std::make_unique<ScopedWorkingFolder>("velko-panel-statements");
        folder_ = cwd_->path();
        ASSERT_FALSE(folder_.empty());
    }
    void TearDown() override {
        gwin_clear_events(0);
        poll_wait_reset();
        gwin_function_keys_reset();
        for (const char *f : {"keys.tab", "back.tab", "bar.tab", "a.men", "b.men"}) std::remove((folder_ + "/" + f).c_str());
        cwd_.reset();
    }
    std::unique_ptr<ScopedWorkingFolder> cwd_;
    static double number(const char *name) {
        double v = -1;
        hst_get_num(name, 0, &v);
        return v;
    }
    static void post(GwinEventKind kind, int key) {
        GwinEvent e;
        e.kind = kind;
        e.key = key;
        gwin_post_event(1, e);
    }
    static std::vector<std::string> file_lines(const std::string &name) {
        std::vector<std::string> lines;
        std::ifstream in(name);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static std::string key_text(int key, int *kind) {
        char text[kFunctionKeyPool + 1] = {};
        int length = 0, status = 0;
        GIF2_get_function_key(key, text, &length, kind, 0, &status);
        return std::string(text, size_t(length));
    }
    std::string folder_;
};

TEST_F(PanelStatements, NotifyAnswersBecomeIfyesAndPollingValues) {
    const struct {
        int answer, ifyes, vb;
    } cases[] = {{7, -1, 1}, {6, 1, 1}, {2, 0, 9}};
    for (const auto &c : cases) {
        kernel_flags().if_yes = 5;  // none of the answers' values
        post(GwinEventKind::kAnswer, c.answer);
        OutputCapture out;
        bridge_enter_line("NOTIFY type=xque, title='Check'; 'Continue?', 2;;");
        ASSERT_EQ(out.lines().size(), 1u) << c.answer;
        EXPECT_EQ(out.lines().front(), "Continue? 2") << c.answer;
        EXPECT_EQ(get_ifyes(), c.ifyes) << c.answer;
        bridge_enter_line("V2 = WT");
        bridge_enter_line("V3 = VB");
        EXPECT_EQ(number("V2"), 2) << c.answer;
        EXPECT_EQ(number("V3"), c.vb) << c.answer;
    }
    // The answer No read by the language's own test.
    post(GwinEventKind::kAnswer, 7);
    bridge_enter_line("V1 = 0");
    bridge_enter_line("NOTIFY type=que, title='Check'; 'Continue?';;");
    bridge_enter_line("IFNO V1 = 7");
    EXPECT_EQ(number("V1"), 7);
}

TEST_F(PanelStatements, NotifyRefusesABadDefaultAndASecondType) {
    OutputCapture out;
    bridge_enter_line("NOTIFY default=4; 'a';;");
    ASSERT_GE(out.lines().size(), 1u);
    EXPECT_EQ(out.lines().front().rfind("(E) Bad default button value", 0), 0u) << out.text();
    out.clear();
    bridge_enter_line("NOTIFY type=inf, type=err; 'a';;");
    ASSERT_GE(out.lines().size(), 1u);
    EXPECT_NE(out.lines().front().find("Syntax error"), std::string::npos) << out.text();
}

TEST_F(PanelStatements, KeysWritesAFileThatReadsBackAsTheSameKeys) {
    bridge_enter_line("FUNKEY 3, 'V9 = 5'");
    bridge_enter_line("FUNKEY 13, 'ignored'");
    bridge_enter_line("KEYS f=keys");
    const std::vector<std::string> lines = file_lines(folder_ + "/keys.tab");
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[2], " 3 ,'V9 = 5'");
    EXPECT_EQ(lines[0], " 1 ,';'");  // never defined
    {
        std::ofstream(folder_ + "/back.tab") << "# keys\n5 'run;'\n0 ,'zero'\n2 ,'say \"hi\"'\n3\n";
    }
    OutputCapture out;
    bridge_enter_line("FUNKEY f=back");
    int kind = 0;
    EXPECT_EQ(key_text(5, &kind), "run");
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(key_text(2, &kind), "say 'hi'");
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(key_text(3, &kind), "");  // the bare number removed it
    ASSERT_EQ(out.lines().size(), 1u) << out.text();
    EXPECT_NE(out.lines().front().find("0 ,'zero'"), std::string::npos) << out.text();
    // An encoded key file is refused whole.
    {
        std::ofstream(folder_ + "/back.tab") << "#!velko-protected\n5 'changed'\n";
    }
    out.clear();
    bridge_enter_line("FUNKEY f=back");
    EXPECT_EQ(key_text(5, &kind), "run");
    ASSERT_EQ(out.lines().size(), 1u) << out.text();
    EXPECT_EQ(out.lines().front().rfind("(E) ", 0), 0u) << out.text();
}

TEST_F(PanelStatements, AFunctionKeyRunsItsTextWhilePollingWaits) {
    bridge_enter_line("V9 = 0");
    bridge_enter_line("FUNKEY 3, 'V9 = 5'");
    bridge_enter_line("POLLING; 'x';;");
    post(GwinEventKind::kKeyDown, kKeyF1 + 2);
    gwin_dispatch_events();
    EXPECT_EQ(number("V9"), 5);
    bridge_enter_line("V1 = VB");
    bridge_enter_line("V2 = WT");
    EXPECT_EQ(number("V1"), 103);
    EXPECT_EQ(number("V2"), 7);
}

TEST_F(PanelStatements, PanelAndButtonStatementsBuildAndRemove) {
    OutputCapture out;
    bridge_enter_line("PANEL panel=5, pin=1, title='Tools', row=10, columns=20");
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(GUI_panel_exists(5), 1);
    bridge_enter_line("PBUTTON panel=5, button=3, add='3,1,1,8,2,0,1,1,Run:do run'");
    EXPECT_EQ(GUI_get_button_kind(5, 3), 1);
    bridge_enter_line("PBUTTON panel=5, button=3, delete");
    EXPECT_EQ(GUI_get_button_kind(5, 3), 0);
    out.clear();
    // Once a panel exists a second definition is refused, and "off" takes
    // no defining word after it.
    bridge_enter_line("PANEL panel=5, title='Again'");
    EXPECT_NE(out.text(), "");
    EXPECT_EQ(GUI_panel_exists(5), 1);
    out.clear();
    bridge_enter_line("PANEL off, panel=5, title='x'");
    EXPECT_NE(out.text().find("Syntax error"), std::string::npos) << out.text();
    EXPECT_EQ(GUI_panel_exists(5), 1);
    out.clear();
    bridge_enter_line("PANEL panel=5, off");  // any other option first withdraws off
    EXPECT_NE(out.text().find("Syntax error"), std::string::npos) << out.text();
    bridge_enter_line("PANEL off, panel=5");
    EXPECT_EQ(GUI_panel_exists(5), 0);
}

// A button's command text reaches the shell's control wherever the button
// sits: on a dialog bar, and on a page of a tab bar or of a page bar (a
// page's controls once got their command only as a record, so a click ran
// nothing).
TEST_F(PanelStatements, AButtonOnAPageGetsItsCommandAsOnADialogBar) {
    auto *shell = dynamic_cast<HeadlessPanelShell *>(&gwin_panel_shell());
    ASSERT_NE(shell, nullptr);
    struct Case {
        const char *what, *container;  // container: "" for a plain dialog bar
    } cases[] = {{"dialog bar", ""}, {"tab page", "tab"}, {"page-bar page", "page"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        shell->calls.clear();
        const int panel = 41;
        if (*c.container) {
            bridge_enter_line((std::string("PANEL panel=40, pin=-17, container=") + c.container + ", row=10, columns=20").c_str());
            bridge_enter_line("PANEL panel=41, pageof=40, title='One'");
        } else {
            bridge_enter_line("PANEL panel=41, pin=-17, row=10, columns=20");
        }
        ASSERT_EQ(GUI_panel_exists(panel), 1);
        bridge_enter_line("PBUTTON panel=41, button=2, add='2,1,1,8,2,0,1,1,Run:TELL 77'");
        EXPECT_EQ(shell->calls_of("set_control_command panel=41 button=2 'TELL 77'").size(), 1u) << c.what << [&] { std::string all; for (const auto &l : shell->calls) all += l + "\n"; return all; }();
        bridge_enter_line("PANEL off, panel=41");
        if (*c.container) bridge_enter_line("PANEL off, panel=40");
        EXPECT_EQ(GUI_panel_exists(41), 0);
    }
}

TEST_F(PanelStatements, PanelColoursReachThePanelLayerAsPercentages) {
    auto *shell = dynamic_cast<HeadlessPanelShell *>(&gwin_panel_shell());
    ASSERT_NE(shell, nullptr);
    struct Case {
        const char *options;
        const char *colours;  // the request's colours in the log, "" when none
    } cases[] = {
        {"col1=(100, 50, 0), col2=(0, 0, 100)", " colours 643200 000064"},
        {"col2=(12.9, 0, 7)", " colours 000000 0C0007"},      // truncated
        {"col1=(150, -20, 100)", " colours 640064 000000"},   // held to 0..100
        {"title='Plain'", ""},
    };
    for (const Case &c : cases) {
        shell->calls.clear();
        OutputCapture out;
        bridge_enter_line((std::string("PANEL panel=6, pin=1, row=4, columns=10, ") + c.options).c_str());
        EXPECT_EQ(out.text(), "") << c.options;
        std::vector<std::string> made;
        for (const std::string &call : shell->calls)
            if (call.compare(0, 7, "create_") == 0 && call.find(" panel=6 kind=") != std::string::npos)
                made.push_back(call);
        ASSERT_EQ(made.size(), 1u) << c.options;
        const std::string &line = made[0];
        const size_t at = line.find(" colours ");
        EXPECT_EQ(at == std::string::npos ? std::string() : line.substr(at), c.colours) << line;
        bridge_enter_line("PANEL off, panel=6");
    }
    // A colour is a point: a number alone is refused and no panel is made.
    OutputCapture out;
    bridge_enter_line("PANEL panel=6, pin=1, col1=5");
    EXPECT_NE(out.text().find("Syntax error"), std::string::npos) << out.text();
    EXPECT_EQ(GUI_panel_exists(6), 0);
}

TEST_F(PanelStatements, CoordinateBindsTheReadOutOfItsTypeToAButton) {
    bridge_enter_line("PANEL panel=8, title='Read', row=4, columns=20");
    bridge_enter_line("PBUTTON panel=8, button=2, add='2,1,1,12,2,0,1,5,xyz:'");
    // A type outside 1..3 and below 100 is ignored: the world read-out.
    const struct {
        const char *line;
        int slot;
    } cases[] = {{"COORDINATE on, panel=8, button=2, type=50", 1}, {"COORDINATE panel=8, button=2, type=3", 3}};
    for (const auto &c : cases) {
        bridge_enter_line("COORDINATE off");
        bridge_enter_line(c.line);
        EXPECT_EQ(GUI_readout_slot(c.slot).panel, 8) << c.line;
        EXPECT_EQ(GUI_readout_slot(c.slot).button, 2) << c.line;
    }
    OutputCapture out;
    bridge_enter_line("CLICK panel=8, button=2, colour=300");
    ASSERT_GE(out.lines().size(), 1u);
    EXPECT_NE(out.lines().front().find("0 255"), std::string::npos) << out.text();
    bridge_enter_line("COORDINATE off");
    bridge_enter_line("PANEL off, panel=8");
}

// The entries the bar builder was handed, in order, and how often.
std::vector<std::string> g_bar_texts;
int g_builds = 0;
void (*g_build)(int, const MenuEntrySet &) = nullptr;
void record_build(int level, const MenuEntrySet &entries) {
    ++g_builds;
    for (int e = 0; e < entries.count; ++e) g_bar_texts.push_back(entries.text(e));
    g_build(level, entries);
}

TEST_F(PanelStatements, BarRunsItsMenuFilesInOrderAndTellsWhenTheShellMadeNone) {
    {
        std::ofstream(folder_ + "/a.men") << "'First'\n1 'Open' : tell 1\n";
        std::ofstream(folder_ + "/b.men") << "'Second'\n";
        std::ofstream(folder_ + "/bar.tab") << "# the bar\n  a\n\n\tb\n";
    }
    g_build = menu_bar_hooks().build;
    ASSERT_NE(g_build, nullptr);
    menu_bar_hooks().build = record_build;
    g_bar_texts.clear();
    g_builds = 0;
    OutputCapture out;
    bridge_enter_line("BAR file=bar, on");
    menu_bar_hooks().build = g_build;
    EXPECT_EQ(g_builds, 1);
    // The bar file's order: a's entries before b's.
    const auto first = std::find(g_bar_texts.begin(), g_bar_texts.end(), "First");
    const auto second = std::find(g_bar_texts.begin(), g_bar_texts.end(), "Second");
    ASSERT_NE(second, g_bar_texts.end());
    EXPECT_EQ(first, g_bar_texts.begin());
    // The text-only shell makes no bar: the refusal is shown; BAR off
    // removes what there is without a word, and a missing bar file is
    // passed over in silence.
    EXPECT_NE(out.text().find("-> Error in EMEBAR"), std::string::npos) << out.text();
    out.clear();
    bridge_enter_line("BAR off");
    bridge_enter_line("BAR on, file=missing");
    EXPECT_EQ(out.text(), "");
}

TEST_F(PanelStatements, ARefusedBarStillCountsAsOneForTheNextLoadAndForBarOff) {
    {
        std::ofstream(folder_ + "/a.men") << "'First'\n1 'Open' : tell 1\n";
        std::ofstream(folder_ + "/bar.tab") << "a\n";
    }
    GwinShell &program_shell = gwin_shell();
    RecordingShell shell;
    shell.menus_in_bar = 0;  // the shell refuses every bar
    gwin_set_shell(&shell);
    OutputCapture out;
    bridge_enter_line("BAR file=bar, on");
    const std::string refused = out.text();
    bridge_enter_line("BAR file=bar, on");  // appends to what the shell holds
    bridge_enter_line("FREEZE mb, panel=2, button=3");
    bridge_enter_line("BAR off");
    bridge_enter_line("BAR off");  // nothing left to remove
    gwin_set_shell(&program_shell);
    EXPECT_NE(refused.find("-> Error in EMEBAR"), std::string::npos) << refused;
    // No menus came, so the main window's layout was not changed.
    EXPECT_EQ(out.text().find("GIF_resizeWindow"), std::string::npos) << out.text();
    std::vector<std::string> bar_calls;
    for (const std::string &c : shell.calls)
        if (c.rfind("make_menubar", 0) == 0 || c == "delete_menus" || c.rfind("set_menubar_item_state", 0) == 0)
            bar_calls.push_back(c);
    EXPECT_EQ(bar_calls, (std::vector<std::string>{"make_menubar 0 2", "make_menubar 1 2", "set_menubar_item_state 0 2 3",
                                                   "delete_menus"}));
}

TEST_F(PanelStatements, FreezeReachesTheMenuBarOnlyWhileABarExists) {
    {
        std::ofstream(folder_ + "/a.men") << "'First'\n1 'Open' : tell 1\n";
        std::ofstream(folder_ + "/bar.tab") << "a\n";
    }
    GwinShell &program_shell = gwin_shell();
    RecordingShell shell;
    gwin_set_shell(&shell);
    bridge_enter_line("FREEZE mb, panel=2, button=3");  // no bar yet: nothing
    bridge_enter_line("BAR file=bar, on");
    shell.calls.clear();
    bridge_enter_line("FREEZE mb, panel=2, button=3");
    bridge_enter_line("UNFREEZE all");
    bridge_enter_line("BAR off");
    bridge_enter_line("FREEZE all");  // the bar is gone again
    gwin_set_shell(&program_shell);
    std::vector<std::string> states;
    for (const std::string &c : shell.calls)
        if (c.rfind("set_menubar_item_state", 0) == 0) states.push_back(c);
    EXPECT_EQ(states, (std::vector<std::string>{"set_menubar_item_state 0 2 3", "set_menubar_item_state 1 0 0"}));
}

}  // namespace
