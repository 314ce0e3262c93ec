// The start-up configuration's keys and title line, and the display
// start-up: the dialogue-line count and title handed to the display, and
// the device answer copied into the display settings by its rules.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "graphics/display_state.h"
#include "graphics/graphics_startup.h"
#include "graphics/testing/graphics_testing.h"
#include "graphics/window_layer.h"
#include "gwin/graphics_targets.h"
#include "gwin/startup/device_settings.h"
#include "gwin/startup/startup_configuration.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "kernel/state/startup.h"

namespace {

// A settings file of the test's own, chosen as the settings source.
class StartupConfigurationTest : public ::testing::Test {
protected:
    void use_settings(const std::string &text) {
        settings_reset();
        std::FILE *f = std::fopen(path_.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(text.c_str(), f);
        std::fclose(f);
        config_use_ini_file(path_.c_str());
    }
    void SetUp() override { alpha_before_ = is_alpha_mode(); }
    void TearDown() override {
        settings_reset();
        std::remove(path_.c_str());
        set_alpha_mode(alpha_before_);
        gwin_close_all();
        window_layer_reset();
        display_state_reset();
        device_settings() = DeviceSettings();
    }
    // One file per process: ctest runs the tests of this fixture side by side.
    const std::string path_ = ::testing::TempDir() + "startup_configuration_test." + std::to_string(getpid()) + ".ini";
    int alpha_before_ = 0;
};

TEST_F(StartupConfigurationTest, KeysAreReadAndTheWindowedProgramWritesTheTitleLine) {
    use_settings(
        "[config]\nTitle=Plant A\nMasterMenu=/m/menu.dat\n[debug]\nFaultFile=/tmp/faults\n"
        "[dummy]\nDefaultPrinter=lp2\nPlotType=h\n");
    set_alpha_mode(0);
    OutputCapture out;
    EXPECT_EQ(GUI_read_startup_configuration(), 0);
    const StartupConfiguration &c = startup_configuration();
    EXPECT_EQ(c.read, 1);
    EXPECT_EQ(c.title, "Plant A");
    EXPECT_EQ(c.master_menu, "/m/menu.dat");
    EXPECT_EQ(c.fault_file, "/tmp/faults");
    EXPECT_EQ(c.default_printer, "lp2");
    EXPECT_EQ(c.plot_type, "h");
    ASSERT_EQ(out.lines().size(), 1u);
    EXPECT_EQ(out.lines()[0], startup_title_text("Plant A"));
    EXPECT_EQ(out.lines()[0].rfind("Plant A velko-occ", 0), 0u) << out.lines()[0];

    // Unset keys are empty, the master menu falls back to the installation's
    // menu file, and the text-only mode writes no title line.
    use_settings("[config]\n");
    set_alpha_mode(1);
    OutputCapture quiet;
    EXPECT_EQ(GUI_read_startup_configuration(), 0);
    EXPECT_TRUE(quiet.lines().empty());
    EXPECT_EQ(startup_configuration().title, "");
    EXPECT_EQ(startup_configuration().fault_file, "");
    const std::string menu = startup_configuration().master_menu;
    EXPECT_EQ(menu.substr(menu.size() - 22), "/helps/velko9/menu.dat") << menu;
    EXPECT_EQ(startup_title_text("").rfind("velko-occ", 0), 0u);
}

TEST_F(StartupConfigurationTest, DisplayStartupHandsOnLinesAndTitleAndKeepsTheDeviceAnswer) {
    use_settings("[config]\nTitle=Plant A\n[graphic]\nDialogueLines=5\n");
    ASSERT_EQ(gwin_open_offscreen(1, 64, 48), 1);
    int status = -1;
    GUI_display_startup(&status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(display_state().dialogue_lines, 5);
    EXPECT_EQ(std::string(display_state().window_title), startup_title_text("Plant A"));
    const DeviceSettings &d = device_settings();
    EXPECT_EQ(d.no_screen_drawing, 0);
    EXPECT_EQ(display_state().graphics_output_off, 0);
    EXPECT_EQ(d.colour, 1);
    EXPECT_EQ(d.colour_table, 1);
    EXPECT_EQ(d.pen_count, 255);
    EXPECT_EQ(d.values[27], 13);  // the title characters' height and width
    EXPECT_EQ(d.values[28], 6);

    // No graphics to draw on: the answer is all zeros, drawing is off; the
    // dialogue-line count defaults to 8.
    use_settings("[config]\n");
    gwin_close_all();
    window_layer_reset();
    GUI_display_startup(&status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(display_state().dialogue_lines, 8);
    EXPECT_EQ(device_settings().no_screen_drawing, 1);
    EXPECT_EQ(display_state().graphics_output_off, 1);
}

TEST(DeviceSettingsCopy, WordsBecomeSwitchesAndValuesByTheirRules) {
    int record[kDeviceWords] = {};
    record[0] = 1;
    record[1] = 7;
    record[6] = 40;
    record[7] = 1;
    record[11] = 0;
    record[14] = 9;
    record[15] = 3;
    record[16] = 0;
    record[20] = 2;
    record[25] = -1;
    record[31] = 65535;
    DeviceSettings s;
    copy_device_description(record, &s);
    EXPECT_EQ(s.no_screen_drawing, 0);
    EXPECT_EQ(s.digitiser, 1);
    EXPECT_EQ(s.erase, 0);
    EXPECT_EQ(s.switches[6], 1);
    EXPECT_EQ(s.values[6], 40);
    EXPECT_EQ(s.switches[7], 0);  // word 7's switch is on only when the word is 0
    EXPECT_EQ(s.switches[11], 0);
    EXPECT_EQ(s.values[11], 0);
    EXPECT_EQ(s.values[14], 9);
    EXPECT_EQ(s.values[15], 3);
    EXPECT_EQ(s.grid_word, 4097);
    EXPECT_EQ(s.output_window, 2);
    EXPECT_EQ(s.switches[25], 1);
    EXPECT_EQ(s.values[31], 65535);

    // The colour count: switches and the pen count (never below what it
    // was, at most 255).
    struct Case {
        int colours, pens_before, colour, table, pens;
    } const cases[] = {
        {0, 1, 0, 0, 1}, {1, 1, 0, 0, 1}, {16, 1, 1, 0, 16}, {32, 1, 1, 1, 32}, {16, 40, 1, 0, 40}, {300, 1, 1, 1, 255},
    };
    for (const Case &c : cases) {
        int r[kDeviceWords] = {};
        r[5] = c.colours;
        r[7] = 0;
        r[16] = 5;
        DeviceSettings d;
        d.pen_count = c.pens_before;
        copy_device_description(r, &d);
        EXPECT_EQ(d.colour, c.colour) << c.colours;
        EXPECT_EQ(d.colour_table, c.table) << c.colours;
        EXPECT_EQ(d.pen_count, c.pens) << c.colours << " " << c.pens_before;
        EXPECT_EQ(d.switches[7], 1);
        EXPECT_EQ(d.grid_word, 1);
        EXPECT_EQ(d.no_screen_drawing, 1);
    }
}

}  // namespace
