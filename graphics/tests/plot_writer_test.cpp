// The plot file writer: the file's words read back byte by byte as
// little-endian 32-bit words and compared with words worked out by hand:
// the empty plot, the header, the deferred move, records across blocks,
// fragments, circles and arcs, texts, polygons and attribute records.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "display_fixture.h"
#include "cmdlang/coordinates/working_plane.h"
#include "graphics/generic_dimensions/gdims.h"
#include "graphics/redraw/item_draw.h"
#include "graphics/testing/graphics_testing.h"
#include "model/store/item_chain.h"
#include "graphics/plot/plot_attributes.h"
#include "graphics/plot/plot_writer.h"
#include "graphics/styles/hatches.h"
#include "graphics/styles/line_styles.h"
#include "graphics/tests/xz_records.h"
#include "graphics/projection/view_projection.h"
#include "kernel/containers/arrays.h"
#include "kernel/geometry/constants.h"
#include "kernel/geometry/rounding.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/pen_word.h"
#include "kernel/testing/kernel_testing.h"
#include "model/store/item_attributes.h"
#include "model/store/item_access.h"
#include "model/build/item_builders.h"
#include "model/store/model_stack.h"

namespace {

using Words = std::vector<int32_t>;

int32_t real(double v) {
    const float f = float(v);
    int32_t w;
    std::memcpy(&w, &f, 4);
    return w;
}

int32_t pen(int number, int dash = 0, int thickness = 0) {
    int word = 0;
    forpen(&word, &number, &dash, &thickness);
    return word;
}

std::vector<unsigned char> file_bytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Four characters packed in file order into one word.
int32_t chars(const char *four) {
    int32_t w;
    std::memcpy(&w, four, 4);
    return w;
}

const int kHeaderWords = 5 + 2 + 5 + 8 * kPlotLineStyles;

class PlotWriter : public DisplayTest {
protected:
    std::string path;
    int unit = 0;

    void SetUp() override {
        DisplayTest::SetUp();
        dash_table() = DashTable();
        hatch_table_reset();
        set_extended_plot(0);
        set_current_plot_item(nullptr);
        set_plot_fragment(0);
        char name[] = "/tmp/velko_plot_XXXXXX";
        const int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        close(fd);
        path = name;
        // Window 10..110 x 20..120 of the plan view; the page 0..100 x
        // 0..100 inside a drawing area 0..200 x 0..100 with a margin of 2.
        ViewParameters &v = view_parameters();
        v.xmin = 10, v.xmax = 110, v.ymin = 20, v.ymax = 120;
        PageRectangle &page = page_rectangle();
        page.x0 = 0, page.x1 = 100, page.y0 = 0, page.y1 = 100;
        page.full_x0 = 0, page.full_x1 = 200, page.full_y0 = 0, page.full_y1 = 100;
        page.frame_margin = 2;
        open();
    }
    void TearDown() override {
        display_state().plot_active = 0;
        dash_table() = DashTable();
        hatch_table_reset();
        set_extended_plot(0);
        set_current_plot_item(nullptr);
        set_plot_fragment(0);
        int all = -1;
        mafree(&all);
        std::remove(path.c_str());
        DisplayTest::TearDown();
    }
    // The file opened as a word unit, the writer begun, the plot active.
    void open() {
        int status = 0;
        mf_open_host_path(path.c_str(), 1, &unit, &status);
        ASSERT_EQ(status, 0);
        set_plot_unit(&unit);
        plot_begin();
        display_state().plot_active = 1;
    }
    // Ends the plot, closes the unit and reads the words back.
    Words finish() {
        plot_end();
        int status = 0;
        mf_close(unit, &status);
        display_state().plot_active = 0;
        const std::vector<unsigned char> bytes = file_bytes(path);
        EXPECT_EQ(bytes.size() % 4, 0u);
        Words words;
        for (size_t i = 0; i + 3 < bytes.size(); i += 4)
            words.push_back(int32_t(uint32_t(bytes[i]) | uint32_t(bytes[i + 1]) << 8 | uint32_t(bytes[i + 2]) << 16 |
                                    uint32_t(bytes[i + 3]) << 24));
        return words;
    }
    // The words behind the header, without the end word (checked here).
    Words body() {
        Words all = finish();
        EXPECT_GT(all.size(), size_t(kHeaderWords));
        if (all.size() <= size_t(kHeaderWords)) return {};
        EXPECT_EQ(all.back(), -4);
        return Words(all.begin() + kHeaderWords, all.end() - 1);
    }
};

TEST_F(PlotWriter, NothingDrawnIsTheSingleEndWord) {
    finish();
    EXPECT_EQ(file_bytes(path), file_bytes(std::string(VELKO_TEST_DATA) + "/empty_plot.plo"));
}

struct HeaderCase {
    bool three_d, extended;
    int32_t code, units;
    double origin_x, origin_y;
};

TEST_F(PlotWriter, HeaderComesWithTheFirstRecord) {
    // Line style 3 is defined; every other style is written as the plain
    // dash of 2 % of the page width.
    const float style[6] = {4, 1.5f, -2, 0, 0, 0};
    std::memcpy(dash_table().pattern[3], style, sizeof style);
    const HeaderCase cases[] = {
        // The world origin seen in the plan view, minus the plot origin.
        {false, false, -50, 0x4D4D2020, -10, -20},
        {true, true, -60, 0x50502020, 0, 0},
    };
    for (const HeaderCase &c : cases) {
        SCOPED_TRACE(c.code);
        view_state().is_3d = c.three_d;
        set_extended_plot(c.extended);
        open();
        plot_put_vector(0, 11, 21);
        plot_put_vector(pen(1), 12, 22);
        const Words all = finish();
        Words expected = {c.code,          real(100),      real(100),        real(c.origin_x), real(c.origin_y),
                          -5,              c.units,        -6,               real(-2.0 / 200), real(102.0 / 200),
                          real(-2.0 / 100), real(102.0 / 100)};
        for (int k = 1; k <= 255; ++k) {
            expected.insert(expected.end(), {-10, k});
            if (k == 3)
                expected.insert(expected.end(), {real(4), real(1.5), real(-2), real(0), real(0), real(0)});
            else
                expected.insert(expected.end(), {real(2), real(2), real(0), real(0), real(0), real(0)});
        }
        ASSERT_EQ(expected.size(), size_t(kHeaderWords));
        expected.insert(expected.end(), {0, real(1), real(1), pen(1), real(2), real(2), -4});
        EXPECT_EQ(all, expected);
    }
    // The units word's bytes in the file: blanks first, then the letters.
    const std::vector<unsigned char> bytes = file_bytes(path);
    ASSERT_GT(bytes.size(), 28u);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 24, bytes.begin() + 28),
              std::vector<unsigned char>({0x20, 0x20, 'P', 'P'}));
}

TEST_F(PlotWriter, MovesWaitForTheDrawAndRecordsRunAcrossBlocks) {
    const int p = pen(3, 1, 2);
    plot_put_vector(0, 11, 21);
    plot_put_vector(0, 12, 22);
    plot_put_vector(p, 13, 23);
    plot_put_vector(p, 13, 23);  // the point already reached
    plot_put_vector(p, 14, 25);  // no move between two draws
    plot_put_vector(pen(0), 15, 26);  // pen 0 moves
    plot_put_vector(p, 16, 27);
    const Words all = finish();
    // The header ends at word 2052, so that the stream has crossed eight
    // block boundaries (one inside the dash record of style 31 at words 253
    // to 260), and the last block holds only what follows.
    EXPECT_EQ(all.size(), size_t(kHeaderWords) + 15 + 1);
    EXPECT_EQ(Words(all.begin() + 252, all.begin() + 260),
              Words({-10, 31, real(2), real(2), real(0), real(0), real(0), real(0)}));
    EXPECT_EQ(Words(all.begin() + kHeaderWords, all.end()),
              Words({0, real(2), real(2), p, real(3), real(3), p, real(4), real(5), 0, real(5), real(6), p, real(6),
                     real(7), -4}));
}

TEST_F(PlotWriter, AFragmentChangeStandsBetweenTheRecords) {
    plot_put_vector(0, 10, 20);
    plot_put_vector(pen(1), 11, 20);
    set_plot_fragment(7);
    plot_put_vector(pen(1), 12, 20);
    EXPECT_EQ(body(), Words({0, real(0), real(0), pen(1), real(1), real(0), -11, 7, pen(1), real(2), real(0)}));
}

TEST_F(PlotWriter, CirclesAndArcs) {
    plot_put_circle(15, 25, 3, pen(2));
    plot_put_arc(15, 25, 18, 25, 3, 1.5, pen(2));
    plot_put_arc(15, 25, 18, 25, 3, 7.0, pen(2));    // a whole turn and more: a circle
    plot_put_arc(15, 25, 18, 25, 3, -7.0, pen(2));
    EXPECT_EQ(body(), Words({-7, pen(2), real(5), real(5), real(3),                               //
                             -8, pen(2), real(5), real(5), real(3), real(8), real(5), real(1.5),  //
                             -7, pen(2), real(5), real(5), real(3),                               //
                             -7, pen(2), real(5), real(5), real(3)}));
}

TEST_F(PlotWriter, ADrawAfterACircleDoesNotMoveToAnUnknownPoint) {
    plot_put_vector(0, 11, 21);
    plot_put_circle(15, 25, 3, pen(2));
    plot_put_vector(pen(2), 12, 22);
    EXPECT_EQ(body(), Words({-7, pen(2), real(5), real(5), real(3), pen(2), real(2), real(2)}));
}

TEST_F(PlotWriter, TextRecords) {
    plot_put_vector(0, 12, 22);
    plot_put_text("xHELLOy", 2, 6, pen(4, 9, 1), 2.0, 0.5, 0.25, 3);
    // Four characters fill a word: no blank follows them.
    plot_put_vector(0, 13, 23);
    plot_put_text("ABCD", 1, 4, pen(4), 1.0, 1.0, 0.0, 0);
    plot_put_text("ABCD", 3, 2, pen(4), 1.0, 1.0, 0.0, 0);  // no characters: nothing
    const int32_t lo = chars("O \0\0");
    EXPECT_EQ(body(), Words({0, real(2), real(2), -1, 5, pen(4, 3, 1), real(2), real(1), real(0.25),
                             chars("HELL"), lo,  //
                             0, real(3), real(3), -1, 4, pen(4), real(1), real(1), real(0), chars("ABCD")}));
}

// A g-dimension's value (shown on the screen as device text) reaches the
// plot file as a text record: its characters, the character size as
// height, the pen with the font, starting half its length left of the
// text point and half a character below, where the drawing moved it (the
// middle of the dimension line). Points 20 apart at z = 22, the text at
// (21, 30): the run starts at (14, 29), relative to the window's corner
// (10, 20) (4, 9).
TEST_F(PlotWriter, AGdimensionWritesItsValueAsATextRecord) {
    attach_item_drawing();
    const double a[3] = {11, 0, 22}, b[3] = {31, 0, 22}, t[3] = {21, 0, 30};
    int ids[4] = {0, 0, 0, 0}, id = 0, error = 0;
    build_point_item(1, 1, 0, a, &ids[0]);
    build_point_item(1, 1, 0, b, &ids[1]);
    const int elements[4] = {0, 0, 0, 0}, modes[2] = {1, 1};
    const double values[7] = {2, 2, 1, 0, 0, 0, 0};
    ASSERT_EQ(gdim_check_and_add(1, ids, elements, t, values, 1, 0.5, 0, -1, pen(4), modes, 0, 3, "D=#", &id, &error),
              1);
    set_dimension_precision(2);
    int skip = 0, carry = 0, drawn = 0;
    EXPECT_EQ(draw_item(item_find_by_id(id), &skip, &carry, &drawn), 1);
    set_dimension_precision(-1);
    const Words words = body();
    const Words record = {0,          real(4),    real(9),        -1,           7, pen(4, 1), real(2), real(2),
                          real(0),    chars("D=20"), chars(".00 ")};
    const auto at = std::search(words.begin(), words.end(), record.begin(), record.end());
    EXPECT_NE(at, words.end());
    EXPECT_EQ(std::count(words.begin(), words.end(), -1), 1);
}

TEST_F(PlotWriter, TextsLongerThanOneRecordHoldsAreCut) {
    const std::string text(1030, 'Q');
    plot_put_vector(0, 12, 22);
    plot_put_text(text.c_str(), 1, 1030, pen(1), 1.0, 1.0, 0.0, 0);
    const Words words = body();
    ASSERT_EQ(words.size(), 3u + 6u + 256u);
    EXPECT_EQ(words[4], 1024);
    EXPECT_EQ(words.back(), chars("QQQQ"));
}

TEST_F(PlotWriter, PolygonRecords) {
    int size = 24, count = 3, handle = 0, status = 0;
    maallc(&size, &count, &handle, &status);
    const double points[9] = {10, 20, 0, 14, 20, 0, 12, 23, 0};
    int first = 1;
    mastor(&handle, &first, &count, points);
    const double u[3] = {1, 0, 0}, v[3] = {0, 0, 1};
    // Solid-fill words: below 0 none, 0 the plain fill, above 0 as given.
    const Words tail = {real(0), real(0), real(4), real(0), real(2), real(3)};
    struct Case {
        int shade;
        int32_t word;
    };
    for (const Case &c : {Case{-3, 0}, Case{0, -1}, Case{0x0205, 0x0205}}) {
        const int fill[3] = {0, c.shade, 6};
        open();
        plot_put_polygon(3, handle, fill, 1.0, 0, u, v);
        Words expected = {-12, 3, 0, c.word, 6};
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(body(), expected);
    }
    // With a hatch index the fill block follows, its gaps scaled.
    const int pens[2] = {11, 12};
    const double angles[2] = {45, kNoFamily}, gaps[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_EQ(hatch_table_set(5, pens, angles, gaps), 1);
    const int hatched[3] = {5, 1, 0};
    open();
    plot_put_polygon(3, handle, hatched, 2.0, 0, u, v);
    Words expected = {-12, 3, 5, 1, 0, 11, 12, real(45), real(-999)};
    for (int g = 0; g < 8; ++g) expected.push_back(real(2.0 * (g + 1)));
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(body(), expected);
    mafree(&handle);
}

// An index the hatch table does not define (or one outside it) is written
// as no hatch, without a fill block, and quietly.
TEST_F(PlotWriter, AnUndefinedHatchIndexIsLeftOut) {
    int size = 24, count = 1, handle = 0, status = 0;
    maallc(&size, &count, &handle, &status);
    const double point[3] = {11, 21, 0};
    int first = 1;
    mastor(&handle, &first, &count, point);
    const int pens[2] = {11, 12};
    const double angles[2] = {45, kNoFamily}, gaps[8] = {1, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(hatch_table_set(4, pens, angles, gaps), 1);
    const double u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
    for (int index : {5, 300}) {
        SCOPED_TRACE(index);
        const int fill[3] = {index, 0, 0};
        open();
        testing::internal::CaptureStdout();
        plot_put_polygon(1, handle, fill, 1.0, 0, u, v);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(body(), Words({-12, 1, 0, -1, 0, real(1), real(1)}));
    }
    mafree(&handle);
}

class PlotAttributes : public PlotWriter {
protected:
    void SetUp() override {
        PlotWriter::SetUp();
        MUSTK_resetStacks();
    }
    void TearDown() override {
        MUSTK_resetStacks();
        PlotWriter::TearDown();
    }
    static ItemRecord *line_item() {
        const double p[3] = {0, 0, 0}, d[3] = {1, 0, 0};
        int id = 0;
        EXPECT_EQ(build_line_item(1, pen(1), 0, p, d, &id), 1);
        return get_last_item();
    }
    static void text_slot(ItemRecord *item, int slot, const char *text) {
        ASSERT_EQ(item_set_attribute(item, slot, 1, int(std::strlen(text)), text, 1), 1);
    }
};

TEST_F(PlotAttributes, AttributeTextsFollowEveryDrawOfTheItem) {
    ItemRecord *item = line_item();
    text_slot(item, 6, "AB");
    text_slot(item, 8, "WXYZ");
    set_extended_plot(1);
    open();
    set_current_plot_item(item);
    plot_put_vector(0, 11, 21);
    plot_put_vector(pen(1), 12, 22);
    const Words after_draw = {-13, 3, 1, real(20), real(20), real(0), chars("AB\0 "),
                              -13, 5, 3, real(20), real(20), real(0), chars("WXYZ"), chars("\0 \0\0")};
    Words expected = {0, real(1), real(1), pen(1), real(2), real(2)};
    expected.insert(expected.end(), after_draw.begin(), after_draw.end());
    EXPECT_EQ(body(), expected);
}

TEST_F(PlotAttributes, HatchNameAndDescriptionGoTogetherOrNotAtAll) {
    const double description[6] = {3, 2, 30, 1.5, 0.5, -1};
    struct Case {
        bool name, reals;
    };
    for (const Case &c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        MUSTK_resetStacks();
        ItemRecord *item = line_item();
        if (c.name) text_slot(item, 2, "ANSI31");
        if (c.reals) {
            ASSERT_EQ(item_set_attribute(item, 4, 3, 6, description, 1), 1);
        }
        set_extended_plot(1);
        open();
        set_current_plot_item(item);
        plot_put_vector(0, 11, 21);
        plot_put_vector(pen(1), 12, 22);
        const Words words = body();
        if (!(c.name && c.reals)) {
            EXPECT_EQ(words.size(), 6u);
            continue;
        }
        const std::string text = "PEN=3, LINETYPE=2, ANGLE=30.000000, SCALE=1.500000, ORIGIN=0.500000,-1.000000";
        const int n = int(text.size()) + 1;
        ASSERT_EQ(words.size(), size_t(6 + 6 + 2 + 6 + (n + 3) / 4));
        EXPECT_EQ(Words(words.begin() + 6, words.begin() + 14),
                  Words({-13, 7, -2, real(20), real(20), real(0), chars("ANSI"), chars("31\0 ")}));
        EXPECT_EQ(Words(words.begin() + 14, words.begin() + 17), Words({-13, n, -4}));
        std::string written(size_t(n), '\0');
        std::memcpy(&written[0], &words[20], size_t(n));
        EXPECT_EQ(written, text + '\0');
    }
}

TEST_F(PlotAttributes, DrawnItemsWriteTheirVectorsAndAttributes) {
    // The identity view: window coordinates are world x and z.
    attach_item_drawing();
    int size = 28, count = 3, handle = 0, status = 0;
    maallc(&size, &count, &handle, &status);
    const double points[3][3] = {{11, 0, 21}, {13, 0, 21}, {13, 0, 24}};
    const int32_t words[3] = {0, pen(2), pen(3)};
    for (int k = 0; k < 3; ++k) {
        unsigned char record[28];
        std::memcpy(record, points[k], 24);
        std::memcpy(record + 24, &words[k], 4);
        int at = k + 1, one = 1;
        mastor(&handle, &at, &one, record);
    }
    int id = 0;
    ASSERT_EQ(build_vector_series_item(1, 3, handle, 0, 0, nullptr, nullptr, &id), 1);
    ItemRecord *item = item_find_by_id(id);
    text_slot(item, 6, "AB");
    set_extended_plot(1);
    open();
    int skip = 0, carry = 0, drawn = 0;
    EXPECT_EQ(draw_item(item, &skip, &carry, &drawn), 1);
    const Words attribute = {-13, 3, 1, real(20), real(20), real(0), chars("AB\0 ")};
    Words expected = {0, real(1), real(1), pen(2), real(3), real(1)};
    expected.insert(expected.end(), attribute.begin(), attribute.end());
    expected.insert(expected.end(), {pen(3), real(3), real(4)});
    expected.insert(expected.end(), attribute.begin(), attribute.end());
    EXPECT_EQ(body(), expected);
    EXPECT_EQ(get_current_plot_item(), item);
}

TEST_F(PlotAttributes, WithoutTheExtendedSwitchNoAttributesAreWritten) {
    ItemRecord *item = line_item();
    text_slot(item, 6, "AB");
    set_current_plot_item(item);
    plot_put_vector(0, 11, 21);
    plot_put_vector(pen(1), 12, 22);
    EXPECT_EQ(body(), Words({0, real(1), real(1), pen(1), real(2), real(2)}));
}

TEST_F(PlotAttributes, TextsAttachedBackToTheLastItem) {
    ItemRecord *item = line_item();
    EXPECT_EQ(item_set_attribute_text(2, "first"), 1);  // slot 7
    EXPECT_EQ(item_set_attribute_text(-2, "ANSI31"), 1);
    EXPECT_EQ(item_set_attribute_text(-3, "ignored"), 0);
    EXPECT_EQ(item_attribute_mask(item), (1 << 6) | (1 << 1));
    char text[16] = {};
    int count = 0, kind = 0;
    ASSERT_EQ(item_get_attribute(item, 7, 4, text, &count, &kind), 1);
    EXPECT_EQ(std::string(text, size_t(count)), "first");
    // A hatch description is stored as its six reals; one with a field
    // missing is refused and stores nothing.
    EXPECT_EQ(item_set_attribute_text(-4, "PEN=1"), 0);
    EXPECT_EQ(item_attribute_mask(item), (1 << 6) | (1 << 1));
    EXPECT_EQ(item_set_attribute_text(-4, "PEN=3, LINETYPE=2, ANGLE=30, SCALE=1.5, ORIGIN=4,-5"), 1);
    double reals[6] = {};
    ASSERT_EQ(item_get_attribute(item, 4, 12, reals, &count, &kind), 1);
    EXPECT_EQ(std::vector<double>(reals, reals + 6), (std::vector<double>{3, 2, 30, 1.5, 4, -5}));
    // set_hatch_attributes stores the angle in degrees.
    EXPECT_EQ(set_hatch_attributes("NET", 2, 1, 90, 2, 3, 4), 1);
    ASSERT_EQ(item_get_attribute(item, 4, 12, reals, &count, &kind), 1);
    EXPECT_NEAR(reals[2], 90 / angle_unit_factor(), 1e-9);
}

TEST_F(PlotAttributes, SurftolIsTakenByItsSize) {
    vel_putenv("SURFTOL=-0.5");
    EXPECT_EQ(read_surftol(), 0.5);
    EXPECT_EQ(get_surftol(), 0.5);
    settings_reset();
    EXPECT_EQ(read_surftol(), 0.0);
}

}  // namespace

namespace {

// An annotation's lines reach the plot as text records, each after the
// move to its line's start: a centred block of two lines at window (20, 30),
// 10, 10 from the plot origin, one unit high: the block's frame is
// (5 - 0.25) + 2 wide and 5 high, so the first line starts 2.375 left of the
// reference and 1.5 above it, the second 2 lower and 1.5 further right (half
// of the three characters it is shorter). The record's dash field holds the
// font slot (1).
TEST_F(PlotAttributes, AnnotationLinesBecomeTextRecords) {
    attach_item_drawing();
    const double at[3] = {20, 0, 30};
    const int lengths[2] = {5, 2};
    int id = 0;
    ASSERT_EQ(build_annotation_item(at, 1, -1, 0, 1, 1, pen(5), 0, 0, 0, 2, lengths, "HELLOAB", &id), 1);
    int skip = 0, carry = 0, drawn = 0;
    EXPECT_EQ(draw_item(item_find_by_id(id), &skip, &carry, &drawn), 1);
    EXPECT_EQ(drawn, 1);
    int word = 0;
    const int five = 5, font_slot = 1, thin = 0;
    forpen(&word, &five, &font_slot, &thin);
    EXPECT_EQ(body(), Words({0, real(7.625), real(11.5), -1, 5, word, real(1), real(1), real(0), chars("HELL"),
                             chars("O \0\0"),  //
                             0, real(9.125), real(9.5), -1, 2, word, real(1), real(1), real(0), chars("AB \0")}));
}

}  // namespace

// A hatched surface drawn while a plot file is written goes into it as one
// polygon record with the fill block of its hatch index (the angle as seen
// in the front view, the area facing the viewer: unchanged; the gaps as
// defined); its hatch lines stay on the screen. A degenerate outline goes
// in as lines.
TEST_F(PlotAttributes, AHatchedSurfaceWritesItsPolygonRecordWithTheHatch) {
    attach_line_styles();
    attach_plot_writer();
    hatch_table_reset();
    const int pens[2] = {pen(2), pen(3)};
    const double angles[2] = {45, kNoFamily}, gaps[8] = {2, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(hatch_table_set(3, pens, angles, gaps), 1);
    auto surface = [](std::vector<double> xz) {
        int handle = xz_point_records(xz, {0}), id = 0;
        const double normal[3] = {0, -1, 0};
        EXPECT_EQ(build_surface_item(1, int(xz.size() / 2), handle, normal, 0, 3, nullptr, &id), 1);
        mafree(&handle);
        return item_find_by_id(id);
    };
    int skip = 0, carry = 0, drawn = 0;
    ASSERT_EQ(draw_item(surface({20, 30, 60, 30, 60, 70, 20, 70}), &skip, &carry, &drawn), 1);
    Words expected = {-12, 4, 3, 0, 0, pen(2), pen(3), real(45), real(-999), real(2)};
    for (int g = 1; g < 8; ++g) expected.push_back(real(0));
    for (double v : {10, 10, 50, 10, 50, 50, 10, 50}) expected.push_back(real(v));
    EXPECT_EQ(body(), expected);

    open();
    ASSERT_EQ(draw_item(surface({20, 30, 40, 30, 60, 30}), &skip, &carry, &drawn), 1);
    const Words lines = body();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), -12), 0);
    EXPECT_FALSE(lines.empty());
    hatch_table_reset();
    display_hooks().draw_styled_segment = nullptr;
}
