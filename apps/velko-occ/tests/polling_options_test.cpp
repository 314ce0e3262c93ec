// POLLING's options in the running program: clicks posted into window 1's
// queue give the picks stored into op1= and op2= (two picks for r, c and
// u, the second with its band), cc makes the last pick the current point,
// a typed answer goes into os=, the keys of the sin= array answer at once,
// foc= hands the focus to a panel control, and a time-out stores nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "apps/velko-occ/tests/program_fixture.h"
#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/variables/variable_exports.h"
#include "gwin/input/input_state.h"
#include "gwin/input/poll_wait.h"
#include "gwin/testing/state_resets.h"
#include "gwin/input/window_procedure.h"
#include "gwin/panels/headless_panels.h"
#include "gwin/panels/panel_shell.h"
#include "gwin/rubber/rubber_band.h"
#include "gwin/shell_interface.h"
#include "gwin/tests/recording_shell.h"
#include "gwin/window_events.h"
#include "kernel/messages/output.h"
#include "shell/bridge.h"
#include "shell/core/gui_event.h"
#include "shell/core/controls/list_events.h"

namespace {

class PollingOptions : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        static const bool declared =
            (bridge_enter_line("POINTS Q1, Q2"), bridge_enter_line("STRINGS TXT"),
             bridge_enter_line("NUMERICS V1, HOT[3]"), true);
        (void)declared;
        gwin_clear_events(0);
        poll_wait_reset();
        undefine_picks();
        bridge_enter_line("TXT = 'none'");
        const double origin[3] = {0, 0, 0};
        smt_vec_set_cc(origin);
    }
    void TearDown() override {
        gwin_clear_events(0);
        poll_wait_reset();
    }
    static void click(int x, int y) {
        GwinEvent e;
        e.x = x;
        e.y = y;
        e.button = 1;
        e.kind = GwinEventKind::kButtonDown;
        gwin_post_event(1, e);
        e.kind = GwinEventKind::kButtonUp;
        gwin_post_event(1, e);
        gwin_dispatch_events();
    }
    static void key(int code) {
        GwinEvent e;
        e.kind = GwinEventKind::kKeyDown;
        e.key = code;
        gwin_post_event(1, e);
        gwin_dispatch_events();
    }
    static bool point(const char *name, double p[3]) { return hst_get_pnt(name, 0, p) == 0; }
    static std::string text(const char *name) {
        char t[132] = {};
        hst_get_str(name, 0, t);
        return t;
    }
    static void undefine_picks() {
        int status = 0;
        var_undefine_pnt_or_element("Q1", 0, &status);
        var_undefine_pnt_or_element("Q2", 0, &status);
    }
    static bool waiting() { return graphics_input_state().input_active != 0; }
};

TEST_F(PollingOptions, TwoPickKindsStoreBothPicksWithTheirBand) {
    const struct {
        const char *letter;
        int line, box, circle, through;  // the band while the second pick waits
    } kinds[] = {{"r", 0, 1, 0, 0}, {"c", 0, 0, 1, 0}, {"u", 0, 0, 0, 1}};
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.letter);
        undefine_picks();
        bridge_enter_line((std::string("POLLING r=") + k.letter + ", op1=Q1, op2=Q2; 'pick';;").c_str());
        ASSERT_TRUE(waiting());
        EXPECT_EQ(rubber_band_flags().box + rubber_band_flags().circle + rubber_band_flags().line_through, 0);
        click(100, 200);
        double first[3], second[3];
        ASSERT_TRUE(point("Q1", first));
        EXPECT_FALSE(point("Q2", second));
        ASSERT_TRUE(waiting()) << "the second pick is awaited";
        const RubberBandFlags &f = rubber_band_flags();
        EXPECT_EQ(f.line, k.line);
        EXPECT_EQ(f.box, k.box);
        EXPECT_EQ(f.circle, k.circle);
        EXPECT_EQ(f.line_through, k.through);
        click(160, 140);
        ASSERT_TRUE(point("Q2", second));
        EXPECT_FALSE(waiting());
        // Right of and above the first pick on the screen.
        EXPECT_GT(second[0], first[0]);
        EXPECT_GT(second[1], first[1]);
        EXPECT_EQ(rubber_band_flags().box + rubber_band_flags().circle + rubber_band_flags().line_through, 0);
    }
}

TEST_F(PollingOptions, OnePickKindsShowTheirBandAtOnceAndCcMovesTheCurrentPoint) {
    const struct {
        const char *options;
        int line, plane, horizontal, vertical;
        bool moves_current;
        int pick_mode;  // 1 items pre-selected, 2 points snapped
    } cases[] = {
        {"r=l, op1=Q1", 1, 0, 0, 0, false, 0},
        {"r=l, 3d, op1=Q1, cc, h", 1, 1, 0, 0, true, 1},
        {"r=h, op1=Q1, cc, l", 0, 0, 1, 0, true, 2},
        {"r=v, op1=Q1, l, h", 0, 0, 0, 1, false, 3},
        {"3d, op1=Q1", 0, 1, 0, 0, false, 0},
        {"op1=Q1", 0, 0, 0, 0, false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.options);
        const double origin[3] = {0, 0, 0};
        smt_vec_set_cc(origin);
        bridge_enter_line((std::string("POLLING ") + c.options + "; 'pick';;").c_str());
        const RubberBandFlags &f = rubber_band_flags();
        EXPECT_EQ(f.line, c.line);
        EXPECT_EQ(f.plane, c.plane);
        EXPECT_EQ(f.horizontal, c.horizontal);
        EXPECT_EQ(f.vertical, c.vertical);
        EXPECT_EQ(graphics_input_state().pick_mode, c.pick_mode);
        click(120, 90);
        EXPECT_FALSE(waiting());
        double q[3], current[3];
        ASSERT_TRUE(point("Q1", q));
        smt_vec_get_cc(current);
        const bool at_pick = std::fabs(current[0] - q[0]) < 1e-9 && std::fabs(current[1] - q[1]) < 1e-9;
        EXPECT_EQ(at_pick, c.moves_current);
        EXPECT_NE(q[0], 0.0);
    }
}

TEST_F(PollingOptions, ATypedAnswerGoesIntoOsAndEndsEvenATwoPickWait) {
    bridge_enter_line("POLLING r=r, op1=Q1, op2=Q2, os=TXT; 'type';;");
    for (int c : {'a', 'b', 'c'}) key(c);
    key(13);
    EXPECT_FALSE(waiting());
    EXPECT_EQ(text("TXT"), "abc");
    double q[3];
    EXPECT_TRUE(point("Q1", q));
    EXPECT_FALSE(point("Q2", q));
}

TEST_F(PollingOptions, AFunctionKeyAnswersWithItsTextAndRunsIt) {
    bridge_enter_line("V1 = 0");
    bridge_enter_line("FUNKEY 3, 'V1 = 5'");
    bridge_enter_line("POLLING os=TXT, op1=Q1; 'keys';;");
    key(kKeyF1 + 2);
    EXPECT_FALSE(waiting());
    EXPECT_EQ(text("TXT"), "V1 = 5");
    double v = 0;
    hst_get_num("V1", 0, &v);
    EXPECT_EQ(v, 5);
    // A wait a typed line ended takes no later answer: the key's routine,
    // called with no wait running, only runs its text.
    bridge_enter_line("POLLING os=TXT; 'keys';;");
    GIF2_reset_input_state();  // the shell ends a wait so before each typed line
    bridge_enter_line("TXT = 'none'");
    bridge_enter_line("V1 = 0");
    GIF2_run_function_key(3);
    EXPECT_EQ(text("TXT"), "none");
    hst_get_num("V1", 0, &v);
    EXPECT_EQ(v, 5);
}

// A list row's text and a tree node's path reach os= through the shell,
// only while the wait that named it runs.
TEST_F(PollingOptions, AControlsAnswerTextGoesIntoOsWhileTheWaitRuns) {
    const struct {
        const char *polling;
        const char *expected;
    } cases[] = {{"POLLING os=TXT; 'pick';;", "second"}, {"POLLING op1=Q1; 'pick';;", "none"}};
    for (const auto &c : cases) {
        bridge_enter_line("TXT = 'none'");
        bridge_enter_line(c.polling);
        ASSERT_TRUE(waiting());
        shell_list_select_event(2, 2, "second", 4);
        EXPECT_EQ(text("TXT"), c.expected) << c.polling;
        GIF2_reset_input_state();  // the empty line the event enters next
    }
    bridge_enter_line("POLLING os=TXT; 'pick';;");
    shell_store_answer_text("Parts/Bolts/M8/");
    EXPECT_EQ(text("TXT"), "Parts/Bolts/M8/");
    GIF2_reset_input_state();
    shell_store_answer_text("late");
    EXPECT_EQ(text("TXT"), "Parts/Bolts/M8/");
}

TEST_F(PollingOptions, TheKeysOfTheSinArrayAnswerAtOnce) {
    bridge_enter_line("HOT[1] = 65");
    bridge_enter_line("HOT[2] = 66");
    bridge_enter_line("HOT[3] = 0");
    bridge_enter_line("POLLING sin=HOT, os=TXT; 'keys';;");
    key('C');  // not in the array: typed, the wait goes on
    EXPECT_TRUE(waiting());
    key(8);
    key('B');
    EXPECT_FALSE(waiting());
    EXPECT_EQ(text("TXT"), "66");
    // The next POLLING without sin= has no keys of its own.
    bridge_enter_line("POLLING os=TXT; 'keys';;");
    key('A');
    EXPECT_TRUE(waiting());
    key(13);
    EXPECT_EQ(text("TXT"), "A");

    OutputCapture out;
    bridge_enter_line("POLLING sin=V1; 'keys';;");
    EXPECT_NE(out.text().find("(E) the variable V1 has not been found"), std::string::npos) << out.text();
    key(13);
}

// Each wait takes the view-drag switches and exit on activation from the
// settings when they are set (a first letter y or Y is on), and leaves
// them as they are when a setting is absent.
TEST_F(PollingOptions, EachWaitTakesTheDragSwitchesFromTheSettings) {
    struct Case {
        const char *setting;
        int GraphicsInputState::*field;
    } cases[] = {
        {"ZOOM_SHIFT_ENABLED", &GraphicsInputState::shift_zoom},
        {"SCROLL_CTRL_ENABLED", &GraphicsInputState::ctrl_pan},
        {"SPIN_SHIFT_CTRL_ENABLED", &GraphicsInputState::ctrl_shift_spin},
        {"GWINDOW_POLLING_EXIT_ON_ACTIVATION", &GraphicsInputState::exit_on_activation},
    };
    GraphicsInputState &s = graphics_input_state();
    const GraphicsInputState kept = s;
    for (const Case &c : cases) {
        struct Step {
            const char *value;  // null: the setting is absent
            int before, after;
        } steps[] = {{"No", 1, 0}, {"yes", 0, 1}, {"Y", 0, 1}, {"", 1, 0}, {nullptr, 1, 1}, {nullptr, 0, 0}};
        for (const Step &step : steps) {
            if (step.value) setenv(c.setting, step.value, 1);
            else unsetenv(c.setting);
            s.*c.field = step.before;
            bridge_enter_line("POLLING; 'switches';;");
            EXPECT_TRUE(waiting()) << c.setting;
            EXPECT_EQ(s.*c.field, step.after) << c.setting << "=" << (step.value ? step.value : "(absent)");
            key(13);
        }
        unsetenv(c.setting);
    }
    s.shift_zoom = kept.shift_zoom;
    s.ctrl_pan = kept.ctrl_pan;
    s.ctrl_shift_spin = kept.ctrl_shift_spin;
    s.exit_on_activation = kept.exit_on_activation;
}

TEST_F(PollingOptions, FocGivesAPanelControlTheFocusForOneWait) {
    auto *shell = dynamic_cast<HeadlessPanelShell *>(&gwin_panel_shell());
    ASSERT_NE(shell, nullptr);
    bridge_enter_line("PANEL panel=7, pin=1, title='Poll', row=10, columns=20");
    bridge_enter_line("PBUTTON panel=7, button=2, add='2,1,1,8,2,0,1,1,Go:go'");
    auto focus_calls = [shell] {
        return std::count(shell->calls.begin(), shell->calls.end(), "focus_control panel=7 button=2");
    };
    const auto before = focus_calls();
    bridge_enter_line("POLLING foc=7, 2; 'focus';;");
    EXPECT_EQ(focus_calls(), before + 1);
    EXPECT_EQ(graphics_input_state().no_focus_stealing, 1);
    key(13);
    bridge_enter_line("POLLING; 'again';;");
    EXPECT_EQ(focus_calls(), before + 1);
    EXPECT_EQ(graphics_input_state().no_focus_stealing, 0);
    key(13);
    // Panel 0: the wait's first focus moves go to that dynamic-input field.
    bridge_enter_line("POLLING foc=0, 2; 'field';;");
    EXPECT_EQ(graphics_input_state().pending_focus_moves, 2);
    key(13);
    bridge_enter_line("PANEL off, panel=7");
}

TEST_F(PollingOptions, ATimeOutStoresNoPick) {
    gwin_set_poll_sync(1);
    bridge_enter_line("POLLING timeout=50, op1=Q1, cc; 'wait';;");
    gwin_set_poll_sync(0);
    EXPECT_FALSE(waiting());
    bridge_enter_line("V1 = VB");
    double v = 0;
    hst_get_num("V1", 0, &v);
    EXPECT_EQ(v, 6);
    double q[3];
    EXPECT_FALSE(point("Q1", q));
}

TEST_F(PollingOptions, APickStopsTheTimeOutItsWaitStarted) {
    RecordingShell shell;
    GwinShell &program_shell = gwin_shell();
    gwin_set_shell(&shell);
    bridge_enter_line("POLLING timeout=5000, op1=Q1; 'wait';;");
    click(100, 100);
    gwin_set_shell(&program_shell);
    EXPECT_FALSE(waiting());
    const auto kills = std::count(shell.calls.begin(), shell.calls.end(), "kill_timer 2");
    EXPECT_EQ(kills, 1);
}

TEST_F(PollingOptions, WithoutATimerThePointersStateAnswersAtOnce) {
    struct NoTimerShell : RecordingShell {
        int set_timer(WindowHandle, int, int) override { return 0; }
    } shell;
    GwinShell &program_shell = gwin_shell();
    gwin_set_shell(&shell);
    bridge_enter_line("POLLING timeout=5000, op1=Q1; 'wait';;");
    const bool waited = waiting();
    gwin_set_shell(&program_shell);
    EXPECT_FALSE(waited);
    double q[3];
    EXPECT_TRUE(point("Q1", q));
}

}  // namespace
