// The HP-GL driver as the device operations reach it through its routine
// table: the plot frame, circles, arcs, fonts and the instruction slot the
// set-up uses.
#include <gtest/gtest.h>

#include <string>

#include "plotutil/settings/plotter_setup.h"
#include "plotutil/tests/drivers/hpgl/hpgl_fixture.h"

namespace {

// Puts the real driver routines behind the dev_ calls and keeps the capture of HpglFixture
// underneath. The base set-up runs first because it resets the driver state and hooks the capture.
class HpglEntries : public HpglFixture {
protected:
    void SetUp() override {
        HpglFixture::SetUp();
        hpgl_driver_install();
        int status = 0;
        device_model_setup("7585B", 5, nullptr, 0, &status);
        ASSERT_EQ(status, 0);
        // Code 3 keeps the opening dialogue down to the reset, so no handshake sequences mix with
        // the expected text.
        device_model().hp_handshake = 3;
        // With the origin fixed at 0,0 and 400 steps to a unit, a coordinate of 1 comes out as
        // 400.
        device_model().hp_origin_given = true;  // origin 0,0
        hpgl_writes().clear();
    }
};

TEST_F(HpglEntries, APlotStartsWithTheResetAndEndsWithThePageEnd) {
    dev_begin_plot_page(42, 29.7f);
    const float a[2] = {1, 1}, b[2] = {2, 1};
    dev_draw_to(a, 0);
    dev_draw_to(b, 1);
    dev_end_plot();
    EXPECT_EQ(sent(), "IN;SP1;PA400,400;PD;PA800,400;PU;PA0,0;PU;PG;");
}

TEST_F(HpglEntries, CirclesAndArcsAreDrawnFromThePenPosition) {
    initialise(3);
    clear();
    plot_settings().chord = 5;
    // CI carries no centre, so a PA to 1,1 has to come first; the radius is 0.5 x 400 = 200.
    dev_circle(1, 1, 0.5f);
    const float start[2] = {2, 1}, centre[2] = {1, 1}, end[2] = {1, 2};
    // AA takes the centre, the sweep and the chord. The pen must therefore already be down at the
    // start point, and the end point never appears in the text.
    dev_arc(start, centre, 1, 90, end, 0, 90);
    EXPECT_EQ(sent_and_held(), "PA400,400;CI200.000,5.000;PA800,400;PD;AA400.000,400.000,90.000,5.000;");
}

TEST_F(HpglEntries, TheInstructionSlotWritesMnemonicsValuesAndSeparators) {
    initialise(3);
    clear();
    dev_select_font(5);  // a font the plotter lacks: its standard set
    EXPECT_EQ(hpgl_writes(), (std::vector<std::string>{"CA0;", "SA;"}));
    clear();
    const int speed[1] = {10}, force[2] = {3, 1};
    dev_send_instruction(1, "VS", nullptr, nullptr, 2, 0);
    dev_send_instruction(4, nullptr, speed, nullptr, 1, 0);
    dev_send_instruction(1, "FS", nullptr, nullptr, 2, 1);
    dev_send_instruction(4, nullptr, force, nullptr, 2, 1);
    const float width[1] = {0.3f};
    // The real goes out ahead of the integer: 0.300, then 10.
    dev_send_instruction(6, "XW", speed, width, 1, 1);
    EXPECT_TRUE(hpgl_writes().empty());
    EXPECT_EQ(sent_and_held(), "VS10;FS3,1;XW0.300,10;");
    // Whole plotter units held as reals are written as whole numbers.
    clear();
    const float window[4] = {-23784, -16800, 23784, 16800};
    dev_send_instruction(2, "IP", nullptr, window, 4, 1);
    const int ends[2] = {1, 2};
    // A last argument of 2 puts ';' between the values and ':' at the end.
    dev_send_instruction(5, "XX", ends, nullptr, 2, 2);
    EXPECT_EQ(hpgl_writes(), (std::vector<std::string>{"IP-23784,-16800,23784,16800;", "XX1;2:"}));
}

TEST_F(HpglEntries, ARollPlotterGetsItsPanelWindowAndPanelFeed) {
    initialise(3);
    clear();
    device_model().hp_paper_width = 91;
    int panels = 0;
    dev_panels(&panels, 200, 80);
    EXPECT_EQ(panels, 2);
    EXPECT_EQ(hpgl_writes().size(), 2u);
    EXPECT_EQ(hpgl_writes()[0].substr(0, 2), "IP");
    EXPECT_EQ(hpgl_writes()[1].substr(0, 2), "SC");
    EXPECT_EQ(hpgl_writes()[0].find('.'), std::string::npos) << hpgl_writes()[0];
    clear();
    // The PD is still held in the buffer, so the feed has to lift the pen itself before FR.
    hpgl_pen_state(1);
    dev_next_panel();
    EXPECT_EQ(hpgl_writes(), (std::vector<std::string>{"PD;PU;FR;"}));
}

}  // namespace
