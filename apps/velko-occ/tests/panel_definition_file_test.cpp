// Panels in the running program: a panel defined by its worker is filled
// from a definition file run through the command language (option rows,
// closing line), on the headless panel shell that start-up installs; a
// file of 129 control lines warns once; INFOPANEL and PANEL read the table.
#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "apps/velko-occ/tests/program_fixture.h"
#include "cmdlang/variables/variable_exports.h"
#include "gwin/panels/headless_panels.h"
#include "gwin/panels/panel_definition.h"
#include "gwin/panels/panel_table.h"
#include "gwin/panels/panel_workers.h"
#include "kernel/messages/output.h"
#include "shell/bridge.h"

namespace {

// Each test starts with panel 1 defined but without controls, in a working folder of its own. The
// tests write definition files there and load them by bare name.
class PanelFiles : public ::testing::Test {
protected:
    // The program starts first because that installs the panel shell fetched below. The cast gives
    // null for another kind of shell, and the assertion then ends the set-up before the pointer is
    // used.
    void SetUp() override {
        start_program_in_test();
        cwd_ = std::make_unique<ScopedWorkingFolder>("velko-panels");
        folder_ = cwd_->path();
        ASSERT_FALSE(folder_.empty());
        shell_ = dynamic_cast<HeadlessPanelShell *>(&gwin_panel_shell());
        ASSERT_NE(shell_, nullptr);
        // Counts of calls are this test's own.
        shell_->calls.clear();
        // The unit is the size of a grid cell, so 40 columns by 10 give the width of 400 that the
        // last test reads back.
        PanelStatementValues v;
        v.panel = 1;
        v.kind = -3;
        v.unit = 10;
        v.columns = 40;
        v.rows = 30;
        v.title = "Tools";
        ASSERT_EQ(GUI_define_panel(v), 1);
    }
    // This also runs when an assertion in SetUp failed; files_ is then still empty. Deleting panel
    // 1 lets the next test define it afresh.
    void TearDown() override {
        GUI_delete_panel(1);
        for (const std::string &f : files_) std::remove((folder_ + "/" + f).c_str());
        cwd_.reset();
    }
    // Held by pointer so that the folder is entered after the program's start and left in
    // TearDown, not when the fixture is built and destroyed.
    std::unique_ptr<ScopedWorkingFolder> cwd_;
    // The temporary stream closes at the end of its statement, so the text is in the file before a
    // load reads it.
    void write(const std::string &name, const std::string &text) {
        std::ofstream(folder_ + "/" + name) << text;
        files_.push_back(name);
    }
    static double number(const char *name) {
        double v = 0;
        hst_get_num(name, 0, &v);
        return v;
    }

    std::string folder_;
    std::vector<std::string> files_;
    HeadlessPanelShell *shell_ = nullptr;
};

TEST_F(PanelFiles, DefinitionFileBuildsItsFiveControlsAtTheirGridPositions) {
    // The fifth control's text, 'colours', leads to this file, and its rows become the control's
    // items. The "&" marks the row chosen at first and is not part of the item: green gives
    // selection 1, counted from 0.
    write("colours.dat", "red\n&green\nblue\n");
    write("tools.tab",
          "1,1,1,8,2,0,1,1,'Run':do run\n"
          "2,1,4,12,2,0,1,5,'Name of the part':\n"
          "3,14,4,10,2,7,1,6,'part#20':\n"
          "4,1,7,8,2,0,1,8,'Hidden':hide\n"
          "5,12,7,10,2,0,1,7,'colours':\n");
    ASSERT_EQ(GUI_load_panel_definition(1, "tools", ""), 1);
    EXPECT_EQ(GUI_panel_word(1, kPwLoaded), 1);
    struct Expected {
        int button, kind, x, y, width, height;
        const char *text;
    };
    const Expected expected[] = {
        {1, 1, 10, 10, 80, 20, "Run"},          {2, 5, 10, 40, 120, 20, "Name of the part"},
        {3, 6, 140, 40, 100, 20, "part"},       {4, 8, 10, 70, 80, 20, "Hidden"},
        {5, 27, 120, 70, 100, 20, nullptr},
    };
    for (const Expected &e : expected) {
        const auto *c = shell_->control(1, e.button);
        ASSERT_NE(c, nullptr) << e.button;
        EXPECT_EQ(c->request.kind, e.kind) << e.button;
        // Comparing the four numbers as one vector makes a failure print all of them.
        EXPECT_EQ((std::vector<int>{c->request.x, c->request.y, c->request.width, c->request.height}),
                  (std::vector<int>{e.x, e.y, e.width, e.height}))
            << e.button;
        // The fifth control has no expected text, as its text serves to name the option rows.
        if (e.text) {
            EXPECT_EQ(c->request.text, e.text) << e.button;
        }
    }
    EXPECT_EQ(shell_->calls_of("make_control panel=1").size(), 5u);
    // The "#20" in 'part#20' is cut from the text and becomes the input limit.
    EXPECT_EQ(shell_->control(1, 3)->request.input_limit, 20);
    EXPECT_EQ(shell_->control(1, 5)->request.items, (std::vector<std::string>{"red", "green", "blue"}));
    EXPECT_EQ(shell_->control(1, 5)->selection, 1);
    EXPECT_EQ(shell_->control(1, 1)->command, "do run");
    EXPECT_EQ(GUI_button_command(1, 2), ";");
    EXPECT_EQ(GUI_button_command(1, 4), "hide");
}

TEST_F(PanelFiles, A129thControlLineWarnsOnce) {
    std::string lines;
    // The last line names button 7 again, so the limit is passed by the number of lines while no
    // button number goes above 128.
    for (int b = 1; b <= 129; ++b) lines += std::to_string(b <= 128 ? b : 7) + ",0,0,1,1,0,1,1,'b':x\n";
    write("many.tab", lines);
    OutputCapture out;
    ASSERT_EQ(GUI_load_panel_definition(1, "many", ""), 1);
    int warnings = 0;
    // The comparison adds 1 for a line that equals the warning in full and 0 for others.
    for (const std::string &l : out.lines()) warnings += l == "Warning. max number of entries has been exceeded.";
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(GUI_panel_highest_button(1), 128);
}

// The single assignment to V1 also fills the variables after it, which is why V1 to V8 are
// declared together and V2 and V7 are read without being assigned.
TEST_F(PanelFiles, InfopanelAndPanelReadTheTable) {
    write("one.tab", "4,1,1,8,2,0,1,1,'Run':do run\n");
    ASSERT_EQ(GUI_load_panel_definition(1, "one", ""), 1);
    bridge_enter_line("NUMERICS V1\\V8, H1, H2");
    bridge_enter_line("V1 = INFOPANEL(1)");
    bridge_enter_line("H1 = PANEL(1, 4)");
    // The file defines button 4 only, so asking for button 9 must give 0 where button 4 gives
    // something else.
    bridge_enter_line("H2 = PANEL(1, 9)");
    EXPECT_EQ(number("V1"), 1);   // shown
    EXPECT_EQ(number("V2"), -3);  // kind
    EXPECT_EQ(number("V7"), 400);  // width: 40 columns of 10
    EXPECT_NE(number("H1"), 0);
    EXPECT_EQ(number("H2"), 0);
}

}  // namespace
