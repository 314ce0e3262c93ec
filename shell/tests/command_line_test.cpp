// The program's command line: options and the settings source they choose.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "kernel/state/settings.h"
#include "kernel/state/startup.h"
#include "shell/command_line.h"

namespace {

std::string getenv_string(const char *name) {
    char *v = vel_getenv(name);
    std::string s = v ? v : "<null>";
    std::free(v);
    return s;
}

TEST(CommandLine, WindowModesStartupFileAndFreeValues) {
    const char *argv[] = {"velko-occ", "-tmdi", "-cmd=start.cmd", "-Project=alpha", "-alpha", "stray"};
    CommandLineOptions o = parse_command_line(6, argv);
    EXPECT_EQ(o.window_mode, 3);
    EXPECT_EQ(o.startup_file, "start.cmd");
    EXPECT_TRUE(o.alpha);
    ASSERT_EQ(o.values.size(), 1u);
    set_command_line_values(o);
    EXPECT_STREQ(command_line_value("PROJECT"), "alpha");
    EXPECT_EQ(command_line_value("cmd"), nullptr);
    EXPECT_EQ(o.ignored.size(), 1u);
}

TEST(CommandLine, TheLastWindowModeDecidesButTabbedMdiSurvivesMdi) {
    const struct {
        std::vector<const char *> args;
        int mode;
    } cases[] = {{{}, 0},
                 {{"-mdi", "-tdi"}, 2},
                 {{"-tdi", "-mdi"}, 1},
                 {{"-tmdi", "-mdi"}, 3},
                 {{"-tmdi", "-tdi"}, 2},
                 {{"-TDI"}, 2},
                 {{"-tmdi"}, 3}};
    for (const auto &c : cases) {
        std::vector<const char *> argv = {"velko-occ"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(parse_command_line(int(argv.size()), argv.data()).window_mode, c.mode) << argv.size();
    }
}

TEST(CommandLine, IniAndRegistryOptionsChooseTheSource) {
    char tmpl[] = "/tmp/velko-cl-XXXXXX";
    std::string home = mkdtemp(tmpl);
    setenv("VELKO_HOME", home.c_str(), 1);

    std::string arg = "-ini=" + home + "/site.ini";
    FILE *f = std::fopen((home + "/site.ini").c_str(), "w");
    std::fputs("[graphic]\nBACKGROUND=white\n", f);
    std::fclose(f);
    const char *with_ini[] = {"velko-occ", arg.c_str()};
    settings_reset();
    apply_settings_source(parse_command_line(2, with_ini));
    EXPECT_EQ(config_source_mode(), 1);
    EXPECT_EQ(getenv_string("BACKGROUND"), "white");

    const char *with_reg[] = {"velko-occ", "-reg=Plant"};
    apply_settings_source(parse_command_line(2, with_reg));
    EXPECT_EQ(config_source_mode(), 2);
    EXPECT_STREQ(settings_source_name(), "Plant");
    EXPECT_EQ(getenv_string("BACKGROUND"), "<null>");

    const char *plain[] = {"velko-occ", "-reg"};
    EXPECT_EQ(parse_command_line(2, plain).registry_key, kDefaultRegistryKey);
    settings_reset();
    std::system(("rm -rf " + home).c_str());
}

}  // namespace
