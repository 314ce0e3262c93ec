// Line rendering, hatching, stroke text and the drawing of plot records,
// through a driver that records every move and draw it is given.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "graphics/text/stroke_font.h"
#include "graphics/text/stroke_text.h"
#include "plotutil/device/device_model.h"
#include "plotutil/device/device_ops.h"
#include "plotutil/drawing/draw_state.h"
#include "plotutil/drawing/line_render.h"
#include "plotutil/drawing/plot_draw.h"
#include "plotutil/drawing/polygon_fill.h"
#include "plotutil/drawing/stroke_fonts.h"
#include "plotutil/plot_settings.h"
#include "plotutil/plotfile/plot_transform.h"
#include "plotutil/plotfile/plot_words.h"
#include "plotutil/settings/pen_switches.h"
#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/device/device_fixture.h"

namespace {

// One call to the driver: the point it was given, and whether the pen drew on the way there.
struct Step {
    double x, y;
    bool down;
};

// The driver table takes a plain function, which can carry no data of its own, so the steps are
// kept here for record and the tests to share. Tests that loop clear them between rounds.
std::vector<Step> &steps() {
    static std::vector<Step> s;
    return s;
}

// Code 2 draws. Any other code is taken as a move with the pen up.
void record(float x, float y, int code) { steps().push_back({x, y, code == 2}); }

// The drawn pieces: each draw with the point before it.
struct Piece {
    double x0, y0, x1, y1;
};

// Works from the second step on, because a draw needs a point before it. A draw that came first
// would have no start and is left out.
std::vector<Piece> pieces() {
    std::vector<Piece> out;
    for (size_t i = 1; i < steps().size(); ++i)
        if (steps()[i].down) out.push_back({steps()[i - 1].x, steps()[i - 1].y, steps()[i].x, steps()[i].y});
    return out;
}

class Drawing : public DeviceFixture {
protected:
    // The base class sets up the device first, and the recording routine and the fine step are
    // then put on top of it. Drawing state, transform and pen switches outlive a test, so they are
    // reset here as well as in TearDown.
    void SetUp() override {
        DeviceFixture::SetUp();
        draw_state_reset();
        plot_transform_reset();
        pen_switches_reset();
        steps().clear();
        driver_routines(kFamilyHpgl2).plot_to = record;
        // No device step: every point reaches the driver.
        device_model().device_step = 0.0001f;
    }
    void TearDown() override {
        draw_state_reset();
        plot_transform_reset();
        pen_switches_reset();
        font_slots_reset();
        DeviceFixture::TearDown();
    }
    // The count is checked first and a mismatch ends the comparison, so the loop cannot run past
    // the shorter list. The driver gets floats, hence the tolerance.
    static void expect_steps(const std::vector<Step> &want) {
        ASSERT_EQ(steps().size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(steps()[i].x, want[i].x, 1e-4) << i;
            EXPECT_NEAR(steps()[i].y, want[i].y, 1e-4) << i;
            EXPECT_EQ(steps()[i].down, want[i].down) << i;
        }
    }
};

// Positive elements are lengths in drawing units, negative ones millimetres on paper. Only the
// first count elements belong to the pattern, so the rest need no clearing.
void set_pattern(int n, std::vector<float> elements) {
    DashPattern &p = draw_state().dashes[n];
    for (size_t i = 0; i < elements.size(); ++i) p.elements[i] = elements[i];
    p.count = int(elements.size());
}

TEST_F(Drawing, TheDashPhaseRunsOnFromOneSegmentToTheNext) {
    set_pattern(1, {1.0f, 0.5f});
    draw_state().dash = 1;
    const double a[2] = {0, 0}, b[2] = {0.7, 0}, c[2] = {0.7, 2.0};
    // The last argument tells a move (0) from a draw (1).
    plot_move_draw(a, 0);
    plot_move_draw(b, 1);
    plot_move_draw(c, 1);
    // 0.3 of the first dash is left at the corner; the turn does not start
    // the pattern again.
    expect_steps({{0, 0, false}, {0.7, 0, true}, {0.7, 0.3, true}, {0.7, 0.8, false}, {0.7, 1.8, true}, {0.7, 2.0, false}});
}

TEST_F(Drawing, APatternInPaperMillimetresKeepsItsLengthAtAnyScale) {
    for (double scale : {1.0, 0.5}) {
        steps().clear();
        // Clears the dash phase left by the round before. It clears the patterns too, so
        // set_pattern has to come after it.
        draw_state_reset();
        plot_transform().scale = scale;
        set_pattern(1, {-5.0f, -5.0f});  // 5 mm dash, 5 mm gap
        draw_state().dash = 1;
        // The end point is divided by the scale so that the line is 2 cm on paper in both rounds.
        // At scale 0.5 it is 4 units long in the drawing, yet the dashes must fall at the same
        // places.
        const double a[2] = {0, 0}, b[2] = {2.0 / scale, 0};
        plot_move_draw(a, 0);
        plot_move_draw(b, 1);
        // On paper: 0.5 cm down, 0.5 up, 0.5 down, 0.5 up.
        expect_steps({{0, 0, false}, {0.5, 0, true}, {1.0, 0, false}, {1.5, 0, true}, {2.0, 0, false}});
    }
}

// With a pen 0.1 wide, three strokes lie at -0.1, 0 and 0.1 across the line and together cover a
// width of 0.3.
TEST_F(Drawing, AThickLineOfThreeIsThreeStrokes) {
    struct Case {
        bool rounding;
        std::vector<Piece> want;  // stroke by stroke
    };
    // How far a lengthened stroke runs past each end. 0.15 is half the full width and 0.0475 is
    // just under half a pen width, so the root is about 0.1423 and e about 0.057. The later
    // strokes therefore run from -0.057 to 1.057.
    const double e = 0.4 * std::sqrt(0.15 * 0.15 - (0.95 * 0.05) * (0.95 * 0.05));
    const std::vector<Case> cases = {
        // Solid, rounding off: the strokes alternate direction.
        {false, {{0, -0.1, 1, -0.1}, {1, 0, 0, 0}, {0, 0.1, 1, 0.1}}},
        // Rounding on: one direction, the strokes after the first lengthened.
        {true, {{0, -0.1, 1, -0.1}, {-e, 0, 1 + e, 0}, {-e, 0.1, 1 + e, 0.1}}},
    };
    for (const Case &c : cases) {
        steps().clear();
        plot_settings().rounding = c.rounding;
        // Set together with rounding, so that the strokes all run in one direction instead of back
        // and forth.
        plot_settings().no_reversal = c.rounding;
        draw_state().thickness = 3;
        draw_state().dash = 0;
        const double a[2] = {0, 0}, b[2] = {1, 0};
        plot_move_draw(a, 0);
        plot_thick_segment(0.1, a, b);
        const std::vector<Piece> got = pieces();
        ASSERT_EQ(got.size(), c.want.size()) << c.rounding;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x0, c.want[i].x0, 1e-5) << c.rounding << " stroke " << i;
            EXPECT_NEAR(got[i].y0, c.want[i].y0, 1e-5) << c.rounding << " stroke " << i;
            EXPECT_NEAR(got[i].x1, c.want[i].x1, 1e-5) << c.rounding << " stroke " << i;
            EXPECT_NEAR(got[i].y1, c.want[i].y1, 1e-5) << c.rounding << " stroke " << i;
        }
        // After the last stroke the pen goes back, raised, to the true end of the segment, so that
        // the next one starts from there and not from the edge of the line.
        EXPECT_NEAR(steps().back().x, 1, 1e-6);
        EXPECT_FALSE(steps().back().down);
    }
}

TEST_F(Drawing, ASmallCircleStillHasEightChords) {
    const double c[2] = {0, 0};
    // A full turn at a radius of 0.01, where a chord count taken from the size alone could become
    // too small to look round.
    plot_circle_chords(c, 0, 2 * 3.14159265358979, 0.01);
    EXPECT_EQ(pieces().size(), 8u);  // the last chord closes onto the start
    EXPECT_NEAR(steps().back().x, 0.01, 1e-6);
}

// A square of 4 with a square hole of 2 in the middle, one outline joined
// by a bridge edge that is gone both ways.
TEST_F(Drawing, HatchingASquareWithAHole) {
    // The bridge runs from the corner (0, 0) to the hole at (1, 1) and back again at the end. Gone
    // over twice, it must leave no break in the hatching.
    const double outline[][2] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {1, 1},
                                 {1, 3}, {3, 3}, {3, 1}, {1, 1}, {0, 0}};
    const double gaps[4] = {1, 0, 0, 0};
    ASSERT_TRUE(plot_hatch_polygon(11, outline, gaps, 0, 1, 0.03));
    // Hatch lines at y = 1, 2 and 3, running left, right and left again to save travel. At 1 the
    // line lies on the lower edge of the hole and leaves out the part from 1 to 3. At 3 it lies on
    // the upper edge and is drawn in one piece.
    const std::vector<Piece> want = {{4, 1, 3, 1}, {1, 1, 0, 1}, {0, 2, 1, 2}, {3, 2, 4, 2}, {4, 3, 0, 3}};
    const std::vector<Piece> got = pieces();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x0, want[i].x0, 1e-9) << i;
        EXPECT_NEAR(got[i].y0, want[i].y0, 1e-9) << i;
        EXPECT_NEAR(got[i].x1, want[i].x1, 1e-9) << i;
        EXPECT_NEAR(got[i].y1, want[i].y1, 1e-9) << i;
    }
}

TEST_F(Drawing, AHatchGapThatCannotEndIsRefused) {
    const double square[][2] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}};
    // A gap of zero never moves on to the next line. One of 1e-12 would need more than 10^12 lines
    // to cross the square, which is as good as endless.
    const double zero[4] = {0, 0, 0, 0}, tiny[4] = {1e-12, 0, 0, 0};
    for (const double *gaps : {zero, tiny}) {
        capture();
        EXPECT_FALSE(plot_hatch_polygon(5, square, gaps, 45, 1, 0.03));
        EXPECT_NE(messages().find(" (E) A hatch gap of "), std::string::npos);
    }
    // The refusal has to come before the first move, so that no half-done hatching reaches the
    // paper.
    EXPECT_TRUE(steps().empty());
}

TEST_F(Drawing, StrokeTextOfABInTheShippedFont) {
    // The expected steps are worked out from the font file itself, so the test does not depend on
    // the shape of the letters, only on how stroke_text places them.
    font_slots_reset();
    ASSERT_FALSE(font_slot_name(1).empty());
    // What the font says the two glyphs hold.
    std::vector<int32_t> words;
    std::string why;
    ASSERT_EQ(read_font_file(font_slot_name(1), &words, &why), 0) << why;
    // The area only points into words, so words must stay alive and unchanged while font is used.
    // Word 1 gives the size of the strokes in words, hence the factor 4 for bytes.
    FontArea font;
    font.grid = words[2];
    font.index = words.data() + 3;
    font.strokes = reinterpret_cast<const uint8_t *>(words.data() + kFontHeaderWords);
    font.stroke_bytes = 4 * words[1];
    for (double angle : {0.0, 3.14159265358979 / 2}) {
        steps().clear();
        const double origin[2] = {10, 5};
        stroke_text(origin, "AB", angle, 2.0, 1.0, 2, 0.03, 1);
        const double c = std::cos(angle), s = std::sin(angle), d = font.grid;
        std::vector<Step> want;
        for (int k = 0; k < 2; ++k) {
            // Grid units are divided by the grid size, then multiplied by the width 1 along the
            // base line and the height 2 across it. The result is turned about the origin: at 90
            // degrees a point (x, y) lands at (10 - y, 5 + x).
            decode_glyph(font, "AB"[k], [&](int gx, int gy, bool move, bool) {
                const double x = k * 1.0 + gx / d, y = gy * 2.0 / d;  // along and across the base line
                want.push_back({origin[0] + c * x - s * y, origin[1] + s * x + c * y, !move});
            });
            // Each letter ends with a raised move to the start of the next one, one width further
            // along the base line.
            want.push_back({origin[0] + c * (k + 1), origin[1] + s * (k + 1), false});
        }
        // Two empty glyphs would still give two closing moves and match. This makes sure that real
        // strokes were compared.
        ASSERT_GT(want.size(), 6u);
        expect_steps(want);
    }
}

TEST_F(Drawing, PenWordsSplitAndPack) {
    int t, p, d;
    // The 0 packed last comes back as 1 in t, whereas a word that is 0 as a whole splits into
    // three zeros.
    pen_word_split(pen_word_pack(17, 3, 0), &t, &p, &d);
    EXPECT_EQ(t, 1);
    EXPECT_EQ(p, 17);
    EXPECT_EQ(d, 3);
    pen_word_split(0, &t, &p, &d);
    EXPECT_EQ(t + p + d, 0);
    // A first value of -1 passes through packing unchanged.
    EXPECT_EQ(pen_word_pack(-1, 0, 0), -1);
}

// A plot file of words: the header, then the records given.
// swapped: every word as a machine of the other byte order writes it.
void write_plot(const std::string &path, const std::vector<int32_t> &records, bool swapped = false) {
    // The header word and four floats come before the records. Adding them and the end word here
    // lets each test list just its own records.
    std::vector<int32_t> w = {kPlotHeader};
    for (float f : {10.0f, 10.0f, 0.0f, 0.0f}) {
        int32_t v;
        std::memcpy(&v, &f, 4);
        w.push_back(v);
    }
    w.insert(w.end(), records.begin(), records.end());
    w.push_back(kPlotEnd);
    if (swapped)
        for (int32_t &v : w) v = int32_t(__builtin_bswap32(uint32_t(v)));
    // The stream closes when the function returns, so the file is complete before a test opens it.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(w.data()), std::streamsize(w.size() * 4));
}

// Copies the bits of the float into a word without converting the value, because the plot file
// keeps reals and integers in words of the same size.
int32_t real(float f) {
    int32_t v;
    std::memcpy(&v, &f, 4);
    return v;
}

// Takes the same path as the first dash test, but from a file and with a fragment record between
// the two draws. Equal steps prove that neither a new record nor the fragment starts the pattern
// again.
TEST_F(Drawing, ADashedRunStaysDashedAcrossRecords) {
    const int32_t dashed = pen_word_pack(1, 1, 0);
    write_plot(folder_ + "/d.plo", {kPlotDashPattern, 1, real(1), real(0.5f), real(0), real(0), real(0), real(0),  //
                                    0, real(0), real(0),                                                         //
                                    dashed, real(0.7f), real(0),                                                 //
                                    kPlotFragment, 0,                                                             //
                                    dashed, real(0.7f), real(2)});
    // A pen has to be mapped to a pen of the plotter to be drawn at all. Mapped to 0, it is left
    // out.
    plot_settings().pen_map[1] = 1;
    ASSERT_TRUE(plot_words_open(folder_ + "/d.plo"));
    EXPECT_EQ(plot_draw_file(), 0);
    plot_words_close();
    expect_steps({{0, 0, false}, {0.7, 0, true}, {0.7, 0.3, true}, {0.7, 0.8, false}, {0.7, 1.8, true}, {0.7, 2.0, false}});
}

// A file written in the other byte order is recognised by its first word
// and draws the same moves as its twin in this machine's order.
TEST_F(Drawing, AFileOfTheOtherByteOrderDrawsAsItsTwin) {
    plot_settings().pen_map[2] = 2;
    // Three records of a pen word and a point: a move to (1, 1), then pen 2 draws to (3, 1) and on
    // to (3, 4).
    const std::vector<int32_t> records = {0, real(1), real(1), 2, real(3), real(1), 2, real(3), real(4)};
    std::vector<Step> drawn[2];
    for (bool swapped : {false, true}) {
        steps().clear();
        // The second reading has to start from the same state as the first, or a difference would
        // say nothing about the byte order.
        draw_state_reset();
        write_plot(folder_ + "/o.plo", records, swapped);
        ASSERT_TRUE(plot_words_open(folder_ + "/o.plo"));
        EXPECT_EQ(plot_draw_file(), 0) << swapped;
        plot_words_close();
        // A copy, since the next round clears the shared list. The flag serves as the index: 0 for
        // this machine's order, 1 for the other.
        drawn[swapped] = steps();
    }
    ASSERT_EQ(drawn[0].size(), 3u);
    EXPECT_NEAR(drawn[0][2].x, 3, 1e-6);
    EXPECT_NEAR(drawn[0][2].y, 4, 1e-6);
    ASSERT_EQ(drawn[1].size(), drawn[0].size());
    for (size_t i = 0; i < drawn[0].size(); ++i) {
        // Compared without a tolerance: once the words are put in order, both files go through the
        // same arithmetic on the same bits.
        EXPECT_EQ(drawn[1][i].x, drawn[0][i].x) << i;
        EXPECT_EQ(drawn[1][i].y, drawn[0][i].y) << i;
        EXPECT_EQ(drawn[1][i].down, drawn[0][i].down) << i;
    }
}

TEST_F(Drawing, RecordsOfAFileReachTheDevice) {
    std::vector<double> circles;
    // A lambda has to capture nothing to serve as a plain driver routine, so it reaches the local
    // list through this static pointer. The pointer is good only while this test runs.
    static std::vector<double> *seen;
    seen = &circles;
    driver_routines(kFamilyHpgl2).circle = [](float x, float y, float r, float) {
        seen->insert(seen->end(), {x, y, r});
    };
    struct Case {
        int hardware;
        size_t chords_at_least;
    };
    // With hardware circles the driver gets one call with centre and radius. Without them the
    // circle comes as chords, so there are at least nine pieces: the line and eight chords.
    for (const Case &c : std::vector<Case>{{1, 0}, {0, 8}}) {
        steps().clear();
        circles.clear();
        draw_state_reset();
        plot_settings().hardware_circles = c.hardware;
        plot_settings().pen_map[2] = 2;
        plot_settings().pen_map[5] = 0;  // not drawn in this plot
        // The unknown record has to be stepped over without failing the plot: plot_draw_file still
        // returns 0.
        write_plot(folder_ + "/r.plo", {0, real(1), real(1), 2, real(3), real(1),              // a line in pen 2
                                        5, real(3), real(3),                                   // pen 5 is left out
                                        kPlotCircle, 2, real(5), real(5), real(1),             // a circle
                                        -77, 3, 12345});                                       // an unknown record
        ASSERT_TRUE(plot_words_open(folder_ + "/r.plo"));
        EXPECT_EQ(plot_draw_file(), 0) << c.hardware;
        plot_words_close();
        ASSERT_GE(steps().size(), 2u);
        EXPECT_EQ(steps()[0].down, false);
        EXPECT_NEAR(steps()[1].x, 3, 1e-6);
        EXPECT_TRUE(steps()[1].down);
        // Drawing to the point of pen 5 is what must not happen. A raised move there would pass
        // this check.
        for (const Step &s : steps()) EXPECT_FALSE(s.down && s.x == 3 && s.y == 3);
        if (c.hardware) {
            EXPECT_EQ(circles, (std::vector<double>{5, 5, 1}));
        } else {
            EXPECT_TRUE(circles.empty());
            EXPECT_GE(pieces().size(), 1 + c.chords_at_least);
            // Steps 0 and 1 are the line. All later ones, with the move to the start of the
            // circle, have to lie at distance 1 from its centre.
            for (size_t i = 2; i < steps().size(); ++i)
                EXPECT_NEAR(std::hypot(steps()[i].x - 5, steps()[i].y - 5), 1, 1e-5) << i;
        }
    }
}

}  // namespace

namespace {

TEST_F(Drawing, FontFillsASlotOrSaysWhyNot) {
    font_slots_reset();
    const std::string shipped = font_slot_name(1);
    // Four bytes make a single word, too short to hold the index of a font.
    write("damaged.fnt", "4711");
    struct Case {
        std::string line;
        std::string slot2;    // what slot 2 names afterwards
        std::string message;  // part of what FONT prints
    };
    // The order of the rows matters: the first fills slot 2, and the failing ones after it must
    // leave that font in place. The missing file is reported with .fnt added to its name.
    const std::vector<Case> cases = {
        {"FONT 2 " + shipped, shipped, ""},
        {"FONT 2 nosuch", shipped, "\n (E) File not found: nosuch.fnt"},
        {"FONT 2 damaged.fnt", shipped, "\n (E) not a file of the expected kind: damaged.fnt (shorter than its index)"},
        {"FONT 17 " + shipped, shipped, " Invalid parameter for FONT command /17/ "},
    };
    for (const Case &c : cases) {
        command_line_set(c.line.c_str());
        char word[200];
        int length = 0;
        char delimiter = 0;
        next_token(word, &length, &delimiter);  // the command word, as the loop reads it
        capture();
        cmd_font();
        const std::string said = messages();
        EXPECT_EQ(font_slot_name(2), c.slot2) << c.line;
        // An empty text is found in any string, so silence needs a check of its own.
        if (c.message.empty())
            EXPECT_EQ(said, "") << c.line;
        else
            EXPECT_NE(said.find(c.message), std::string::npos) << c.line << ": " << said;
    }
}

}  // namespace

namespace {

// A text the device draws itself runs along the line drawn before it in
// the file, on a sheet turned on the plotter (the axes exchanged) as on one
// that is not, and in a drawing turned for the best fit: its angle turns
// with the drawing, not against it.
TEST_F(Drawing, ADeviceTextRunsAlongItsLineOnATurnedSheet) {
    struct Text {
        float x, y, angle;
    };
    // Static for the same reason as in the circle test: the text routine can capture nothing.
    static std::vector<Text> *seen;
    std::vector<Text> texts;
    seen = &texts;
    // Only the place and the angle are kept, as the test is about direction and not about size or
    // content.
    driver_routines(kFamilyHpgl2).text = [](float x, float y, float, float, const char *, float angle, int) {
        seen->push_back({x, y, angle});
    };
    // Font 2 has no stroke-font file: the device draws it.
    plot_settings().default_font = 2;
    plot_settings().pen_map[2] = 2;
    plot_settings().paper_size[0] = 30;
    plot_settings().paper_size[1] = 20;
    for (const bool turned : {false, true}) {
        for (const bool rotated : {false, true}) {
            for (const double degrees : {0.0, 30.0, 135.0, 250.0}) {
                SCOPED_TRACE(std::string(turned ? "turned sheet, " : "sheet not turned, ") +
                             (rotated ? "drawing rotated, " : "") + std::to_string(degrees));
                steps().clear();
                texts.clear();
                draw_state_reset();
                plot_settings().paper_swap = turned;
                PlotTransform &t = plot_transform();
                t.rotation = rotated ? 3.14159265358979 / 2 : 0;
                // The transform keeps sine and cosine beside the angle, so the three have to be
                // set together. They are set in each round, which also undoes the rotation of the
                // round before.
                t.rotation_sin = std::sin(t.rotation);
                t.rotation_cos = std::cos(t.rotation);
                const double a = degrees * 3.14159265358979 / 180;
                // A line of length 3 from (4, 4). At 30 degrees it ends near (6.598, 5.5).
                const float ex = float(4 + 3 * std::cos(a)), ey = float(4 + 3 * std::sin(a));
                int32_t ab;
                // Text is stored in whole words, so the two letters are filled up with zeros to
                // four bytes and copied as they stand.
                std::memcpy(&ab, "AB\0\0", 4);
                write_plot(folder_ + "/t.plo", {0, real(4), real(4), 2, real(ex), real(ey),  // the line
                                                kPlotText, 2, 2 | (2 << 4), real(0.5f), real(0.5f), real(float(a)), ab});
                ASSERT_TRUE(plot_words_open(folder_ + "/t.plo"));
                EXPECT_EQ(plot_draw_file(), 0);
                plot_words_close();
                const std::vector<Piece> drawn = pieces();
                // One piece only, the line itself: had the text been drawn in strokes, there would
                // be more.
                ASSERT_EQ(drawn.size(), 1u);
                ASSERT_EQ(texts.size(), 1u);
                // The text starts where the line ends (the current point) and
                // runs on in the line's direction on the paper.
                EXPECT_NEAR(texts[0].x, drawn[0].x1, 1e-3);
                EXPECT_NEAR(texts[0].y, drawn[0].y1, 1e-3);
                const double line =
                    std::atan2(drawn[0].y1 - drawn[0].y0, drawn[0].x1 - drawn[0].x0) * 180 / 3.14159265358979;
                // The two angles may differ by a full turn and still agree: a text at 250 and a
                // line that atan2 gives as -110 have a remainder of 0.
                const double off = std::remainder(texts[0].angle - line, 360.0);
                EXPECT_NEAR(off, 0, 1e-2) << "text " << texts[0].angle << ", line " << line;
            }
        }
    }
    // The sheet and font settings go back to their usual values for the tests that follow.
    plot_settings().paper_swap = false;
    plot_settings().default_font = 0;
}

}  // namespace

namespace {

// An arc the plotter cannot draw itself is drawn in chords: they start at
// the arc's start point, stay on its circle and end where the sweep ends,
// turning the way the sweep's sign says.
TEST_F(Drawing, AnArcInChordsRunsFromItsStartThroughItsSweep) {
    struct Case {
        double start_degrees, sweep_degrees;
    };
    // Switches off the plotter's own arcs, so that the arc record has to be split into chords.
    plot_settings().hardware_arcs = 0;
    plot_settings().pen_map[2] = 2;
    // The negative sweep tests the other sense: from 120 through -150 the arc ends at -30 degrees.
    for (const Case &c : std::vector<Case>{{0, 90}, {30, 120}, {200, 100}, {120, -150}, {300, 45}}) {
        SCOPED_TRACE(std::to_string(c.start_degrees) + " through " + std::to_string(c.sweep_degrees));
        steps().clear();
        draw_state_reset();
        const double k = 3.14159265358979 / 180, a = c.start_degrees * k, sweep = c.sweep_degrees * k;
        const double cx = 5, cy = 4, r = 2;
        const float sx = float(cx + r * std::cos(a)), sy = float(cy + r * std::sin(a));
        // The record holds centre, radius, start point and sweep in radians, but no start angle.
        // That has to follow from the start point.
        write_plot(folder_ + "/a.plo", {kPlotArc, 2, real(float(cx)), real(float(cy)), real(float(r)), real(sx),
                                        real(sy), real(float(sweep))});
        ASSERT_TRUE(plot_words_open(folder_ + "/a.plo"));
        EXPECT_EQ(plot_draw_file(), 0);
        plot_words_close();
        const std::vector<Piece> drawn = pieces();
        ASSERT_GE(drawn.size(), 3u);
        EXPECT_NEAR(drawn.front().x0, sx, 1e-4);
        EXPECT_NEAR(drawn.front().y0, sy, 1e-4);
        EXPECT_NEAR(drawn.back().x1, cx + r * std::cos(a + sweep), 1e-4);
        EXPECT_NEAR(drawn.back().y1, cy + r * std::sin(a + sweep), 1e-4);
        // Adds up the turn of each chord about the centre. The end point alone could not tell -150
        // degrees from +210, as both end at the same place, but the sum can.
        double turned = 0;
        for (const Piece &p : drawn) {
            EXPECT_NEAR(std::hypot(p.x1 - cx, p.y1 - cy), r, 1e-4);
            const double from = std::atan2(p.y0 - cy, p.x0 - cx), to = std::atan2(p.y1 - cy, p.x1 - cx);
            // The remainder takes the short way round, which is right as long as no chord spans
            // half a turn. It also keeps a step across the jump of atan2 at 180 degrees small.
            turned += std::remainder(to - from, 2 * 3.14159265358979);
        }
        EXPECT_NEAR(turned, sweep, 1e-4);
    }
    // Turns the plotter's own arcs on again for later tests.
    plot_settings().hardware_arcs = 1;
}

}  // namespace
