// Stroke fonts and texts: the .FNT reader's checks, the glyph decoding of
// both point forms, the fall-back to device text, the symbol conversions,
// the program's own font file against its generator, the text-box offsets,
// "$" lines that name files outside the allowed folders, and the measured
// values of dimensions.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "display_fixture.h"
#include "graphics/annotation_drawing/dimensions.h"
#include "graphics/testing/graphics_testing.h"
#include "graphics/text/stroke_text.h"
#include "graphics/text/text_block.h"
#include "graphics/text/text_box.h"
#include "graphics/text/text_state.h"
#include "graphics/views/view_operations.h"
#include "kernel/geometry/constants.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"

namespace {

// A font file of grid G whose glyphs are the given stroke bytes, code c at
// index[c] (0 none, else the 1-based byte position); n words of strokes.
std::string write_font(const std::string &name, int grid, const std::vector<int> &index,
                       const std::vector<unsigned char> &strokes, int magic = 4711) {
    const std::string path = std::string("/tmp/") + name + "_" + std::to_string(getpid()) + ".fnt";
    std::vector<unsigned char> padded = strokes;
    while (padded.size() % 4) padded.push_back(0xFF);
    std::vector<int32_t> words = {magic, int32_t(padded.size() / 4), grid};
    for (int c = 0; c < 256; ++c) words.push_back(c < int(index.size()) ? index[size_t(c)] : 0);
    std::ofstream out(path, std::ios::binary);
    for (int32_t w : words)
        for (int b = 0; b < 4; ++b) out.put(char(uint32_t(w) >> (8 * b)));
    out.write(reinterpret_cast<const char *>(padded.data()), std::streamsize(padded.size()));
    return path;
}

struct Point {
    int x, y;
    bool move;
    bool operator==(const Point &o) const { return x == o.x && y == o.y && move == o.move; }
};

std::vector<Point> glyph(const std::string &path, int code) {
    std::vector<int32_t> words;
    std::string why;
    EXPECT_EQ(read_font_file(path, &words, &why), 0) << why;
    FontArea f;
    f.grid = words[2];
    f.index = words.data() + 3;
    f.strokes = reinterpret_cast<const uint8_t *>(words.data() + kFontHeaderWords);
    f.stroke_bytes = 4 * words[1];
    std::vector<Point> points;
    decode_glyph(f, code, [&](int x, int y, bool move, bool) { points.push_back({x, y, move}); });
    return points;
}

TEST(StrokeFont, BothPointFormsDecodeWithTheirControlCodes) {
    // G = 15: one byte a point, marker 15: a stroke, pen up, a point below
    // the base line (code 2), the end.
    const std::string small = write_font("small", 15, {0, 1}, {0x00, 0x5E, 0xF0, 0x22, 0xF2, 0x33, 0xFF});
    EXPECT_EQ(glyph(small, 1), (std::vector<Point>{{0, 0, true}, {5, 14, false}, {2, 2, true}, {3, -3, false}}));
    EXPECT_TRUE(glyph(small, 2).empty());  // no glyph: index word 0
    // G = 16: two bytes a point, marker 255.
    const std::string big = write_font("big", 16, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
                                         {20, 0, 200, 16, 255, 255});
    EXPECT_EQ(glyph(big, 'A'), (std::vector<Point>{{20, 0, true}, {200, 16, false}}));
    std::remove(small.c_str());
    std::remove(big.c_str());
}

TEST(StrokeFont, DamagedFilesAreRefusedWithAReason) {
    struct Case {
        std::string path, reason;
    } cases[] = {
        {write_font("nomagic", 15, {0, 1}, {0xFF}, 4712), "not a stroke font (no magic number 4711)"},
        {write_font("pastdata", 15, {0, 1, 9}, {0x00, 0x11, 0xFF}), "glyph 2 lies past its stroke data"},
    };
    for (const Case &c : cases) {
        std::vector<int32_t> words;
        std::string why;
        EXPECT_EQ(read_font_file(c.path, &words, &why), kFontStatusDamaged);
        EXPECT_EQ(why, c.reason);
        std::remove(c.path.c_str());
    }
    // A file shorter than its header says.
    const std::string path = write_font("short", 15, {}, {0x00, 0x11, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00});
    {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4);
        const char n[4] = {9, 0, 0, 0};
        f.write(n, 4);
    }
    std::vector<int32_t> words;
    std::string why;
    EXPECT_EQ(read_font_file(path, &words, &why), kFontStatusDamaged);
    EXPECT_EQ(why, "shorter than its header says");
    std::remove(path.c_str());
}

// The checked-in font is what its generator writes.
TEST(StrokeFont, TheProgramsFontIsItsGeneratorsOutput) {
    const std::string out = "/tmp/velko_font_" + std::to_string(getpid()) + ".fnt";
    const std::string command = std::string(VELKO_BIN_DIR) + "/../tools/velko-make-stroke-font " + out;
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto bytes = [](const std::string &p) {
        std::ifstream in(p, std::ios::binary);
        return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::vector<char> made = bytes(out);
    std::remove(out.c_str());
    EXPECT_FALSE(made.empty());
    EXPECT_EQ(made, bytes(default_font_folder() + "/velko.fnt"));
    std::vector<int32_t> words;
    std::string why;
    EXPECT_EQ(read_font_file(default_font_folder() + "/velko.fnt", &words, &why), 0) << why;
}

TEST(TextSymbols, DeviceCharactersBothWays) {
    std::string s = "D@ 45\1 \4";
    int n = int(s.size());
    symbols_to_device(&s[0], &n);
    EXPECT_EQ(s, "D\xD8 45\xB0 \xB1");
    std::string only = "@\1";
    n = int(only.size());
    symbols_to_device(&only[0], &n);
    EXPECT_EQ(only, "@\1");  // symbol codes only: unchanged

    struct Case {
        std::string in, out;
    } cases[] = {
        {"\xB0" "A\xB0", "\xB0" "A\1"},          // the leading device sign stays
        {"%%C12 %%C", "@12 %%C"},                 // the first "%%C" only
        {"30%%D", "30\1"},
        {"X\xD8\x92\x94", "X@\2\3"},
    };
    for (const Case &c : cases) {
        std::string t = c.in;
        int length = int(t.size());
        symbols_from_device(&t[0], &length);
        EXPECT_EQ(t.substr(0, size_t(length)), c.out) << c.in;
    }
}

TEST(TextBox, OffsetsAndSidesOfTheJustifications) {
    struct Case {
        int j;
        double x, y;
        int side;
    } cases[] = {
        {1, -1.0, 1.5, 1},       // left: the frame starts one height before
        {0, -5.875, 1.5, 0},     // centred on the whole width (L - 0.25) c + 2 h
        {3, -10.75, 1.5, -1},    // right: the first line starts (L - 0.25) c before
        {5, -1.0, 1.0, 1},       // codes 4..7: one height above
        {9, -1.0, 2.0, 1},       // codes 8..: H - h
    };
    for (const Case &c : cases) {
        double x, y, w, v;
        int side;
        const double h = 1, a = 1;
        const int n = 1, longest = 10, slot = 1;
        const double angle = 0;
        text_box_size(c.j, h, a, n, longest, &x, &y, &side, &w, &v, slot, angle, "");
        EXPECT_DOUBLE_EQ(x, c.x) << c.j;
        EXPECT_DOUBLE_EQ(y, c.y) << c.j;
        EXPECT_EQ(side, c.side) << c.j;
        EXPECT_DOUBLE_EQ(w, 11.75);
        EXPECT_DOUBLE_EQ(v, 3.0);
    }
}

// With device text in use the centred and right-aligned frames take half
// the line's length (the device's own characters), less or more a quarter
// character; left-aligned ones, and every code while stroke fonts are
// forced, the whole length.
TEST(TextBox, DeviceTextTakesHalfTheLengthForCentredAndRightAlignedFrames) {
    TextState &t = text_state();
    const int device = t.device_text, stroke = t.stroke_text;
    struct Case {
        int j, stroke;
        double x;
        int side;
    } cases[] = {
        {0, 0, -3.375, 0},  // e = 10 x 0.5 - 0.25, g = e + 2: -g / 2
        {4, 0, -3.375, 0},  {8, 0, -3.375, 0},
        {2, 0, -6.25, -1},  // e = 10 x 0.5 + 0.25: h - g
        {6, 0, -6.25, -1},  {10, 0, -6.25, -1},
        {3, 0, -5.75, -1},  // e = 10 x 0.5 - 0.25
        {1, 0, -1.0, 1},    {5, 0, -1.0, 1},    {9, 0, -1.0, 1},
        {0, 1, -5.875, 0},  {2, 1, -10.75, -1}, {3, 1, -10.75, -1},
    };
    for (const Case &c : cases) {
        t.device_text = 1;
        t.stroke_text = c.stroke;
        double x, y, w, v;
        int side;
        const double h = 1, a = 1;
        const int n = 1, longest = 10, slot = 1;
        const double angle = 0;
        text_box_size(c.j, h, a, n, longest, &x, &y, &side, &w, &v, slot, angle, "");
        EXPECT_DOUBLE_EQ(x, c.x) << c.j << " " << c.stroke;
        EXPECT_EQ(side, c.side) << c.j << " " << c.stroke;
    }
    t.device_text = device;
    t.stroke_text = stroke;
}

TEST(DimensionValue, DistancesAndAngles) {
    const int decimals = get_real_decimals();
    set_real_decimals(2);
    const double o[3] = {0, 0, 0}, p[3] = {3, 4, 0};
    EXPECT_EQ(format_dimension_value(o, p, o, 0), "5.00");
    // A quarter and a bit of a circle of radius 10 about the origin.
    const double a[3] = {10, 0, 0}, mid[3] = {7.0710678, 7.0710678, 0};
    const double half_degree = 90.5 * kPi / 180.0;
    const double b[3] = {10 * std::cos(half_degree), 10 * std::sin(half_degree), 0};
    const double c[3] = {0, 10, 0};
    // The angle in each dimension angle unit.
    struct Case {
        int unit;
        const double *end;
        std::string text;
    } cases[] = {
        {0, b, "90.50"},
        {0, c, "90.00"},
        {1, b, std::string("90\1") + "30\2"},
        {1, c, "90\1"},
        {2, c, "1.57"},
        {3, c, "100.00"},
        {3, b, "100.56"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.unit);
        dimension_angle_unit() = k.unit;
        EXPECT_EQ(format_dimension_value(a, mid, k.end, 1), k.text);
    }
    dimension_angle_unit() = 0;
    EXPECT_EQ(format_dimension_value(a, mid, c, 2), "10.00");
    EXPECT_EQ(format_dimension_value(o, p, p, 1), "0");  // no circle
    set_real_decimals(decimals);
}

// Drawing with the recording window layer, 10 pixels to the unit.
class TextDrawing : public DisplayTest {
protected:
    struct DeviceRun {
        std::string text;
        int x, y, colour;
    };
    static std::vector<DeviceRun> &runs() {
        static std::vector<DeviceRun> r;
        return r;
    }
    void SetUp() override {
        DisplayTest::SetUp();
        start_graphics(200, 200);
        runs().clear();
        window_layer_hooks().device_text = [](int, int x, int y, int colour, double, double, double, const char *text,
                                              int n, const char *, int) {
            runs().push_back({std::string(text, size_t(n)), x, y, colour});
        };
        const int x0 = 0, x1 = 100, y0 = 0, y1 = 100;
        set_page_rectangle(&x0, &x1, &y0, &y1);
        const double lo = 0, hi = 10;
        compute_window_mapping(lo, hi, lo, hi);
        // The identity rotation looks along y: the front view.
        view_state().view_kind = 1;
        text_state_reset();
    }
    void TearDown() override {
        font_table_reset();
        load_startup_font();
        reset_output_sink();
        DisplayTest::TearDown();
    }
    static size_t lines_drawn() { return calls_of("line").size(); }
    // Draws a one-line text at (2, 0, 5) in pen 3.
    static void draw_text(const std::string &text, int *drawn) {
        const double at[3] = {2, 0, 5}, height = 1, width = 1, angle = 0;
        const int placement = 0, justification = 1, lines = 1, length = int(text.size()), no = 0, display = 1;
        int word = 0;
        const int three = 3, zero = 0;
        forpen(&word, &three, &zero, &zero);
        draw_text_block(at, &height, &width, &angle, &placement, &justification, &lines, &length, text.data(), &word,
                        &no, &display, &length, &no, drawn);
    }
};

TEST_F(TextDrawing, ADamagedFontIsRefusedAndTextsFallBackToDeviceText) {
    std::vector<std::string> lines;
    set_output_sink([&lines](const std::string &line) { lines.push_back(line); });
    font_table_reset();
    const std::string path = write_font("damaged", 15, {0, 1, 99}, {0x00, 0x11, 0xFF});
    const int slot = 1, length = int(path.size());
    int status = 0;
    load_font_file(&slot, path.c_str(), &length, &status);
    std::remove(path.c_str());
    EXPECT_EQ(status, kFontStatusDamaged);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "(E) Font file " + path + " refused: glyph 2 lies past its stroke data");
    EXPECT_TRUE(font_table().names[1].empty());

    int drawn = 0;
    draw_text("AB@", &drawn);
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(lines_drawn(), 0u);  // no strokes
    ASSERT_EQ(runs().size(), 1u);
    EXPECT_EQ(runs()[0].text, "AB\xD8");  // the diameter code as its device character
    // The base line at (2, 0, 5.5): pixel (20, 55), y down from ymax 197,
    // moved up by half of the 10-pixel character height.
    EXPECT_EQ(runs()[0].x, 20);
    EXPECT_EQ(runs()[0].y, 197 - 55 - 5);
}

TEST_F(TextDrawing, DollarLinesReadOnlyFilesOfTheAllowedFolders) {
    std::vector<std::string> lines;
    set_output_sink([&lines](const std::string &line) { lines.push_back(line); });
    char folder[] = "/tmp/velko_dollar_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(folder), 0);
    std::ofstream("part.txt") << "AB\nCD\n";
    mkdir("inner", 0700);
    ASSERT_EQ(chdir("inner"), 0);

    int drawn = 0;
    const std::string outside = std::string("$") + folder + "/part.txt";
    draw_text(outside, &drawn);
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(lines_drawn(), 0u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "(E) text file " + outside.substr(1) +
                            " lies outside the working and font folders: not drawn");

    ASSERT_EQ(chdir(".."), 0);
    draw_text("$part.txt", &drawn);
    EXPECT_EQ(drawn, 1);
    EXPECT_GT(lines_drawn(), 0u);
    EXPECT_EQ(lines.size(), 1u);

    ASSERT_EQ(chdir(previous), 0);
    unlink((std::string(folder) + "/part.txt").c_str());
    rmdir((std::string(folder) + "/inner").c_str());
    rmdir(folder);
}

// The window-layer line calls' box: xmin, ymin, xmax, ymax in primitive
// pixels (y upward from the extent's ymax 197).
std::vector<int> line_box() {
    std::vector<int> b = {1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    for (const auto &l : calls_of("line"))
        for (int k : {1, 3}) {
            b[0] = std::min(b[0], l[size_t(k)]), b[2] = std::max(b[2], l[size_t(k)]);
            b[1] = std::min(b[1], 197 - l[size_t(k) + 1]), b[3] = std::max(b[3], 197 - l[size_t(k) + 1]);
        }
    return b;
}

// "AB" at 180 degrees is turned upright: it reads left to right from 1.75
// left of the reference (its frame mirrored), on the same base line; with
// the upside-down switch it runs leftwards from the reference, its glyphs
// hanging below a base line half a height under it.
TEST_F(TextDrawing, TextsAreTurnedUprightUnlessAskedNotTo) {
    for (int upside_down : {0, 1}) {
        SCOPED_TRACE(upside_down);
        window_calls().clear();
        text_state().upside_down = upside_down;
        const double at[3] = {5, 0, 5}, height = 1, width = 1, angle = kPi;
        const int placement = 0, justification = 1, lines = 1, length = 2, no = 0;
        int word = 0, drawn = 0;
        const int three = 3, zero = 0;
        forpen(&word, &three, &zero, &zero);
        draw_text_block(at, &height, &width, &angle, &placement, &justification, &lines, &length, "AB", &word, &no,
                        &lines, &length, &no, &drawn);
        EXPECT_EQ(drawn, 1);
        const std::vector<int> b = line_box();
        if (!upside_down) {
            EXPECT_EQ(b, std::vector<int>({33, 55, 50, 65}));
        } else {
            EXPECT_EQ(b, std::vector<int>({33, 35, 50, 45}));  // leftwards from (5, 4.5)
        }
    }
}

// A text that begins left of the window is drawn from its first character
// whose cell lies inside; it stops at the first one that leaves the window
// again, and the pen still ends after the whole text.
TEST_F(TextDrawing, CharactersOutsideTheWindowAreCulled) {
    double x = -3, y = 2;
    const int move = 0, first = 1, count = 15, three = 3, zero = 0;
    int word = 0, drawn = 0;
    forpen(&word, &three, &zero, &zero);
    move_draw_world(x, y, move, &drawn);
    const double direction[2] = {1, 0}, height = 1, width = 1, angle = 0;
    const int font = 0;
    draw_stroke_text("ABCDEFGHIJKLMNO", first, count, direction, height, width, angle, word, font, &drawn);
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(line_box(), std::vector<int>({0, 20, 97, 30}));  // "D" at 0 to "M" at 9
    EXPECT_DOUBLE_EQ(line_clip_state().x, 12.0);
}

}  // namespace

// Device text takes the pen that overrides the items' pens (the highlight
// pens, a whole-item colour) as the stroke glyphs do; the highlight word
// erases it (colour 0).
TEST_F(TextDrawing, DeviceTextTakesTheOverridingPen) {
    text_state().device_text = 1;
    struct Case {
        int override_colour, highlight_word, colour;
    } cases[] = {{0, 0, 3}, {7, 0, 7}, {0, 1, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.override_colour);
        runs().clear();
        set_override_colour(&c.override_colour);
        set_highlight_word(c.highlight_word);
        int drawn = 0;
        draw_text("AB", &drawn);
        ASSERT_EQ(runs().size(), 1u);
        EXPECT_EQ(runs()[0].colour, c.colour);
    }
    const int zero = 0;
    set_override_colour(&zero);
    set_highlight_word(zero);
}

namespace {

// The plane of the first and second axis given as the work plane of
// viewport 1, the current one while viewports are off.
void set_work_plane(const double axes[6]) {
    const int one = 1, flag = 1;
    define_viewport_work_plane(&one, &flag, axes, axes + 3);
}

}  // namespace

// The base line of a work plane: the angle of its first axis in the
// coordinate plane it lies in, and none for a tilted plane or without one.
// A text drawn while the viewport has the plane z = 0 turned by 90 degrees
// (first axis +y) runs upward, its block laid out the same way.
TEST_F(TextDrawing, TextsFollowTheViewportsWorkPlane) {
    const double deg = kPi / 180.0, c30 = std::cos(30 * deg), s30 = 0.5;
    struct Case {
        const char *name;
        double axes[6];
        bool defined;
        double degrees;
    } cases[] = {
        {"+z, first axis +y", {0, 1, 0, -1, 0, 0}, true, 90},
        {"-z, first axis +y", {0, 1, 0, 1, 0, 0}, true, 270},
        {"-y, first axis 30 degrees up", {c30, 0, s30, -s30, 0, c30}, true, 30},
        {"+y, first axis 30 degrees up", {c30, 0, s30, s30, 0, -c30}, true, 330},
        {"+x, first axis +y", {0, 1, 0, 0, 0, 1}, true, 0},
        {"tilted", {1, 0, 0, 0, 0.8, 0.6}, false, 0},
    };
    double angle = -1;
    view_ops_reset();
    EXPECT_FALSE(work_plane_text_angle(&angle));  // no viewport work planes
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        set_work_plane(c.axes);
        angle = -1;
        EXPECT_EQ(work_plane_text_angle(&angle), c.defined);
        if (c.defined) {
            EXPECT_NEAR(angle / deg, c.degrees, 1e-9);
        }
    }
    int drawn = 0;
    draw_text("AB", &drawn);
    const std::vector<int> flat = line_box();
    window_calls().clear();
    const double upward[6] = {0, 1, 0, -1, 0, 0};
    set_work_plane(upward);
    draw_text("AB", &drawn);
    const std::vector<int> up = line_box();
    view_ops_reset();
    EXPECT_GT(flat[2] - flat[0], flat[3] - flat[1]);  // tilted plane: along x
    EXPECT_LE(up[2] - up[0], 11);                       // one glyph height across
    EXPECT_GE(up[3] - up[1], 17);                       // two advances upward
    EXPECT_NEAR(up[1], 50, 1);                          // from the reference up
}
