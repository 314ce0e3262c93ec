// Plot records into primitives: joined vectors, pens without a full-pen
// header, byte order, the end of the words without an end record, and the
// table indexes and counts checked before use.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "commands/files/plot_records.h"
#include "kernel/pen_word.h"
#include "model/model_file_format.h"

namespace {

int32_t real_word(float f) {
    int32_t w;
    std::memcpy(&w, &f, 4);
    return w;
}

int pen_word(int colour) {
    int zero = 0, word = 0;
    forpen(&word, &colour, &zero, &zero);
    return word;
}

std::vector<int32_t> square(int32_t header, int32_t pen) {
    std::vector<int32_t> w = {header, real_word(100), real_word(50), real_word(0), real_word(0),
                              0, real_word(0), real_word(0)};
    for (float p : {10.0f, 20.0f, 30.0f}) w.insert(w.end(), {pen, real_word(p), real_word(0)});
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
    EXPECT_EQ(r.primitives[2].points[2], 30.0);
    EXPECT_EQ(r.reference[3][0], 100.0);
    EXPECT_EQ(r.reference[5][1], 25.0);
}

TEST(PlotRecords, WithoutFullPenHeaderAPenValueIsAColour) {
    const PlotReading r = plot_records_read(square(-3, 3), false, 0);
    ASSERT_EQ(r.primitives.size(), 3u);
    EXPECT_EQ(r.primitives[0].pen, pen_word(3));
}

TEST(PlotRecords, SwappedFileReadsLikeNative) {
    std::vector<int32_t> swapped = square(-50, pen_word(3));
    for (int32_t &w : swapped) w = swap_word(w);
    EXPECT_EQ(plot_byte_order(swapped[0]), 2);
    const PlotReading a = plot_records_read(square(-50, pen_word(3)), false, 0);
    const PlotReading b = plot_records_read(swapped, true, 0);
    ASSERT_EQ(a.primitives.size(), b.primitives.size());
    for (size_t k = 0; k < a.primitives.size(); ++k) EXPECT_EQ(a.primitives[k].points, b.primitives[k].points);
}

TEST(PlotRecords, BadRecordsAndTheEndOfTheWords) {
    std::vector<int32_t> no_end = square(-50, pen_word(3));
    no_end.pop_back();
    EXPECT_EQ(plot_records_read(no_end, false, 0).status, 0);  // ends at the last word

    struct Case {
        std::vector<int32_t> tail;
        const char *what;
    } cases[] = {
        {{-10, 300, 0, 0, 0, 0, 0, 0}, "dash number outside the table"},
        {{-12, 3, 999, 0, 0}, "fill index outside the table"},
        {{-12, 0x7fffffff, 0, 0, 0}, "point count beyond the words left"},
        {{-1, 5000, 0, 0, 0, 0}, "text count beyond the text buffer"},
        {{-1, 8, 0, real_word(1), real_word(1), 0, 1}, "text cut short"},
        {{-99}, "unknown record"},
        {{0x7fffffff, 0, 0}, "pen word above the largest"},
    };
    for (const Case &c : cases) {
        std::vector<int32_t> w = {-50, 0, 0, 0, 0};
        w.insert(w.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(plot_records_read(w, false, 0).status, 1) << c.what;
    }
}

TEST(PlotRecords, TextWithZeroHeightMakesNothingAndFragmentsChooseLayer) {
    std::vector<int32_t> w = {-50, 0, 0, 0, 0, -11, 7};
    int32_t chars;
    std::memcpy(&chars, "abcd", 4);
    w.insert(w.end(), {-1, 4, pen_word(2), real_word(0), real_word(1), real_word(0), chars});
    w.insert(w.end(), {-1, 4, pen_word(2), real_word(2), real_word(3), real_word(0), chars, -4});
    const PlotReading r = plot_records_read(w, false, 0);
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.primitives.size(), 1u);
    EXPECT_EQ(r.primitives[0].text, "abcd");
    EXPECT_EQ(r.primitives[0].layer, 7);
    EXPECT_DOUBLE_EQ(r.primitives[0].ratio, 1.5);
}

}  // namespace
