// The plot-file geometry, default extensions, the pass-through printer
// path, and an HP-GL/2 plotter on a serial line from start-up to the end
// of the run.
#include <pty.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <poll.h>
#include <string>

#include "plotutil/drivers/hpgl2/hpb_driver.h"
#include "plotutil/drivers/plot_services.h"
#include "plotutil/drivers/ports/printer_passthrough.h"
#include "plotutil/plot_hooks.h"
#include "plotutil/startup/plot_startup.h"
#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/device/device_fixture.h"

namespace {

using PlotServices = DeviceFixture;

// Checks the services around a plot driver in isolation, then runs a whole plot against a
// pseudo-terminal standing in for the plotter. The last test needs its steps in order:
// configuration, installed hooks, driver family and cleared driver state before start-up, then
// finish and close before the bytes are read back through drain. Settings and hooks are shared by
// the process, so the tests reset what they rely on.
TEST_F(PlotServices, PlotFileGeometry) {
    plot_file_params() = PlotFileParams();
    plot_file_params_init();
    const PlotFileParams &p = plot_file_params();
    EXPECT_EQ(p.words_per_real, 1);
    EXPECT_EQ(p.bytes_per_word, 4);
    EXPECT_EQ(p.words_per_block, 256);
    EXPECT_EQ(p.highest_fragment, 256);
    EXPECT_EQ(p.mask_words, 9) << "257 fragments in words of 32 bits";
    EXPECT_EQ(std::string(p.plot_user), std::string(16, ' '));
}

TEST_F(PlotServices, DefaultExtensions) {
    const std::string long_name(93, 'n');
    const struct {
        // A dot in a directory name does not count as an extension, but only a forward slash ends
        // a directory: in old.dir\plot the dot belongs to the name, which is left alone.
        std::string name, result;
    } cases[] = {
        {"plot", "plot.plo"},
        {"old.dir/plot", "old.dir/plot.plo"},
        {"dir/plot.old", "dir/plot.old"},
        {"old.dir\\plot", "old.dir\\plot"},
        {long_name, long_name + ".plo"},  // the extension is kept whole
    };
    for (const auto &c : cases) EXPECT_EQ(plot_add_extension(c.name, "PLO"), c.result) << c.name;
}

TEST_F(PlotServices, ThePassThroughPathAnswersFailure) {
    capture();
    // Both start at 7, a value neither call should leave, so the checks show that the calls wrote
    // their answers.
    int identifier = 7, status = 7;
    printer_passthrough_open("Office", &identifier);
    printer_passthrough_write("IN;", &status);
    const std::string out = messages();
    EXPECT_EQ(identifier, 0);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out.substr(0, 5), " (E) ") << out;
    printer_passthrough_close(&status);
    EXPECT_EQ(status, 0);
}

std::string drain(int fd) {
    std::string bytes;
    char chunk[512];
    pollfd p{fd, POLLIN, 0};
    // The far end sends no end mark, so 200 ms without data is taken as the end of the output.
    while (poll(&p, 1, 200) > 0) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n <= 0) break;
        bytes.append(chunk, size_t(n));
    }
    return bytes;
}

// A plotter on a serial line: start-up opens the device and begins a
// plot, the end of the run ends the page.
TEST_F(PlotServices, AnOnlineHpgl2PlotterGetsItsPlotFrame) {
    int master = -1, slave = -1;
    char name[256];
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    use_dcf(std::string("*PLOT1 = ") + name + "\nCLA=PLO MOD=7600 TYP=HP\n");
    con_set_args({"main"});
    plot_system_install();
    plot_settings().driver_family = kFamilyHpgl2;
    hpb_state_reset();
    capture();
    ASSERT_EQ(plot_system_start("HP", 2), 0);
    plot_settings().quality = 50;
    dev_finish();
    plot_output_close();
    messages();
    // Read while the test still holds both ends open, so that closing the driver's own descriptor
    // does not hang up the line first.
    const std::string got = drain(master);
    close(master);
    close(slave);
    plot_system_hooks() = PlotSystemHooks();
    const std::string begin = "\x1b%0B;BP5,1;INAD1,277DT\x03;SP1NP256AC";
    EXPECT_EQ(got.substr(0, begin.size()), begin) << got;
    // Without this check a shorter result would wrap the unsigned subtraction and make substr
    // throw.
    ASSERT_GE(got.size(), 8u);
    EXPECT_EQ(got.substr(got.size() - 8), "PUSP0PG;") << got;
    hpb_state_reset();
}

}  // namespace
