// Named arguments of the command line, the prompt sink and the close
// procedure run once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/command_line.h"
#include "shell/core/kernel_port.h"
#include "shell/core/window_facade.h"
#include "shell/testing/shell_probes.h"
#include "kernel/messages/output.h"

namespace {

// These live outside the tests so that the lambdas, which capture nothing, can write to them.
int g_closes = 0;
std::string g_prompt;

class WindowFacade : public ::testing::Test {
protected:
    // The command line values, the kernel port and the run-once state are shared by the whole
    // process, so each test starts from known ones. The count of 4 includes the program's name.
    void SetUp() override {
        const char *argv[] = {"velko-occ", "-width=800", "-Empty=", "-Title=long"};
        set_command_line_values(parse_command_line(4, argv));
        g_closes = 0;
        shell_kernel_port().close_program = [] { ++g_closes; };
        shell_exit_once_reset();
    }
    // Puts back the shared state, so that no later test meets this fixture's arguments, closing
    // hook or prompt sink.
    void TearDown() override {
        set_command_line_values(CommandLineOptions());
        shell_kernel_port_reset();
        shell_exit_once_reset();
        shell_set_prompt_sink(nullptr);
    }
};

TEST_F(WindowFacade, NamedArgumentsAnswerTheirValueAndLength) {
    struct Case {
        const char *name;
        size_t size;
        int answer;
        const char *text;
    } cases[] = {
        {"width", 132, 3, "800"},
        {"WIDTH", 132, 3, "800"},
        {"empty", 132, 0, ""},
        {"title", 3, 4, "lo"},  // cut to the buffer, the value's length answered
        {"height", 132, -1, "untouched"},
    };
    // The buffer is filled beforehand to show whether it was written. An empty value answers 0 and
    // clears it, while an unknown name answers -1 and leaves it alone. Size 3 holds two characters
    // and the end mark: "lo".
    for (const Case &c : cases) {
        char out[132] = "untouched";
        EXPECT_EQ(shell_get_named_argument(c.name, out, c.size), c.answer) << c.name;
        EXPECT_STREQ(out, c.text) << c.name;
    }
    char text[132];
    EXPECT_EQ(shell_parameter_text("width", text), 1);
    EXPECT_STREQ(text, "800");
    // Unlike shell_get_named_argument, an unknown name empties the buffer here, so the 800 of the
    // call before does not linger.
    EXPECT_EQ(shell_parameter_text("nosuch", text), 0);
    EXPECT_STREQ(text, "");
}

TEST_F(WindowFacade, TheCloseProcedureRunsOnceAndPromptsGoToTheSink) {
    shell_exit_once();
    shell_exit_once();
    EXPECT_EQ(g_closes, 1);
    shell_set_status_text("no sink yet");  // nowhere, no crash
    shell_set_prompt_sink([](const char *text) { g_prompt = text; });
    shell_set_status_text("Give a point");
    EXPECT_EQ(g_prompt, "Give a point");
    // The sink assigns the pointer to a std::string, which must not be null, so a null text has to
    // reach it as an empty one.
    shell_set_status_text(nullptr);
    EXPECT_EQ(g_prompt, "");
}

}  // namespace
