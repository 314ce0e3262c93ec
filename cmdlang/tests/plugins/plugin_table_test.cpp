// Tests of the plug-in command table with a plug-in built beside the tests:
// LOAD and a second LOAD, the plug-in's command with its rest of line, its
// functions inside expressions, the debug listing and failures to load.
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "cmdlang/plugins/plugin_table.h"
#include "cmdlang/scanner/tokens.h"
#include "cmdlang/tests/grammar_fixture.h"
#include "kernel/state/settings.h"
#include "cmdlang/testing/cmdlang_testing.h"

namespace {

const std::string kPlugin = VELKO_COMMAND_PLUGIN;

int rows_of(const std::string &name) {
    int n = 0;
    const CustomCommandTable &t = cus_table();
    for (int i = 0; i < t.count; ++i) n += name == t.rows[i].dll_name;
    return n;
}

// Reads back what the plug-in itself kept, through its own exports.
template <typename T>
T plugin_export(const char *symbol) {
    void *module = dlopen(kPlugin.c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(module, nullptr);
    void *address = module ? dlsym(module, symbol) : nullptr;
    EXPECT_NE(address, nullptr);
    if (module) dlclose(module);
    return reinterpret_cast<T>(address);
}

class PluginTableTest : public GrammarTest {
protected:
    void SetUp() override {
        GrammarTest::SetUp();
        // Every test starts with the plug-in loaded once.
        if (rows_of(kPlugin) == 0) type({"load " + kPlugin});
        ASSERT_EQ(rows_of(kPlugin), 5);
    }
    void TearDown() override {
        if (rows_of(kPlugin)) type({"load " + kPlugin});
        // The listing a test turned on stays on until turned off here.
        cus_debug_listing_off();
        vel_putenv("DLL_DEBUG=");
        GrammarTest::TearDown();
    }
};

TEST_F(PluginTableTest, LoadRecordsTheRowsInListOrder) {
    const CustomCommandTable &t = cus_table();
    const int first = t.count - 5;
    const char *names[] = {"REMEMBER", "TWICE", "ECHOED", "SPOT", "quiet"};
    const char *kinds[] = {"0", "1", "2", "3", "0"};
    for (int i = 0; i < 5; ++i) {
        const CustomCommandRow &r = t.rows[first + i];
        EXPECT_STREQ(r.command_name, names[i]);
        EXPECT_STREQ(r.kind, kinds[i]);
        EXPECT_EQ(r.in_use, 1);
        EXPECT_EQ(r.module, t.rows[first].module);
    }
    EXPECT_STREQ(t.rows[first + 1].routine_name, "twice_number");
}

TEST_F(PluginTableTest, CommandRunsWithTheRestOfItsStatement) {
    // The text keeps its first blank and its quotes; ";" ends it outside
    // quotes, and the next statement still runs.
    const std::string out = type({"numerics v1", "remember some 'a;b' text; v1 = 7"});
    EXPECT_STREQ(plugin_export<const char *(*)()>("plugin_last_text")(), " some 'a;b' text");
    EXPECT_EQ(out, "Value is 7\n");
    // Plug-in words are not abbreviated, and lower-case names are unreachable.
    EXPECT_EQ(cus_call_command("REMEMBE"), 0);
    EXPECT_EQ(cus_call_command("QUIET"), 0);
}

TEST_F(PluginTableTest, FunctionsReturnTheirValuesIntoExpressions) {
    EXPECT_EQ(type({"numerics v1", "v1 = 1 + twice(20.5)"}), "Value is 42\n");
    type({"strings s1", "remember kept"});
    EXPECT_EQ(type({"s1 = echoed()", "tell s1"}), "String is [ kept]\n[ kept]\n");
    EXPECT_EQ(type({"points p1", "p1 = spot()"}), "Point is 1.5 -2 3.25\n");
    double point[3];
    cus_result_point(point);
    EXPECT_EQ(point[2], 3.25);
    EXPECT_EQ(cus_result_number(), 41.0);
}

TEST_F(PluginTableTest, SecondLoadUnloadsAndItsWordsAreGone) {
    unsetenv("VELKO_TEST_PLUGIN_UNLOADS");
    OutputCapture out;
    EXPECT_EQ(cus_load_library(kPlugin.c_str()), 0);
    EXPECT_EQ(out.text(), kPlugin + " is already loaded. Unloading ...\n");
    EXPECT_EQ(rows_of(kPlugin), 0);
    EXPECT_EQ(cus_call_command("REMEMBER"), 0);
    EXPECT_EQ(cus_call_function("TWICE"), 0);
    // The library itself has been released.
    EXPECT_EQ(dlopen(kPlugin.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
    // A third LOAD loads it again with fresh rows; Cus_ct_unload had run.
    EXPECT_EQ(cus_load_library(kPlugin.c_str()), 1);
    const char *mark = std::getenv("VELKO_TEST_PLUGIN_UNLOADS");
    EXPECT_STREQ(mark ? mark : "", "1");
    EXPECT_EQ(rows_of(kPlugin), 5);
}

// A line scanned again from the same place, as a loop's next turn scans
// it, follows the plug-in's words going and coming back: the word recorded
// as a plain word while the plug-in was away is its function again once
// it is loaded.
TEST_F(PluginTableTest, RescannedLineFollowsThePluginsWordsGoingAndComing) {
    open_level("x = twice(2)\n");
    const auto rescan = [this] {
        MacroFrame &f = *input_state().frame;
        f.read = f.origin;
        f.push_count = 0;
        input_state().blank_skip = 0;
        input_state().caret = 0;
        lex_state() = LexState{};
        return scan_line();
    };
    const auto loaded = rescan();
    ASSERT_GE(loaded.size(), 3u);
    EXPECT_EQ(loaded[2].token, TK_PLUGIN_FN_1) << loaded[2].text;  // TWICE: a function of kind 1
    EXPECT_EQ(rescan(), loaded);  // the second scan replays the first
    {
        OutputCapture out;
        ASSERT_EQ(cus_load_library(kPlugin.c_str()), 0);  // a second LOAD unloads
    }
    const auto unloaded = rescan();
    EXPECT_NE(unloaded, loaded);
    EXPECT_EQ(rescan(), unloaded);
    ASSERT_EQ(cus_load_library(kPlugin.c_str()), 1);
    EXPECT_EQ(rescan(), loaded);
}

TEST_F(PluginTableTest, UnloadingTheMiddleLibraryClosesTheGap) {
    // The same library under a second name is a library of its own here.
    OutputCapture quiet;
    const std::string second = kPlugin.substr(0, kPlugin.rfind('/')) + "/./" + kPlugin.substr(kPlugin.rfind('/') + 1);
    ASSERT_EQ(cus_load_library(second.c_str()), 1);
    // Both list TWICE: the first loaded wins (the table holds one TWICE
    // slot result either way, so check which row is found first).
    const CustomCommandTable &t = cus_table();
    int first_twice = -1;
    for (int i = 0; i < t.count && first_twice < 0; ++i)
        if (!std::strcmp(t.rows[i].command_name, "TWICE")) first_twice = i;
    EXPECT_EQ(t.rows[first_twice].dll_name, kPlugin);
    // Unloading the first moves the second's rows up, in their order.
    ASSERT_EQ(cus_load_library(kPlugin.c_str()), 0);
    ASSERT_EQ(t.count, 5);
    EXPECT_EQ(t.rows[0].dll_name, second);
    EXPECT_STREQ(t.rows[0].command_name, "REMEMBER");
    EXPECT_STREQ(t.rows[4].command_name, "quiet");
    EXPECT_EQ(t.rows[5].dll_name[0], 0);
    EXPECT_EQ(cus_call_function("TWICE"), 1);
    ASSERT_EQ(cus_load_library(second.c_str()), 0);
    ASSERT_EQ(cus_load_library(kPlugin.c_str()), 1);
}

TEST_F(PluginTableTest, LibrariesThatCannotBeLoaded) {
    OutputCapture out;
    EXPECT_EQ(cus_load_library("/nonexistent/missing.dll"), 0);
    EXPECT_EQ(out.text().rfind("(E) Load library /nonexistent/missing.dll - ", 0), 0u) << out.text();
    // A bare name is never looked for in the working folder.
    const std::string bare = kPlugin.substr(kPlugin.rfind('/') + 1);
    const std::string folder = kPlugin.substr(0, kPlugin.rfind('/'));
    char *cwd = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    EXPECT_EQ(cus_load_library(bare.c_str()), 0);
    ASSERT_EQ(chdir(cwd), 0);
    std::free(cwd);
    EXPECT_EQ(rows_of(bare), 0);
}

TEST_F(PluginTableTest, DllNameIsAlsoTriedAsASharedObject) {
    // "x.dll" is found as "libx.so" in the same folder.
    std::string name = kPlugin.substr(0, kPlugin.rfind('/') + 1);
    std::string base = kPlugin.substr(name.size());
    ASSERT_EQ(base.rfind("lib", 0), 0u);
    name += base.substr(3, base.size() - 6) + ".DLL";
    OutputCapture quiet;
    EXPECT_EQ(cus_load_library(name.c_str()), 1);
    EXPECT_EQ(rows_of(name), 5);
    EXPECT_EQ(cus_load_library(name.c_str()), 0);
}

TEST_F(PluginTableTest, DebugListingBeforeAndAfterStaysOn) {
    ASSERT_EQ(vel_putenv("DLL_DEBUG=yes"), 0);
    OutputCapture out;
    cus_load_library(kPlugin.c_str());  // unloads: passes 0 and 1
    vel_putenv("DLL_DEBUG=no");
    cus_load_library(kPlugin.c_str());  // loads: passes 0 and 2
    const std::string text = out.text();
    const std::string rule = "--------------------------------------------------------\n";
    EXPECT_NE(text.find("------------- Custom Table : pass = 0 -----------------\n" + kPlugin + " - "),
              std::string::npos);
    EXPECT_NE(text.find(" - 1 - TWICE - twice_number - 1\n"), std::string::npos);
    EXPECT_NE(text.find("------------- Custom Table : pass = 1 -----------------\n" + rule), std::string::npos);
    EXPECT_NE(text.find("------------- Custom Table : pass = 2 -----------------\n"), std::string::npos);
    EXPECT_NE(text.find(" - 1 - quiet - quiet_command - 0\n" + rule), std::string::npos);
}

}  // namespace
