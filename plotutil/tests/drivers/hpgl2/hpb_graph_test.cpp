// Diagrams with the HP-GL/2 library: the step that fits data on an axis,
// the axis with its ticks, values, title and power of ten, and data drawn
// as a line and as marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plotutil/tests/drivers/hpgl2/hpb_fixture.h"
#include "plotutil/tests/drivers/hpgl2/hpb_pe_decode.h"

namespace {

using HpbGraph = HpbFixture;

// Drives the scaling, axis and data line calls and checks either the numbers they write behind the
// data or the bytes they send. The drawing tests open the plot, which sets 400 plotter units to
// the drawing unit, use clear() to drop earlier output, and take the new bytes from sent().
// Coordinates are read back with pe_points, label text is cut out between LB and the end
// character, and other instructions are compared as literal text.
const std::string kEtx = "\x03";

size_t count_of(const std::string &text, const std::string &part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The range is divided by the usable length, and this raw step is rounded up to 1, 2, 4, 5, 8 or
// 10 times a power of ten. The first value is the smallest one rounded down to a multiple of the
// step: -13 to 2 over 4 usable units gives 3.75, so the step is 4 and the axis begins at -16.
TEST(HpbScale, StepsThatFitTheAxis) {
    const struct {
        std::vector<float> values;
        double length;
        float first, step;
    } cases[] = {
        {{0, 3.7f, 10}, 5, 0, 4},
        {{0, 4}, 5, 0, 1},          // raw step 1
        {{0, 6}, 5, 0, 2},          // 1.5
        {{0, 10}, 5, 0, 4},         // 2.5
        {{0, 18}, 5, 0, 5},         // 4.5
        {{0, 24}, 5, 0, 8},         // 6
        {{0, 36}, 5, 0, 10},        // 9
        {{0, 4000}, 5, 0, 1000},    // 1000
        {{0.1f, 0.22f}, 5, 0.08f, 0.04f},  // 0.03
        {{7, 7, 7}, 5, 7, 1},       // all equal
        {{0, 3.6f}, 1.5, 0, 5},     // usable 0.75
        {{0, 2.4f}, 0.5, 0, 5},     // length counts as 1, usable 0.5
        {{-13, 2}, -5, -16, 4},     // the length's magnitude
    };
    for (const auto &c : cases) {
        std::vector<float> v = c.values;
        const int n = int(v.size());
        // hpb_scale writes its two results right behind the n values, so the array must have room
        // for them.
        v.resize(v.size() + 2);
        hpb_scale(v.data(), c.length, n, 1);
        EXPECT_FLOAT_EQ(v[size_t(n)], c.first) << c.values.back() << " over " << c.length;
        EXPECT_FLOAT_EQ(v[size_t(n) + 1], c.step) << c.values.back() << " over " << c.length;
    }
    // Downward: from the largest value, with a negative step.
    std::vector<float> down = {0, 3.7f, 10, 0, 0};
    // The step has the same size as upward, but the start is the largest value rounded up to a
    // multiple of it: 10 becomes 12.
    hpb_scale(down.data(), 5, 3, -1);
    EXPECT_FLOAT_EQ(down[3], 12);
    EXPECT_FLOAT_EQ(down[4], -4);
    // Interleaved: every second value, the results at 2n and 2n + 2.
    std::vector<float> pairs = {0, 500, 3.7f, -500, 10, 900, 0, 0, 0, 0, 0};
    hpb_scale(pairs.data(), 5, 3, 2);
    EXPECT_FLOAT_EQ(pairs[6], 0);
    EXPECT_FLOAT_EQ(pairs[8], 4);
    EXPECT_FLOAT_EQ(pairs[7], 0) << "the cell between is left alone";
}

struct AxisDrawing {
    std::vector<PePoint> ticks;  // the pen-down points from the start
    std::vector<std::string> labels;
    std::string out;
};

// Points are read only up to the first semicolon, which ends the axis polyline; what follows
// belongs to the labels. A label is the text from LB up to the next end character.
AxisDrawing axis_of(const std::string &out) {
    AxisDrawing d;
    d.out = out;
    const auto points = pe_points(out.substr(0, out.find(";")));
    for (const auto &p : points)
        if (p.down) d.ticks.push_back(p);
    for (size_t at = out.find("LB"); at != std::string::npos; at = out.find("LB", at + 1))
        d.labels.push_back(out.substr(at + 2, out.find('\x03', at) - at - 2));
    return d;
}

TEST_F(HpbGraph, AnAxisWithTicksValuesAndTitle) {
    open_plot();
    hpb_axis(2, 3, "TIME", 4, 3, 0, 0, 1);
    AxisDrawing a = axis_of(sent());
    const auto start = pe_points(a.out);
    ASSERT_FALSE(start.empty());
    EXPECT_EQ(start[0].x, 800);
    EXPECT_EQ(start[0].y, 1200);
    EXPECT_FALSE(start[0].down);
    // A tick of 1/8 unit (50) up at the start and at every unit.
    ASSERT_EQ(a.ticks.size(), 11u);
    for (int unit = 0; unit <= 3; ++unit) {
        // Each whole unit adds three pen-down points: the tick's tip, back to the axis, and the
        // run to the next unit. Three units and the closing tick make 3 * 3 + 2 = 11.
        const size_t up = size_t(3 * unit);
        EXPECT_EQ(a.ticks[up].x, 800 + 400 * unit) << unit;
        EXPECT_EQ(a.ticks[up].y, 1250) << unit;
        EXPECT_EQ(a.ticks[up + 1].y, 1200) << unit;
        EXPECT_TRUE(a.ticks[up].down);
    }
    EXPECT_EQ(a.labels, (std::vector<std::string>{"0.00", "1.00", "2.00", "3.00", "TIME"}));
    // The width is the height divided by 1.44: 0.12 gives 0.0833 and 0.14 gives 0.0972.
    EXPECT_NE(a.out.find("SI0.0833,0.1200"), std::string::npos) << "values 0.12 high";
    EXPECT_NE(a.out.find("SI0.0972,0.1400"), std::string::npos) << "the title 0.14 high";

    // A large or small step is shown with a power of ten, written as two more labels: 200 gives
    // 2.00 and 4.00 with exponent 2, and 0.002 gives the same values with exponent -3. Steps 100
    // and 0.01 stay as they are, and step 0 counts as 1.
    const struct {
        double length, step;
        int n;
        std::vector<std::string> labels;
    } cases[] = {
        {2.5, 1, 4, {"0.00", "1.00", "2.00", "TIME"}},
        {2, 200, 4, {"0.00", "2.00", "4.00", "TIME", "* 10", "2"}},
        {2, 1000, 4, {"0.00", "10.00", "20.00", "TIME", "* 10", "2"}},
        {2, 100, 4, {"0.00", "100.00", "200.00", "TIME"}},
        {2, 0.01, 4, {"0.00", "0.01", "0.02", "TIME"}},
        {2, 0.002, 4, {"0.00", "2.00", "4.00", "TIME", "* 10", "-3"}},
        {2, 0, -4, {"0.00", "1.00", "2.00", "TIME"}},
    };
    for (const auto &c : cases) {
        clear();
        hpb_axis(2, 3, "TIME", c.n, c.length, 0, 0, c.step);
        a = axis_of(sent());
        EXPECT_EQ(a.labels, c.labels) << c.length << " " << c.step;
        // A length of 2.5 gives as many points as 3 would, although its values stop at 2.00.
        EXPECT_EQ(a.ticks.size(), c.length > 2 ? 11u : 8u) << "a tick a unit, and one at the start: " << c.length;
        ASSERT_FALSE(a.ticks.empty());
        EXPECT_EQ(a.ticks[0].y, c.n < 0 ? 1150 : 1250) << "ticks on the clockwise side for a negative count";
    }
}

TEST_F(HpbGraph, AnAxisAtAnAngleKeepsTheLabelOrigin) {
    open_plot();
    // Label origin 3 is left standing, so the axis has to change it for its own labels and put it
    // back at the end.
    hpb_select_font(277, 0, 0, 0, 0, 0, 48, 0, 0, 3);
    clear();
    hpb_axis(1, 1, "Y", 1, 1, 450, 0, 1);
    const std::string out = sent();
    EXPECT_EQ(out.substr(0, 5), "LO1PE");
    EXPECT_EQ(out.substr(out.size() - 3), "LO3");
    const auto points = pe_points(out.substr(0, out.find(';')));
    ASSERT_EQ(points.size(), 7u);
    // The tick's tip is 50 units left of the axis at 400; one unit up the axis runs from 400 to
    // 800.
    EXPECT_EQ(points[1].x, 350) << "at 90 degrees the ticks point left";
    EXPECT_EQ(points[3].x, 400);
    EXPECT_EQ(points[3].y, 800) << "and the axis runs up";
    EXPECT_NE(out.find("DI0,1SI0.0833,0.1200"), std::string::npos) << "the values along it";
}

TEST_F(HpbGraph, DataAsALineAndAsMarks) {
    open_plot();
    // Five points, plotted from x 0 step 1 and y 10 step 0.5.
    const float x[] = {0, 1, 2, 3, 4, 0, 1};
    const float y[] = {10, 11, 10.5f, 12, 10, 10, 0.5f};
    hpb_graph_line(x, y, 5, 1, 0, 3);
    std::string out = sent();
    auto points = pe_points(out);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_FALSE(points[0].down);
    // Point 3 lies (3 - 0) / 1 = 3 units across and (12 - 10) / 0.5 = 4 units up, times 400.
    EXPECT_EQ(points[3].x, 1200);
    EXPECT_EQ(points[3].y, 1600);
    EXPECT_TRUE(points[4].down);
    EXPECT_EQ(out.find("SM"), std::string::npos) << "no marks for j 0";

    clear();
    // The fifth argument chooses the drawing: 0 gives the line alone, a negative count marks
    // alone, a positive count both, with a mark at every so many points.
    hpb_graph_line(x, y, 5, 1, -2, 3);
    out = sent();
    EXPECT_EQ(count_of(out, "DL"), 30u) << "the marks are downloaded first";
    const std::string marks = out.substr(out.find("DI1,0"));
    EXPECT_EQ(marks.find("DI1,0SISASMD"), 0u) << marks;
    // These moves are relative, so the reader must be told where the pen was: 4 units across and
    // (10 - 10) / 0.5 = 0 up.
    points = pe_points(marks, 1600, 0);  // on from the line's end
    ASSERT_EQ(points.size(), 3u) << "marks at points 0, 2 and 4, no line";
    EXPECT_EQ(points[1].x, 800);
    EXPECT_EQ(points[1].y, 400);
    for (const auto &p : points) EXPECT_FALSE(p.down);
    EXPECT_NE(marks.find(";SM;SSSI"), std::string::npos) << marks;

    hpb_select_font(277, 0, 0.2, 0.3, 0, 0, 48, 0, 0, 1);
    // Leaves a size and direction that differ from the defaults. The marks replace both, and both
    // must be in force again afterwards; the restored width is 0.36 / 1.44 = 0.25.
    hpb_text(999, 999, 0.5, 0.36, "A", 90, 1);
    clear();
    hpb_graph_line(x, y, 5, 1, 1, 20);
    out = sent();
    EXPECT_EQ(count_of(out, "DL"), 0u);
    EXPECT_NE(out.find(";DI1,0SI0.2000,0.3000SASMA"), std::string::npos) << out;
    EXPECT_EQ(pe_points(out).size(), 10u) << "a line and a mark at every point";
    EXPECT_EQ(out.substr(out.find("SM;SS")), "SM;SSSI0.2500,0.5000DI0,1") << "size and direction restored";

    // Interleaved pairs: elements 0, 2, 4, 6, the scale at 8 and 10.
    const float xs[] = {0, 99, 2, 99, 4, 99, 6, 99, 0, 99, 2, 99};
    // A new plot is begun so that the points read back do not depend on where the last mark left
    // the pen.
    hpb_plot_to(0, 0, -999);
    clear();
    // With a stride of 2 the 99s between must not be read. The last value, 6 at a step of 2, is 3
    // units or 1200.
    hpb_graph_line(xs, xs, 4, 2, 0, 0);
    points = pe_points(sent());
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[3].x, 1200);
    EXPECT_EQ(points[3].y, 1200);
}

}  // namespace
