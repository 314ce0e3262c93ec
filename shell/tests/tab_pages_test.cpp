// Page switches of a tab bar: the event and the removal mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/core/kernel_port.h"
#include "shell/core/bars/tab_pages.h"
#include "shell/core/bars/tab_styles.h"
#include "shell/testing/shell_probes.h"

namespace {

// Checks what a tab bar reports and how it looks. A page switch goes through kernel calls that
// write to this list, which is global because the lambdas capture nothing. The removal gate and
// the style functions need no kernel: the gate is asked directly whether a page change counts, and
// the style tests compare looks, colours and CSS text with fixed values.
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
    // Python declines the line, so it goes on to enter_line, where it is recorded.
    k.python_run_line = [](const char *) { return 0; };
    k.enter_line = [](const char *line) { g_seen.push_back(std::string("line '") + line + "'"); };
    shell_tab_page_switch(12, 16);
    // Taken down before the check, so the lambdas do not stay in the shared port for later tests.
    shell_kernel_port_reset();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"event 16 0 12", "line '\n'"}));
}

TEST(TabPages, TheRemovalMarkGoesAgainAfterTheRemoval) {
    PageSwitchGate gate;
    EXPECT_TRUE(gate.reports(1));
    // -1 stands for no page, so a change to it is not reported even with the gate open.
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
    // Two begins and one end leave a removal open: they are counted, not switched on and off.
    EXPECT_FALSE(gate.reports(0));
}

}  // namespace

TEST(TabStyles, FamilyByRemainderAndEdgeByRow) {
    struct Case {
        int style;
        TabFamily family;
        TabEdge edge;
    };
    // Within 0 to 15 the remainder by 4 picks the family and the quotient the edge: 6 is 1 * 4 +
    // 2, a notebook on the left. A number outside that range, negative ones included, gives plain
    // tabs at the top.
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

// Each byte is a percentage, red first: 0x3C is 60, and 60 * 255 / 100 is 153, or 0x99. A light
// colour of 0 means none was given, so black cannot be chosen that way.
TEST(TabStyles, PageColoursComeFromPercentagesAndShadeTheirOwnTab) {
    struct Case {
        unsigned light, dark;
        bool given;
        uint32_t rgb_light, rgb_dark;
    } cases[] = {
        {0x643C00, 0x3C1400, true, 0xFF9900, 0x993300},  // (100,60,0), (60,20,0)
        {0x640000, 0, true, 0xFF0000, 0xFF0000},         // no dark colour: the light one
        {0xC8C8C8, 0x000000, true, 0xFFFFFF, 0xFFFFFF},  // above 100 counts as 100
        {0, 0, false, 0, 0},
    };
    for (const Case &c : cases) {
        const TabPageColours t = tab_page_colours(c.light, c.dark);
        EXPECT_EQ(t.given, c.given) << std::hex << c.light;
        if (!c.given) continue;
        EXPECT_EQ(t.light, c.rgb_light) << std::hex << c.light;
        EXPECT_EQ(t.dark, c.rgb_dark) << std::hex << c.light;
    }
    // Pages 1 and 3 have colours; with one node before the first tab they
    // shade the second and fourth nodes, and page 2 keeps the accent.
    const std::vector<TabPageColours> pages = {tab_page_colours(0x640000, 0x320000), TabPageColours(),
                                               tab_page_colours(0x000064, 0)};
    // The 2 is the child position of page 1's tab, so page n is child n + 1.
    const std::string css = tab_family_css(TabFamily::kNotebook, 0x123456, pages, 2);
    // 0x32 is 50 percent, which is 127.5 and rounds up to 0x80.
    EXPECT_NE(css.find(":nth-child(2) { background-image: linear-gradient(to bottom, #FF0000, #800000)"),
              std::string::npos)
        << css;
    // Page 3 has no dark colour, so both ends of its gradient are the light one.
    EXPECT_NE(css.find(":nth-child(4) { background-image: linear-gradient(to bottom, #0000FF, #0000FF)"),
              std::string::npos)
        << css;
    EXPECT_EQ(css.find(":nth-child(3)"), std::string::npos) << css;
    EXPECT_NE(css.find("#123456"), std::string::npos) << css;
    // Plain tabs get no CSS, even when pages have colours.
    EXPECT_TRUE(tab_family_css(TabFamily::kPlain, 0x123456, pages).empty());
    EXPECT_NE(tab_family_css(TabFamily::kFlat, 0x123456, {}).find(":checked { border-bottom: 3px solid #123456"),
              std::string::npos);
}
