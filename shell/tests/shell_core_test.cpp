// The shell's toolkit-free core against a fake kernel: the line roads,
// GUI events and focus commands, the command edit, the start-up command
// and the window-close action.
#include <gtest/gtest.h>

#include "kernel/messages/output.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "shell/core/text/command_edit.h"
#include "shell/core/controls/control_events.h"
#include "shell/core/gui_event.h"
#include "shell/core/kernel_port.h"
#include "shell/core/text/line_roads.h"
#include "shell/core/text/startup_text.h"
#include "shell/testing/shell_probes.h"

namespace {

// What the fake kernel saw, in order.
struct Seen {
    std::vector<std::string> calls;  // "enter:LINE", "nested:LINE", "python:LINE", "batch+", "reset" ...
    std::vector<GuiEvent> events;
    std::vector<std::string> printed;
    // Except for closed, which close_program sets, a test sets these before the call and the fake
    // kernel answers from them.
    int python_console = 0, input_wait = 0, single_key = 0, patch = 0, closed = 0;
    // The newline at the end matters: the focus-in line keeps it and the focus-out line must lose
    // it.
    std::string control_text = "macro\n";
};
// The port's lambdas capture nothing, so they reach the running test's record through this
// pointer. It is null outside a ShellCore test.
Seen *g_seen = nullptr;

// Kernel calls and edit changes share one list, so a test can check their order against each
// other.
void note(const std::string &s) { g_seen->calls.push_back(s); }

class ShellCore : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the port is filled, because nearly every lambda below reads through it.
        g_seen = &seen;
        ShellKernelPort &k = shell_kernel_port();
        k.enter_line = [](const char *l) { note(std::string("enter:") + l); };
        k.run_nested = [](const char *l) {
            note(std::string("nested:") + l);
            return 1;
        };
        k.python_run_line = [](const char *l) {
            // With the console off the answer 0 means the line was not taken, and the shell then
            // hands it to enter_line.
            if (!g_seen->python_console) return 0;
            note(std::string("python:") + l);
            return 1;
        };
        k.python_state = [] { return g_seen->python_console; };
        k.run_python_file = [](const char *name, const char *argument, int n) {
            if (!g_seen->python_console) return 0;
            // The argument and its number are noted only when an argument is given, so a bare
            // script shows as "pyfile:NAME".
            note(std::string("pyfile:") + name + (argument ? std::string(":") + argument + "=" + std::to_string(n) : ""));
            return 1;
        };
        k.clear_prompt_shown = [] { note("clear-prompt"); };
        k.reset_input_state = [] { note("reset"); };
        k.batch_enter = [] { note("batch+"); };
        k.batch_leave = [] { note("batch-"); };
        k.exec_mode = [] { return 0; };
        k.input_wait_flag = [] { return g_seen->input_wait; };
        k.single_key_pending = [] { return g_seen->single_key; };
        k.clear_single_key = [] { g_seen->single_key = 0; };
        k.set_menu_command_mark = [](int on) { note(on ? "menu+" : "menu-"); };
        k.control_has_command = [](int, int) { return 1; };
        k.control_command = [](int which, int, int, char *out) {
            // Text 1 is the focus-in command and gives "in-macro"; any other number gives
            // "out-macro".
            const std::string t = (which == 1 ? "in-" : "out-") + g_seen->control_text;
            std::snprintf(out, kGuiTextMax + 2, "%s", t.c_str());
            return 1;
        };
        k.erase_rubber_band = [] {};
        k.store_event = [](const GuiEvent &e) { g_seen->events.push_back(e); };
        k.patch4084 = [] { return g_seen->patch; };
        k.function_key = [](int key) { note("key:" + std::to_string(key)); };
        k.close_program = [] { g_seen->closed = 1; };
        shell_set_print_sink([](const std::string &t) { g_seen->printed.push_back(t); });
        shell_gui_events_reset();
    }
    void TearDown() override {
        // The port is emptied before g_seen becomes null, so no lambda that reads the record stays
        // installed for a later test.
        shell_kernel_port_reset();
        shell_set_print_sink(nullptr);
        shell_gui_events_reset();
        // The environment belongs to the process and would carry a close action over into the next
        // test.
        unsetenv("ROOT_CLOSE_ACTION");
        g_seen = nullptr;
    }
    Seen seen;
};

TEST_F(ShellCore, KolvarLinesBypassThePythonConsole) {
    seen.python_console = 1;
    shell_enter_line("kolvar x");
    shell_enter_line("Kolvar x");
    seen.python_console = 0;
    shell_enter_line("Kolvar y");
    // Only the lower-case word skips Python while its console runs. "Kolvar x" goes to Python, and
    // with the console off the same spelling reaches the line entry.
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"enter:kolvar x", "python:Kolvar x", "enter:Kolvar y"}));
}

// A line typed while another runs (its command pumps the window events)
// waits for it instead of breaking into its statement.
TEST_F(ShellCore, ALineTypedWhileAnotherRunsWaitsForIt) {
    shell_kernel_port().enter_line = [](const char *l) {
        note(std::string("enter:") + l);
        // Only the outer line types another one; without this check the inner line would type
        // again from inside itself.
        if (std::string(l) == "SLEEP 2") {
            shell_run_command_line("typed meanwhile");
            note("sleep ends");
        }
    };
    shell_run_command_line("SLEEP 2");
    // "sleep ends" stands before the second clear-prompt, so the waiting line holds back its
    // preparation as well as its entry.
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"clear-prompt", "reset", "enter:SLEEP 2", "sleep ends",
                                                    "clear-prompt", "reset", "enter:typed meanwhile"}));
}

// The busy flags are raised while a control's or a menu entry's command
// runs (its statements may ask for the focus) and lowered after it; a
// plain line raises neither.
TEST_F(ShellCore, TheBusyFlagsCoverTheCommandsOfControlsAndMenuEntries) {
    shell_kernel_port().enter_line = [](const char *l) {
        // Appends both flags as digits, read while the line is being entered: "10" means flag 0 is
        // up and flag 1 is down.
        note(std::string("enter:") + l + " " + std::to_string(shell_busy_flag(0)) + std::to_string(shell_busy_flag(1)));
    };
    shell_execute_control_command("PEN 2");
    shell_execute_menu_command("PEN 3");
    shell_execute_text("PEN 4");
    std::vector<std::string> entered;
    // Drops the prompt, reset and menu marks, which differ by road, and keeps the entered lines.
    for (const std::string &c : seen.calls)
        if (c.compare(0, 6, "enter:") == 0) entered.push_back(c);
    EXPECT_EQ(entered, (std::vector<std::string>{"enter:PEN 2 10", "enter:PEN 3 01", "enter:PEN 4 00"}));
    EXPECT_EQ(shell_busy_flag(0) + shell_busy_flag(1), 0);
}

TEST_F(ShellCore, LinesAreCutTo131Characters) {
    shell_enter_line(std::string(200, 'a').c_str());
    ASSERT_EQ(seen.calls.size(), 1u);
    // The note is the 6 characters of "enter:" and 131 of the 200 typed.
    EXPECT_EQ(seen.calls[0].size(), std::string("enter:").size() + 131);
}

TEST_F(ShellCore, MenuItemsPopUpMenuFilesAndRunOthers) {
    // The extension counts in either case, but the name is passed on as spelled. A second dot
    // makes it an ordinary command, so "a.b.men" is run with do and not popped up.
    const struct {
        const char *name, *text;
    } cases[] = {{"tools.men", "popup tools.men \n"}, {"tools.MEN", "popup tools.MEN \n"},
                 {"tools.menu", "do tools.menu \n"},   {"a.b.men", "do a.b.men \n"},
                 {"tools", "do tools \n"},             {"x.me", "do x.me \n"}};
    for (const auto &c : cases) EXPECT_EQ(shell_menu_item_text(c.name), c.text) << c.name;
    shell_run_menu_item("tools.men");
    // The menu mark goes up before the prompt is cleared and comes down after the line has run, so
    // it covers the whole command.
    EXPECT_EQ(seen.calls,
              (std::vector<std::string>{"menu+", "clear-prompt", "reset", "enter:popup tools.men \n", "menu-"}));
}

TEST_F(ShellCore, AnEventWithLn1KeepsTheLastPanelAndButton) {
    GuiEvent e;
    e.mn = 2;
    e.bn = 12;
    e.wt = kWtControl;
    shell_post_gui_event(e);
    // LN 1 still stores the event with its own panel 5 and button 6; only the remembered panel 2
    // and button 12 stay as they were.
    e.ln = 1;
    e.mn = 5;
    e.bn = 6;
    shell_post_gui_event(e);
    EXPECT_EQ(shell_last_panel(), 2);
    EXPECT_EQ(shell_last_button(), 12);
    shell_post_event_type(kWtEscape);  // LN 0 replaces them
    EXPECT_EQ(shell_last_panel(), 0);
    EXPECT_EQ(shell_last_button(), 0);
    ASSERT_EQ(seen.events.size(), 3u);
    EXPECT_EQ(seen.events[1].mn, 5);
}

// A control's action: its event first, then its command text by the
// control's road.
TEST_F(ShellCore, AControlPostsItsEventThenRunsItsText) {
    ControlCore button;
    // The control number is given as -7 but kept and posted as 7.
    button.SetEventFields(-7, 42048, 3);
    button.SetCommandText("TELL 1");
    button.SetCommandText(";");  // keeps the text
    EXPECT_EQ(button.number(), 7);
    button.PostButtonAction(" ");
    ASSERT_EQ(seen.events.size(), 1u);
    const GuiEvent &e = seen.events[0];
    EXPECT_EQ(std::vector<int>({e.ln, e.rn, e.mn, e.bn, e.wt}), std::vector<int>({0, 0, 3, 7, kWtControl}));
    EXPECT_EQ(e.st, " ");
    EXPECT_EQ(seen.calls.back(), "enter:TELL 1");

    seen.calls.clear();
    // An empty text does replace the stored one, unlike the ";" above.
    button.SetCommandText("");
    button.RunCommandText(ControlRoad::kTypedLine);  // an empty text enters an empty line
    EXPECT_EQ(seen.calls.back(), "enter:");
    button.SetCommandText("S");
    // This road goes through run_nested, so the line does not pass through enter_line.
    button.RunCommandText(ControlRoad::kAtOnce);
    EXPECT_EQ(seen.calls.back(), "nested:S");
    // The stored "S" is ignored on this road and a bare newline is entered.
    button.RunCommandText(ControlRoad::kEmptyLine);
    EXPECT_EQ(seen.calls.back(), "enter:\n");

    seen.events.clear();
    shell_combo_event(4, "typed", -1, 2);
    shell_close_button_event(6);
    shell_right_click_event(6, 9);
    shell_tab_event(11, 12);
    ASSERT_EQ(seen.events.size(), 4u);
    EXPECT_EQ(seen.events[0].rn, -1);
    // A close button has no button number of its own: BN is -1 and the text is empty, while a
    // right click sends a space.
    EXPECT_EQ(seen.events[1].bn, -1);
    EXPECT_EQ(seen.events[1].st, "");
    EXPECT_EQ(seen.events[2].st, " ");
    // A tab event carries its first argument as WT, where other events have a fixed type, and the
    // second as MN.
    EXPECT_EQ(seen.events[3].wt, 11);
    EXPECT_EQ(seen.events[3].mn, 12);
}

TEST(ControlColours, TheEventTextIsPercentagesAndTheIndexOnlyWhenItChanged) {
    int last = 0;
    EXPECT_EQ(shell_colour_event_text(255, 128, 0, 0, &last), "");  // index 0 first: nothing
    // Each channel is scaled from 255 to 100, so 128 gives 50. The index follows, and the caller's
    // last index is updated through the pointer.
    EXPECT_EQ(shell_colour_event_text(255, 128, 0, 5, &last), "100,50,0,5");
    EXPECT_EQ(last, 5);
    // The colour differs but the index is still 5, so nothing is reported: the index alone
    // decides.
    EXPECT_EQ(shell_colour_event_text(1, 2, 3, 5, &last), "");
}

// The focus-lost command of control 7 in panel 3 runs between two setbn
// statements and restores the polling values of the last event, by either
// road of PATCH4084.
TEST_F(ShellCore, FocusOutRunsItsTextAndRestoresTheLastEventInBothPaths) {
    for (int patch : {0, 1}) {
        // Assigns into the same object, so g_seen stays valid. The patch flag must be set after
        // this or it would be wiped.
        seen = Seen();
        seen.patch = patch;
        // Forgets the panel and button remembered from the previous round of the loop.
        shell_gui_events_reset();
        GuiEvent before;
        before.mn = 2;
        before.bn = 12;
        before.wt = kWtControl;
        // This is the event whose panel 2 and button 12 must be back once the focus command has
        // run.
        shell_post_gui_event(before);
        shell_edit_focus_out(3, 7);
        // The control's text loses its newline, so the closing setbn stays on the same line. The
        // first setbn names the control that lost the focus, 7, and the last one the remembered
        // button, 12.
        const std::vector<std::string> with_patch = {"clear-prompt", "reset", "enter:setbn 7;out-macro;setbn 12"};
        // Without the patch the same line runs between batch marks, and the prompt and input state
        // are left alone.
        const std::vector<std::string> without = {"batch+", "enter:setbn 7;out-macro;setbn 12", "batch-"};
        EXPECT_EQ(seen.calls, patch ? with_patch : without) << "PATCH4084 " << patch;
        // The three events are the one posted above, the focus event for panel 3 and button 7 with
        // LN 1, and a last one that brings back 2 and 12.
        ASSERT_EQ(seen.events.size(), 3u);
        EXPECT_EQ(seen.events[1].ln, 1);
        EXPECT_EQ(seen.events[1].mn, 3);
        EXPECT_EQ(seen.events[1].bn, 7);
        EXPECT_EQ(seen.events[2].mn, 2);
        EXPECT_EQ(seen.events[2].bn, 12);
        EXPECT_EQ(shell_last_button(), 12);
        EXPECT_EQ(shell_edit_focus_out_running(), 0);
    }
}

TEST_F(ShellCore, FocusInPostsItsEventAndRunsTheFirstText) {
    shell_edit_focus_in(4, 9);
    // Focus-in enters the control's text as it is, with its newline and without setbn statements
    // around it.
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"batch+", "enter:in-macro\n", "batch-"}));
    ASSERT_EQ(seen.events.size(), 1u);
    EXPECT_EQ(seen.events[0].mn, 4);
    EXPECT_EQ(seen.events[0].bn, 9);
    EXPECT_EQ(seen.events[0].wt, kWtControl);
}

// The command edit, as the toolkit's field sees it.
struct FakeEdit : CommandEditView {
    void set_text(const std::string &t) override {
        text = t;
        // Noted among the kernel calls, so a test can tell whether the edit changed before or
        // after a line ran.
        g_seen->calls.push_back("edit:" + t);
    }
    std::string text;
};

TEST_F(ShellCore, EmptyEnterPostsWt7OnlyWhenNotWaitingButAlwaysRunsAnEmptyLine) {
    FakeEdit edit;
    CommandEditCore core(edit);
    core.enter("");
    // The second empty Enter meets a waiting input: it posts no event, yet still enters an empty
    // line and echoes.
    seen.input_wait = 1;
    core.enter("");
    ASSERT_EQ(seen.events.size(), 1u);
    EXPECT_EQ(seen.events[0].wt, kWtEmptyEnter);
    EXPECT_EQ(seen.calls,
              (std::vector<std::string>{"clear-prompt", "reset", "enter:\n", "clear-prompt", "reset", "enter:\n"}));
    EXPECT_EQ(seen.printed, (std::vector<std::string>{"\r\n ", "\r\n "}));
}

TEST_F(ShellCore, TypedLinesRunAfterTheEditIsClearedAndAgainRecallsTheLast) {
    FakeEdit edit;
    CommandEditCore core(edit);
    core.enter("LINES;A (0,0,0),(10,10,0);;");
    // The edit is emptied before the line runs, and the line arrives whole, with its inner and
    // trailing semicolons.
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"edit:", "clear-prompt", "reset",
                                                    "enter:LINES;A (0,0,0),(10,10,0);;"}));
    seen.calls.clear();
    core.enter("again");
    // "again" only puts the last line back into the edit; nothing is entered until Enter is
    // pressed once more.
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"edit:LINES;A (0,0,0),(10,10,0);;"}));
    EXPECT_EQ(seen.printed,
              (std::vector<std::string>{"\r\nLINES;A (0,0,0),(10,10,0);;", "\r\nagain"}));
    // The word "again" is not remembered itself, so a second one would recall the same line.
    EXPECT_EQ(core.last_command(), "LINES;A (0,0,0),(10,10,0);;");
}

// A line past the line entry's 131 characters is not cut to a statement
// other than the one typed: it stays in the edit, is echoed and refused
// with an (E) line; one of 131 characters runs.
TEST_F(ShellCore, ATypedLineTooLongIsRefusedWholeAndStaysInTheEdit) {
    FakeEdit edit;
    CommandEditCore core(edit);
    // The opening "TELL '" has 6 characters and the closing quote 1, so 124 x's fill the line to
    // exactly 131.
    const std::string fits = "TELL '" + std::string(kGuiTextMax - 7, 'x') + "'";
    ASSERT_EQ(fits.size(), size_t(kGuiTextMax));
    const std::string too_long = fits + "y";
    std::string said;
    {
        // The refusal goes to the kernel's output and not to the print sink, so it is captured
        // here, for this one call only.
        OutputCapture capture;
        core.enter(too_long);
        said = capture.text();
    }
    // front() is evaluated only when the check fails, that is when the list has an entry.
    EXPECT_TRUE(seen.calls.empty()) << seen.calls.front();
    EXPECT_EQ(seen.printed, (std::vector<std::string>{"\r\n" + too_long}));
    EXPECT_EQ(said, "(E) A typed line holds at most 131 characters: this one of 132 is not run\n");
    // A refused line is not remembered, so "again" cannot bring it back.
    EXPECT_EQ(core.last_command(), "");
    core.enter(fits);
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"edit:", "clear-prompt", "reset", "enter:" + fits}));
}

TEST_F(ShellCore, ASingleKeyRunsAtOnceOnlyWhenAsked) {
    FakeEdit edit;
    CommandEditCore core(edit);
    // With no key asked for, the character is not consumed and nothing runs.
    EXPECT_FALSE(core.character('y'));
    seen.single_key = 1;
    EXPECT_TRUE(core.character('y'));
    EXPECT_EQ(seen.single_key, 0);
    // Here the edit is cleared after the line has run; a line ended by Enter clears it before.
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"clear-prompt", "reset", "enter:y", "edit:"}));
}

TEST_F(ShellCore, EscapePostsWt9UnlessSuppressed) {
    EXPECT_TRUE(shell_escape_key());
    ASSERT_EQ(seen.events.size(), 1u);
    EXPECT_EQ(seen.events[0].wt, kWtEscape);
    EXPECT_EQ(seen.calls.back(), "enter:\n");
    shell_suppress_next_escape();
    // The suppression swallows one Escape and is then used up: no second event is posted, and the
    // next key works again.
    EXPECT_FALSE(shell_escape_key());
    EXPECT_EQ(seen.events.size(), 1u);
    EXPECT_TRUE(shell_escape_key());
}

TEST_F(ShellCore, FunctionKeysOutsideOneToTwelveDoNothing) {
    shell_function_key(0);
    shell_function_key(3);
    shell_function_key(13);
    // 0 and 13 lie just outside the range and never reach the kernel.
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"key:3"}));
}

TEST_F(ShellCore, PastesKeepTheirFirstLine) {
    EXPECT_EQ(shell_paste_first_line("one\ntwo"), "one");
    EXPECT_EQ(shell_paste_first_line("one\r\ntwo"), "one");
    // A form feed ends the first line just as a newline or a carriage return does.
    EXPECT_EQ(shell_paste_first_line("a\fb"), "a");
    EXPECT_EQ(shell_paste_first_line("whole"), "whole");
}

TEST_F(ShellCore, PrintfWritesANewLineAndNothingWithoutAWindow) {
    EXPECT_EQ(shell_printf("%s", ""), 0);
    // The result counts the formatted text "n=42", 4 characters, without the "\r\n" put before it.
    // An empty text prints nothing at all, not even the line break.
    EXPECT_EQ(shell_printf("n=%d", 42), 4);
    EXPECT_EQ(seen.printed, (std::vector<std::string>{"\r\nn=42"}));
    shell_set_print_sink(nullptr);
    EXPECT_EQ(shell_printf("x"), -1);
}

TEST_F(ShellCore, StartupCommandFromCmdOrLogin) {
    // Exactly one road may be filled in each case: a .cmd name in either case gives a do command,
    // a .py name gives a file to run only in Python state 1. The file name must come through
    // character for character, quotes included.
    const struct {
        bool cmd_given;
        const char *cmd, *login;
        int python;
        const char *command, *python_file;
    } cases[] = {
        {false, "", "start.cmd", 0, "do start.cmd", ""},
        {true, "a.txt", "start.cmd", 0, "", ""},          // -cmd replaces LOGIN even when it names nothing to run
        {true, "first.CMD", "start.cmd", 0, "do first.CMD", ""},
        {false, "", "init.py", 0, "", ""},                // no Python layer running
        {false, "", "init.py", 1, "", "init.py"},         // the script runs as a file, never as Python text
        {false, "", "a'); import os; ('.py", 1, "", "a'); import os; ('.py"},
        {false, "", "init.py", 2, "", ""},                // suspended
        {false, "", "", 0, "", ""},
    };
    for (const auto &c : cases) {
        const ShellAction a = shell_startup_action(c.cmd_given, c.cmd, c.login, c.python);
        EXPECT_EQ(a.command, c.command) << c.cmd << " " << c.login;
        EXPECT_EQ(a.python_file, c.python_file) << c.cmd << " " << c.login;
    }
}

TEST_F(ShellCore, APythonCloseActionRunsAsAScriptFileWhileTheConsoleRuns) {
    setenv("ROOT_CLOSE_ACTION", "x'); import os; ('.py", 1);
    seen.python_console = 1;
    EXPECT_FALSE(shell_close_main_window());
    // The name arrives whole and without an argument, and no line is entered beside it.
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"pyfile:x'); import os; ('.py"}));
    seen.python_console = 0;  // off: a ".py" name is no command file either: an empty line
    seen.calls.clear();
    EXPECT_FALSE(shell_close_main_window());
    EXPECT_EQ(seen.calls.back(), "enter:");
}

TEST_F(ShellCore, ClosingRunsTheCloseActionAndKeepsTheWindow) {
    setenv("ROOT_CLOSE_ACTION", "ask.cmd", 1);
    // False means the window stays: the close action runs in place of closing, and close_program
    // is not called.
    EXPECT_FALSE(shell_close_main_window());
    EXPECT_EQ(seen.closed, 0);
    ASSERT_EQ(seen.events.size(), 1u);
    EXPECT_EQ(seen.events[0].wt, kWtRootAction);
    EXPECT_EQ(seen.calls.back(), "enter:do ask.cmd");
    unsetenv("ROOT_CLOSE_ACTION");
    // With no action set, the same call closes the program and returns true.
    EXPECT_TRUE(shell_close_main_window());
    EXPECT_EQ(seen.closed, 1);
}

}  // namespace
