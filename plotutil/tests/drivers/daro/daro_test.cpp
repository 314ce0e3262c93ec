// The DARO stream encoder, the plot start, pens, line types and the
// attribute instructions, through a capture of every block.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plotutil/drivers/daro/daro_driver.h"
#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/device/device_fixture.h"

namespace {

std::vector<std::string> &blocks() {
    static std::vector<std::string> all;
    return all;
}

void capture_block(const char *bytes, int count) { blocks().emplace_back(bytes, size_t(count)); }

std::string hex(const std::string &bytes) {
    std::string out;
    char t[4];
    for (unsigned char c : bytes) {
        std::snprintf(t, sizeof t, "%02X ", c);
        out += t;
    }
    if (!out.empty()) out.pop_back();
    return out;
}

// Code values as the bytes they are sent as (32 + v).
std::string codes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += char(32 + v);
    return s;
}

const std::string kOpening = "02 20 21 20 20 21 27 7E 28 2A 28 22 25 28 23 20 28 24 22 23 20 20 2D 28 25 22 23 21 20 2D "
                             "28 26 21 23 2E 24 21 29 21 03";
const std::string kEnd = "02 20 21 21 2A 38 24 21 28 20 03";

class Daro : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        daro_stream_reset();
        daro_attributes_reset();
        daro_last_pen() = 1;
        daro_text_state() = DaroTextState();
        daro_colour_state_reset();
        blocks().clear();
        previous_ = daro_set_writer(capture_block);
        const float steps[6] = {800, 800, 800, 800, 800, 800};
        daro_configure_scales(steps);
    }
    void TearDown() override {
        daro_set_writer(previous_);
        daro_stream_reset();
        daro_attributes_reset();
        daro_last_pen() = 1;
        daro_text_state() = DaroTextState();
        daro_colour_state_reset();
        blocks().clear();
        DeviceFixture::TearDown();
    }
    static void op(int operation, int a1 = 0, int a2 = 0, const char *text = nullptr) {
        daro_call_op(&a1, &a2, &operation, text);
    }
    static void move(float x, float y, int code) { daro_call_move(&x, &y, &code); }
    static void open() {
        op(1, 1);
        blocks().clear();
    }
    // The data of the block being filled (after the header).
    static std::string held() {
        const DaroStreamState &s = daro_stream();
        return std::string(reinterpret_cast<const char *>(&s.block[3]), size_t(s.position - 3));
    }
    DaroWriter previous_ = nullptr;
};

TEST_F(Daro, APlotStartADrawAndTheEndGiveThreeBlocks) {
    daro_begin_plot(0, 0, 1);
    move(1.25f, 0, 2);
    move(0, 0, 999);
    ASSERT_EQ(blocks().size(), 3u);
    EXPECT_EQ(hex(blocks()[0]), kOpening);
    // The default pattern (-80, 80 steps), solid lines, curve mode 7 2, the
    // device's own characters, then pen down, 1000 steps right, pen up and
    // back.
    EXPECT_EQ(hex(blocks()[1]), "02 20 2D 22 39 70 70 2D 21 2B 20 28 2B 27 22 2E 28 22 42 2A 52 23 41 2A 52 03");
    EXPECT_EQ(hex(blocks()[2]), kEnd);
    EXPECT_EQ(daro_stream().position, 0) << "closed after the end";
    move(1, 1, 2);
    EXPECT_EQ(blocks().size(), 3u) << "a closed stream takes nothing";
}

TEST_F(Daro, DeltaMovesUseTheFewestDigitsAndOneOpcode) {
    const struct {
        int32_t x, y;  // target in steps (scale 1)
        int code;
        const char *bytes;
    } cases[] = {
        {1000, 0, 2, "22 42 2A 52"},
        {800, -9100, 3, "23 4B 22 2A 21 20 6B"},  // (-200, -9100) from (1000, 0)
        {800, -9100, 3, ""},                      // a move to where the pen is
        {800, -9100, 2, "22"},                    // a dot
        {40800, -9100, 2, "3E 23 5B 76 42 6C 2E"},  // 32766 and 7234 steps
    };
    const float one[6] = {1, 1, 1, 1, 1, 1};
    daro_configure_scales(one);
    open();
    for (const auto &c : cases) {
        const std::string before = held();
        move(float(c.x), float(c.y), c.code);
        EXPECT_EQ(hex(held().substr(before.size())), c.bytes) << c.x << " " << c.y;
    }
}

TEST_F(Daro, ANewOriginSendsTheBlockAndStartsTheNextSegment) {
    open();
    move(1, 0, -3);
    ASSERT_EQ(blocks().size(), 1u);
    EXPECT_EQ(hex(held()), "21 20 20 22 24 21") << "segment 2, pen 1";
    float x = 0, y = 0;
    const int offset = 1101;
    daro_call_move(&x, &y, &offset);
    EXPECT_EQ(x, 1);
    move(0.5f, 0, 23);  // a new origin without a new segment
    EXPECT_EQ(blocks().size(), 1u);
    EXPECT_EQ(daro_stream().x, 0);
    EXPECT_EQ(daro_stream().segment, 3);
    // A plot's factors end with it.
    float two = 2;
    const int factors = 1001;
    daro_call_move(&two, &two, &factors);
    EXPECT_EQ(daro_stream().scale_x, 1600);
    move(0, 0, 999);
    EXPECT_EQ(daro_stream().scale_x, 800);
    EXPECT_EQ(daro_stream().segment, 2);
}

TEST_F(Daro, TextsGoInPiecesThatFitTheBlock) {
    open();
    const std::string text(200, 'a');
    op(3, 0, 200, text.c_str());
    ASSERT_EQ(blocks().size(), 1u);
    EXPECT_EQ(blocks()[0].size(), 128u) << "the second piece fills the block";
    EXPECT_EQ(blocks()[0].substr(2, 2), codes({5, 94}));
    EXPECT_EQ(blocks()[0].substr(98, 2), codes({5, 27}));
    EXPECT_EQ(held().substr(0, 2), codes({5, 79}));
    // A marked text: the second piece begins with the marker and counts it.
    blocks().clear();
    op(5);
    const std::string hundred(100, 'b');
    op(11, 0, 100, hundred.c_str());
    EXPECT_EQ(held().substr(0, 2), codes({5, 94}));
    EXPECT_EQ(held().substr(96), codes({5, 7}) + "3bbbbbb");
    // Control characters and the blank are sent as blanks.
    op(5);
    op(3, 0, 3, "\tA\x01");
    EXPECT_EQ(held(), codes({5, 3}) + " A ");
}

TEST_F(Daro, AnInstructionThatJustFitsStaysAndNothingRunsPastTheBlock) {
    open();
    for (int i = 0; i < 122; ++i) op(0, 7);
    op(2, 100, 0);  // three codes: slots 125 to 127, the end character in 128
    op(5);
    ASSERT_EQ(blocks().size(), 1u);
    EXPECT_EQ(blocks()[0].size(), 128u);
    // Text continuations are appended without a room check; the block is
    // still never longer than 128 characters.
    blocks().clear();
    const std::string text(94, 'c');
    for (int i = 0; i < 3; ++i) op(8, 0, 94, text.c_str());
    op(5);
    size_t total = 0;
    for (const std::string &b : blocks()) {
        EXPECT_LE(b.size(), 128u);
        EXPECT_EQ(b.back(), '\x03');
        total += b.size() - 3;
    }
    EXPECT_EQ(total, 3u * 95);
}

TEST_F(Daro, QueriesReservationsAndRasterSpans) {
    open();
    int a1 = 0, a2 = 0, operation = 12;
    daro_call_op(&a1, &a2, &operation, nullptr);
    EXPECT_EQ(a1, 95);
    EXPECT_EQ(a2, 125);
    op(6, 200);
    EXPECT_TRUE(blocks().empty()) << "an empty block is not sent";
    const int values[2] = {100, 9024}, count = 2, digits = 2;
    daro_call_raster(values, &count, &digits, nullptr);
    EXPECT_EQ(hex(held()), "2E 4B 25 20 21 25 7E 7E");
    op(6, 200);
    EXPECT_EQ(blocks().size(), 1u);
    op(7, 9999, 3);
    EXPECT_EQ(held(), codes({1, 10, 24}));
}

TEST_F(Daro, PensAndLineTypes) {
    open();
    daro_select_pen(20);
    daro_select_pen(20);
    daro_select_pen(1025);
    daro_select_pen(200);
    daro_select_pen(-3);
    EXPECT_EQ(hex(held()), "24 34 2E 40 20 22 2A 24 23");
    EXPECT_EQ(daro_stream().pen, 3);
    op(5);
    const float three[3] = {-0.0001f, 50, -0.5f};
    daro_set_line_type(three, 3);
    // 0.0001 cm is one step with its sign; 50 cm is held at 32767 steps; the
    // last pair of an odd count has b = 0.
    EXPECT_EQ(hex(held()), "2D 23 4D 21 23 5B 77 41 24 34");
}

TEST_F(Daro, AttributeInstructionsAndTheirQueries) {
    DaroAttributes &a = daro_attributes();
    float size = 0, aspect = 2, slant = 60, angle = 30, mode = -1;
    daro_set_text_attributes(&size, &aspect, &slant, &angle, &mode);
    EXPECT_EQ(a.mode, -1);
    EXPECT_EQ(a.aspect, 16) << "a size of 0 ends the call";
    size = 0.5f;
    daro_set_text_attributes(&size, &aspect, &slant, &angle, &mode);
    size = -2;
    aspect = -1;
    daro_set_text_attributes(&size, &aspect, &slant, &angle, &mode);
    EXPECT_FLOAT_EQ(a.size, 1);
    EXPECT_FLOAT_EQ(a.aspect, -16.005f);
    EXPECT_NEAR(a.slant, 125.79f, 0.01f);
    EXPECT_EQ(a.angle, 30);
    float q[4] = {}, query = 1000;
    daro_set_text_attributes(&q[0], &q[1], &q[2], &q[3], &query);
    EXPECT_FLOAT_EQ(q[0], 1);
    EXPECT_EQ(a.mode, -1) << "mode 1000 is not stored";
    open();
    float font = 11;
    daro_select_font(&font);
    EXPECT_EQ(font, -999) << "never set";
    font = 10.7f;
    daro_select_font(&font);
    int first = 999, second = 5;
    daro_set_curve_mode(&first, &second);
    daro_define_pen(1, 3, 95);
    daro_define_pen(1, 3, 94);
    daro_select_media(64);
    EXPECT_EQ(held(), codes({11, 0, 9, 11, 7, 10}) + codes({11, 0, 8, 11, 7, 5}) + codes({14, 18, 1, 3, 94}) +
                          codes({14, 27, 1}));
    first = 99;
    daro_set_curve_mode(&first, &second);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(second, 5);
}

TEST_F(Daro, PenSlotsRepeatEveryFiveAndNeverStraddleABlock) {
    open();
    const struct {
        int slot, a, b;
        std::string codes;
    } cases[] = {
        {7, 3, 100, codes({11, 0, 5, 11, 2, 3, 11, 6, 4})},
        {5, 0, 132, codes({11, 0, 5, 11, 0, 0, 11, 8, 4})},
        {1, 4, 15, codes({11, 0, 5, 11, 1, 4, 11, 0, 15})},
    };
    for (const auto &c : cases) {
        const std::string before = held();
        daro_define_pen_slot(&c.slot, &c.a, &c.b);
        EXPECT_EQ(held().substr(before.size()), c.codes) << c.slot;
    }
    // From a block of 120 codes on, a definition starts the next block.
    for (int i = 0; i < 20; ++i) {
        const int slot = i + 1, a = 1, b = 35;
        daro_define_pen_slot(&slot, &a, &b);
    }
    op(5);
    for (const std::string &b : blocks()) {
        ASSERT_LE(b.size(), 128u);
        EXPECT_EQ((b.size() - 3) % 9, 0u) << "whole definitions only: " << hex(b);
    }
}

// The instruction after the pen-up move to the start point, by case.
TEST_F(Daro, CirclesAndArcsCarryTheirVectorsInSteps) {
    const struct {
        float x, y, a3, a4, radius;
        int code;
        float scale;
        const char *instruction;
        int32_t end_x, end_y;  // where the encoder then has the pen
    } cases[] = {
        {5, 5, 0, 0, 1, 6, 800, "2C 25 41 28 48", 4800, 4000},
        {0, 0, 0, 90, 1, 7, 800, "2C 21 41 28 48 40 28 48", 0, 800},
        {0, 0, 90, 0, 1, 7, 800, "2C 20 43 28 48 42 28 48", 800, 0},
        {0, 0, 0, 400, 1, 7, 800, "2C 25 41 28 48", 800, 0},
        {0, 0, 0, 0, 0.0001f, 6, 800, "", 0, 0},
        // 40000 steps: the long form, parts above and below 4096.
        {0, 0, 0, 0, 50, 6, 800, "2C 2D 35 20 29 20 20 35 41 21 20 20", 40000, 0},
        {0, 0, 0, 0, 40959, 6, 1, "2C 2D 35 20 29 20 20 35 4B 2A 20 20", 40959, 0},
    };
    for (const auto &c : cases) {
        daro_stream_reset();
        const float steps[6] = {c.scale, c.scale, c.scale, c.scale, c.scale, c.scale};
        daro_configure_scales(steps);
        open();
        const float start[2] = {c.x + c.radius * std::cos(c.a3 * 3.14159f / 180),
                                c.y + c.radius * std::sin(c.a3 * 3.14159f / 180)};
        move(start[0], start[1], 3);
        const std::string before = held();
        daro_arc(c.x, c.y, c.a3, c.a4, c.radius, c.code);
        EXPECT_EQ(hex(held().substr(before.size())), c.instruction) << c.a3 << " " << c.a4 << " " << c.radius;
        EXPECT_EQ(daro_stream().x, c.end_x) << c.a3 << " " << c.a4;
        EXPECT_EQ(daro_stream().y, c.end_y) << c.a3 << " " << c.a4;
    }
}

TEST_F(Daro, TextsWithoutAFontSendTheirCellAndMoveThePenByIt) {
    open();
    daro_text(0, 0, 0.5f, "ABCDEFGHIJ", 0, 0, 10);
    EXPECT_EQ(hex(held()), "2E 28 26 42 24 4F 25 2A 41 42 43 44 45 46 47 48 49 4A");
    EXPECT_EQ(daro_stream().x, 4000) << "ten cells of 400 steps";
    // The same cell again, at the end of the last text: no new cell size.
    op(5);
    daro_text(999, 999, 0.5f, "KLM", 0, 0, 1003);
    EXPECT_EQ(hex(held()), "26 42 24 4F 25 23 4B 4C 4D");
    EXPECT_EQ(daro_stream().x, 5200);
    // The cell grows by (a + 14) div 15 steps, or shrinks by a div 15.
    op(5);
    daro_text(0, 0, 0.5625f, "A", 0, 0, 1);  // 450 steps become 480
    EXPECT_NE(hex(held()).find("2E 28 26 42 25 25"), std::string::npos) << hex(held());
    op(5);
    const int32_t x = daro_stream().x;
    daro_text(999, 999, 0.5f, "AB", 0, 180, 2);  // -400 steps
    EXPECT_EQ(hex(held().substr(0, 6)), "2E 28 26 41 24 4E") << "-426 steps";
    EXPECT_EQ(daro_stream().x, x - 800);
    // A height of 0 sends nothing.
    op(5);
    daro_text(0, 0, 0, "A", 0, 0, 1);
    EXPECT_EQ(held(), "");
}

size_t occurrences(const std::string &text, const std::string &part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(Daro, SingleSymbolsAndTheirAdvance) {
    open();
    const std::string cell = "2E 28 26 42 24 4F", same_cell = "26 42 24 4F";  // 427 steps across
    const struct {
        int symbol;
        std::string bytes;
        int32_t advance;
    } cases[] = {
        {5, cell + " 2E 2F 31 25", 0},         // below 16: after the set, 277, no advance
        {65, same_cell + " 25 21 51", 400},    // 49 as one character
        {300, same_cell + " 2E 2F 32 2C", 0},  // 300 as itself
    };
    for (const auto &c : cases) {
        op(5);
        const int32_t x = daro_stream().x;
        daro_text(999, 999, 0.5f, nullptr, c.symbol, 0, -1);
        EXPECT_EQ(hex(held()), c.bytes) << c.symbol;
        EXPECT_EQ(daro_stream().x, x + c.advance) << c.symbol;
    }
    // Below -1 the pen draws to the symbol, at -1 it moves there.
    std::string way[2];
    for (int n : {-1, -2}) {
        move(0, 0, 3);
        op(5);
        daro_text(2, 0, 0.5f, nullptr, 65, 0, n);
        const std::string bytes = hex(held());
        ASSERT_NE(bytes.find(same_cell + " 25 21 51"), std::string::npos) << bytes;
        way[-n - 1] = bytes.substr(0, bytes.find(same_cell));
        EXPECT_EQ(daro_stream().x, 1600 + 400);
    }
    EXPECT_NE(way[0], way[1]);
    EXPECT_FALSE(way[0].empty());
    // With a font in cell mode 0: the font's cell once, the symbol itself.
    daro_attributes().font = 1;
    daro_attributes().mode = 0;
    op(5);
    daro_text(999, 999, 0.5f, nullptr, 20, 0, -1);
    const std::string font = hex(held());
    EXPECT_EQ(font.find("2B 27 26"), 0u) << font;
    EXPECT_EQ(font.substr(font.size() - 8), "2E 21 24") << font;
    EXPECT_EQ(daro_stream().x, 2000 + 400);
    op(5);
    daro_text(999, 999, 0.5f, nullptr, 65, 0, -1);
    EXPECT_EQ(hex(held()), "25 21 41") << "the same cell again; 65 as the font's own character";
}

TEST_F(Daro, ScaledDataFromTheNearerEndWithSymbolsOnTheSamePoints) {
    open();
    // Points 0..3 along x (first value 0, step 1), y 5 with step 1: y 0.
    const float xs[] = {0, 1, 2, 3, 0, 1};
    const float ys[] = {5, 5, 5, 5, 5, 1};
    // Symbols only, every second point: 0 and 2, whichever end is first.
    // A symbol 0.2032 high moves the pen on by 163 steps.
    daro_polyline_data(xs, ys, 4, 1, -2, 65);
    EXPECT_EQ(occurrences(hex(held()), "25 21 51"), 2u);
    EXPECT_EQ(daro_stream().x, 1600 + 163) << "the last symbol at point 2";
    move(3, 0, 3);
    op(5);
    daro_polyline_data(xs, ys, 4, 1, -2, 65);
    EXPECT_EQ(occurrences(hex(held()), "25 21 51"), 2u);
    EXPECT_EQ(daro_stream().x, 163) << "backward from point 3: the last symbol at point 0";
    // A line without symbols ends at the far point; with them every point.
    move(0, 0, 3);
    op(5);
    daro_polyline_data(xs, ys, 4, 1, 0, 65);
    EXPECT_EQ(occurrences(hex(held()), "25 21 51"), 0u);
    EXPECT_EQ(daro_stream().x, 2400);
    op(5);
    daro_polyline_data(xs, ys, 4, 1, 1, 65);
    EXPECT_EQ(occurrences(hex(held()), "25 21 51"), 4u);
    EXPECT_EQ(daro_stream().x, 163) << "from point 3 back to 0";
    // A font is set aside for the device's marks and selected again.
    daro_attributes().font = 2;
    op(5);
    daro_polyline_data(xs, ys, 4, 1, -4, 65);
    const std::string out = hex(held());
    EXPECT_EQ(out.find("2E 28"), 0u) << "the device's own characters first: " << out;
    EXPECT_EQ(out.substr(out.size() - 17), "2B 20 29 2B 27 22") << out;
    EXPECT_FLOAT_EQ(daro_attributes().font, 2);
}

// Everything sent since the plot start, as hex.
std::string everything() {
    std::string all;
    for (const auto &b : blocks()) all += b;
    return hex(all);
}

std::string hex_text(const std::string &text) { return hex(text); }

TEST_F(Daro, AnAxisWithTicksValuesTitleAndPowerOfTen) {
    const struct {
        float length, increment;
        std::vector<std::string> texts;  // in the order they are sent
    } cases[] = {
        {4, 1, {"0.00", "TIME", "2.00", "4.00"}},  // the title after half the values
        {4.5f, 200, {"0.00", "TIME", "*10", "1", "40.00", "80.00"}},
        {2, 0.005f, {"0.00", "TIME", "*10", "-1", "0.10"}},
        {1, 1, {"0.00", "TIME"}},
    };
    for (const auto &c : cases) {
        daro_stream_reset();
        const float steps[6] = {800, 800, 800, 800, 800, 800};
        daro_configure_scales(steps);
        blocks().clear();
        daro_text_state() = DaroTextState();
        open();
        daro_axis(0, 0, "TIME", 4, c.length, 0, 0, c.increment);
        op(5);
        const std::string all = everything();
        size_t at = 0;
        for (const auto &t : c.texts) {
            const size_t found = all.find(hex_text(t), at);
            ASSERT_NE(found, std::string::npos) << t << " after " << at << " for " << c.length << " " << c.increment;
            at = found + 1;
        }
        EXPECT_EQ(daro_stream().x, 0) << "the line ends back at the start";
        EXPECT_EQ(daro_stream().y, 0);
    }
}

TEST_F(Daro, AFontSetUpIsSentOnceWhileTheAttributesStay) {
    open();
    float font = 2;
    daro_select_font(&font);
    float size = 0.5f, aspect = 1, slant = 999, angle = 999, mode = -999;
    daro_set_text_attributes(&size, &aspect, &slant, &angle, &mode);
    op(5);
    daro_text(1, 1, 1, "AB", 0, 0, 2);
    // Size 400 steps up, direction along x, aspect code 16, spacing 16.
    EXPECT_EQ(hex(held().substr(0, 16)), "2B 25 2F 40 24 34 3E 23 5B 77 44 30 44 30 34 28");
    EXPECT_EQ(daro_stream().x, 800 + 2 * 399);
    op(5);
    daro_text(1, 2, 1, "AB", 0, 0, 2);
    EXPECT_EQ(held().find(codes({11, 5})), std::string::npos) << hex(held());
}

// Patterns black, yellow, magenta, cyan by colour and level count.
TEST_F(Daro, ColoursBecomeFourInkPatternsWithBlackTakenOut) {
    const struct {
        int model;
        float c1, c2, c3;
        int selector;
        int patterns[4];
    } cases[] = {
        {2, 1, 1, 1, 4, {0, 0, 0, 0}},          // white
        {2, 0, 0, 0, 4, {255, 0, 0, 0}},        // black: all black ink
        {2, 1, 0, 0, 2, {0, 255, 255, 0}},      // red: yellow and magenta, full
        {1, 0.5f, 0.25f, 0, 4, {0, 247, 243, 0}},  // inks as given: 8 and 4 of 16 dots
        {4, 360, 1, 1, 4, {0, 255, 255, 0}},    // hue 360 is hue 0: red
        {4, 0, 1, 1, 4, {0, 255, 255, 0}},
        {3, 120, 0.5f, 1, 4, {0, 255, 0, 255}},  // green in HLS
        {5, 1, 0, 0, 4, {0, 0, 0, 0}},          // full luminance: white
    };
    open();
    for (const auto &c : cases) {
        int p[4] = {-1, -1, -1, -1};
        daro_define_colour(c.model, c.c1, c.c2, c.c3, 5, c.selector, p, 0);
        EXPECT_EQ(std::vector<int>(p, p + 4), std::vector<int>(c.patterns, c.patterns + 4))
            << c.model << " " << c.c1 << " " << c.c2 << " " << c.c3;
    }
    EXPECT_EQ(held(), "") << "no definition was asked to be sent";
    // Out of bounds: nothing at all.
    int untouched[4] = {7, 7, 7, 7};
    daro_define_colour(2, 2.5f, 0, 0, 5, 4, untouched, 1);  // 1.5 would count as 1
    daro_define_colour(6, 0, 0, 0, 5, 4, untouched, 1);
    daro_define_colour(2, 0, 0, 0, 1025, 4, untouched, 1);
    EXPECT_EQ(untouched[0], 7);
    // Sent: instruction 35 with the index and the four numbers.
    int p[4];
    daro_define_colour(2, 0, 0, 0, 5, 4, p, 1);
    EXPECT_EQ(hex(held()), "2E 43 20 20 25 20 20 20 20 20 20 22 61");
    op(5);
    daro_define_colour(2, 0, 0, 0, 0, 4, p, 1);
    EXPECT_EQ(held(), "") << "colour 0 is worked out but not sent";
}

TEST_F(Daro, DitheredPatternsAreDefinedOnceAndNumberedDownwards) {
    open();
    int a[4], b[4];
    daro_define_colour(2, 0.5f, 0.5f, 0.5f, 3, 8, a, 0);  // 25 % black: 16 of 64 dots
    EXPECT_EQ(a[0], 239);
    size_t codes_sent = held().size();
    for (const std::string &block : blocks()) codes_sent += block.size() - 3;
    EXPECT_EQ(codes_sent, 32u * 13) << "32 rows of 13 codes";
    op(5);
    daro_define_colour(2, 0.5f, 0.5f, 0.5f, 4, 8, b, 0);
    EXPECT_EQ(b[0], 239) << "the same dot count shares the pattern";
    EXPECT_EQ(held(), "");
    EXPECT_EQ(daro_colour_state().next, 239);
    // A short-form pattern row: number 100 is the device's 85.
    int values[128];
    daro_dither_cell_8(50, 8, values);
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(values[12], 126) << "cell row 4 at 32 dots";
    op(5);
    blocks().clear();
    daro_define_fill_pattern(values, 32, 100);
    ASSERT_FALSE(blocks().empty());
    EXPECT_EQ(hex(blocks()[0].substr(2, 24)),
              "2E 36 75 20 20 20 20 20 20 20 20 20 2E 36 75 21 23 2C 23 2C 23 2C 23 2C");  // rows 0 and 1: bytes 0 and 60
    // The 16-level cell: quadrants share the dots, the first ones one more.
    daro_dither_cell_16(1, 16, values);  // 2 dots: quadrants 1 and 2 get one each
    EXPECT_EQ(values[4 * 4 + 0], 8) << "quadrant 1, cell row 5: the bit of threshold 1";
    EXPECT_EQ(values[4 * 4 + 1], 0) << "quadrant 3 is empty";
    EXPECT_EQ(values[4 * 12 + 0], 8) << "quadrant 2";
    // Once the numbers are used up a new ink gets no pattern.
    daro_colour_state().next = 75;
    EXPECT_EQ(daro_ink_pattern(30, 8), 74) << "the last number";
    EXPECT_EQ(daro_ink_pattern(40, 8), 0);
    EXPECT_EQ(daro_ink_pattern(100, 8), 255);
}

}  // namespace

TEST(DaroNumber, DigitsByDecimals) {
    const struct {
        double v;
        int d;
        const char *text;
    } cases[] = {
        {3.14159, 2, "3.14"}, {3.14159, -1, "3"},     {12345, -3, "123"}, {0.5, 2, "0.50"},
        {3.14159, 0, "3."},   {-2.76, 1, "-2.8"},     {0.04, -1, "0"},    {999.96, 1, "1000.0"},
        {7, 12, "7.000000000"}, {1e17, 3, "100000000000000000"},
    };
    for (const auto &c : cases) EXPECT_EQ(daro_number_text(c.v, c.d), c.text) << c.v << " " << c.d;
}

TEST(DaroHatching, LinesPairTheirCrossingsAndTouchingPointsCancel) {
    const float square_x[4] = {0, 10, 10, 0}, square_y[4] = {0, 0, 10, 10};
    const int four = 4;
    std::vector<DaroHatch> h = daro_hatch_segments(square_x, square_y, &four, 1, 0, 1);
    ASSERT_EQ(h.size(), 20u) << "lines at y = 10 down to 1; the one at 0 draws nothing";
    for (size_t i = 0; i < h.size(); i += 2) {
        EXPECT_NEAR(h[i].y, 10 - float(i / 2), 1e-4) << i;
        EXPECT_NEAR(h[i].x, 10, 1e-4) << "from x = 10";
        EXPECT_NEAR(h[i + 1].x, 0, 1e-4) << "to x = 0";
    }
    // A line through the apex only touches the triangle: nothing on it.
    const float tri_x[3] = {0, 10, 5}, tri_y[3] = {0, 0, 5};
    const int three = 3;
    h = daro_hatch_segments(tri_x, tri_y, &three, 1, 0, 2.5f);
    for (const DaroHatch &p : h) EXPECT_LT(p.y, 4.999f) << "the apex line cancels";
    EXPECT_EQ(h.size(), 2u);
    // A comb of 30 teeth crosses its middle line 60 times: 40 are kept.
    std::vector<float> cx, cy;
    for (int t = 0; t < 30; ++t) {
        cx.insert(cx.end(), {float(2 * t), float(2 * t) + 1});
        cy.insert(cy.end(), {10, 10});
    }
    cx.insert(cx.end(), {59, 0});
    cy.insert(cy.end(), {-1, -1});
    // Valleys between the teeth reach down to 5.
    std::vector<float> x2, y2;
    for (size_t i = 0; i + 2 < cx.size(); i += 2) {
        x2.insert(x2.end(), {cx[i], cx[i + 1], cx[i + 1] + 0.5f});
        y2.insert(y2.end(), {10, 10, 5});
    }
    x2.insert(x2.end(), {59, 0});
    y2.insert(y2.end(), {-1, -1});
    const int n = int(x2.size());
    h = daro_hatch_segments(x2.data(), y2.data(), &n, 1, 0, 3.7f);
    size_t on_middle = 0;
    for (const DaroHatch &p : h) on_middle += std::fabs(p.y - (10 - 3.7f)) < 1e-3 ? 1 : 0;
    EXPECT_EQ(on_middle, 40u);
}

TEST_F(Daro, PatternsFillByTheDeviceShortAndLong) {
    open();
    const float x[3] = {0, 1, 0}, y[3] = {0, 0, 1};
    const int three = 3, polygons = 1;
    const float angle = 0, spacing = 1;
    const struct {
        int pattern;
        std::string instruction;
    } cases[] = {
        {30, codes({14, 21, 30})},
        {94, codes({14, 21, 94})},
        {95, codes({14, 33, 0, 1, 0})},
        {300, codes({14, 33, 0, 3, 15})},
    };
    for (const auto &c : cases) {
        daro_set_polygon_fill(&c.pattern);
        op(5);
        blocks().clear();
        daro_fill_polygons(x, y, &three, &angle, &spacing, &polygons);
        EXPECT_NE(held().find(c.instruction + codes({0, 3})), std::string::npos) << c.pattern << " " << hex(held());
    }
    const int zero = 0;
    daro_set_polygon_fill(&zero);
    const int minus = -7;
    daro_fill_polygons(x, y, &minus, &angle, &spacing, &polygons);
    EXPECT_EQ(daro_polygon_fill(), 7) << "a first count below 1 sets the pattern";
    daro_set_polygon_fill(&zero);
}
