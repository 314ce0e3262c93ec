// A working folder of its own for run-time tests (scratch files land in
// the working folder), a fresh unit table, and file reading.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "plotutil/rt_errors.h"
#include "plotutil/rt_units.h"
#include "plotutil/testing/plot_testing.h"

class RtFixture : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/plotutil-rt-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        previous_ = here;
        ASSERT_EQ(chdir(folder_.c_str()), 0);
        rt_reset_units();
        f_rt_start();
    }
    void TearDown() override {
        rt_reset_units();
        fcio_current_label() = 0;
        EXPECT_EQ(chdir(previous_.c_str()), 0);
        const std::string remove = "rm -rf '" + folder_ + "'";
        EXPECT_EQ(std::system(remove.c_str()), 0);
    }
    static std::string read(const std::string &path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Opens unit on a new file of the folder (carriage control when asked).
    void open_unit(int unit, const char *name, bool carriage_control = false) {
        ASSERT_EQ(f_open(unit, name, "NEW", "", "", 0), 1);
        if (carriage_control) f_set_cc(unit, 1);
    }
    std::string close_and_read(int unit, const char *name) {
        EXPECT_EQ(f_close(unit, "KEEP"), 1);
        return read(name);
    }
    std::string folder_, previous_;
};
