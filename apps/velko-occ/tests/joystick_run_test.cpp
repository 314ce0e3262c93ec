// JOYSTICK in the running program with its windows: keys typed in graphics
// window 1 (fed through its event queue) steer the perspective view's eye,
// a click moves again the same way, Q ends the run and the view stays where
// it was left; without the windows the statement returns at once.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "apps/velko-occ/tests/click_script.h"
#include "apps/velko-occ/tests/program_fixture.h"
#include "graphics/projection/view_parameters.h"
#include "gwin/input/poll_wait.h"
#include "gwin/tests/recording_shell.h"
#include "kernel/state/flags.h"
#include "kernel/state/journal.h"
#include "kernel/state/journal_values.h"
#include "shell/bridge.h"

namespace {

class JoystickRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        scripted_input_start();
        ViewParameters &v = view_parameters();
        const double eye[3] = {0, -1000, 0}, focus[3] = {0, 0, 0};
        std::memcpy(v.eye, eye, sizeof eye);
        std::memcpy(v.focus, focus, sizeof focus);
        windowed_ = graphics_start_state().windowed;
    }
    void TearDown() override {
        graphics_start_state().windowed = windowed_;
        scripted_input_stop();
    }
    static Click key(int k) { return {100, 100, 0, k}; }
    static double eye_distance() {
        const double *e = view_parameters().eye, *f = view_parameters().focus;
        return std::sqrt((e[0] - f[0]) * (e[0] - f[0]) + (e[1] - f[1]) * (e[1] - f[1]) + (e[2] - f[2]) * (e[2] - f[2]));
    }
    int windowed_ = 0;
};

TEST_F(JoystickRunTest, KeysTurnTheEyeAroundTheFocusUntilQ) {
    ASSERT_NEAR(view_parameters().eye[1], -1000, 1e-9);
    graphics_start_state().windowed = 1;
    // R turns by 10 degrees, the click turns once more, Q ends; the key
    // after Q is not read.
    scripted_clicks() = {key('r'), {200, 200, 1}, key('Q'), key('R')};
    bridge_enter_line("JOYSTICK");
    EXPECT_EQ(scripted_clicks().size(), 1u);
    const double turned = 2 * 0.174533;
    EXPECT_NEAR(view_parameters().eye[0], 1000 * std::sin(turned), 1e-3);
    EXPECT_NEAR(view_parameters().eye[1], -1000 * std::cos(turned), 1e-3);
    EXPECT_NEAR(eye_distance(), 1000, 1e-6);

    // Q typed at the graphics window hands the focus back to the command
    // line; "!" ends the run and leaves the focus where it is.
    for (const int end : {'q', '!'}) {
        GwinShell &program_shell = gwin_shell();
        RecordingShell shell;
        gwin_set_shell(&shell);
        scripted_clicks() = {key(end)};
        bridge_enter_line("JOYSTICK");
        gwin_set_shell(&program_shell);
        EXPECT_TRUE(scripted_clicks().empty());
        const long focused = std::count(shell.calls.begin(), shell.calls.end(), "focus_command_line");
        EXPECT_EQ(focused, end == 'q' ? 1 : 0) << char(end);
    }

    // Without the windows nothing is read and the view stays.
    graphics_start_state().windowed = 0;
    scripted_clicks() = {key('r'), key('q')};
    bridge_enter_line("JOYSTICK");
    EXPECT_EQ(scripted_clicks().size(), 2u);
    EXPECT_NEAR(view_parameters().eye[0], 1000 * std::sin(turned), 1e-3);
}

TEST_F(JoystickRunTest, AReplayedJournalSteersTheSameWayWithoutKeys) {
    const std::filesystem::path home = std::filesystem::current_path();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("velko_joystick_journal_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    graphics_start_state().windowed = 1;
    const int length = 5, zero = 0;
    int status = -1;
    journal_start("stick", &length, nullptr, &zero, &zero);
    // L then U: the click after them turns both ways at once.
    scripted_clicks() = {key('L'), key('U'), {200, 200, 1}, key('q')};
    bridge_enter_line("JOYSTICK");
    journal_close(&status);
    EXPECT_EQ(status, 0);
    double recorded[3];
    std::memcpy(recorded, view_parameters().eye, sizeof recorded);

    SetUp();
    graphics_start_state().windowed = 1;
    journal_replay_start("stick", &status);
    ASSERT_EQ(status, 0);
    bridge_enter_line("JOYSTICK");
    journal_replay_stop();
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(view_parameters().eye[k], recorded[k], 1e-9) << k;
    EXPECT_GT(recorded[2], 0);  // the eye went up as well as round
    std::filesystem::current_path(home);
    std::filesystem::remove_all(dir);
}

}  // namespace
