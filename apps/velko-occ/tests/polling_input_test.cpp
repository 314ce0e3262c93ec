// The interactive input of the graphics windows in the running program:
// events posted into window 1's queue as the shell posts them answer a
// polling wait, and the command language reads the values of the last
// polling event (VB, WT); the POLLING time-out answers with VB 6; a macro
// thread ticks while a synchronous wait waits; Esc in the window reaches
// the kernel's break check.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "apps/velko-occ/tests/program_fixture.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/variables/variable_exports.h"
#include "graphics/window_layer.h"
#include "gwin/input/event_store.h"
#include "gwin/input/input_state.h"
#include "gwin/input/poll_wait.h"
#include "gwin/testing/state_resets.h"
#include "gwin/window_events.h"
#include "kernel/state/flags.h"
#include "kernel/state/hooks.h"
#include "platform/event_loop.h"
#include "shell/bridge.h"

namespace {

class PollingInput : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        static const bool declared = (bridge_enter_line("NUMERICS V1, V2, COUNT"), true);
        (void)declared;
        gwin_clear_events(0);
        poll_wait_reset();
    }
    void TearDown() override {
        gwin_clear_events(0);
        poll_wait_reset();
        // A line run for an event swallows the next message; not the next
        // test's.
        input_state().one_shot_silence = 0;
    }
    static void click(int keys) {
        GwinEvent e;
        e.x = 100;
        e.y = 200;
        e.button = 1;
        e.modifiers = keys;
        e.kind = GwinEventKind::kButtonDown;
        gwin_post_event(1, e);
        e.kind = GwinEventKind::kButtonUp;
        gwin_post_event(1, e);
    }
    static double value(const char *name) {
        const int length = int(std::strlen(name));
        double v = -1;
        int status = -1;
        kepval(name, &length, &v, &status);
        EXPECT_EQ(status, 0) << name;
        return v;
    }
};

TEST_F(PollingInput, AClickAnswersAndTheLanguageReadsVbAndWt) {
    const struct {
        int keys, vb;
    } cases[] = {{0, 1}, {kModControl, 11}, {kModShift, 14}};
    for (const auto &c : cases) {
        pollgo();
        click(c.keys);
        gwin_dispatch_events();
        EXPECT_EQ(graphics_input_state().input_active, 0);
        bridge_enter_line("V1 = VB");
        bridge_enter_line("V2 = WT");
        EXPECT_EQ(value("V1"), c.vb);
        EXPECT_EQ(value("V2"), 1);
    }
}

TEST_F(PollingInput, ATimeOutWithNoInputGivesVbSixAndAThreadTicksMeanwhile) {
    bridge_enter_line("COUNT = 0");
    bridge_enter_line("MTHREAD thread=3, create, cmd='COUNT = COUNT + 1', period=20");
    ASSERT_EQ(GIF2_start_poll_timeout(300), 1);
    gwin_set_poll_sync(1);
    const auto start = std::chrono::steady_clock::now();
    pollgo();
    const auto waited = std::chrono::steady_clock::now() - start;
    bridge_enter_line("MTHREAD thread=3, kill");
    EXPECT_GE(waited, std::chrono::milliseconds(290));
    bridge_enter_line("V1 = VB");
    EXPECT_EQ(value("V1"), 6);
    EXPECT_GE(value("COUNT"), 2);
}

TEST_F(PollingInput, ThePointInputOfTheDisplayWaitsInTheWindow) {
    WindowLayerHooks &h = window_layer_hooks();
    ASSERT_NE(h.input_point, nullptr);
    int key = 0, x = 0, y = 0;
    // Input typed ahead is dropped when the wait starts; the click comes
    // while it waits, as the windowed shell's pump delivers it.
    click(kModControl);
    gwin_set_event_pump([](int) {
        click(0);
        gwin_set_event_pump(nullptr);
        return 1;
    });
    ASSERT_EQ(h.input_point(&key, &x, &y), 1);
    EXPECT_EQ(pointer_event_record().vb, 1);
    EXPECT_EQ(key, ' ');
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 200);
    // Without a screen and with nothing queued no one can answer: no point,
    // at once, and no input left running.
    EXPECT_EQ(h.input_point(&key, &x, &y), 0);
    EXPECT_EQ(graphics_input_state().input_active, 0);
}

TEST_F(PollingInput, ALineRunForAnEventEndsAPendingInput) {
    pollgo();
    ASSERT_EQ(graphics_input_state().input_active, 1);
    cmd_run_event_line("V2 = 7");
    EXPECT_EQ(graphics_input_state().input_active, 0);
    EXPECT_EQ(value("V2"), 7);
}

TEST_F(PollingInput, EscInTheGraphicsWindowIsTheBreakKey) {
    ASSERT_NE(kernel_hooks().poll_break_key, nullptr);
    break_key_pressed();  // starts the check's clock
    GwinEvent esc;
    esc.kind = GwinEventKind::kKeyDown;
    esc.key = 27;
    gwin_post_event(1, esc);
    std::this_thread::sleep_for(std::chrono::milliseconds(520));
    EXPECT_EQ(break_key_pressed(), 1);
    end_of_command_reset();
    EXPECT_EQ(break_key_pressed(), 0);
}

}  // namespace
