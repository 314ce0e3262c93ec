// Program options, the start-up with its model name and command files,
// DO levels and HELP paging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plotutil/plot_hooks.h"
#include "plotutil/plot_main.h"
#include "plotutil/startup/plot_startup.h"
#include "plotutil/startup/program_options.h"
#include "plotutil/tests/device/device_fixture.h"

namespace {

class Startup : public DeviceFixture {
protected:
    void TearDown() override {
        // The hooks are shared by the whole program, and one test installs the real ones. Fresh
        // hooks keep them out of the next test.
        plot_system_hooks() = PlotSystemHooks();
        DeviceFixture::TearDown();
    }
};

TEST_F(Startup, OptionLookup) {
    // A positive result is the length of the value, 6 for HP7475. 0 means the option is there
    // without a value, -1 that it is negated with no, -2 that it is absent. The name may be
    // shortened, even to a bare dash, but not lengthened, and its case does not matter.
    const struct {
        std::vector<std::string> args;
        int result;
        const char *value;
    } cases[] = {
        {{"main", "-plotter=HP7475"}, 6, "HP7475"},
        {{"main", "-plot=HP7475"}, 6, "HP7475"},
        {{"main", "-p=X"}, 1, "X"},
        {{"main", "-Plotter=X"}, 1, "X"},
        {{"main", "-noplotter"}, -1, ""},
        {{"main", "-plotter"}, 0, ""},
        {{"main", "-plotter="}, 0, ""},
        {{"main", "plotter=X", "-ini=a"}, -2, ""},
        {{"main"}, -2, ""},
        {{"main", "-"}, 0, ""},
        {{"main", "-plotters=X"}, -2, ""},
    };
    for (const auto &c : cases) {
        con_set_args(c.args);
        char value[81] = {};
        int result = 99;
        opt_get("PLOTTER ", value, sizeof value, &result);
        EXPECT_EQ(result, c.result) << c.args.back();
        // The value is compared only when one was found, so the empty strings in the other rows
        // are not checked.
        if (result > 0) {
            EXPECT_STREQ(value, c.value);
        }
    }
}

TEST_F(Startup, ModelNameAndCommandFileArgument) {
    // The first entry name has eight characters on purpose: HP7475ABCDEF in the table below is cut
    // to HP7475AB and still finds it.
    use_dcf("*HP7475AB\nCLA=PLO MOD=7475A TYP=HP\n*HP7586\nCLA=PLO MOD=7586 TYP=HP\n");
    write("cmds.cmd", "VERSION\n");
    const struct {
        std::vector<std::string> args;
        const char *model;
        const char *command_file;
    } cases[] = {
        {{"main", "cmds", "-PLOTTER=HP7586"}, "HP7586", "cmds"},
        {{"main", "-PLOTTER=hp7586", "cmds", "-ini=x.ini"}, "HP7586", "cmds"},
        {{"main", "-PLOT=HP7475ABCDEF"}, "HP7475AB", ""},
    };
    for (const auto &c : cases) {
        con_set_args(c.args);
        capture();
        const int status = plot_system_start("HP", 2);
        const std::string out = messages();
        EXPECT_EQ(status, 0) << out;
        EXPECT_EQ(plot_settings().model_name, c.model);
        EXPECT_EQ(command_file_argument(), c.command_file);
        EXPECT_EQ(command_input().do_files[0] != nullptr, *c.command_file != 0) << "opened as cmds.cmd";
        // Without this, the file opened for one row would still be there in the last row, which
        // expects none.
        command_input_reset();
    }
    // A missing command file is reported, but the start still succeeds.
    con_set_args({"main", "missing"});
    capture();
    EXPECT_EQ(plot_system_start("HP", 2), 0);
    EXPECT_NE(messages().find(" Unable to open file missing.cmd "), std::string::npos);
}

TEST_F(Startup, AnOnlineDeviceThatCannotOpenFallsBackToAFile) {
    // The value in the entry header names the device to open.
    use_dcf("*P = /no/such/tty\nCLA=PLO MOD=7550 TYP=HP\n");
    con_set_args({"main"});
    capture();
    EXPECT_EQ(plot_system_start("HP", 2), 0);
    const std::string out = messages();
    EXPECT_NE(out.find("Error in opening device /no/such/tty"), std::string::npos) << out;
    EXPECT_EQ(plot_settings().output_mode, 0);
    // The default keeps the online mode of the entry, while the mode in use has dropped to 0.
    EXPECT_EQ(plot_settings().output_mode_default, 1);
    EXPECT_EQ(std::string(plot_output_description()).substr(0, 16), "offline to file.");
}

TEST_F(Startup, WithoutAnEntryTheModelSetUpFails) {
    // The settings file names no plotter and no device file, so the model name stays empty and the
    // message shows just a blank between its quotes.
    write("velko.ini", "[x]\ny=1\n");
    config_use_ini_file((folder_ + "/velko.ini").c_str());
    con_set_args({"main"});
    capture();
    EXPECT_EQ(plot_system_start("HP", 2), -1);
    const std::string out = messages();
    EXPECT_NE(out.find(" Invalid model number in DCF file \" \""), std::string::npos) << out;
    EXPECT_NE(out.find("PLTINT Initialisation error -1 "), std::string::npos) << out;
}

TEST_F(Startup, DoLevelsStopAtTen) {
    use_dcf("*P\nCLA=PLO MOD=7550 TYP=HP\n");
    // The first line starts self.cmd, which calls itself until the tenth level refuses. The levels
    // then run out one by one and cmds.cmd goes on. The message about nothere proves that its last
    // line was still read.
    write("cmds.cmd", "DO self\nDO\nDO nothere\n");
    write("self.cmd", "DO self\n");
    plot_system_install();
    con_set_args({"main", "cmds"});
    capture();
    // plot_main gets no arguments of its own here. They come from con_set_args.
    char *argv[] = {nullptr};
    EXPECT_EQ(plot_main(0, argv), 0);
    const std::string out = messages();
    size_t count = 0;
    for (size_t at = out.find("Maximum number of nested do loops is 10."); at != std::string::npos;
         at = out.find("Maximum number of nested do loops", at + 1))
        ++count;
    // Exactly one message: the refused DO must not be tried again while the levels unwind.
    EXPECT_EQ(count, 1u) << out;
    EXPECT_NE(out.find(" Unable to open file nothere.cmd "), std::string::npos) << out;
    EXPECT_EQ(command_input().do_depth, 0);
}

TEST_F(Startup, HelpPagesEveryTwentyThreeLines) {
    std::string text;
    for (int k = 1; k <= 50; ++k) text += "line " + std::to_string(k) + "\n";
    ASSERT_EQ(system(("mkdir -p '" + folder_ + "/help'").c_str()), 0);
    write("help/plot.hlp", text);
    write("answers", "r\n\nc\n");
    ASSERT_TRUE(con_open_input_file((folder_ + "/answers").c_str()));
    plot_settings().help_directory = folder_ + "/help/";
    capture();
    help_command("plot");
    const std::string out = messages();
    auto count = [&](const std::string &what) {
        size_t n = 0;
        for (size_t at = out.find(what); at != std::string::npos; at = out.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("Type C to continue , A to abort , R to restart:"), 3u) << out;
    EXPECT_EQ(count("line 1\n"), 2u) << "R shows the first lines again";
    EXPECT_EQ(count("line 50\n"), 1u);
    capture();
    help_command("nosuch");
    EXPECT_NE(messages().find(" Unable to open file nosuch "), std::string::npos);
}

}  // namespace

#include "plotutil/startup/common_settings.h"

namespace {

TEST_F(Startup, SettingsAndFileNames) {
    // PLOTTER stands in two sections, so the order of the search shows in the result.
    write("velko.ini", "[one]\nx=1\n[two]\nPLOTTER=HP7475\n[three]\nPLOTTER=later\nVEVUZUROZ=/site\n");
    config_use_ini_file((folder_ + "/velko.ini").c_str());
    char buffer[16];
    int length = -1;
    setting_text("PLOTTER", buffer, sizeof buffer, &length);
    // The length leaves out the blank that follows the value in the buffer.
    EXPECT_EQ(length, 6);
    EXPECT_STREQ(buffer, "HP7475 ") << "the first section that holds it, then a blank";
    setting_text("NOSUCH", buffer, sizeof buffer, &length);
    EXPECT_EQ(length, 0);
    // The directory comes from VEVUZUROZ in the third section, joined to the name with a slash.
    EXPECT_EQ(site_location("fonts/a.fnt"), "/site/fonts/a.fnt");
    // Two leading backslashes become ../../, and a single letter between slashes becomes a drive.
    // With two letters, as in //cd/x, the name is left as it is.
    const struct {
        const char *in, *out;
    } names[] = {{"\\\\data", "../../data"}, {"//c/plots/a", "c:/plots/a"}, {"plots/a", "plots/a"}, {"//cd/x", "//cd/x"}};
    for (const auto &n : names) EXPECT_EQ(name_to_native(n.in), n.out) << n.in;
}

}  // namespace
