// Page switches of a tab bar: the event and the removal mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/core/kernel_port.h"
#include "shell/core/tab_pages.h"
#include "shell/core/tab_styles.h"

namespace {

std::vector<std::string> g_seen;

TEST(TabPages, ASwitchPostsTheTabPanelAsWtAndThePageAsMnThenAnEmptyLine) {
    g_seen.clear();
    ShellKernelPort &k = shell_kernel_port();
    k.erase_rubber_band = [] {};
    k.store_event = [](const GuiEvent &e) {
        g_seen.push_back("event " + std::to_string(e.mn) + " " + std::to_string(e.bn) + " " + std::to_string(e.wt));
    };
    k.clear_prompt_shown = [] {};
    k.reset_input_state = [] {};
    k.python_run_line = [](const char *) { return 0; };
    k.enter_line = [](const char *line) { g_seen.push_back(std::string("line '") + line + "'"); };
    shell_tab_page_switch(12, 16);
    shell_kernel_port_reset();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"event 16 0 12", "line '\n'"}));
}

TEST(TabPages, TheRemovalMarkGoesAgainAfterTheRemoval) {
    PageSwitchGate gate;
    EXPECT_TRUE(gate.reports(1));
    EXPECT_FALSE(gate.reports(-1));
    gate.begin_removal();
    EXPECT_FALSE(gate.reports(0));
    gate.end_removal();
    // The user's switches after a removal are reported again.
    EXPECT_TRUE(gate.reports(0));
    gate.end_removal();  // an unmatched end leaves the gate open
    EXPECT_TRUE(gate.reports(0));
    gate.begin_removal();
    gate.begin_removal();
    gate.end_removal();
    EXPECT_FALSE(gate.reports(0));
}

}  // namespace

TEST(TabStyles, FamilyByRemainderAndEdgeByRow) {
    struct Case {
        int style;
        TabFamily family;
        TabEdge edge;
    };
    const Case cases[] = {
        {0, TabFamily::kFlat, TabEdge::kTop},       {1, TabFamily::kRounded, TabEdge::kTop},
        {3, TabFamily::kPlain, TabEdge::kTop},      {4, TabFamily::kFlat, TabEdge::kLeft},
        {6, TabFamily::kNotebook, TabEdge::kLeft},  {9, TabFamily::kRounded, TabEdge::kBottom},
        {11, TabFamily::kPlain, TabEdge::kBottom},  {12, TabFamily::kFlat, TabEdge::kRight},
        {15, TabFamily::kPlain, TabEdge::kRight},   {16, TabFamily::kPlain, TabEdge::kTop},
        {-1, TabFamily::kPlain, TabEdge::kTop},     {-5, TabFamily::kPlain, TabEdge::kTop},
    };
    for (const Case &c : cases) {
        const TabStyleLook look = tab_style_look(c.style);
        EXPECT_EQ(look.family, c.family) << "style " << c.style;
        EXPECT_EQ(look.edge, c.edge) << "style " << c.style;
    }
}
