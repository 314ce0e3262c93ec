// Ctrl-C during PLOT: the plot stops at the next poll, the device still
// gets its end, the user is told, and the program goes on.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/plot/plot_writer.h"
#include "plotutil/plot_hooks.h"
#include "plotutil/plot_main.h"
#include "plotutil/startup/plot_startup.h"
#include "plotutil/tests/device/device_fixture.h"

namespace {

int g_draws = 0;

// Every call of the device's plot_to is counted; the first one raises the
// interrupt, as a user pressing Ctrl-C at that moment would.
void count_and_interrupt(float, float, int) {
    if (g_draws++ == 0) std::raise(SIGINT);
}

int32_t real(float f) {
    int32_t v;
    std::memcpy(&v, &f, 4);
    return v;
}

class PlotInterrupt : public DeviceFixture {
protected:
    void TearDown() override {
        plot_system_hooks() = PlotSystemHooks();
        DeviceFixture::TearDown();
    }
};

TEST_F(PlotInterrupt, CtrlCStopsThePlotNotTheProgram) {
    use_dcf("*P\nCLA=PLO MOD=7600 TYP=HP\n");
    // 600 lines in pen 1: many runs of points for the device.
    std::vector<int32_t> w = {kPlotHeader, real(10), real(10), real(0), real(0), 0, real(0), real(0)};
    for (int i = 1; i <= 600; ++i) w.insert(w.end(), {1, real(float(i % 10)), real(float(i % 7))});
    w.push_back(kPlotEnd);
    std::ofstream(folder_ + "/a.plo", std::ios::binary)
        .write(reinterpret_cast<const char *>(w.data()), std::streamsize(w.size() * 4));
    write("cmds.cmd", "OUTPUT out.hp\nFILE a\nSET SCALE 1:1\nCONTINUOUS ON\nPLOT\nVERSION\n");
    plot_system_install();
    driver_routines(kFamilyHpgl2).plot_to = count_and_interrupt;
    g_draws = 0;
    con_set_args({"main", "cmds"});
    capture();
    char *argv[] = {nullptr};
    EXPECT_EQ(plot_main(0, argv), 0);
    const std::string out = messages();
    EXPECT_NE(out.find("(E) interrupted by the user"), std::string::npos) << out;
    EXPECT_EQ(out.find("Plot completed"), std::string::npos) << out;
    EXPECT_NE(out.find("VANTO version"), std::string::npos) << out;  // the run went on
    EXPECT_GT(g_draws, 0);
    EXPECT_LT(g_draws, 300) << out;
    int flag = 1;
    plot_interrupt_flag(&flag);
    EXPECT_EQ(flag, 0);
    struct sigaction now;
    ASSERT_EQ(sigaction(SIGINT, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL);  // the usual handling is back
}

}  // namespace
