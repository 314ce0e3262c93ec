// Projected drawing on the off-screen window: model arcs seen face-on,
// from behind, edge-on and obliquely, cut at the window edges; point and
// number labels at their places; segments clipped to a window box and
// coordinates against the window range.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "graphics/labels.h"
#include "graphics/plot/plot_writer.h"
#include "graphics/projection/projected_drawing.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/geometry/constants.h"
#include "redraw_fixture.h"

namespace {

using Pixel = std::pair<int, int>;

void arc(std::vector<double> centre, std::vector<double> start, std::vector<double> normal, double radius,
         double angle, int pen_word) {
    const int mode = 1;
    int status = -1;
    drarc_projected(centre.data(), start.data(), normal.data(), radius, angle, pen_word, mode, &status);
    EXPECT_EQ(status, 0);
}

TEST_F(RedrawTest, ProjectedArcsLandWhereTheViewPutsThem) {
    const double pi = kPi;
    struct Case {
        const char *what;
        std::vector<double> centre, start, normal;
        double radius, angle;
        std::vector<Pixel> lit, dark;
    };
    // The window shows world x across and z up, 10 pixels to the unit; the
    // viewer looks along +y, so a normal of -y faces the viewer.
    const Case cases[] = {
        {"quarter, counter-clockwise", {5, 0, 5}, {1, 0, 0}, {0, -1, 0}, 3, pi / 2,
         {{80, 50}, {71, 71}, {50, 80}}, {{29, 71}, {71, 29}, {20, 50}}},
        {"quarter seen from behind", {5, 0, 5}, {1, 0, 0}, {0, 1, 0}, 3, pi / 2,
         {{80, 50}, {71, 29}, {50, 20}}, {{71, 71}, {29, 29}}},
        {"full circle", {5, 0, 5}, {1, 0, 0}, {0, -1, 0}, 3, 2 * pi,
         {{80, 50}, {50, 80}, {20, 50}, {50, 20}}, {{50, 50}}},
        {"circle across the right edge", {9, 0, 5}, {1, 0, 0}, {0, -1, 0}, 3, 2 * pi,
         {{60, 50}, {90, 80}, {90, 20}}, {{101, 50}, {105, 50}, {110, 50}}},
        {"edge-on half circle", {5, 0, 5}, {0, 0, 1}, {1, 0, 0}, 3, pi,
         {{50, 25}, {50, 50}, {50, 75}}, {{80, 50}, {20, 50}}},
        {"oblique quarter", {5, 0, 5}, {1, 0, 0}, {0, -0.6, 0.8}, 3, pi / 2,
         {{80, 50}, {71, 63}, {50, 68}}, {{50, 80}, {20, 50}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        spage();
        arc(c.centre, c.start, c.normal, c.radius, c.angle, pen(2));
        for (const Pixel &p : c.lit) EXPECT_TRUE(near_pixel(p.first, p.second, kRed)) << p.first << "," << p.second;
        for (const Pixel &p : c.dark) EXPECT_EQ(back(p.first, p.second), kBlack) << p.first << "," << p.second;
    }
}

TEST_F(RedrawTest, ArcOutsideTheWindowDrawsNothingAndThickPensCopyCircles) {
    arc({15, 0, 5}, {1, 0, 0}, {0, -1, 0}, 3, kTwoPi, pen(2));
    EXPECT_TRUE(positions(kTargetBackBuffer).empty());
    // Thickness 3: the circle at pixel radius 30 and at 31 and 29.
    arc({5, 0, 5}, {1, 0, 0}, {0, -1, 0}, 3, kTwoPi, pen(2, 3));
    for (int x : {79, 80, 81}) EXPECT_TRUE(near_pixel(x, 50, kRed)) << x;
    EXPECT_EQ(back(77, 50), kBlack);
    EXPECT_EQ(back(83, 50), kBlack);
}

TEST_F(RedrawTest, WithoutNativeArcsAnArcIsAPolylineOfTheSegmentCount) {
    // Four segments for the full circle: an arc of 1.5 radians is one chord.
    const int off = 0;
    set_native_arcs(off);
    view_block().segment_count = 4;
    arc({5, 0, 5}, {1, 0, 0}, {0, -1, 0}, 3, 1.5, pen(2));
    EXPECT_TRUE(near_pixel(66, 65, kRed));  // on the chord (80, 50)-(52, 80)
    EXPECT_EQ(back(72, 70), kBlack);       // on the arc itself
}

TEST_F(RedrawTest, LabelsCarryACrossAndTheirTextToTheRight) {
    // With stroke text: the text, upper-cased, 1.5 half sizes to the right,
    // 0.0125 of the window width high.
    struct Text {
        std::string text;
        double x, y, height;
    };
    static std::vector<Text> texts;
    texts.clear();
    display_hooks().draw_stroke_text = [](const char *t, int n, double x, double y, double h, double, double, int) {
        texts.push_back({std::string(t, size_t(n)), x, y, h});
    };
    view_block().label_pen = 3;
    const double at[3] = {5, 0, 4};
    const int length = 2, number = -65, empty = 0;
    draw_point_label(at, "ab", &length);
    draw_number_label(at, number);
    draw_point_label(at, "", &empty);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "AB");
    EXPECT_EQ(texts[1].text, "A");
    EXPECT_DOUBLE_EQ(texts[0].x, 5 + 1.5 * 0.025);
    EXPECT_DOUBLE_EQ(texts[0].y, 4);
    EXPECT_DOUBLE_EQ(texts[0].height, 0.125);
    // The cross: a plus of half size 2 at the point's pixel (50, 40).
    for (Pixel p : std::vector<Pixel>{{48, 40}, {51, 40}, {50, 38}, {50, 41}}) EXPECT_EQ(back(p.first, p.second), kGreen);
    EXPECT_EQ(back(53, 40), kBlack);

    // Without stroke fonts the device font writes the text beside the cross.
    display_hooks().draw_stroke_text = nullptr;
    spage();
    const double right[3] = {2, 0, 4};
    draw_point_label(right, "W", &length);
    bool text_pixels = false;
    for (int y = 40; y < 54; ++y)
        for (int x = 21; x < 30; ++x) text_pixels = text_pixels || back(x, y) == kGreen;
    EXPECT_TRUE(text_pixels);
    // A point behind the view's depth range gets no label.
    spage();
    view_state().planes[0].mode = 1;
    view_parameters().depth_extent = 1.0;
    const double behind[3] = {5, 5, 4};
    draw_point_label(behind, "ab", &length);
    EXPECT_TRUE(positions(kTargetBackBuffer).empty());
}

TEST_F(RedrawTest, WindowFrameAndTitleFollowTheWindowLimits) {
    // Viewports off: the frame is the rectangle of the limits in pen 1.
    draw_window_frame();
    for (Pixel p : std::vector<Pixel>{{50, 0}, {100, 50}, {50, 100}, {0, 50}, {0, 0}})
        EXPECT_EQ(back(p.first, p.second), kWhite) << p.first << "," << p.second;
    EXPECT_EQ(back(50, 50), kBlack);
    // The title starts 0.075 of the width in and 0.1 of the height down,
    // its characters min(0.85 x width / length, 0.03 x width) high.
    struct Title {
        std::string text;
        double x, y, height;
    };
    static std::vector<Title> titles;
    titles.clear();
    display_hooks().draw_stroke_text = [](const char *t, int n, double x, double y, double h, double, double, int) {
        titles.push_back({std::string(t, size_t(n)), x, y, h});
    };
    const int long_title = 5, short_title = 1;
    draw_window_title("Plans", &long_title);
    view_parameters().xmax = 100;  // a wide window: the 0.85 x width / length rule wins for a long title
    const int many = 100;
    const std::string hundred(100, 'x');
    draw_window_title(hundred.c_str(), &many);
    draw_window_title("Z", &short_title);
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_EQ(titles[0].text, "Plans");
    EXPECT_DOUBLE_EQ(titles[0].x, 0.75);
    EXPECT_DOUBLE_EQ(titles[0].y, 9.0);
    EXPECT_DOUBLE_EQ(titles[0].height, 0.3);
    EXPECT_DOUBLE_EQ(titles[1].height, 0.85);
    EXPECT_DOUBLE_EQ(titles[2].height, 3.0);
}

// The words of a plot file written while f runs (a plan-view plot that is
// not extended), without its header and end word.
std::vector<int32_t> plot_body(void (*f)()) {
    char name[] = "/tmp/velko_arcs_XXXXXX";
    const int fd = mkstemp(name);
    EXPECT_GE(fd, 0);
    close(fd);
    int unit = 0, status = 0;
    mf_open_host_path(name, 1, &unit, &status);
    EXPECT_EQ(status, 0);
    set_plot_unit(&unit);
    plot_begin();
    display_state().plot_active = 1;
    f();
    plot_end();
    mf_close(unit, &status);
    display_state().plot_active = 0;
    std::ifstream in(name, std::ios::binary);
    std::vector<int32_t> words;
    int32_t w;
    while (in.read(reinterpret_cast<char *>(&w), 4)) words.push_back(w);
    std::remove(name);
    // Header: the header record, units, viewport and the 255 dash patterns.
    const size_t header = 5 + 2 + 5 + 8 * 255;
    EXPECT_GT(words.size(), header);
    if (words.size() <= header) return {};
    return std::vector<int32_t>(words.begin() + header, words.end() - 1);
}

float real(int32_t word) {
    float f;
    std::memcpy(&f, &word, 4);
    return f;
}

TEST_F(RedrawTest, PlottedArcsBecomeCircleAndArcRecordsCutAtTheWindow) {
    // A circle inside the window is one circle record; one across the right
    // edge is one arc record over the part inside.
    static int pen_word;
    pen_word = pen(2);
    const std::vector<int32_t> inside = plot_body([] {
        arc({5, 0, 5}, {1, 0, 0}, {0, -1, 0}, 3, kTwoPi, pen_word);
    });
    ASSERT_EQ(inside.size(), 5u);
    EXPECT_EQ(inside[0], kPlotCircle);
    EXPECT_EQ(inside[1], pen_word);
    EXPECT_EQ(std::vector<float>({real(inside[2]), real(inside[3]), real(inside[4])}), std::vector<float>({5, 5, 3}));
    const std::vector<int32_t> cut = plot_body([] {
        arc({9, 0, 5}, {1, 0, 0}, {0, -1, 0}, 3, kTwoPi, pen_word);
    });
    ASSERT_EQ(cut.size(), 8u);
    EXPECT_EQ(cut[0], kPlotArc);
    const double w = std::acos(1.0 / 3.0);
    const double expected[6] = {9, 5, 3, 10, 5 + 3 * std::sin(w), kTwoPi - 2 * w};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(real(cut[2 + i]), expected[i], 1e-5) << i;
}

TEST(ClipSegmentToBox, CutsAtEntryAndExitAndRejectsWhatLiesOutside) {
    struct Case {
        double in[4];
        int result;
        double out[4];
    };
    const double box[4] = {0, 10, 0, 10};
    const Case cases[] = {
        {{-5, -5, 15, 15}, 1, {0, 0, 10, 10}},    // diagonal: both ends cut
        {{-5, 5, 15, 5}, 1, {0, 5, 10, 5}},       // horizontal through
        {{2, 2, 3, 3}, 1, {2, 2, 3, 3}},          // inside
        {{-2, 3, -2, 8}, 0, {-2, 3, -2, 8}},      // parallel to the left edge, outside
        {{-5, 12, 12, 20}, 0, {-5, 12, 12, 20}},  // above the box
        {{5, 5, 5, 15}, 1, {5, 5, 5, 10}},        // leaves through the top
    };
    for (const Case &c : cases) {
        double s[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
        EXPECT_EQ(clip_segment_to_box(&s[0], &s[1], &s[2], &s[3], box), c.result) << c.in[0] << "," << c.in[1];
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(s[i], c.out[i], 1e-12) << i;
    }
}

TEST_F(RedrawTest, WindowRangeSnapsOnlyWhileNarrowedToAPiece) {
    struct Case {
        int closed;
        double in;
        int code;
        double out;
    };
    view_parameters().edge_tolerance = 0.2;
    const Case cases[] = {
        {1, -0.5, -1, -0.5}, {1, 10.1, 1, 10.1}, {1, 10.0, 0, 10.0}, {1, 5.0, 0, 5.0},
        {0, 10.1, 0, 10.0},  {0, -0.1, 0, 0.0},  {0, 10.5, 1, 10.5},
    };
    const int axis = 1;
    for (const Case &c : cases) {
        mapping_switches().closed_range = c.closed;
        double x = c.in;
        EXPECT_EQ(clip_to_window_range(&x, &axis), c.code) << c.closed << " " << c.in;
        EXPECT_DOUBLE_EQ(x, c.out);
    }
}

}  // namespace
