// The main program's start-up failure and the end of its loop, in the
// console build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plotutil/command_line.h"
#include "plotutil/console.h"
#include "plotutil/plot_hooks.h"
#include "plotutil/plot_main.h"
#include "plotutil/plot_settings.h"
#include "plotutil/rt_units.h"
#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/plot_loop_fixture.h"

namespace {

class PlotMainTest : public PlotLoopFixture {};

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

void run_lines(const char *lines) {
    command_input().login_file = std::tmpfile();
    std::fputs(lines, command_input().login_file);
    std::rewind(command_input().login_file);
    char *argv[] = {nullptr};
    ASSERT_EQ(plot_main(0, argv), 0);
}

TEST_F(PlotMainTest, OutputToAFileAndBackToTheDevice) {
    static std::vector<int> closes;
    closes.clear();
    plot_system_hooks().plot_system_start = [](const char *, int) {
        plot_settings().output_mode = 1;  // as a device entry online to a serial line gives
        plot_settings().output_destination = "/dev/ttyS0";
        return 0;
    };
    plot_system_hooks().dev_close = [](int forget) { closes.push_back(forget); };
    testing::internal::CaptureStdout();
    run_lines("OUTPUT plot1\nEJECT\nOUTPUT\nEND\n");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(" Plotter output is online to device /dev/ttyS0"), std::string::npos) << out;
    EXPECT_NE(out.find(" Output mode is now offline to file\n\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\n online to device /dev/ttyS0                      \n"), std::string::npos) << out;
    EXPECT_EQ(plot_settings().output_mode, 1);
    EXPECT_FALSE(plot_settings().output_redirected);
    EXPECT_EQ(plot_settings().output_file_name, "") << "OUTPUT alone empties the recorded name";
    EXPECT_TRUE(closes.empty()) << "a redirected output is not the configured offline file";
}

TEST_F(PlotMainTest, OutputNameGetsTheDefaultExtensionAndEjectClosesTheOfflineFile) {
    static std::vector<int> closes;
    closes.clear();
    plot_system_hooks().dev_close = [](int forget) { closes.push_back(forget); };
    testing::internal::CaptureStdout();
    run_lines("OUTPUT plot1\nEJECT\nEND\n");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(plot_settings().output_file_name, "PLOT1.OUT ,");
    EXPECT_EQ(plot_settings().output_mode, 0);
    EXPECT_EQ(closes, std::vector<int>{1});
}

}  // namespace
