// The tool settings read once at the interpreter's start, the settings
// lookup's debug lines, the utility routines of the numbered-unit code,
// and command lines started with and without waiting.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "cmdlang/io/io_units.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "links/external_tools.h"
#include "links/tool_settings.h"

namespace {

const int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

class ToolSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings_reset();
        for (size_t i = 0; i < 5; ++i) sigaction(kSignals[i], nullptr, &saved_[i]);
    }
    void TearDown() override {
        // The start-up installs the fatal-signal handler: the test
        // program's own handlers go back.
        for (size_t i = 0; i < 5; ++i) sigaction(kSignals[i], &saved_[i], nullptr);
        tool_settings() = ToolSettings{};
        io_set_record_step(0);
        settings_reset();
    }
    static void init() {
        int status = 7, global = 7;
        tool_settings_init(&status, &global);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(global, 0);
    }
    struct sigaction saved_[5] = {};
};

TEST_F(ToolSettingsTest, TheSettingsAreReadOnceWithTheirOwnSwitchRules) {
    const struct {
        const char *compression;
        bool on;
    } switches[] = {{"yes", true}, {"YES please", true}, {"y", false}, {"Yes", false}, {nullptr, false}};
    for (const auto &s : switches) {
        settings_reset();
        if (s.compression) vel_putenv((std::string("UFO_COMPRESSION=") + s.compression).c_str());
        init();
        EXPECT_EQ(tool_settings().compression, s.on) << (s.compression ? s.compression : "(unset)");
    }
    settings_reset();
    vel_putenv("CVS_VIEW_EXE=viewer");
    vel_putenv("CVS_PATH=cvs");
    vel_putenv("SAMBA_NFS=");
    init();
    EXPECT_EQ(tool_settings().viewer, std::string("viewer ") + kDefaultViewerAddress);
    EXPECT_EQ(tool_settings().version_tool, "cvs");
    EXPECT_TRUE(tool_settings().record_step);
    EXPECT_EQ(io_record_step(), 1);
    // Read once: a later change waits for the next start.
    vel_putenv("CVS_PATH=other");
    EXPECT_EQ(tool_settings().version_tool, "cvs");
    settings_reset();
    vel_putenv("CVS_VIEW_EXE=viewer");
    vel_putenv("CVS_VIEW_URL=http://here/");
    init();
    EXPECT_EQ(tool_settings().viewer, "viewer http://here/");
    EXPECT_FALSE(tool_settings().record_step);
    EXPECT_EQ(io_record_step(), 0);
}

TEST_F(ToolSettingsTest, DebugGetenvPrintsALinePerLookupAndNeverTheConnectionText) {
    vel_putenv("DEBUG_GETENV=yes");
    vel_putenv("SQL_CONNECT=PWD=secret");
    vel_putenv("SOME_SETTING=abc");
    init();
    OutputCapture out;
    std::free(vel_getenv("SOME_SETTING"));
    std::free(vel_getenv("SQL_CONNECT"));
    std::free(vel_getenv("NOT_THERE_AT_ALL"));
    EXPECT_EQ(out.text(),
              " getenv SOME_SETTING = abc\n getenv SQL_CONNECT is set\n getenv NOT_THERE_AT_ALL is not set\n");
    settings_reset();
    vel_putenv("DEBUG_GETENV=y");
    init();
    OutputCapture quiet;
    std::free(vel_getenv("SOME_SETTING"));
    EXPECT_EQ(quiet.text(), "");
}

TEST_F(ToolSettingsTest, SettingPathPrefixPutsOneSlashBetweenValueAndTail) {
    const struct {
        const char *value;
        const char *output;
        int missing;
    } cases[] = {
        {"/opt/velko", "/opt/velko/lib/a.msg", 0},
        {"/opt/velko/", "/opt/velko/lib/a.msg", 0},
        {"/opt/velko   ", "/opt/velko/lib/a.msg", 0},
        {"   ", "lib/a.msg", 1},
        {nullptr, "lib/a.msg", 1},
    };
    for (const auto &c : cases) {
        settings_reset();
        if (c.value) vel_putenv((std::string("VELKO_TEST_PATH=") + c.value).c_str());
        // The tail and the output are one buffer.
        char buffer[64] = "lib/a.msg";
        const int tail_length = 9;
        int length = 0, missing = 9;
        setting_path_prefix("VELKO_TEST_PATH", buffer, &tail_length, buffer, &length, &missing);
        EXPECT_EQ(std::string(buffer, size_t(length)), c.output) << (c.value ? c.value : "(unset)");
        EXPECT_EQ(buffer[length], ' ');
        EXPECT_EQ(missing, c.missing);
    }
}

TEST_F(ToolSettingsTest, AMissingVelkopathIsReportedOncePerRun) {
    char out[64] = {};
    const int tail_length = 4;
    int length = 0;
    testing::internal::CaptureStdout();
    get_install_path("a.ok", &tail_length, out, &length);
    get_install_path("a.ok", &tail_length, out, &length);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nWarning: VELKOPATH undefined\n");
    EXPECT_EQ(std::string(out, size_t(length)), "a.ok");
    vel_putenv("VELKOPATH=/v");
    get_install_path("a.ok", &tail_length, out, &length);
    EXPECT_EQ(std::string(out, size_t(length)), "/v/a.ok");
}

TEST_F(ToolSettingsTest, TheSmallTextsOfTheUnitCode) {
    const struct {
        int number;
        const char *digits;
        int result;
    } numbers[] = {{5, "005", 4}, {42, "042", 4}, {1234, "1234", 5}, {0, "000", 4}};
    for (const auto &n : numbers) {
        char text[16] = {};
        EXPECT_EQ(int_to_digits(&n.number, text), n.result);
        EXPECT_STREQ(text, n.digits);
    }
    char text[32] = {};
    int length = 0;
    get_pid_text(text, &length);
    char want[32];
    std::snprintf(want, sizeof want, "P%03d", int(getpid()));
    EXPECT_EQ(std::string(text, size_t(length)), want);
    get_user_text(text, &length);
    EXPECT_EQ(std::string(text, size_t(length)), "U100");
    get_empty_text(text, &length);
    EXPECT_EQ(length, 0);
    int code = 0;
    get_machine_code(&code);
    EXPECT_EQ(code, 32);
}

TEST_F(ToolSettingsTest, ACommandLineEndingInAnAmpersandIsNotWaitedFor) {
    const struct {
        const char *line;
        int result;
    } cases[] = {
        {"  sh -c 'exit 3'", 2},  // words, no shell: sh gets the quote and fails
        {"false", 1},
        {"\ttrue", 0},
        {"sleep 1 &", 259},
        {"sleep 1\t& \t", 259},
        {"   ", -1},
        {"&", -1},
        {"velko-no-such-program-here", -1},
    };
    for (const auto &c : cases) EXPECT_EQ(run_command(c.line), c.result) << c.line;
}

}  // namespace
