// Plot records into primitives: joined vectors, pens without a full-pen
// header, byte order, the end of the words without an end record, the
// table indexes and counts checked before use, the dash and hatch
// definitions and attribute texts the records carry, and the unit code.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <vector>

#include "cmdlang/coordinates/working_plane.h"
#include "commands/files/plot_etch.h"
#include "commands/files/plot_records.h"
#include "kernel/state/pen_word.h"
#include "model/model_files/model_file_format.h"
#include "plot_words.h"

namespace {

// Three draws along the x axis, to 10, 20 and 30, after a move to the origin. The header decides
// how the pen argument is read: as a full pen word after -50, as a bare colour after -3.
std::vector<int32_t> square(int32_t header, int32_t pen) {
    std::vector<int32_t> w = {header, real_word(100), real_word(50), real_word(0), real_word(0),
                              0, real_word(0), real_word(0)};
    for (float p : {10.0f, 20.0f, 30.0f}) w.insert(w.end(), {pen, real_word(p), real_word(0)});
    // Kept as the very last word, so a test can take the end record away with one pop_back.
    w.push_back(-4);
    return w;
}

TEST(PlotRecords, DrawsAfterAMoveJoinIntoOneSeries) {
    const PlotReading r = plot_records_read(square(-50, pen_word(3)), false, 0);
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.primitives.size(), 3u);
    EXPECT_FALSE(r.primitives[0].joined);
    EXPECT_TRUE(r.primitives[1].joined);
    EXPECT_TRUE(r.primitives[2].joined);
    // Index 2 is the x of the second end: the last draw runs from (20, 0) to (30, 0).
    EXPECT_EQ(r.primitives[2].points[2], 30.0);
    // Points 3 and 5 hold the size and half the size, as in the coded form: 100 wide, and 50 / 2 =
    // 25 high.
    EXPECT_EQ(r.reference[3][0], 100.0);
    EXPECT_EQ(r.reference[5][1], 25.0);
}

TEST(PlotRecords, WithoutFullPenHeaderAPenValueIsAColour) {
    const PlotReading r = plot_records_read(square(-3, 3), false, 0);
    ASSERT_EQ(r.primitives.size(), 3u);
    // The bare 3 comes out as the full pen word of colour 3, so what uses the primitives need not
    // know the header.
    EXPECT_EQ(r.primitives[0].pen, pen_word(3));
}

TEST(PlotRecords, SwappedFileReadsLikeNative) {
    std::vector<int32_t> swapped = square(-50, pen_word(3));
    for (int32_t &w : swapped) w = swap_word(w);
    // The order is told from the first word alone. The result is not passed on by itself: the
    // reader has to be given the swapped flag, as in the second reading below.
    EXPECT_EQ(plot_byte_order(swapped[0]), 2);
    const PlotReading a = plot_records_read(square(-50, pen_word(3)), false, 0);
    const PlotReading b = plot_records_read(swapped, true, 0);
    // An assertion, because the loop below indexes both lists by the length of the first.
    ASSERT_EQ(a.primitives.size(), b.primitives.size());
    for (size_t k = 0; k < a.primitives.size(); ++k) EXPECT_EQ(a.primitives[k].points, b.primitives[k].points);
}

TEST(PlotRecords, BadRecordsAndTheEndOfTheWords) {
    std::vector<int32_t> no_end = square(-50, pen_word(3));
    no_end.pop_back();
    // Running out of words between two records is a normal end. Running out inside a record is an
    // error, as the text cut short below shows.
    EXPECT_EQ(plot_records_read(no_end, false, 0).status, 0);  // ends at the last word

    // Each tail is one record that must be refused before its number, count or real is used. The
    // older polygon packs fill * 256 + points into one word, so -256 * 3 - 1 = -769 gives a
    // negative index. In the text cut short, eight characters need two words and only one is
    // there.
    struct Case {
        std::vector<int32_t> tail;
        const char *what;
    } cases[] = {
        {{-10, 300, 0, 0, 0, 0, 0, 0}, "dash number outside the table"},
        {{-2, 256, 0, 0, 0, 0}, "dash number one past the table"},
        {{-9, -256 * 3 - 1, 0, 0}, "older polygon with a negative fill index"},
        {{-13, 300, 1, 0, 0, 0}, "attribute text above 255 characters"},
        {{-13, 4, 11, 0, 0, 0, 0}, "attribute sub-code past the last text slot"},
        {{-12, 3, 999, 0, 0}, "fill index outside the table"},
        {{-12, 0x7fffffff, 0, 0, 0}, "point count beyond the words left"},
        {{-1, 5000, 0, 0, 0, 0}, "text count beyond the text buffer"},
        {{-1, 8, 0, real_word(1), real_word(1), 0, 1}, "text cut short"},
        {{-99}, "unknown record"},
        {{0x7fffffff, 0, 0}, "pen word above the largest"},
        // Reals that are not finite numbers, as angles, sizes and places.
        {{-8, 0, real_word(0), real_word(0), real_word(1), real_word(1), real_word(0), int32_t(0x7fc00000)},
         "arc angle not a number"},
        {{-8, 0, real_word(0), real_word(0), real_word(1), real_word(1), real_word(0), int32_t(0xff800000)},
         "arc angle minus infinity"},
        {{-7, 0, real_word(0), real_word(0), int32_t(0x7f800000)}, "circle radius infinite"},
        {{-1, 1, 0, real_word(1), real_word(1), int32_t(0x7fc00000), 0x41}, "text angle not a number"},
        {{0, int32_t(0x7fc00000), real_word(0)}, "move to a place not a number"},
    };
    for (const Case &c : cases) {
        // A header and four zero words, so the tail starts exactly where a record is expected. No
        // end record is added: its absence is allowed, so status 1 can only come from the tail.
        std::vector<int32_t> w = {-50, 0, 0, 0, 0};
        w.insert(w.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(plot_records_read(w, false, 0).status, 1) << c.what;
    }
}

TEST(PlotRecords, TextWithZeroHeightMakesNothingAndFragmentsChooseLayer) {
    // Record -11 sets layer 7 for what follows. It still holds for the second text, after the
    // first one has made nothing.
    std::vector<int32_t> w = {-50, 0, 0, 0, 0, -11, 7};
    int32_t chars;
    // Copied as bytes, so the characters lie in the word in reading order whatever the byte order
    // of the machine.
    std::memcpy(&chars, "abcd", 4);
    w.insert(w.end(), {-1, 4, pen_word(2), real_word(0), real_word(1), real_word(0), chars});
    // Height 2 and width 3 give the ratio 3 / 2 = 1.5. In the text before it the height is 0,
    // which would make this a division by zero.
    w.insert(w.end(), {-1, 4, pen_word(2), real_word(2), real_word(3), real_word(0), chars, -4});
    const PlotReading r = plot_records_read(w, false, 0);
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.primitives.size(), 1u);
    EXPECT_EQ(r.primitives[0].text, "abcd");
    EXPECT_EQ(r.primitives[0].layer, 7);
    EXPECT_DOUBLE_EQ(r.primitives[0].ratio, 1.5);
}

// A hatch block is twelve words: two pen words and ten reals that count up from first, so a value
// read from the wrong place shows at once. With first = 10 the last is 19.
std::vector<int32_t> block(int32_t pen1, int32_t pen2, float first) {
    std::vector<int32_t> w = {pen1, pen2};
    for (int k = 0; k < 10; ++k) w.push_back(real_word(first + float(k)));
    return w;
}

// Corners as x, y pairs, unlike the coded polygon, which stores all x values before the y values.
std::vector<int32_t> triangle() {
    return {real_word(0), real_word(0), real_word(4), real_word(0), real_word(0), real_word(3)};
}

TEST(PlotRecords, DefinitionsComeOutInRecordOrder) {
    std::vector<int32_t> w = {-50, 0, 0, 0, 0};
    // The short dash record has four reals after its number. The two values it lacks come out as
    // zeros, so both dash forms give six.
    w.insert(w.end(), {-2, 4, real_word(1), real_word(2), real_word(3), real_word(4)});
    w.insert(w.end(), {-10, 255, real_word(1), real_word(2), real_word(3), real_word(4), real_word(5), real_word(6)});
    // A polygon with fill index 7 and its block; one with fill index 0 has none.
    w.insert(w.end(), {-12, 3, 7, 0, pen_word(2)});
    // The block stands between the polygon's own words and its corners. A reader that missed it
    // would take hatch values for corners.
    std::vector<int32_t> b = block(pen_word(4), pen_word(5), 10), t = triangle();
    w.insert(w.end(), b.begin(), b.end());
    w.insert(w.end(), t.begin(), t.end());
    // After the point count come fill 0, tile word 9 and the pen, and then the corners directly.
    w.insert(w.end(), {-12, 3, 0, 9, pen_word(2)});
    w.insert(w.end(), t.begin(), t.end());
    // The older polygon always has a block: with fill index 0 its first pen
    // word is the tile word and no definition comes out.
    w.insert(w.end(), {-9, 3});
    b = block(77, 5, 0);
    w.insert(w.end(), b.begin(), b.end());
    w.insert(w.end(), t.begin(), t.end());
    // Fill index and point count share one word: 2 * 256 + 3 = 515 is fill 2 with three corners.
    w.insert(w.end(), {-9, 2 * 256 + 3});
    b = block(pen_word(6), 0, 20);
    w.insert(w.end(), b.begin(), b.end());
    w.insert(w.end(), t.begin(), t.end());
    w.push_back(-4);

    const PlotReading r = plot_records_read(w, false, 0);
    ASSERT_EQ(r.status, 0);
    using K = PlotPrimitive;
    // A hatch definition comes just before the polygon that uses it, so whoever takes the
    // primitives in order knows the pattern in time. The two polygons with fill 0 stand without
    // one.
    const K::Kind kinds[] = {K::kDash, K::kDash, K::kHatch, K::kPolygon, K::kPolygon, K::kPolygon, K::kHatch,
                             K::kPolygon};
    // Checked with an assertion, since the loop and the lines after it index the list up to its
    // eighth entry.
    ASSERT_EQ(r.primitives.size(), std::size(kinds));
    for (size_t k = 0; k < r.primitives.size(); ++k) EXPECT_EQ(r.primitives[k].kind, kinds[k]) << k;
    EXPECT_EQ(r.primitives[0].index, 4);
    EXPECT_EQ(r.primitives[0].values, (std::vector<double>{1, 2, 3, 4, 0, 0}));
    EXPECT_EQ(r.primitives[1].index, 255);
    EXPECT_EQ(r.primitives[1].values[5], 6.0);
    EXPECT_EQ(r.primitives[2].index, 7);
    EXPECT_EQ(r.primitives[2].pens[1], pen_word(5));
    EXPECT_EQ(r.primitives[2].values[9], 19.0);
    EXPECT_EQ(r.primitives[3].fill, 7);
    EXPECT_EQ(r.primitives[4].tile, 9);
    EXPECT_EQ(r.primitives[5].tile, 77);
    // The older polygon record has no pen word of its own, so the pen stays 0.
    EXPECT_EQ(r.primitives[5].pen, 0);
    EXPECT_EQ(r.primitives[6].index, 2);
    // The x of the second corner. It is right only if all twelve words of the block before it were
    // passed over.
    EXPECT_EQ(r.primitives[7].points[2], 4.0);
}

TEST(PlotRecords, AttributeTextFollowsItsItemWithoutTheZeroInEitherByteOrder) {
    int32_t chars;
    // Three letters and the closing zero. The record counts all four bytes, while the text
    // expected below is the three letters.
    std::memcpy(&chars, "Red", 4);
    std::vector<int32_t> w = {-50, 0, 0, 0, 0, 0, real_word(0), real_word(0), pen_word(1), real_word(1), real_word(0)};
    w.insert(w.end(), {-13, 4, 3, 0, 0, 0});
    // Remembered before the characters are added, so the swap below can leave out exactly this
    // word.
    const size_t text_at = w.size();
    w.insert(w.end(), {chars, -4});
    for (bool swapped : {false, true}) {
        std::vector<int32_t> file = w;
        // The characters are stored as they are in either byte order.
        if (swapped)
            for (size_t k = 0; k < file.size(); ++k)
                if (k != text_at) file[k] = swap_word(file[k]);
        const PlotReading r = plot_records_read(file, swapped, 0);
        ASSERT_EQ(r.status, 0) << swapped;
        // The draw and its attribute; the move before them makes no primitive.
        ASSERT_EQ(r.primitives.size(), 2u) << swapped;
        EXPECT_EQ(r.primitives[1].kind, PlotPrimitive::kAttribute);
        EXPECT_EQ(r.primitives[1].text, "Red") << swapped;
        EXPECT_EQ(r.primitives[1].sub_code, 3);
    }
}

TEST(PlotRecords, UnitCodeOfTheUnitsWord) {
    const struct {
        int32_t word;
        const char *code;
    } cases[] = {
        {int32_t(0x434d2020), "CM"},
        {int32_t(0x4d202020), "M"},
        {int32_t(0x20202020), ""},
    };
    // The characters are taken from the highest byte down: 0x43 is C and 0x4d is M, and the blanks
    // that fill up the word are dropped.
    for (const auto &c : cases) EXPECT_EQ(plot_unit_code(c.word), c.code);
    std::vector<int32_t> w = {-50, 0, 0, 0, 0, -5, int32_t(0x494e2020), -5, int32_t(0x4d4d2020), -4};
    EXPECT_EQ(plot_unit_code(plot_records_read(w, false, 0).units), "IN");  // the first one counts
}

TEST(PlotRecords, KeptDashDefinitionsStayInsideTheTable) {
    PlotPrimitive def;
    def.kind = PlotPrimitive::kDash;
    def.values = {1, -0.5, 2, -0.5, 0, 0};
    def.index = 12;
    // The table is shared by the whole program, so it is copied here and put back at the end. The
    // checks between are EXPECT, which do not leave the test, so the table is put back even when
    // one of them fails.
    const DashTable before = dash_table();
    EXPECT_EQ(plot_definitions_keep(def), 1);
    EXPECT_EQ(dash_table().pattern[12][2], 2.0f);
    // Number 0 and the number one past kDashMax must be refused with the result 0. Writing there
    // would change an entry that is not a pattern a pen can name, or memory behind the table.
    for (int index : {0, kDashMax + 1}) {
        def.index = index;
        EXPECT_EQ(plot_definitions_keep(def), 0) << index;
    }
    dash_table() = before;
}

}  // namespace
