// The toolkit-free rules behind the graphics-window frames: the dynamic
// command id pool, the frame registry, tiling and cascading, the next
// window, the window-event macros and the focus rule.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <cstdlib>
#include <string>
#include <vector>

#include "shell/core/controls/dynamic_ids.h"
#include "shell/core/bars/frame_layout.h"
#include "shell/core/bars/frame_registry.h"
#include "shell/core/kernel_port.h"
#include "shell/core/window_macros.h"
#include "shell/testing/shell_probes.h"

namespace {

std::vector<std::string> g_reports;

TEST(DynamicIds, HandsOutFromTheTopLastInFirstOutAndReportsExhaustion) {
    DynamicCommandIdPool pool;
    g_reports.clear();
    pool.set_report([](const char *text) { g_reports.push_back(text); });
    EXPECT_EQ(pool.Allocate(), 42048);
    EXPECT_EQ(pool.Allocate(), 42047);
    pool.Release(42048);
    EXPECT_EQ(pool.Allocate(), 42048);  // a released id is the next one
    int last = 0;
    for (int n = 3; n <= 2048; ++n) last = pool.Allocate();
    EXPECT_EQ(last, 40001);
    EXPECT_TRUE(g_reports.empty());
    EXPECT_EQ(pool.Allocate(), kExhaustedId);
    EXPECT_EQ(g_reports, std::vector<std::string>{"Not allowed more than 2048 dynamic IDS"});
    // The command forms report nothing when exhausted.
    EXPECT_EQ(pool.AllocateCommand("", "x"), kExhaustedId);
    EXPECT_EQ(g_reports.size(), 1u);
    // An id that is not in use only leaves the maps: the free list keeps
    // one entry per id.
    pool.Release(40001);
    pool.Release(40001);
    EXPECT_EQ(pool.free_count(), 1u);
}

TEST(DynamicIds, CommandItemsAndMenuCommandsGoWithTheirIds) {
    DynamicCommandIdPool pool;
    const int tool = pool.AllocateCommand("pics/open.ICO", "Open");
    ASSERT_NE(pool.command(tool), nullptr);
    EXPECT_EQ(pool.command(tool)->text, "Open");
    EXPECT_FALSE(pool.command(tool)->icon_is_ico);  // only ".ico" in lower case is an icon file
    EXPECT_TRUE(pool.command(pool.AllocateCommand("a.ico", ""))->icon_is_ico);
    const int m1 = pool.AllocateMenuCommand(false, "b.ico", "One");
    const int m2 = pool.AllocateMenuCommand(true, "b.ico", "Two");
    EXPECT_EQ(pool.command(m1)->icon_file, "");
    EXPECT_EQ(pool.command(m2)->icon_file, "b.ico");
    const size_t free_before = pool.free_count();
    pool.ReleaseMenuCommands();
    EXPECT_EQ(pool.free_count(), free_before + 2);  // the two menu ids, not the tool's
    EXPECT_EQ(pool.command(m1), nullptr);
    EXPECT_NE(pool.command(tool), nullptr);
    EXPECT_EQ(pool.Allocate(), m1);  // released last of the two
    EXPECT_EQ(pool.Allocate(), m2);
    pool.ReleaseMenuCommands();  // nothing left in the menu map: no change
    EXPECT_EQ(pool.free_count(), free_before);
    pool.ReleaseCommand(tool);
    EXPECT_EQ(pool.command(tool), nullptr);
    EXPECT_EQ(pool.Allocate(), tool);
}

TEST(FrameRegistry, OneRecordPerWindowAndLookupsPreferTheMdiFrame) {
    FrameRegistry r;
    int a = 0, b = 0, c = 0;
    EXPECT_EQ(r.GetActiveWindowNumber(), -1);
    EXPECT_EQ(r.RegisterMdiChild(&a, "one", 3, 0, 42048), 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(r.RegisterMdiChild(&b, "again", 3, 0, 42047), 0);
    const std::string refusal = testing::internal::GetCapturedStdout();
    EXPECT_EQ(refusal.substr(refusal.size() - 3), " 3\n") << refusal;
    EXPECT_EQ(r.mdi_children().size(), 1u);
    EXPECT_EQ(r.FindMdiChild(3)->title, "one");
    EXPECT_EQ(r.RegisterMdiChild(nullptr, "none", 4, 0, 0), 1);  // no frame: nothing added
    EXPECT_EQ(r.FindMdiChild(4), nullptr);
    r.current_window = 3;
    EXPECT_EQ(r.GetActiveWindowNumber(), 3);

    r.mdi_frames()[5] = &a;
    r.floating_frames()[5] = &b;
    r.floating_frames()[2] = &c;
    r.mdi_frames()[1] = &c;
    EXPECT_EQ(r.FindGraphicsFrame(5), &a);
    EXPECT_EQ(r.FindGraphicsFrame(2), &c);
    EXPECT_EQ(r.FindGraphicsFrame(9), nullptr);
    EXPECT_EQ(r.GetGraphicsWindowNumbers(), (std::vector<int>{1, 2, 5, 5}));
    EXPECT_EQ(IndexOf({4, 7, 7}, 7), 1);
    EXPECT_EQ(IndexOf({4}, 8), -1);
    EXPECT_TRUE(r.RemoveMdiChild(3));
    EXPECT_FALSE(r.RemoveMdiChild(3));
    EXPECT_EQ(r.GetActiveWindowNumber(), -1);
}

TEST(FrameLayout, TilingCoversTheAreaWithoutOverlap) {
    struct Case {
        int count, width, height, kind;
        std::vector<FrameRect> expected;
    } cases[] = {
        {2, 1000, 700, kTileColumns, {{0, 0, 500, 700}, {500, 0, 500, 700}}},
        {2, 1000, 700, kTileRows, {{0, 0, 1000, 350}, {0, 350, 1000, 350}}},
        {3, 1001, 700, kTileColumns, {{0, 0, 500, 350}, {0, 350, 500, 350}, {500, 0, 501, 700}}},
        {1, 640, 480, kTileColumns, {{0, 0, 640, 480}}},
        {2, 640, 480, 7, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(tile_rects(c.count, c.width, c.height, c.kind), c.expected) << c.count << " kind " << c.kind;
    // Sixteen frames: every pixel of the area once.
    const auto rects = tile_rects(16, 1024, 768, kTileColumns);
    long covered = 0;
    for (const FrameRect &r : rects) covered += long(r.width) * r.height;
    EXPECT_EQ(covered, 1024L * 768L);
}

TEST(FrameLayout, CascadeStepsDownAndStartsAgainAtTheEdge) {
    const auto rects = cascade_rects(3, 800, 600);
    EXPECT_EQ(rects, (std::vector<FrameRect>{{0, 0, 600, 450}, {24, 24, 600, 450}, {48, 48, 600, 450}}));
    const auto many = cascade_rects(12, 800, 600);
    for (const FrameRect &r : many) {
        EXPECT_LE(r.x + r.width, 800);
        EXPECT_LE(r.y + r.height, 600);
    }
    EXPECT_EQ(many[6].x, 144);
    EXPECT_EQ(many[7].x, 0);  // 7 steps of 24 would pass the bottom
}

TEST(FrameLayout, NextWindowAndTheWindowAfterAMinimisedOne) {
    EXPECT_EQ(next_window_after({1, 3, 7}, 3), 7);
    EXPECT_EQ(next_window_after({1, 3, 7}, 7), 1);  // from the highest back to the lowest
    EXPECT_EQ(next_window_after({1, 3, 7}, 4), -1);
    EXPECT_EQ(first_restored_after({2, 5, 1}, {2}, 1), 5);  // round to the start, past a minimised one
    EXPECT_EQ(first_restored_after({2, 5}, {2}, 5), -1);
}

// What the fake kernel ran of the window macros.
std::vector<std::string> g_runs;

class WindowMacros : public ::testing::Test {
protected:
    void SetUp() override {
        g_runs.clear();
        ShellKernelPort &k = shell_kernel_port();
        k.run_file_with_number = [](const char *name, double n) {
            g_runs.push_back(std::string(name) + "#" + std::to_string(int(n)));
            return 1;
        };
        k.enter_line = [](const char *line) { g_runs.push_back(std::string("line:") + line); };
        k.clear_prompt_shown = [] {};
        k.reset_input_state = [] { g_runs.push_back("reset"); };
        k.python_run_line = [](const char *) { return 0; };
    }
    void TearDown() override {
        shell_kernel_port_reset();
        for (const char *key : {"GWINDOW_CLOSE_MACRO", "GWINDOW_GET_FOCUS", "GWINDOW_LOOSE_FOCUS"}) unsetenv(key);
    }
};

TEST_F(WindowMacros, TheSettingNamesAFileRunWithTheWindowNumberAsData) {
    EXPECT_EQ(shell_run_window_macro(WindowMacro::kClose, 3), 0);  // unset: nothing
    EXPECT_TRUE(g_runs.empty());
    // A name a command line would read as an expression and arguments.
    setenv("GWINDOW_CLOSE_MACRO", "shut(9);x.cmd", 1);
    EXPECT_EQ(shell_run_window_macro(WindowMacro::kClose, 3), 1);
    EXPECT_EQ(g_runs, (std::vector<std::string>{"reset", "shut(9);x.cmd#3"}));
    g_runs.clear();
    setenv("GWINDOW_GET_FOCUS", "in.cmd", 1);
    EXPECT_EQ(shell_run_window_macro(WindowMacro::kGetFocus, 2), 1);
    EXPECT_EQ(g_runs, std::vector<std::string>{"in.cmd#2"});  // focus macros leave the input alone
    g_runs.clear();
    setenv("GWINDOW_CLOSE_MACRO", "TELL 1", 1);  // not a command file: an empty line
    EXPECT_EQ(shell_run_window_macro(WindowMacro::kClose, 3), 0);
    EXPECT_EQ(g_runs, (std::vector<std::string>{"reset", "line:"}));
}

TEST_F(WindowMacros, APythonScriptGetsTheWindowNumberUnderTheNameItDeclares) {
    char folder[] = "/tmp/window_macro_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    shell_kernel_port().python_state = [] { return 1; };
    shell_kernel_port().run_python_file = [](const char *name, const char *argument, int n) {
        g_runs.push_back(std::string("py:") + name + ":" + argument + "=" + std::to_string(n));
        return 1;
    };
    const struct {
        const char *first_line;
        const char *argument;  // "" : the script does not run
    } cases[] = {
        {"#arguments: count", "count"},
        {"#arguments:   id   \r", "id"},
        {"#arguments: a, b", ""},  // several names
        {"#arguments:", ""},
        {"import os", ""},  // no marker
    };
    const std::string file = std::string(folder) + "/m'); import os; ('.py";
    for (const auto &c : cases) {
        std::ofstream(file) << c.first_line << "\nprint(1)\n";
        setenv("GWINDOW_CLOSE_MACRO", file.c_str(), 1);
        g_runs.clear();
        const bool runs = *c.argument != 0;
        EXPECT_EQ(shell_run_window_macro(WindowMacro::kClose, 4), runs ? 1 : 0) << c.first_line;
        const std::vector<std::string> want =
            runs ? std::vector<std::string>{"reset", "py:" + file + ":" + c.argument + "=4"}
                 : std::vector<std::string>{"reset", "line:"};
        EXPECT_EQ(g_runs, want) << c.first_line;
    }
    std::remove(file.c_str());
    rmdir(folder);
}

TEST(FrameCommands, SizeMacrosFollowTheFrameState) {
    FrameMacroState s;
    FrameCommand done;
    EXPECT_EQ(frame_system_command(s, FrameCommand::kMaximize, false, false, true, false, &done), WindowMacro::kMaximize);
    EXPECT_EQ(s.view_maximised, 1);
    // Minimising a maximised frame and restoring it counts as a maximise.
    EXPECT_EQ(frame_system_command(s, FrameCommand::kMinimize, true, false, true, false, &done), WindowMacro::kMinimize);
    EXPECT_EQ(s.was_maximised, 1);
    EXPECT_EQ(frame_system_command(s, FrameCommand::kRestore, false, true, true, false, &done), WindowMacro::kMaximize);
    EXPECT_EQ(done, FrameCommand::kMaximize);
    EXPECT_EQ(s.was_maximised, 0);
    // A restore while the frames are arranged runs nothing; a suppressed
    // restore runs nothing once; the close box runs the close macro.
    EXPECT_EQ(frame_system_command(s, FrameCommand::kRestore, true, false, true, true, &done), WindowMacro::kNone);
    s.suppress_restore = 1;
    EXPECT_EQ(frame_system_command(s, FrameCommand::kRestore, true, false, true, false, &done), WindowMacro::kNone);
    EXPECT_EQ(frame_system_command(s, FrameCommand::kRestore, true, false, true, false, &done), WindowMacro::kRestore);
    s.skip_restore_macro = 1;
    EXPECT_EQ(frame_system_command(s, FrameCommand::kRestore, false, false, true, false, &done), WindowMacro::kNone);
    EXPECT_EQ(s.skip_restore_macro, 0);
    EXPECT_EQ(frame_system_command(s, FrameCommand::kClose, false, false, true, false, &done), WindowMacro::kClose);
    EXPECT_EQ(frame_system_command(s, FrameCommand::kMaximize, false, false, false, false, &done), WindowMacro::kNone);

    FrameMacroState f;
    EXPECT_EQ(floating_system_command(f, FrameCommand::kMinimize, true, false, true, &done), WindowMacro::kMinimize);
    EXPECT_EQ(floating_system_command(f, FrameCommand::kRestore, false, true, true, &done), WindowMacro::kMaximize);
    EXPECT_EQ(done, FrameCommand::kRestore);  // the floating frame's command is not changed
    EXPECT_EQ(floating_system_command(f, FrameCommand::kRestore, false, false, false, &done), WindowMacro::kNone);
}

TEST(FrameFocus, TheFirstChangeOntoAWindowOtherThanOneOnlyArms) {
    FrameMacroState two, one;
    FocusChange c = frame_focus_change(two, 1, 2, false);
    EXPECT_FALSE(c.lose || c.get);
    EXPECT_EQ(two.focus_armed, 1);
    c = frame_focus_change(two, 1, 2, false);
    EXPECT_TRUE(c.lose && c.get && c.swap_panels);
    c = frame_focus_change(one, 2, 1, false);  // window 1 always runs them
    EXPECT_TRUE(c.lose && c.get);
    EXPECT_EQ(one.focus_armed, 0);
    c = frame_focus_change(two, 2, 2, false);  // no change
    EXPECT_FALSE(c.lose || c.get || c.swap_panels);
    c = frame_focus_change(two, 1, 2, true);   // arranging
    EXPECT_FALSE(c.lose || c.get);
    c = frame_focus_change(two, -1, 2, false);  // no window before
    EXPECT_FALSE(c.lose || c.get);
}

}  // namespace

namespace {

TEST(CreationHandover, TheFirstFrameRunsNothingThenLoseAndGetOrAQueuedGet) {
    struct Case {
        int first, previous, id;
        bool lose, get, queued;
        int first_after;
    } cases[] = {
        {1, -1, 1, false, false, false, 0},  // window 1 at start-up
        {0, 1, 2, true, true, false, 0},     // from window 1 to the new window 2
        {0, -1, 3, false, true, true, 0},    // no child active: the get macro, queued
        {0, -5, 3, false, false, false, 0},
        {0, 2, 2, false, false, false, 0},
        {1, 2, 2, false, false, false, 1},   // the same window keeps the flag
    };
    for (const Case &c : cases) {
        int first = c.first;
        const CreationHandover h = creation_focus_handover(&first, c.previous, c.id);
        EXPECT_EQ(h.lose, c.lose) << c.previous << "->" << c.id;
        EXPECT_EQ(h.get, c.get) << c.previous << "->" << c.id;
        EXPECT_EQ(h.queued, c.queued) << c.previous << "->" << c.id;
        EXPECT_EQ(first, c.first_after) << c.previous << "->" << c.id;
    }
}

}  // namespace
