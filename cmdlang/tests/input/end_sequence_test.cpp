// The end of the program: the settings written back before the section
// "user variables" is cleared, the layers above released in their order; and
// the ENVIRONMENT and SYSENV statements that put values into the settings
// store and the process environment.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cmdlang/input/end_sequence.h"
#include "cmdlang/statements/settings_statements.h"
#include "kernel/containers/arrays.h"
#include "kernel/state/settings.h"
#include "platform/ini_file.h"

namespace {

std::vector<std::string> g_steps;

std::string setting(const char *name) {
    char *v = vel_getenv(name);
    std::string s = v ? v : "<unset>";
    std::free(v);
    return s;
}

class EndSequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/velko-end-XXXXXX";
        home_ = mkdtemp(tmpl);
        setenv("VELKO_HOME", home_.c_str(), 1);
        settings_reset();
        g_steps.clear();
    }
    void TearDown() override {
        end_hooks() = EndHooks();
        settings_reset();
        std::system(("rm -rf " + home_).c_str());
    }
    std::string home_;
};

TEST_F(EndSequenceTest, SettingsWrittenBackThenUserVariablesClearedAndLayersReleasedInOrder) {
    const std::string ini = home_ + "/velko.ini";
    std::ofstream(ini) << "[config]\nUNITS=MM\n";
    config_use_ini_file(ini.c_str());
    stmt_environment(0, "units", "'IN'");
    stmt_environment(0, "my_value", "42");

    EndHooks &h = end_hooks();
    h.dwg_buffer_free = [] { g_steps.push_back("dwg buffer"); };
    h.end_child_links = [] { g_steps.push_back("links"); };
    h.restore_window_colours = [] { g_steps.push_back("colours"); };
    h.free_display_items = [] { g_steps.push_back("display items"); };
    h.delete_model = [] {
        // The settings are on the disk before the model goes.
        velko::IniDocument doc;
        const bool written = doc.load(std::getenv("VELKO_HOME") + std::string("/velko.ini")) &&
                             doc.get("config", "UNITS") && *doc.get("config", "UNITS") == "IN";
        g_steps.push_back(written ? "model (settings written)" : "model (settings not written)");
    };
    h.dwg_kit_uninitialise = [] { g_steps.push_back("dwg kit"); };
    h.reset_model_stacks = [] { g_steps.push_back("stacks"); };
    h.reset_undo_bookmarks = [] { g_steps.push_back("undo"); };
    // Kernel arrays still held at the end are released with the rest.
    const int size = 8, count = 4;
    int handle = 0, status = -1;
    maallc(&size, &count, &handle, &status);
    ASSERT_EQ(status, 0);
    cmd_program_end();
    EXPECT_EQ(kernel_array_count(handle), 0);

    EXPECT_EQ(g_steps, (std::vector<std::string>{"dwg buffer", "links", "colours", "display items",
                                                 "model (settings written)", "dwg kit", "stacks", "undo"}));
    velko::IniDocument doc;
    ASSERT_TRUE(doc.load(ini));
    ASSERT_NE(doc.get("config", "UNITS"), nullptr);
    EXPECT_EQ(*doc.get("config", "UNITS"), "IN");
    EXPECT_EQ(doc.get("user variables", "MY_VALUE"), nullptr);

    // A second end (END after the end of input) finds nothing left to do.
    g_steps.clear();
    end_hooks() = EndHooks();
    cmd_program_end();
    ASSERT_TRUE(doc.load(ini));
    EXPECT_EQ(*doc.get("config", "UNITS"), "IN");
}

// With no child on a channel the file gets its final bytes at once, while
// the steps up to the clearing still find the user variables in the store
// and in the settings read by section.
TEST_F(EndSequenceTest, TheFileHoldsItsFinalBytesWhileTheLaterStepsStillSeeTheUserVariables) {
    const std::string ini = home_ + "/velko.ini";
    std::ofstream(ini) << "[config]\nUNITS=MM\n";
    config_use_ini_file(ini.c_str());
    stmt_environment(0, "units", "'IN'");
    stmt_environment(0, "my_value", "42");
    end_hooks().delete_model = [] {
        std::ifstream in(std::getenv("VELKO_HOME") + std::string("/velko.ini"), std::ios::binary);
        std::ostringstream file;
        file << in.rdbuf();
        char text[200] = "";
        int length = 0;
        config_get_value("user variables", "MY_VALUE", 0, text, &length, 0);
        g_steps.push_back(file.str() + "|" + setting("MY_VALUE") + "|" + text);
    };
    cmd_program_end();
    EXPECT_EQ(g_steps, (std::vector<std::string>{"[config]\nUNITS=IN\n[user variables]\n|42|42"}));
    EXPECT_EQ(setting("MY_VALUE"), "<unset>");
    std::ifstream in(ini, std::ios::binary);
    std::ostringstream file;
    file << in.rdbuf();
    EXPECT_EQ(file.str(), "[config]\nUNITS=IN\n[user variables]\n");
}

TEST_F(EndSequenceTest, AProcessThatEndsNextLeavesOnlyTheMemoryToTheSystem) {
    const std::string ini = home_ + "/velko.ini";
    std::ofstream(ini) << "[config]\nUNITS=MM\n";
    config_use_ini_file(ini.c_str());
    stmt_environment(0, "units", "'IN'");

    EndHooks &h = end_hooks();
    h.dwg_buffer_free = [] { g_steps.push_back("dwg buffer"); };
    h.end_child_links = [] { g_steps.push_back("links"); };
    h.restore_window_colours = [] { g_steps.push_back("colours"); };
    h.free_display_items = [] { g_steps.push_back("display items"); };
    h.delete_model = [] { g_steps.push_back("model"); };
    h.dwg_kit_uninitialise = [] { g_steps.push_back("dwg kit"); };
    h.reset_model_stacks = [] { g_steps.push_back("stacks"); };
    h.reset_undo_bookmarks = [] { g_steps.push_back("undo"); };
    const int size = 8, count = 4;
    int handle = 0, status = -1;
    maallc(&size, &count, &handle, &status);
    ASSERT_EQ(status, 0);
    cmd_program_end_before_exit();

#if defined(__SANITIZE_ADDRESS__)
    // The leak check must see everything given back.
    EXPECT_EQ(g_steps, (std::vector<std::string>{"dwg buffer", "links", "colours", "display items", "model",
                                                 "dwg kit", "stacks", "undo"}));
    EXPECT_EQ(kernel_array_count(handle), 0);
#else
    EXPECT_EQ(g_steps,
              (std::vector<std::string>{"dwg buffer", "links", "colours", "display items", "dwg kit", "undo"}));
    EXPECT_EQ(kernel_array_count(handle), count);
    const int all = -1;
    mafree(&all);
#endif
    // What outlives the process is still written and closed.
    velko::IniDocument doc;
    ASSERT_TRUE(doc.load(ini));
    ASSERT_NE(doc.get("config", "UNITS"), nullptr);
    EXPECT_EQ(*doc.get("config", "UNITS"), "IN");
}

TEST_F(EndSequenceTest, EnvironmentNamesAndValues) {
    struct Case {
        const char *name;
        const char *value;
        const char *key;
        const char *want;
    };
    const Case cases[] = {
        {" my ", " 'a b'", "MY", "a b"},            // quotes keep the blank and go
        {"path1", " a b c ", "PATH1", "abc"},       // blanks outside quotes go
        {"\tsep\t", "'x'y", "SEP", "'x'y"},         // no enclosing pair
        {"empty", "", "EMPTY", ""},
    };
    for (const Case &c : cases) {
        stmt_environment(0, c.name, c.value);
        EXPECT_EQ(setting(c.key), c.want) << c.name;
    }
    stmt_environment(1, "velko_sysenv_test", "'p q'");
    ASSERT_NE(std::getenv("VELKO_SYSENV_TEST"), nullptr);
    EXPECT_STREQ(std::getenv("VELKO_SYSENV_TEST"), "p q");
    unsetenv("VELKO_SYSENV_TEST");
}

}  // namespace
