// The HP-GL/2 driver's stream: the plot frame, encoded polylines, number
// formats, pens, circles, arcs, fills and the routine table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "plotutil/tests/drivers/hpgl2/hpb_fixture.h"

namespace {

using Hpb = HpbFixture;

// Calls the driver and compares the exact bytes that reach the capturing sink, or the driver state
// left behind. Most tests open a plot first and use clear() and sent() around a call, so that only
// its own output is compared. Pen, position, origin and fill settings live in the shared driver
// state and carry over from one call to the next, so the order of steps and table rows matters.
// Lengths become plotter units at 400 to the unit.
const std::string kEsc = "\x1b", kEtx = "\x03";

// The start is called directly instead of through open_plot(), which would drop the opening bytes
// that are compared here.
TEST_F(Hpb, APlotOfAMoveADrawAndACircle) {
    plot_settings().quality = 50;
    hpb_set_offset(0, 0);
    const int zero = 0, one = 1, move = 3, draw = 2, end = 999;
    const float x1 = 1, y1 = 1, x2 = 2, r = 0.5f, chord = 5, origin = 0;
    hpb_init_f(&zero, &zero, &zero, &one, &zero);
    hpb_plot_f(&x1, &y1, &move);
    hpb_plot_f(&x2, &y1, &draw);
    hpb_circle_f(&x2, &y1, &r, &chord);
    hpb_plot_f(&origin, &origin, &end);
    const std::string expected = kEsc + "%0B;BP5,1;INAD1,277DT" + kEtx + ";SP1NP256AC0,0QL50TR1MC1PE<=" +
                                 bytes_of({0x5F, 0xCB, 0x5F, 0xCB, 0x5F, 0xCB, 0xBF}) + "<" +
                                 bytes_of({0xBF, 0xBF}) + ";CI200,5PUSP0PG;";
    // The capture is read without sent(), whose flush would hide whether the plot's end had sent
    // everything itself.
    EXPECT_EQ(hpb_captured(), expected);
    // The page end flushes before its own instruction; until then the
    // buffer leaves only when full.
    const int head = int(expected.size()) - 8;
    // The expected stream is 77 bytes long, so the pieces are 69 and then the 8 bytes of PUSP0PG;.
    // The loop also covers a longer head, which would be cut into pieces of 80.
    std::vector<int> pieces;
    for (int left = head; left > 0; left -= 80) pieces.push_back(left < 80 ? left : 80);
    pieces.push_back(8);
    EXPECT_EQ(hpb_pieces(), pieces);
    EXPECT_EQ(hpb_pieces().front(), head >= 80 ? 80 : head);
}

TEST_F(Hpb, TheBufferGoesOutAtEightyBytes) {
    for (int i = 0; i < 79; ++i) hpb_put_char('A');
    EXPECT_TRUE(hpb_pieces().empty());
    // The 80th byte itself triggers the sending, not the attempt to store an 81st. A zero byte
    // counts like any other, because the sink gets a length and does not look for a terminator.
    hpb_put_char(0);
    EXPECT_EQ(hpb_pieces(), std::vector<int>{80});
    EXPECT_EQ(hpb_captured(), std::string(79, 'A') + std::string(1, '\0'));
    EXPECT_EQ(hpb_state().fill, 0);
}

TEST_F(Hpb, NumberFormats) {
    // Values are rounded to four decimals, and the decimals are dropped when the rounded value is
    // whole: 3.99996 becomes 4. The sign survives even then, which gives -0.
    const struct {
        double value;
        const char *text;
    } reals[] = {{-0.00001, "-0"}, {1.99999, "2"},   {1.23456, "1.2346"}, {3.99996, "4"},
                 {2.5, "2.5000"},  {0.05, "0.0500"}, {100, "100"},        {-12.5, "-12.5000"}};
    for (const auto &c : reals) {
        clear();
        hpb_put_real(c.value);
        EXPECT_EQ(sent(), c.text) << c.value;
    }
    // The number is doubled and 1 is added for a negative one, then it goes out six bits at a
    // time, lowest first: the last character counts from 191, the others from 63. So -1 is 3 and
    // gives 194, and 100 is 200 = 3 * 64 + 8 and gives 71 (G) and 194.
    const struct {
        int value;
        std::string bytes;
    } pe[] = {{0, bytes_of({191})},       {-1, bytes_of({194})},      {31, bytes_of({253})},
              {32, bytes_of({63, 192})},  {-32, bytes_of({64, 192})}, {400, bytes_of({95, 203})},
              {100, "G" + bytes_of({194})}};
    for (const auto &c : pe) {
        clear();
        hpb_put_pe_number(c.value);
        EXPECT_EQ(sent(), c.bytes) << c.value;
    }
    clear();
    // The smallest int has no positive counterpart, so its digits cannot come from simply negating
    // it. The 0 follows directly because hpb_put_int adds no separator.
    hpb_put_int(-2147483647 - 1);
    hpb_put_int(0);
    EXPECT_EQ(sent(), "-21474836480");
}

TEST_F(Hpb, CoordinatesAreTruncatedTermByTerm) {
    open_plot();
    hpb_set_offset(0.6, -0.6);
    // 400 x 0.25175 is 100.7: 100 and the origin's 0, not trunc(101.3).
    EXPECT_EQ(hpb_device_x(0.25175), 100);
    EXPECT_EQ(hpb_device_y(-0.25175), -100) << "toward zero, not down";
    // The offset is in plotter units and loses its fraction before the sum: 400 + 10, not 400 +
    // 10.9.
    hpb_set_offset(10.9, 0);
    EXPECT_EQ(hpb_device_x(1.0), 410);
}

TEST_F(Hpb, PlotCodes) {
    open_plot(50);
    // Each step goes on from the pen and origin the previous one left. clear() empties the buffer
    // but leaves the polyline open, so only the first step begins with PE and an absolute point.
    const struct {
        double x, y;
        int code;
        std::string bytes;
    } steps[] = {
        {1, 0, 13, "PE<=" + bytes_of({0x5F, 0xCB, 0xBF})},  // 13 moves
        {1, 1, 12, bytes_of({0xBF, 0x5F, 0xCB})},           // 12 draws, relative
        {2, 1, -3, "<" + bytes_of({0x5F, 0xCB, 0xBF})},     // a move, then the origin moves
        {0, 0, 2, bytes_of({0xBF, 0xBF})},                  // (0,0) is now the point (2,1): no motion
    };
    for (const auto &s : steps) {
        clear();
        hpb_plot_to(s.x, s.y, int16_t(s.code));
        EXPECT_EQ(sent(), s.bytes) << s.code;
    }
    // The code -3 was given at (2,1), which is 800,400 in plotter units.
    EXPECT_FLOAT_EQ(hpb_state().origin_x, 800);
    EXPECT_FLOAT_EQ(hpb_state().origin_y, 400);
    clear();
    hpb_plot_to(0, 0, -999);
    // The leading semicolon ends the open polyline. The moved origin is kept and appears again as
    // AC800,400 in the new plot.
    EXPECT_EQ(sent(), ";PUSP0PG;" + kEsc + "%0B;BP5,1;INAD1,277DT" + kEtx + ";SP1NP256AC800,400TR1MC1")
        << "the next plot begins at once, without a quality";
}

TEST_F(Hpb, PensColoursAndPageFrame) {
    open_plot(150);
    // Empty output means that the call was ignored: pen 1 is already selected, pen 257, colour pen
    // 256 and palette index 407 are out of range. Recolouring the current pen lifts it first. The
    // page size adds 100 units to each side, 84.1 * 400 + 100 = 33740, and 3 copies are sent as 2
    // repeats.
    const struct {
        void (*call)();
        std::string bytes;
    } cases[] = {
        {[] { hpb_select_pen(1); }, ""},
        {[] { hpb_select_pen(257); }, ""},
        {[] { hpb_select_pen(256); }, "PUSP256"},
        {[] { hpb_pen_colour(256, 1, 2, 3); }, ""},
        {[] { hpb_pen_colour(255, 1, 2, 3); }, "PC255,1,2,3"},
        {[] { hpb_select_pen(4); hpb_pen_colour(4, 9, 8, 7); }, "PUSP4PUPC4,9,8,7"},
        {[] { hpb_pen_colour_index(3, 34); }, "PC3,254,17,28"},
        {[] { hpb_pen_colour_index(3, 407); }, ""},
        {[] { hpb_pe_move(1, 1, 1); hpb_select_pen(2); }, "PE=" + bytes_of({0x5F, 0xCB, 0x5F, 0xCB}) + ";PUSP2"},
        {[] { hpb_pe_move(1, 1, 1); const float l = 84.1f, w = 118.9f; hpb_page_size(&l, &w); },
         "PE" + bytes_of({0xBF, 0xBF}) + "PS33740,47660;"},
        {[] { hpb_set_copies(3); hpb_page_end(); }, ";PUSP0PGRP2;"},
    };
    for (const auto &c : cases) {
        clear();
        c.call();
        EXPECT_EQ(sent(), c.bytes);
    }
    clear();
    hpb_begin_plot(150);
    // A quality of 150 is limited to 100.
    EXPECT_NE(sent().find("QL100TR1MC1"), std::string::npos);
}

TEST_F(Hpb, ArcSweeps) {
    open_plot();
    // The sweep is the end minus the start, with a full turn added when that is negative: 350 to
    // 10 gives 20. Equal angles stay 0, and 0 to 360 stays a whole circle.
    const struct {
        double start, end;
        const char *tail;
    } cases[] = {{0, 360, "PDAA400,400,360,5PU"},
                 {10, 10, "PDAA400,400,0,5PU"},
                 {350, 10, "PDAA400,400,20,5PU"},
                 {-90, 0, "PDAA400,400,90,5PU"}};
    for (const auto &c : cases) {
        clear();
        hpb_arc(1, 1, 1, c.start, c.end, 5);
        const std::string out = sent();
        // The text is compared from after the first semicolon, which skips the move to the arc's
        // start. The encoded coordinates cannot contain a semicolon, since their characters begin
        // at 63.
        EXPECT_EQ(out.substr(out.find(';') + 1), c.tail) << c.start << " " << c.end;
    }
}

TEST_F(Hpb, FillsAndFilledCircles) {
    open_plot();
    // A shading outside 0 to 100 is replaced by 50.
    const struct {
        double shading;
        const char *bytes;
    } shades[] = {{100, "FT10,100"}, {150, "FT10,50"}, {-1, "FT10,50"}, {12.5, "FT10,12.5000"}};
    for (const auto &s : shades) {
        clear();
        hpb_fill_type(10, -1, s.shading, 0);
        EXPECT_EQ(sent(), s.bytes);
    }
    hpb_fill_type(10, 5, 50, 0);
    hpb_fill_type(10, 300, 50, 0);
    EXPECT_EQ(hpb_state().fill_pen, 5) << "300 leaves the fill pen";
    clear();
    hpb_polygon_end(2);
    // The fill pen is selected only for the fill, and the current pen 1 comes back afterwards.
    EXPECT_EQ(sent(), "PM2PUSP5FPSP1");
    hpb_state().fill_pen = 1;
    clear();
    hpb_polygon_end(3);
    // With 3 the outline is drawn as well (EP), and no pen is changed because both are the same.
    EXPECT_EQ(sent(), "PM2PUFPEP") << "the fill pen is the current pen";
    // Modes 0 and 4 are ignored, so mode 1, the outline, stays in force.
    hpb_set_fill_mode(0);
    hpb_set_fill_mode(4);
    EXPECT_EQ(hpb_state().fill_mode, 1);
    hpb_set_fill_mode(2);
    // A negative fill pen means none was chosen, so the filled circle below changes no pen.
    hpb_state().fill_pen = -1;
    clear();
    hpb_anchor_corner(1, 0.5);
    hpb_circle(1, 1, 0.5, 5);
    EXPECT_EQ(sent(), "AC400,200PE<=" + bytes_of({0x5F, 0xCB, 0x5F, 0xCB}) + ";PMCI200PM2PUFP");
    hpb_plot_to(0, 0, -999);
    clear();
    hpb_circle(1, 1, 0.5, 5);
    EXPECT_EQ(sent().substr(sent().find(';')), ";CI200,5") << "a new plot outlines circles again";
}

TEST_F(Hpb, ThePaletteKeepsItsFixedColours) {
    const struct {
        int index;
        unsigned char r, g, b;
    } cases[] = {{0, 255, 255, 255}, {1, 0, 0, 0},       {7, 0, 255, 255},   {9, 234, 234, 234},
                 {27, 0, 0, 0},      {28, 255, 212, 229}, {61, 255, 94, 0},   {167, 140, 255, 0},
                 {212, 0, 255, 114}, {249, 27, 248, 255}, {311, 28, 17, 247}, {349, 223, 29, 255},
                 {406, 97, 0, 0}};
    for (const auto &c : cases) {
        const unsigned char *rgb = hpb_palette(c.index);
        // The bytes are converted to int so that a failure prints numbers instead of characters.
        EXPECT_EQ(int(rgb[0]), c.r) << c.index;
        EXPECT_EQ(int(rgb[1]), c.g) << c.index;
        EXPECT_EQ(int(rgb[2]), c.b) << c.index;
    }
}

TEST_F(Hpb, InstructionsAndParameters) {
    open_plot();
    const int values[] = {1, 4, 2};
    const float reals[] = {0.35f, 2};
    const int kind4 = 4, kind7 = 7, three = 3, two = 2, sep1 = 1, sep2 = 2;
    hpb_pe_move(1, 1, 1);
    hpb_instruction_f(&kind4, values, nullptr, nullptr, &three, &sep1);
    hpb_instruction_f(&kind7, nullptr, nullptr, reals, &two, &sep2);
    // The first 7 bytes are the polyline: PE= and two coordinates of two characters each. The next
    // semicolon closes it; after that separator code 1 gives a semicolon and code 2 a colon, each
    // behind its whole list.
    EXPECT_EQ(sent().substr(7), ";1,4,2;0.3500,2:");
    EXPECT_EQ(hpb_state().fill, 0) << "kind 7 sends";
    clear();
    hpb_string_f("XYZ");
    // Only the first character of the string is sent.
    EXPECT_EQ(sent(), "X");
}

TEST_F(Hpb, TheDeviceOperationsReachTheDriver) {
    // The driver must be installed and its family chosen before the device calls, which are routed
    // by that setting.
    hpgl2_driver_install();
    plot_settings().driver_family = kFamilyHpgl2;
    open_plot();
    dev_select_font(5);
    dev_set_pen_attributes(3, 0);
    const float centre[2] = {1, 1}, start[2] = {2, 1}, end[2] = {1, 2};
    dev_arc(start, centre, 1, 90, end, 0, 90);
    // The arc begins with a pen-up move to its start (2,1): 800 doubled is 1600 = 25 * 64 + 0,
    // which gives 0x3F and 0xD8.
    EXPECT_EQ(sent(), "AD1,5;SA;PUSP3PE<=" + bytes_of({0x3F, 0xD8, 0x5F, 0xCB}) + ";PDAA400,400,90,5PU");
    clear();
    dev_plot(0, 0, 999);
    EXPECT_EQ(sent(), "PUSP0PG;");
}

}  // namespace

namespace {

TEST_F(Hpb, AnOutputFileThatCannotBeOpenedStopsThePlot) {
    capture();
    EXPECT_EQ(hpb_open_file("no/such/folder/plot.hpg", 0, 1), 0);
    const std::string out = messages();
    EXPECT_EQ(out.substr(0, 5), " (E) ") << out;
    EXPECT_NE(out.find("no/such/folder/plot.hpg"), std::string::npos) << out;
    EXPECT_EQ(hpb_open_file("plot.hpg", 0, 2), 1);
    // Unit code 2 gives 40 plotter units to the unit, where code 1 gives 400.
    EXPECT_EQ(hpb_state().units, 40) << "the driver is reset with the unit code";
    hpb_plot_to(0, 0, 999);
    // The file stays empty because the fixture's sink takes the bytes.
    EXPECT_EQ(read("plot.hpg"), "") << "created, and closed at the plot's end";
}

}  // namespace

namespace {

TEST_F(Hpb, EllipseAnglesAndSplineCurvature) {
    const float pi = 3.14159265f;
    // The tangent of the result is the ratio times the tangent of the polar angle, in the same
    // quadrant: 135 degrees at ratio 2 gives pi - atan(2). At 90 and 270 degrees the ratio makes
    // no difference.
    const struct {
        double polar, ratio;
        float radians;
    } angles[] = {{45, 1, pi / 4},
                  {45, 2, std::atan(2.0f)},
                  {135, 2, pi - std::atan(2.0f)},
                  {225, 2, pi + std::atan(2.0f)},
                  {315, 2, 2 * pi - std::atan(2.0f)},
                  {90, 5, pi / 2},
                  {270.000001, 5, 3 * pi / 2}};
    for (const auto &a : angles) EXPECT_NEAR(hpb_ellipse_angle(a.polar, a.ratio), a.radians, 1e-5) << a.polar;
    // Through y = x * x with its own end slopes the curvature is 2 everywhere.
    const float x[] = {0, 1, 2, 3}, y[] = {0, 1, 4, 9};
    float second[4] = {};
    // The end slopes 0 and 6 are those of 2x at x = 0 and x = 3.
    ASSERT_EQ(hpb_spline_slopes(x, y, 4, 0, 6, second), 1);
    for (float s : second) EXPECT_NEAR(s, 2, 1e-5);
    // A straight line with free ends has none.
    const float line[] = {1, 3, 5, 7};
    // An end slope of 1e30 stands for a free end. The array still holds the 2s from above, so the
    // zeros must have been written by this call.
    ASSERT_EQ(hpb_spline_slopes(x, line, 4, 1e30, 1e30, second), 1);
    for (float s : second) EXPECT_NEAR(s, 0, 1e-5);
}

}  // namespace
