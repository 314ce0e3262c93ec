// The preview's resampler: its weight tables, reduction, enlargement, the
// refused requests and the stretching copy.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gwin/bitmaps/bitmap_scaling.h"

namespace {

Dib24 filled(int width, int height, uint32_t rgb) {
    std::vector<uint32_t> words(size_t(width) * size_t(height), rgb);
    return dib24_from_words(words.data(), width, height);
}

// Columns of distinct colours, the same in every row.
Dib24 columns(const std::vector<uint32_t> &colours, int height) {
    const int width = int(colours.size());
    std::vector<uint32_t> words;
    for (int y = 0; y < height; ++y) words.insert(words.end(), colours.begin(), colours.end());
    return dib24_from_words(words.data(), width, height);
}

TEST(BitmapScaling, CoverageWeightTables) {
    struct Case {
        int n, a;
        bool reducing;
        std::vector<std::pair<int, int>> weights;
    };
    const Case cases[] = {
        {3, 2, false, {{4096, 0}, {2048, 2048}, {4096, -1}}},  // 2 -> 3: the middle takes half of each
        {4, 2, false, {{4096, 0}, {4096, -1}, {4096, 0}, {4096, -1}}},
        {4, 2, true, {{2048, 0}, {2048, -1}, {2048, 0}, {2048, -1}}},  // 4 -> 2
        {3, 2, true, {{2730, 0}, {1365, 1365}, {2730, -1}}},           // 3 -> 2
    };
    for (const Case &c : cases) {
        const std::vector<ResampleWeight> w = BuildCoverageWeights(c.n, c.a, c.reducing);
        ASSERT_EQ(w.size(), c.weights.size()) << c.n << " " << c.a;
        int moves = 0;
        for (size_t i = 0; i < w.size(); ++i) {
            EXPECT_EQ(w[i].first, c.weights[i].first) << c.n << " " << c.a << " entry " << i;
            EXPECT_EQ(w[i].second, c.weights[i].second) << c.n << " " << c.a << " entry " << i;
            if (w[i].second != 0) ++moves;
        }
        EXPECT_EQ(moves, c.a);  // the walk moves on once per cell of the other axis
        EXPECT_EQ(w.back().second, -1);
    }
}

TEST(BitmapScaling, ReducingOneColourKeepsItExactly) {
    const Dib24 out = resample_dib24(filled(4, 4, 0x7B2D91), 2, 2);
    ASSERT_EQ(out.width, 2);
    ASSERT_EQ(out.height, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(dib24_word(out, x, y), 0x7B2D91u) << x << "," << y;
}

TEST(BitmapScaling, ReducingAveragesTheCoveredArea) {
    // 4 x 2 of black, white, black, white columns to 2 x 1: each output
    // pixel averages one black and one white column (truncated).
    const Dib24 out = resample_dib24(columns({0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF}, 2), 2, 1);
    ASSERT_EQ(out.width, 2);
    EXPECT_EQ(dib24_word(out, 0, 0), 0x7F7F7Fu);
    EXPECT_EQ(dib24_word(out, 1, 0), 0x7F7F7Fu);
    // Left half red, right half blue stays apart.
    const Dib24 halves = resample_dib24(columns({0xFF0000, 0xFF0000, 0x0000FF, 0x0000FF}, 4), 2, 2);
    EXPECT_EQ(dib24_word(halves, 0, 1), 0xFF0000u);
    EXPECT_EQ(dib24_word(halves, 1, 1), 0x0000FFu);
}

TEST(BitmapScaling, EnlargingCopiesOrSharesSourceCells) {
    std::vector<uint32_t> four = {0x102030, 0x405060, 0x708090, 0xA0B0C0};  // 2 x 2, top row first
    const Dib24 source = dib24_from_words(four.data(), 2, 2);
    const Dib24 doubled = resample_dib24(source, 4, 4);
    ASSERT_EQ(doubled.width, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(dib24_word(doubled, x, y), four[size_t(y / 2) * 2 + size_t(x / 2)]) << x << "," << y;

    const Dib24 three = resample_dib24(columns({0x000000, 0xC8C8C8}, 2), 3, 3);
    ASSERT_EQ(three.width, 3);
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(dib24_word(three, 0, y), 0x000000u);
        EXPECT_EQ(dib24_word(three, 1, y), 0x646464u);  // half of each source column
        EXPECT_EQ(dib24_word(three, 2, y), 0xC8C8C8u);
    }
}

TEST(BitmapScaling, RequestsNotScalingBothWaysAlikeAreRefused) {
    struct Case {
        int sw, sh, w, h;
    };
    const Case refused[] = {{200, 40, 100, 50}, {3, 1, 2, 1}, {4, 4, 4, 2}, {4, 4, 0, 2}, {4, 4, 70000, 8}};
    for (const Case &c : refused)
        EXPECT_EQ(resample_dib24(filled(c.sw, c.sh, 0x808080), c.w, c.h).width, 0)
            << c.sw << "x" << c.sh << " to " << c.w << "x" << c.h;
    EXPECT_FALSE(dib24_size_ok(65536, 1));
    EXPECT_FALSE(dib24_size_ok(1, -3));
    EXPECT_TRUE(dib24_size_ok(65535, 1));
    EXPECT_EQ(make_dib24(0, 5).bytes.size(), 0u);
}

// The stretching copy the preview uses for anything but a reduction in both
// directions: each pixel takes the source pixel it falls on.
TEST(BitmapScaling, TheStretchingCopyTakesAnySizeAndRowsArePadded) {
    const Dib24 source = columns({0xFF0000, 0x00FF00}, 1);  // 2 x 1
    // Larger, or smaller in one direction only.
    const Dib24 wide = stretch_dib24(source, 4, 3);
    ASSERT_EQ(wide.width, 4);
    ASSERT_EQ(wide.height, 3);
    EXPECT_EQ(dib24_word(wide, 1, 2), 0xFF0000u);
    EXPECT_EQ(dib24_word(wide, 2, 0), 0x00FF00u);
    const Dib24 mixed = stretch_dib24(filled(8, 2, 0x123456), 4, 6);
    ASSERT_EQ(mixed.width, 4);
    EXPECT_EQ(dib24_word(mixed, 3, 5), 0x123456u);
    EXPECT_EQ(resample_dib24(filled(8, 8, 0x123456), 4, 4).stride(), 12);
    // Rows are padded to four bytes.
    EXPECT_EQ(make_dib24(5, 2).stride(), 16);
    EXPECT_EQ(make_dib24(5, 2).bytes.size(), 32u);
}

}  // namespace
