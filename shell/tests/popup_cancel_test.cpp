// A popup closed without a choice is cancelled for the kernel by the next
// press on a graphics window, once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/core/gui_event.h"
#include "shell/core/kernel_port.h"
#include "shell/core/controls/popup_cancel.h"
#include "shell/testing/shell_probes.h"

namespace {

// The hooks capture nothing, so they reach the running test's vectors through these pointers. They
// are set in SetUp before a hook can run and cleared in TearDown after the port is reset.
std::vector<std::string> *g_calls = nullptr;
std::vector<GuiEvent> *g_events = nullptr;

class PopupCancel : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls = &calls;
        g_events = &events;
        ShellKernelPort &k = shell_kernel_port();
        k.enter_line = [](const char *l) { g_calls->push_back(std::string("enter:") + l); };
        k.python_run_line = [](const char *) { return 0; };
        k.clear_prompt_shown = [] { g_calls->push_back("clear-prompt"); };
        k.reset_input_state = [] { g_calls->push_back("reset"); };
        k.store_event = [](const GuiEvent &e) { g_events->push_back(e); };
        shell_gui_events_reset();
        // The shown flag is held outside the fixture, so it starts from 0 here and cannot carry
        // over from a test that stopped early.
        shell_set_popup_shown(0);
    }
    void TearDown() override {
        shell_set_popup_shown(0);
        shell_kernel_port_reset();
        shell_gui_events_reset();
        g_calls = nullptr;
        g_events = nullptr;
    }
    std::vector<std::string> calls;
    std::vector<GuiEvent> events;
};

TEST_F(PopupCancel, NoPopupShownCancelsNothing) {
    EXPECT_EQ(shell_cancel_popup(), 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(PopupCancel, AShownPopupIsCancelledOnceWithWt3AndAnEmptyLine) {
    // An earlier event's panel and button must not show through.
    GuiEvent before;
    before.mn = 4;
    before.bn = 9;
    before.wt = kWtControl;
    before.st = "x";
    shell_post_gui_event(before);
    // Drops the preparing event so that the count below covers the cancel alone. The calls are not
    // cleared, so their exact comparison also shows that posting an event enters no line.
    events.clear();
    shell_set_popup_shown(1);
    EXPECT_EQ(shell_cancel_popup(), 1);
    ASSERT_EQ(events.size(), 1u);
    const GuiEvent &e = events[0];
    EXPECT_EQ(e.wt, 3);
    EXPECT_EQ(e.ln + e.rn + e.mn + e.bn, 0);
    EXPECT_EQ(e.st, "");
    // The prompt and the input state are cleared before the empty line is entered. That line is a
    // bare line end, which is what lets the waiting input finish.
    EXPECT_EQ(calls, (std::vector<std::string>{"clear-prompt", "reset", "enter:\n"}));
    EXPECT_EQ(shell_popup_shown(), 0);
    // The first cancel lowered the flag, so the second one returns 0 and the event count stays at
    // 1.
    EXPECT_EQ(shell_cancel_popup(), 0);
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace
