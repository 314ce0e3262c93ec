// The environment script: SET as a user variable of the settings file and
// a process variable, CALL, CD, and START without a shell.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "kernel/state/settings.h"
#include "plotutil/env_script.h"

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
