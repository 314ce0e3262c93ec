// The environment script: SET as a user variable of the settings file and
// a process variable, CALL, CD, and START without a shell.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kernel/state/settings.h"
#include "plotutil/env_script.h"
#include "plotutil/launch.h"

namespace {

class EnvScriptTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/plotutil-env-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        previous_ = here;
        settings_reset();
        config_use_ini_file((folder_ + "/velko.ini").c_str());
    }
    void TearDown() override {
        settings_reset();
        unsetenv("PLOTTER");
        unsetenv("COLOURS");
        EXPECT_EQ(chdir(previous_.c_str()), 0);
        EXPECT_EQ(std::system(("rm -rf '" + folder_ + "'").c_str()), 0);
    }
    void write(const std::string &name, const std::string &text) {
        std::ofstream out(folder_ + "/" + name);
        out << text;
    }
    std::string read(const std::string &name) {
        std::ifstream in(folder_ + "/" + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool exists(const std::string &name) {
        struct stat st;
        return stat((folder_ + "/" + name).c_str(), &st) == 0;
    }
    std::string folder_, previous_;
};

TEST_F(EnvScriptTest, SetWritesAUserVariableAndTheProcessEnvironment) {
    write("main.bat", "set plotter=HP7475\nCALL " + folder_ + "/more.bat\nSET noequals\nSET =novalue\nREM ignored\n\n");
    write("more.bat", "SET colours=red green\n");
    ASSERT_EQ(env_script_run((folder_ + "/main.bat").c_str()), 0);
    char *value = vel_getenv("PLOTTER");
    ASSERT_NE(value, nullptr);
    EXPECT_STREQ(value, "HP7475");
    std::free(value);
    ASSERT_NE(std::getenv("PLOTTER"), nullptr);
    EXPECT_STREQ(std::getenv("PLOTTER"), "HP7475");
    ASSERT_NE(std::getenv("COLOURS"), nullptr);
    EXPECT_STREQ(std::getenv("COLOURS"), "red green");
    const std::string ini = read("velko.ini");
    EXPECT_NE(ini.find("[user variables]"), std::string::npos) << ini;
    EXPECT_NE(ini.find("PLOTTER=HP7475"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("NOEQUALS"), std::string::npos) << ini;
    EXPECT_EQ(env_script_run((folder_ + "/absent.bat").c_str()), -1);
}

TEST_F(EnvScriptTest, CdAndStartRunProgramsWithoutAShell) {
    write("start.bat", "CD " + folder_ + "\nSTART touch \"made here\" ; touch injected\nSTART sh -c \"sleep 0.2; touch later\" &\n");
    ASSERT_EQ(env_script_run((folder_ + "/start.bat").c_str()), 0);
    EXPECT_TRUE(exists("made here")) << "quoted words stay one argument";
    EXPECT_TRUE(exists(";")) << "a semicolon is an argument, not a shell separator";
    EXPECT_FALSE(exists("later")) << "a trailing & does not wait";
    for (int i = 0; i < 50 && !exists("later"); ++i) usleep(100000);
    EXPECT_TRUE(exists("later"));
}

TEST_F(EnvScriptTest, AScriptThatCallsItselfEnds) {
    write("loop.bat", "CALL " + folder_ + "/loop.bat\n");
    EXPECT_EQ(env_script_run((folder_ + "/loop.bat").c_str()), 0);
}

}  // namespace

namespace {

// The argument vector of a launch: quoting, and the editor word.
TEST(SysLaunch, ArgumentVectorAndEditor) {
    const char *visual = std::getenv("VISUAL");
    const char *editor = std::getenv("EDITOR");
    const std::string saved_visual = visual ? visual : "", saved_editor = editor ? editor : "";
    const struct {
        const char *visual, *editor, *command;
        std::vector<std::string> argv;
    } cases[] = {
        {"", "", "ls -l \"a b\"", {"ls", "-l", "a b"}},
        {"vi", "ed", "notepad plot.txt", {"vi", "plot.txt"}},
        {"", "emacs -nw", "NOTEPAD.EXE plot.txt", {"emacs", "-nw", "plot.txt"}},
        {"", "", "notepad plot.txt", {"xdg-open", "plot.txt"}},
        {"vi", "", "echo a > f", {"echo", "a", ">", "f"}},
    };
    for (const auto &c : cases) {
        setenv("VISUAL", c.visual, 1);
        setenv("EDITOR", c.editor, 1);
        EXPECT_EQ(launch_argv(c.command), c.argv) << c.command;
    }
    if (visual) setenv("VISUAL", saved_visual.c_str(), 1); else unsetenv("VISUAL");
    if (editor) setenv("EDITOR", saved_editor.c_str(), 1); else unsetenv("EDITOR");
}

TEST(SysLaunch, NoShellAndTheExitCode) {
    char pattern[] = "/tmp/plotutil-launch-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    EXPECT_EQ(sys_launch(("sh -c \"exit 3\"")), 3);
    EXPECT_EQ(sys_launch(("touch " + folder + "/a;b").c_str()), 0);
    EXPECT_EQ(access((folder + "/a;b").c_str(), F_OK), 0) << "the ; is part of an argument, not a shell's";
    EXPECT_NE(sys_launch(("ls " + folder + " > " + folder + "/out").c_str()), 0);
    EXPECT_NE(access((folder + "/out").c_str(), F_OK), 0) << "no shell made the redirection";
    EXPECT_EQ(sys_launch("no-such-program-here"), -1);
    EXPECT_EQ(std::system(("rm -rf '" + folder + "'").c_str()), 0);
}

}  // namespace
