// The kernel's calls into the main window as the text-only mode answers
// them (no message window, no box, no list box: what the empty slots did),
// the window layer's setting switch holding DIALOGUE, and KELDRO's listing
// of the window table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/velko-occ/tests/program_fixture.h"
#include "cmdlang/input/interp_hooks.h"
#include "graphics/display_hooks.h"
#include "graphics/primitives/cursor_cross.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/window_layer.h"
#include "gwin/glwindow/window_services.h"
#include "cmdlang/scanner/lexer_state.h"
#include "gwin/graphics_start.h"
#include "gwin/input/event_store.h"
#include "gwin/input/input_state.h"
#include "gwin/input/poll_wait.h"
#include "gwin/rubber/rubber_band.h"
#include "gwin/testing/state_resets.h"
#include "gwin/tests/recording_shell.h"
#include "shell/core/gui_event.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "kernel/state/hooks.h"
#include "shell/bridge.h"

namespace {

std::string run(const std::string &line) {
    OutputCapture capture;
    bridge_enter_line(line.c_str());
    return capture.text();
}

class WindowCallsTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        kernel_flags().dialogue_hidden = 0;
    }
    void TearDown() override {
        GIF2_set_window_setting_switch(0);
        kernel_flags().dialogue_hidden = 0;
    }
};

TEST_F(WindowCallsTest, WithoutAWindowTheCallsAnswerAsTheTextOnlyModeDid) {
    // No box: the question is asked on the command line.
    EXPECT_EQ(hook_question_box("Go on (Y or N)"), 0);
    EXPECT_EQ(hook_command_window_shown(), 0);
    // AGAIN has no command edit to put the line into.
    run("TELL 'one'");
    EXPECT_NE(run("AGAIN").find("(E) There is no command edit to recall the line into"), std::string::npos);
    EXPECT_EQ(get_iferr(), 3);
    // A choice list has no one to choose, and its rows run nothing.
    const std::string said = run("@Choice;'Pick'\n@Choice;1, 'Red' : TELL 'red chosen'\n@Choice;%");
    EXPECT_NE(said.find("(E) No one can choose from the list here"), std::string::npos) << said;
    EXPECT_EQ(said.find("red chosen"), std::string::npos) << said;
    // Paged output does not page without a message window.
    ASSERT_NE(kernel_hooks().page_length, nullptr);
    EXPECT_EQ(kernel_hooks().page_length(), 0);
}

// PEN renews the cursor cross in the new pen; a pen the palette does not
// hold leaves the cross as it is.
TEST_F(WindowCallsTest, TheCursorCrossFollowsTheCurrentPen) {
    const int before = get_cursor_colour();
    run("PEN 4");
    EXPECT_EQ(get_cursor_colour(), 4);
    run("PEN 2");
    EXPECT_EQ(get_cursor_colour(), 2);
    const int size = window_layer_hooks().palette_size ? window_layer_hooks().palette_size() : 0;
    ASSERT_GT(size, 4);
    run("PEN " + std::to_string(size + 1));
    EXPECT_EQ(get_cursor_colour(), 2);
    run("PEN 1");
    EXPECT_EQ(get_cursor_colour(), 1);
    const int pen = before;
    newcur(&pen);
}

// SE names the running trace only in hook mode, or after a GUI event has
// raised the event flag; a polling wait lowers it again.
TEST_F(WindowCallsTest, AGuiEventLetsSeNameTheTraceSource) {
    char out[40] = "unchanged";
    lex_set_trace_source("$WATCHED");
    gwin_lower_event_flag();
    EXPECT_EQ(lex_copy_trace_source(out), 0);
    EXPECT_STREQ(out, "");
    shell_post_event_type(kWtEmptyEnter);
    EXPECT_EQ(lex_copy_trace_source(out), 1);
    EXPECT_STREQ(out, "$WATCHED");
    pollgo();
    GIF2_reset_input_state();
    EXPECT_EQ(lex_copy_trace_source(out), 0);
    lex_set_trace_source("");
}

// A declined page ends the listing at the page's last line: the line that
// was starting when the pager asked is not shown either.
TEST_F(WindowCallsTest, ADeclinedPageShowsNoLineOfTheNextPage) {
    const KernelHooks saved = kernel_hooks();
    static int asked;
    asked = 0;
    kernel_hooks().page_length = [] { return 3; };
    kernel_hooks().page_continue = [] { return ++asked < 2 ? 1 : 0; };
    const std::string text = run("THICKNESS ?");
    kernel_hooks() = saved;
    EXPECT_EQ(asked, 2);
    EXPECT_NE(text.find("  6 1"), std::string::npos) << text;
    EXPECT_EQ(text.find("  7 1"), std::string::npos) << text;
    // A listing after it pages afresh.
    EXPECT_NE(run("THICKNESS ?").find(" 40 1"), std::string::npos);
}

TEST_F(WindowCallsTest, TheSettingSwitchHoldsTheDialogueWindowAsItIs) {
    const struct {
        int setting;
        const char *line;
        int hidden;
    } cases[] = {
        {0, "DIALOGUE off", 1}, {1, "DIALOGUE on", 1}, {1, "DIALOGUE", 1}, {0, "DIALOGUE on", 0}, {0, "DIALOGUE", 1},
    };
    for (const auto &c : cases) {
        GIF2_set_window_setting_switch(c.setting);
        run(c.line);
        EXPECT_EQ(kernel_flags().dialogue_hidden, c.hidden) << c.line << " with the switch " << c.setting;
    }
}

// Raising the dialogue shows the message window unless DIALOGUE off hid
// it; raising the graphics window hides only a hidden one again.
TEST_F(WindowCallsTest, RaisingTheDialogueShowsTheMessageWindowUnlessItIsHidden) {
    struct MessageWindowShell : RecordingShell {
        std::vector<int> shown;
        int show_message_window(int on) override {
            shown.push_back(on);
            return 1;
        }
    } shell;
    GwinShell *const previous = &gwin_shell();
    gwin_set_shell(&shell);
    show_dialogue_window();
    EXPECT_EQ(shell.shown, std::vector<int>({1}));
    EXPECT_EQ(GIF2_message_window_raised(), 1);
    show_graphics_window();  // a shown message window stays where it is
    EXPECT_EQ(shell.shown, std::vector<int>({1}));
    kernel_flags().dialogue_hidden = 1;
    show_dialogue_window();
    show_graphics_window();
    EXPECT_EQ(shell.shown, std::vector<int>({1, 0, 0}));
    EXPECT_EQ(GIF2_message_window_raised(), 0);
    gwin_set_shell(previous);
}

// SET cursor= keeps the output window the rubber-band box reads; a point
// input takes 0 while it runs and gives the number back.
TEST_F(WindowCallsTest, SetCursorChoosesTheOutputWindow) {
    const auto kept = [] {
        const int n = display_hooks().select_output_window(0);
        display_hooks().select_output_window(n);
        return n;
    };
    const auto cross = [] { return rubber_band_flags().pointer_cross; };
    run("SET cursor=1");
    EXPECT_EQ(kept(), 1);
    run("SET cursor=0");
    EXPECT_EQ(kept(), 0);
    run("SET cursor=1");
    // A number with a cursor entry is kept and shows the cross at the
    // pointer; one without keeps 0 and hides it.
    int defined = 0, undefined = 0;
    for (int n = 2; n <= 64; ++n) (gwin_cursor(n) != kNoWindow ? defined : undefined) = n;
    ASSERT_GT(defined, 0);
    ASSERT_GT(undefined, 0);
    EXPECT_EQ(display_hooks().select_output_window(defined), 1);
    EXPECT_EQ(kept(), defined);
    EXPECT_EQ(cross(), 1);
    EXPECT_EQ(display_hooks().select_output_window(undefined), defined);
    EXPECT_EQ(kept(), 0);
    EXPECT_EQ(cross(), 0);
    // The kept number again changes nothing; the next chosen window brings
    // the cross back.
    rubber_band_flags().pointer_cross = 1;
    display_hooks().select_output_window(0);
    EXPECT_EQ(cross(), 1);
    EXPECT_EQ(display_hooks().select_output_window(undefined), 0);
    EXPECT_EQ(cross(), 0);
    run("SET cursor=0");
    EXPECT_EQ(kept(), 0);
    EXPECT_EQ(cross(), 0);
    run("SET cursor=1");
    EXPECT_EQ(cross(), 1);
    display_hooks().select_output_window(0);
    EXPECT_EQ(cross(), 1);
}

TEST_F(WindowCallsTest, KeldroListsTheWindowTable) {
    const std::string said = run("KELDRO anything");
    EXPECT_EQ(said.find("not available"), std::string::npos) << said;
    EXPECT_NE(said.find("..gwindArr[0].opengl   = 0"), std::string::npos) << said;
    EXPECT_NE(said.find("..gwindArr[2].glhandle"), std::string::npos) << said;
}

}  // namespace
