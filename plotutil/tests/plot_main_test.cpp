// The main program's start-up failure and the end of its loop, in the
// console build.
#include <gtest/gtest.h>

#include <string>

#include "plotutil/command_line.h"
#include "plotutil/console.h"
#include "plotutil/plot_hooks.h"
#include "plotutil/plot_main.h"
#include "plotutil/plot_settings.h"
#include "plotutil/rt_units.h"

namespace {

class PlotMainTest : public testing::Test {
protected:
    void SetUp() override {
        con_reset();
        command_input_reset();
        plot_settings_reset();
        plot_system_hooks() = PlotSystemHooks();
    }
    void TearDown() override {
        plot_system_hooks() = PlotSystemHooks();
        plot_settings_reset();
        command_input_reset();
        rt_reset_units();
        con_reset();
    }
};

TEST_F(PlotMainTest, AFailedStartUpStopsBeforeThePromptWithAStatus) {
    plot_system_hooks().plot_system_start = [](const char *maker, int length) {
        return std::string(maker, size_t(length)) == "HP" ? 3 : 0;
    };
    testing::internal::CaptureStdout();
    char name[] = "vanto-console";
    char *argv[] = {name, nullptr};
    EXPECT_EQ(plot_main(1, argv), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("\n Unable to Initialise plotting system (     3 )\n[Stop]\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("Plot>"), std::string::npos) << out;
}

TEST_F(PlotMainTest, StartUpAndShutdownSlotsAreCalledAroundTheLoop) {
    static int calls;
    calls = 0;
    plot_system_hooks().plot_system_start = [](const char *, int) {
        calls += 1;
        return 0;
    };
    plot_system_hooks().plot_shutdown = [] { calls += 10; };
    plot_system_hooks().set_command = [] {
        // SET reads the line itself, from its start for a word that is no command.
        char token[kCommandLineLength + 1];
        int length = 0;
        char delimiter = 0;
        next_token(token, &length, &delimiter);
        if (std::string(token) == "PAPER") calls += 100;
    };
    command_input().login_file = std::tmpfile();
    std::fputs("PAPER A4\nBYE\nPAPER A3\n", command_input().login_file);
    std::rewind(command_input().login_file);
    testing::internal::CaptureStdout();
    char *argv[] = {nullptr};
    EXPECT_EQ(plot_main(0, argv), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(calls, 111) << "start-up, one SET line, shutdown; BYE ends the loop";
}

}  // namespace
