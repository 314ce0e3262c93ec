// The word-coded plot form: the window's reference points, moves and draws
// joined into series, the current pen's parts, texts, arcs in both
// directions, filled polygons, dash patterns, and the words that end or
// refuse the reading.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "commands/files/plot_records.h"
#include "kernel/state/pen_word.h"
#include "plot_words.h"

namespace {

// The command number sits above the low ten bits and the byte count of its arguments fills them,
// so command(5, 8) is 5128: command 5 with two words behind it. A byte count of 1024 or more would
// spill into the number. Polygons pass 0 here because their length follows from counts inside the
// command.
int32_t command(int number, int bytes) { return number * 1024 + bytes; }

// Hides the one-argument pen_word of plot_words.h for this namespace: name lookup stops here, so
// pen_word(6) is not ambiguous although both would match.
int pen_word(int colour, int dash = 0, int thickness = 0) {
    int word = 0;
    forpen(&word, &colour, &dash, &thickness);
    return word;
}

// The window command every coded plot begins with: x 10..110, y 20..70.
std::vector<int32_t> window() {
    // The trailing zero belongs to the window command. It does not end the reading, as the zero in
    // a later part does.
    return {kCodedPlotFirstWord, real_word(10), real_word(110), real_word(20), real_word(70), 0};
}

// The window followed by the parts, read.
PlotReading plot(std::initializer_list<std::vector<int32_t>> parts) {
    std::vector<int32_t> w = window();
    // Parts are laid end to end with no end word added, so a test that wants one passes {0} as a
    // part of its own.
    for (const auto &p : parts) w.insert(w.end(), p.begin(), p.end());
    return plot_coded_read(w, 0);
}

// Eight bytes are two reals. The tests use c = 5 for a move and c = 6 for a draw.
std::vector<int32_t> xy(int c, float x, float y) { return {command(c, 8), real_word(x), real_word(y)}; }

TEST(CodedPlot, WindowMovesAndDrawsWithTheCurrentPen) {
    const PlotReading r = plot({{command(2, 4), 5}, {command(3, 4), 2}, xy(5, 10, 20), xy(6, 30, 20), xy(6, 30, 40),
                                {command(12, 4), pen_word(7, 1, 3)}, xy(6, 10, 40), xy(5, 0, 0), xy(6, 1, 1),
                                {0}, xy(6, 99, 99)});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.coded, 1);
    EXPECT_EQ(r.reference[0][0], 10.0);
    EXPECT_EQ(r.reference[0][1], 20.0);
    // Point 3 holds the size of the window, not its far corner: 110 - 10 = 100 and 70 - 20 = 50.
    // Point 5 holds half of that, 100 / 2 = 50.
    EXPECT_EQ(r.reference[3][0], 100.0);
    EXPECT_EQ(r.reference[3][1], 50.0);
    EXPECT_EQ(r.reference[5][0], 50.0);
    ASSERT_EQ(r.primitives.size(), 4u);  // the draw after the end word is not read
    // Commands 2 and 3 each change one part of the pen, so the draw carries both: colour 5 with
    // dash 2.
    EXPECT_EQ(r.primitives[0].pen, pen_word(5, 2));
    EXPECT_FALSE(r.primitives[0].joined);
    EXPECT_TRUE(r.primitives[1].joined);
    // Command 12 replaced the whole pen word before this draw, yet the series goes on. A move
    // breaks it, as primitive 3 shows.
    EXPECT_TRUE(r.primitives[2].joined);
    EXPECT_EQ(r.primitives[2].pen, pen_word(7, 1, 3));
    // A draw stores both of its ends, the first being where the previous draw stopped.
    EXPECT_EQ(r.primitives[2].points, (std::vector<double>{30, 40, 10, 40}));
    EXPECT_FALSE(r.primitives[3].joined);
}

TEST(CodedPlot, TextTakesSizeAngleAndTheColourOfThePen) {
    int32_t chars;
    // Four bytes take in the closing zero, but the text command counts three characters. Its byte
    // count is 12 for x, y and the count, plus 3 characters, which gives 15, while the words are
    // still filled up to a whole one.
    std::memcpy(&chars, "ABC", 4);
    const PlotReading r =
        plot({{command(2, 4), 6}, {command(3, 4), 4}, {command(7, 8), real_word(2), real_word(0.5f)},
              {command(8, 4), real_word(90)}, {command(9, 15), real_word(3), real_word(4), 3, chars},
              {command(7, 4), real_word(0)}, {command(9, 15), real_word(5), real_word(6), 3, chars}});
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.primitives.size(), 1u);  // a text of height 0 makes nothing
    const PlotPrimitive &t = r.primitives[0];
    EXPECT_EQ(t.kind, PlotPrimitive::kText);
    EXPECT_EQ(t.text, "ABC");
    // Dash 4 was set before the text, but the expected pen has dash 0: a text takes the colour
    // alone.
    EXPECT_EQ(t.pen, pen_word(6));
    EXPECT_EQ(t.height, 2.0);
    // The second value of command 7 was 0.5, so the ratio is worked out and not copied from the
    // word.
    EXPECT_DOUBLE_EQ(t.ratio, 0.75);
    // The file gives the angle in degrees and the primitive holds radians, so 90 becomes half of
    // pi.
    EXPECT_NEAR(t.angle, M_PI / 2, 1e-6);
    EXPECT_EQ(t.points, (std::vector<double>{3, 4}));
}

TEST(CodedPlot, ArcsInBothDirectionsAndFullCircles) {
    // From (10, 0) to (0, 10) about the origin: a quarter counter-clockwise,
    // three quarters clockwise (made counter-clockwise from the end).
    const struct {
        int32_t direction;
        double start_x, start_y, sweep;
    } cases[] = {{0, 10, 0, M_PI / 2}, {1, 0, 10, 3 * M_PI / 2}};
    // The arc begins where the move left the pen, and its words give the end, the centre and the
    // direction. For direction 1 the start expected is therefore the end named in the file, (0,
    // 10).
    for (const auto &c : cases) {
        const PlotReading r = plot({xy(5, 10, 0), {command(10, 20), real_word(0), real_word(10), real_word(0),
                                                   real_word(0), c.direction}});
        ASSERT_EQ(r.primitives.size(), 1u);
        const PlotPrimitive &a = r.primitives[0];
        EXPECT_EQ(a.kind, PlotPrimitive::kArc);
        EXPECT_EQ(a.start[0], c.start_x);
        EXPECT_EQ(a.start[1], c.start_y);
        EXPECT_NEAR(a.sweep, c.sweep, 1e-5) << c.direction;
        EXPECT_DOUBLE_EQ(a.radius, 10.0);
    }
    // The end equals the starting point (10, 0). This must give a whole turn and not an arc of
    // sweep zero.
    const PlotReading full = plot({xy(5, 10, 0), {command(10, 20), real_word(10), real_word(0), real_word(0),
                                                  real_word(0), 0}});
    ASSERT_EQ(full.primitives.size(), 1u);
    // The tolerance is tighter than the rounding of the constant: 2 * M_PI differs from 6.283185
    // by about 3e-7 and would fail. The reader has to give the six-decimal value itself.
    EXPECT_NEAR(full.primitives[0].sweep, 6.283185, 1e-9);
}

TEST(CodedPlot, PolygonsAndDashPatterns) {
    // All x values come first, then all y values. The reader pairs them into (0, 0), (4, 0), (0,
    // 3), as the points expected below show.
    const std::vector<int32_t> corners = {real_word(0), real_word(4), real_word(0),
                                          real_word(0), real_word(0), real_word(3)};
    // After the angle and the point count comes the value count. Minus one asks for a solid fill,
    // yet one value word still follows and has to be passed over, or the 9 would be read as the
    // first x.
    std::vector<int32_t> solid = {command(11, 0), real_word(0), 3, -1, real_word(9)};
    solid.insert(solid.end(), corners.begin(), corners.end());
    // A positive count gives that many hatch values before the corners, here 1 and 2 at 45
    // degrees.
    std::vector<int32_t> hatched = {command(11, 0), real_word(45), 3, 2, real_word(1), real_word(2)};
    hatched.insert(hatched.end(), corners.begin(), corners.end());
    const PlotReading r =
        plot({{command(2, 4), 3}, solid, hatched,
              {command(4, 16), real_word(1), real_word(2), real_word(3), real_word(4)},
              {command(4, 28), real_word(1), real_word(2), real_word(3), real_word(4), real_word(5), real_word(6), 40},
              xy(6, 1, 1)});
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.primitives.size(), 5u);
    const PlotPrimitive &s = r.primitives[0];
    EXPECT_EQ(s.kind, PlotPrimitive::kPolygon);
    EXPECT_FALSE(s.hatch_lookup);
    EXPECT_EQ(s.fill, 0);
    // A solid polygon is filled in the colour of the current pen, set to 3 by command 2.
    EXPECT_EQ(s.tile, pen_word(3));
    EXPECT_EQ(s.points, (std::vector<double>{0, 0, 4, 0, 0, 3}));
    const PlotPrimitive &h = r.primitives[1];
    EXPECT_TRUE(h.hatch_lookup);
    EXPECT_EQ(h.hatch_angle, 45.0);
    EXPECT_EQ(h.values, (std::vector<double>{1, 2}));
    EXPECT_EQ(r.primitives[2].kind, PlotPrimitive::kDash);
    EXPECT_EQ(r.primitives[2].index, 11);
    // The 16-byte form holds three lengths and one gap. The gap, 4, is repeated after each length,
    // and all six values come out negated. The pattern gets number 11, which the file does not
    // state.
    EXPECT_EQ(r.primitives[2].values, (std::vector<double>{-1, -4, -2, -4, -3, -4}));
    EXPECT_EQ(r.primitives[3].index, 40);
    EXPECT_EQ(r.primitives[3].values[5], 6.0);
    // The 28-byte form came later and defined number 40, but the pen did not switch to it.
    EXPECT_EQ(r.primitives[4].pen, pen_word(3, 11));  // the 16-byte pattern becomes the pen's dash
}

TEST(CodedPlot, RefusedWordsAndTheEndOfTheWords) {
    EXPECT_EQ(plot({xy(6, 1, 1)}).status, 0);  // no end word: ends at the last word
    std::vector<int32_t> other_first = window();
    // The command number alone is not enough: 1024 + 32 has another byte count than the opening
    // word and is refused.
    other_first[0] = command(1, 32);
    EXPECT_EQ(plot_coded_read(other_first, 0).status, 1);
    EXPECT_EQ(plot_coded_read({}, 0).status, 1);
    // Each tail goes directly behind a good window. The two extreme counts also try the
    // arithmetic: doubling 0x7fffffff overflows 32 bits, and 0x80000000, the lowest negative
    // number, has no positive counterpart.
    const struct {
        std::vector<int32_t> tail;
        const char *what;
    } cases[] = {
        {{command(13, 0)}, "command above 12"},
        {{command(4, 28), 0, 0, 0, 0, 0, 0, 300}, "dash number outside the table"},
        {{command(2, 4), 256}, "colour outside the pen"},
        {{command(9, 12), real_word(0), real_word(0), 5000}, "text count beyond the text buffer"},
        {{command(11, 0), real_word(0), 0x7fffffff, 0}, "point count beyond the words left"},
        {{command(11, 0), real_word(0), 3, int32_t(0x80000000)}, "value count beyond the words left"},
        {{command(6, 8), real_word(1)}, "draw cut short"},
        {{command(8, 4), int32_t(0x7fc00000)}, "text angle not a number"},
        {{command(8, 4), int32_t(0x7f800000)}, "text angle infinite"},
        {{command(10, 20), real_word(20), real_word(20), int32_t(0x7fc00000), real_word(20), 0},
         "arc centre not a number"},
    };
    // The braces make a list of one part, so the tail passes through the same helper as the good
    // plots.
    for (const auto &c : cases) EXPECT_EQ(plot({c.tail}).status, 1) << c.what;
}

}  // namespace
