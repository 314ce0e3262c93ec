// The HP-GL/2 library's plot set-up (page size, scaled window, rotation,
// media, transparency, the stand-alone form, the cutter), the drawing
// scale and data window, and the line and pen attribute instructions.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "plotutil/tests/drivers/hpgl2/hpb_fixture.h"
#include "plotutil/tests/drivers/hpgl2/hpb_pe_decode.h"

namespace {

using HpbSetup = HpbFixture;

const std::string kEsc = "\x1b", kEtx = "\x03";

// The begin-plot sequence on a freshly reset driver in centimetres.
std::string begin(double length, double width, int window, double x0, double y0, double x1, double y1, int media,
                  int quality, int rotation, int transparency) {
    // Unit code 0 with a factor of 1 gives 400 device units a centimetre, which the numbers below
    // rest on. The call also resets the driver, so settings from an earlier begin() do not leak
    // into the next.
    hpb_set_units(0, 1);
    hpb_begin_plot(length, width, window, x0, y0, x1, y1, media, quality, rotation, transparency);
    // The flush has to come before the copy, or bytes still waiting in the driver's buffer would
    // be missing. The capture is then emptied so that the next call returns its own bytes alone.
    hpb_flush();
    std::string out = hpb_captured();
    hpb_captured().clear();
    return out;
}

TEST_F(HpbSetup, BeginPlotOptions) {
    device_model().npens = 256;
    const std::string head = kEsc + "%0B;BP5,1;INAD1,277DT" + kEtx + ";";
    EXPECT_EQ(begin(-1, -1, 0, 0, 0, 0, 0, 0, -1, 0, 0), head + "SP1NP256AC0,0TR1MC1");
    // Sizes are centimetres times 400: 80 by 60 gives PS32000,24000, while 2000 would be 800000
    // and is held at 609600. A width without a length sends PS0,12000. Quality 150 is held at 100,
    // and media 6, rotation 45 and transparency 2 are left out, the last together with its MC.
    const struct {
        double length, width;
        int media, quality, rotation, transparency;
        std::string middle, tail;
    } cases[] = {
        {80, 60, 0, -1, 0, 0, "SP1PS32000,24000NP256", "AC0,0TR1MC1"},
        {2000, -1, 0, -1, 0, 0, "SP1PS609600NP256", "AC0,0TR1MC1"},
        {-1, 30, 0, -1, 0, 0, "SP1PS0,12000NP256", "AC0,0TR1MC1"},
        {-1, -1, 3, 150, 180, 1, "SP1NP256", "AC0,0MT3QL100RO180TR0MC0"},
        {-1, -1, 6, 40, 45, 2, "SP1NP256", "AC0,0QL40"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(begin(c.length, c.width, 0, 0, 0, 0, 0, c.media, c.quality, c.rotation, c.transparency),
                  head + c.middle + c.tail)
            << c.length << " " << c.width << " " << c.media << " " << c.rotation;
    EXPECT_TRUE(hpb_state().rtl_enabled);
    // A negative rotation selects the stand-alone form: the opening changes to %-1B without BP,
    // and the angle is sent and stored as its positive value, 90.
    EXPECT_EQ(begin(-1, -1, 0, 0, 0, 0, 0, 0, -1, -90, 0),
              kEsc + "%-1BBPINAD1,277DT" + kEtx + ";SP1NP256AC0,0RO90TR1MC1");
    EXPECT_FALSE(hpb_state().rtl_enabled) << "no raster around stand-alone HP-GL/2";
    EXPECT_EQ(hpb_state().plot_rotation, 90);
}

TEST_F(HpbSetup, AScaledWindowFillsThePage) {
    device_model().npens = 8;
    // With no page size the window's 20 units span 80000, so one unit is 4000 and the height of 10
    // becomes 40000. The point (1, 2) below therefore lands on 4000,8000.
    const std::string out = begin(-1, -1, 1, 0, 0, 20, 10, 0, -1, 0, 0);
    EXPECT_NE(out.find("SP1NP8SC0,80000,0,40000,1WU1AC0,0"), std::string::npos) << out;
    EXPECT_FLOAT_EQ(hpb_state().units_f, 4000);
    EXPECT_EQ(hpb_state().units, 400) << "the unit code's units stay";
    hpb_plot_to(1, 2, 3);
    const auto points = pe_points(sent());
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].x, 4000);
    EXPECT_EQ(points[0].y, 8000);
    // A page length sets the width the window is fitted to; a window under
    // one unit is no window.
    EXPECT_NE(begin(80, -1, 1, 0, 0, 20, 10, 0, -1, 0, 0).find("SC0,80000,0,40000,1"), std::string::npos);
    EXPECT_NE(begin(400, -1, 1, 0, 0, 20, 10, 0, -1, 0, 0).find("SC0,160000,0,80000,1WU1"), std::string::npos)
        << "a 400 cm page: 160000 across 20 units gives 8000 a unit";
    // The height of 0.5 is what disqualifies this window, although its width is 20. The unit
    // factor must fall back to 400, or later points would still be scaled by the previous window.
    const std::string narrow = begin(-1, -1, 1, 0, 0, 20, 0.5, 0, -1, 0, 0);
    EXPECT_EQ(narrow.find("SC"), std::string::npos);
    EXPECT_FALSE(hpb_state().scaled_window);
    EXPECT_FLOAT_EQ(hpb_state().units_f, 400);
}

TEST_F(HpbSetup, CutterAndNextPlot) {
    open_plot();
    // Mode 0 sends EC1 and mode 1 a bare EC, both ahead of the pen-up, pen return and page
    // advance. Other values, here 5 and -1, send no cutter instruction.
    const struct {
        int mode;
        std::string end;
    } cases[] = {{0, "EC1PUSP0PG;"}, {1, "ECPUSP0PG;"}, {5, "PUSP0PG;"}, {-1, "PUSP0PG;"}};
    for (const auto &c : cases) {
        hpb_set_cutter_mode(c.mode);
        clear();
        hpb_page_end();
        EXPECT_EQ(sent(), c.end) << c.mode;
    }
    hpb_set_cutter_mode(0);
    hpb_set_units(0, 1);
    EXPECT_EQ(hpb_state().cutter_mode, -1) << "a driver reset removes the cutter";
    clear();
    // Going on to the next plot is a page end followed by a begin-plot in one call. The output
    // starts with PU and not EC because the reset above has already removed the cutter.
    hpb_next_plot(-1, -1, 0, 0, 0, 0, 0, 2, -1, 0, 0);
    const std::string out = sent();
    EXPECT_EQ(out.find("PUSP0PG;" + kEsc + "%0B;"), 0u) << out;
    EXPECT_NE(out.find("MT2"), std::string::npos);
}

TEST_F(HpbSetup, ScaleDataWindowAndRelativeMoves) {
    open_plot();
    // Zero and negative factors are not taken over: the scale stays 1, so coordinates can neither
    // collapse to a point nor be mirrored.
    for (double bad : {0.0, -2.0}) {
        hpb_set_scale(bad);
        EXPECT_FLOAT_EQ(hpb_state().scale, 1) << bad;
    }
    // The scale multiplies points and input window alike: 1 becomes 1 * 400 * 2 = 800, and the
    // window 1, 0, 2, 0.5 becomes 800,0,1600,400. The semicolon looked for before IW is the end of
    // the encoded move.
    hpb_set_scale(2);
    hpb_plot_to(1, 1, 3);
    hpb_input_window(1, 0, 2, 0.5);
    std::string out = sent();
    auto points = pe_points(out);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].x, 800);
    EXPECT_EQ(points[0].y, 800);
    EXPECT_NE(out.find(";IW800,0,1600,400"), std::string::npos) << out;

    hpb_set_scale(1);
    hpb_set_data_window(10, 2, 0, 0);
    clear();
    // Code 12 passes through the data window and code 2 does not. The first x is (14 - 10) / 2 =
    // 2, or 800 units, and the second is 14 * 400 = 5600. The decoder is given 800,800 as its
    // start because these moves are encoded relative to the last point.
    hpb_plot_to(14, 3, 12);
    hpb_plot_to(14, 3, 2);
    points = pe_points(sent(), 800, 800);  // on from the last point
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].x, 800) << "code 12 through the window: x (14 - 10) / 2, y factor 0 as 1";
    EXPECT_EQ(points[0].y, 1200);
    EXPECT_TRUE(points[0].down);
    EXPECT_EQ(points[1].x, 5600) << "code 2 as given";

    // A relative step keeps the next absolute point pending and moves the
    // tracked position.
    hpb_plot_to(0, 0, -999);
    const int32_t x0 = hpb_state().current_x;
    clear();
    // The step is 1 and -0.5 centimetres, so 400 and -200 units. The absolute flag must survive
    // it, since a relative move does not give the plotter the fixed position the next point still
    // has to supply.
    hpb_pe_move(1, -0.5, 1, 1);
    EXPECT_TRUE(hpb_state().absolute_next);
    EXPECT_EQ(hpb_state().current_x, x0 + 400);
    points = pe_points(sent());
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].x, 400);
    EXPECT_EQ(points[0].y, -200);
}

TEST_F(HpbSetup, OneEncodedCharacter) {
    open_plot();
    capture();
    // Accepted codes run from 63 to 126, both ends included. The values just outside are each
    // reported and send nothing, so the output holds only the two end characters.
    hpb_pech(62);
    hpb_pech(127);
    hpb_pech(63);
    hpb_pech(126);
    EXPECT_EQ(messages(), "ERROR: hpb_pech - value out of range.\nERROR: hpb_pech - value out of range.\n");
    EXPECT_EQ(sent(), "?~");
}

TEST_F(HpbSetup, LineAndPenAttributes) {
    open_plot();
    const int pattern[] = {1, 0, 0, 1};
    // Each row gives one call and its exact bytes. For line attributes 0 leaves out the end or
    // join and -1 the limit, while a limit of 9 sends LT without a value. A pen width of kind 1
    // follows the scale, 0.35 * 2 = 0.7, kind -1 does not, and kind 4 sends nothing.
    const struct {
        std::function<void()> call;
        std::string bytes;
    } cases[] = {
        {[&] { hpb_define_raster_fill(2, 2, 2, pattern); }, "RF2,2,2,1,0,0,1"},
        {[&] { hpb_define_raster_fill(3, 1, 2, pattern); }, "RF3"},
        {[&] { hpb_define_raster_fill(0, 2, 2, pattern); }, "RF"},
        {[] { hpb_line_attributes(3, 0, 9); }, "LA1,3LT"},
        {[] { hpb_line_attributes(4, 6, 8); }, "LA1,4LA2,6LT8"},
        {[] { hpb_line_attributes(0, 7, -1); }, ""},
        {[] { hpb_pe_move(0, 0, 0); hpb_line_attributes(5, 1, 0); }, "PE<=" + bytes_of({0xBF, 0xBF}) + ";LA2,1LT0"},
        {[] { hpb_screened_vectors(1, 150, 0); }, "PUSV1,50"},
        {[] { hpb_screened_vectors(1, 12.5, 0); }, "PUSV1,12.5000"},
        {[] { hpb_screened_vectors(2, 3.7, 5.2); }, "PUSV2,3,5"},
        {[] { hpb_screened_vectors(2, -1, 0); }, "PU"},
        {[] { hpb_screened_vectors(0, 7, 7); }, "PUSV0"},
        {[] { hpb_velocity(-1, 20); }, "VS20"},
        {[] { hpb_velocity(3, 20); }, "VS20,3"},
        {[] { hpb_pen_width(2, 0.35, 1); }, "PW0.3500,2"},
        {[] { hpb_pen_width(1, 0.35, 1); }, "PUPW0.3500,1"},
        {[] { hpb_pen_width(2, 0.05, 3); }, "PW0.5000,2"},
        {[] { hpb_pen_width(2, 8, 2); }, "PW0.5000,2"},
        {[] { hpb_pen_width(2, 0.35, 4); }, ""},
        {[] { hpb_pen_width(-1, 0.35, 1); }, "PUPW0.3500"},
        {[] { hpb_set_scale(2); hpb_pen_width(2, 0.35, 1); }, "PW0.7000,2"},
        {[] { hpb_set_scale(2); hpb_pen_width(2, 0.35, -1); }, "PW0.3500,2"},
    };
    for (const auto &c : cases) {
        // Some rows set the scale to 2, which would double the widths of the rows after them, so
        // every row starts again from 1.
        hpb_set_scale(1);
        clear();
        c.call();
        EXPECT_EQ(sent(), c.bytes);
    }
    // In a scaled window the widths are shares of the window.
    hpb_begin_plot(-1, -1, 1, 0, 0, 30, 40, 0, -1, 0, 0);
    // The window of 30 by 40 has a diagonal of 50, so a width of 1 in kind 3 is 2 percent of it
    // and goes out as PW2.
    const struct {
        double width;
        int kind;
        std::string bytes;
    } window_cases[] = {{0.35, 1, "PW0.0350,2"}, {8, 2, "PW0.0800,2"}, {1, 3, "PW2,2"}};
    for (const auto &c : window_cases) {
        clear();
        hpb_pen_width(2, c.width, c.kind);
        EXPECT_EQ(sent(), c.bytes) << c.kind;
    }
}

}  // namespace
