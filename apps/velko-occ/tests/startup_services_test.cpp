// Services the start-up wires between the layers, seen from where they are
// used: the recovery copy written when the program ends on a fatal signal,
// and the model's cursor point, which is the command language's current
// point.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "apps/velko-occ/program_startup.h"
#include "cmdlang/startup_tables.h"
#include "kernel/signal_handler.h"
#include "model/service_hooks.h"
#include "shell/bridge.h"

namespace {

class StartupServices : public ::testing::Test {
protected:
    void SetUp() override {
        program_attach_services();
        static bool started = false;
        if (!started) interp_start("");
        started = true;
        char folder[] = "/tmp/velko-startup-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        folder_ = folder;
        ASSERT_EQ(chdir(folder_.c_str()), 0);
    }
    void TearDown() override {
        bridge_enter_line("SAVE OFF");
        std::remove((folder_ + "/atabort.mod").c_str());
        rmdir(folder_.c_str());
    }
    std::string folder_;
};

TEST_F(StartupServices, AFatalSignalLeavesTheRecoveryCopyWhenTheRecoverySaveIsOn) {
    ASSERT_NE(signal_hooks().save_model_at_abort, nullptr);
    bridge_enter_line("MOVE (0,0,0)");
    bridge_enter_line("LINES 1;(10,0,0);;");
    // Off: nothing is written.
    signal_hooks().save_model_at_abort();
    struct stat st;
    EXPECT_NE(stat("atabort.mod", &st), 0);
    bridge_enter_line("SAVE ON, 100, atabort");
    signal_hooks().save_model_at_abort();
    ASSERT_EQ(stat("atabort.mod", &st), 0);
    EXPECT_GT(st.st_size, 0);
}

TEST_F(StartupServices, TheCursorPointOfTheModelIsTheCurrentPoint) {
    ModelServiceHooks &h = model_service_hooks();
    ASSERT_NE(h.cursor_point, nullptr);
    ASSERT_NE(h.set_cursor_point, nullptr);
    bridge_enter_line("MOVE (3,4,5)");
    double p[3] = {0, 0, 0};
    ASSERT_EQ(h.cursor_point(p), 1);
    EXPECT_DOUBLE_EQ(p[0], 3);
    EXPECT_DOUBLE_EQ(p[1], 4);
    EXPECT_DOUBLE_EQ(p[2], 5);
    const double q[3] = {7, 8, 9};
    h.set_cursor_point(q);
    ASSERT_EQ(h.cursor_point(p), 1);
    EXPECT_DOUBLE_EQ(p[0], 7);
    EXPECT_DOUBLE_EQ(p[2], 9);
}

}  // namespace
