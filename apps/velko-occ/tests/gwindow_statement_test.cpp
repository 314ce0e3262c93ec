// GWINDOW typed in the running program in the MDI mode: the statement's
// options reach the window table through the GUI grammar (a new window
// with its title and size, made current; an arrange word; delete wins over
// an arrange word), and the single-frame statement WINDOW only warns.
#include <gtest/gtest.h>

#include <string>

#include "apps/velko-occ/tests/program_fixture.h"
#include "cmdlang/input/input_levels.h"
#include "gwin/graphics_start.h"
#include "gwin/window_table.h"
#include "kernel/messages/output.h"

namespace {

// The windows started again in the MDI mode for one test, and in the
// single-window mode of the other tests afterwards.
struct MdiModeForOneTest {
    MdiModeForOneTest() {
        start_program_in_test();
        gwin_start_headless(1);
    }
    ~MdiModeForOneTest() { gwin_start_headless(0); }
};

// The first line the statement printed (empty: none).
std::string run(const char *line) {
    OutputCapture out;
    prs_eparser_batline(line);
    return out.lines().empty() ? std::string() : out.lines().front();
}

TEST(GwindowStatement, OptionsReachTheWindowTableInTheMdiMode) {
    const MdiModeForOneTest mdi;
    ASSERT_EQ(GIF2_get_windowing_mode(), 1);
    EXPECT_EQ(run("GWINDOW 3, title='Side', width=200, height=150"), "");
    EXPECT_EQ(GIF2_get_current_window(), 3);
    EXPECT_EQ(GIF2_get_frame_title(), "Side");
    // Without options the window is made current.
    EXPECT_EQ(run("GWINDOW 1"), "");
    EXPECT_EQ(GIF2_get_current_window(), 1);
    EXPECT_EQ(run("GWINDOW 3"), "");
    EXPECT_EQ(GIF2_get_current_window(), 3);
    // Delete wins over the arrange word: the window is gone.
    EXPECT_EQ(run("GWINDOW 3, delete, cascade"), "");
    EXPECT_NE(GIF2_get_current_window(), 3);
    EXPECT_EQ(run("GWINDOW 3, delete"), "(E) window 3 does not exist.");
    // Below its least abbreviation an option word is no option word.
    EXPECT_EQ(run("GWINDOW 3, ca"), "(E) Syntax error: GWINDOW 3, ca");
    EXPECT_EQ(run("WINDOW 2"), "(W) WINDOW not allowed in MDI or TDI mode");
}

}  // namespace
