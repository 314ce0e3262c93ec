// Colour-map operations: compression, median cut, the gamma colour cube,
// brightening, finding and adding colours, dithering.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "images/colour_maps.h"
#include "images/tests/image_test_files.h"
#include "kernel/state/settings.h"

namespace {

// Builds an 8-bit image from 0xRRGGBB colours and one index a pixel. Multiplying by 257 spreads a
// byte over 16 bits: 0xFF becomes 65535 and 0x10 becomes 0x1010. The caller owns the record and
// must pass no more than 256 colours and no more pixels than the image holds.
ImageRecord *mapped_of(unsigned width, unsigned height, const std::vector<uint32_t> &colours,
                       const std::vector<unsigned char> &pixels) {
    ImageRecord *image = image_create_mapped(width, height, 8);
    for (size_t k = 0; k < colours.size(); ++k) {
        image->red[k] = static_cast<unsigned short>((colours[k] >> 16 & 0xFF) * 257);
        image->green[k] = static_cast<unsigned short>((colours[k] >> 8 & 0xFF) * 257);
        image->blue[k] = static_cast<unsigned short>((colours[k] & 0xFF) * 257);
    }
    image->used = int(colours.size());
    std::memcpy(image->data, pixels.data(), pixels.size());
    return image;
}

TEST(ColourMaps, CompressionKeepsEachColourOnceAndSaysWhatItRemoved) {
    // Entries 0 and 2 are the same colour, and the pixels use all three entries, so one entry is a
    // duplicate rather than unused.
    ImageHolder image(mapped_of(3, 1, {0x102030, 0xFFFFFF, 0x102030}, {2, 1, 0}));
    image->used = 256;  // 3 entries set, the others unused
    // The 253 filler entries are alike, yet no pixel refers to them: they have to be counted as
    // unused, not as duplicates.
    for (int k = 3; k < 256; ++k) image->red[k] = image->green[k] = image->blue[k] = 7;
    testing::internal::CaptureStdout();
    image_compress_colourmap(image.get(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "  Compressing colormap...1 duplicate and 253 unused colors removed...2 unique colors\n");
    EXPECT_EQ(image->used, 2);
    EXPECT_EQ(image->compressed, 1);
    // The length is given explicitly because the indices contain zero bytes, at which a plain
    // string literal would end.
    EXPECT_EQ(std::string(reinterpret_cast<char *>(image->data), 3), std::string("\0\1\0", 3));
    EXPECT_EQ(image_pixels_text(image.get()), "102030 ffffff 102030 ");
    // Compressed once: a second call changes nothing.
    image->data[1] = 9;
    // Index 9 lies beyond the two colours left, so a second pass over the pixels would have no
    // entry for it; the compressed mark is expected to prevent that pass.
    image_compress_colourmap(image.get(), 0);
    EXPECT_EQ(image->data[1], 9);
}

TEST(ColourMaps, MedianCutOfSixteenColoursToFourSplitsAtThePixelMedian) {
    // Four groups of four reds (5-bit red 0..3, 10..13, 20..23, 28..31), a
    // pixel each: the first cut falls after the eighth key, then after each
    // fourth.
    std::vector<uint32_t> colours;
    const int reds[16] = {0, 1, 2, 3, 10, 11, 12, 13, 20, 21, 22, 23, 28, 29, 30, 31};
    std::vector<unsigned char> pixels;
    for (int k = 0; k < 16; ++k) {
        colours.push_back(uint32_t(reds[15 - k] << 3) << 16);  // map order differs from key order
        pixels.push_back(static_cast<unsigned char>(k));
    }
    ImageRecord *image = mapped_of(4, 4, colours, pixels);
    // The address of the pointer is passed because the reduction may put another record in its
    // place; the holder is therefore made only afterwards.
    ASSERT_EQ(image_reduce(&image, 4, 0), 1);
    ImageHolder reduced(image);
    EXPECT_EQ(reduced->used, 4);
    EXPECT_EQ(reduced->depth, 2u);
    EXPECT_EQ(reduced->compressed, 1);
    // Each value is the mean of a group, rounded down, moved to the top of 16 bits: (0 + 1 + 2 +
    // 3) / 4 gives 1, and (28 + 29 + 30 + 31) / 4 gives 29.
    const unsigned short want[4] = {1 << 11, 11 << 11, 21 << 11, 29 << 11};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(reduced->red[k], want[k]) << k;
        EXPECT_EQ(reduced->green[k], 0) << k;
        EXPECT_EQ(reduced->blue[k], 0) << k;
    }
    // The map is reversed, so pixel k has reds[15 - k] and belongs to group (15 - k) / 4. Pixel 5
    // has reds[10] = 22, which is group 2 = 3 - 5 / 4.
    for (int k = 0; k < 16; ++k) EXPECT_EQ(reduced->data[k], 3 - k / 4) << k;
}

TEST(ColourMaps, ReductionsOfFewColoursAndToOneColour) {
    ImageHolder truecolour(image_create_truecolour(5, 1));
    const unsigned char rgb[15] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 8, 8, 8, 12, 12, 12};  // the last two share a key
    std::memcpy(truecolour->data, rgb, 15);
    ImageRecord *five = image_create_truecolour(5, 1);
    std::memcpy(five->data, rgb, 15);
    ASSERT_EQ(image_reduce(&five, 256, 0), 1);
    // The depth goes with the 256 colours asked for, 2 to the power 8, although only four are
    // used.
    EXPECT_EQ(five->depth, 8u);
    EXPECT_EQ(five->used, 4);
    EXPECT_EQ(five->data[3], five->data[4]);
    image_free(five);
    ImageRecord *one = image_create_truecolour(5, 1);
    std::memcpy(one->data, rgb, 15);
    // Each key counts once however many pixels have it: (31 + 0 + 0 + 1) / 4 = 8, where weighting
    // by the five pixels would give 6.
    ASSERT_EQ(image_reduce(&one, 1, 0), 1);
    EXPECT_EQ(one->depth, 0u);
    EXPECT_EQ(one->used, 1);
    // The plain mean of the keys (31,0,0), (0,31,0), (0,0,31), (1,1,1).
    EXPECT_EQ(one->red[0], 8 << 11);
    EXPECT_EQ(one->green[0], 8 << 11);
    EXPECT_EQ(one->blue[0], 8 << 11);
    image_free(one);
    // A colour-mapped image within the count is left as it is.
    ImageRecord *small = mapped_of(2, 1, {0xFF0000, 0x00FF00}, {0, 1});
    ImageRecord *before = small;
    EXPECT_EQ(image_reduce(&small, 2, 0), 1);
    EXPECT_EQ(small, before);
    image_free(small);
}

// A picture of three colours drawn on a new image keeps exactly them:
// its black stays black.
TEST(ColourMaps, ReducingAFewColouredPictureKeepsItsColours) {
    ImageRecord *image = image_create_truecolour(5, 5);
    ASSERT_NE(image, nullptr);
    for (int k = 0; k < 5; ++k) {
        // Row 2 becomes red and column 4 white. They cross at (4, 2), which ends up white, since
        // the later write there sets only its red byte, already 255. All other pixels rely on a
        // new image being black.
        unsigned char *red = image->data + 3 * (5 * 2 + k), *white = image->data + 3 * (5 * k + 4);
        red[0] = 255;
        white[0] = white[1] = white[2] = 255;
    }
    ASSERT_EQ(image_reduce(&image, 256, 0), 1);
    ImageHolder reduced(image);
    EXPECT_EQ(reduced->used, 3);
    EXPECT_EQ(image_pixel_rgb(reduced.get(), 0, 0), 0u);
    // Reduction keeps five bits of a component, so 255 comes back as 31 << 3 = 0xF8.
    EXPECT_EQ(image_pixel_rgb(reduced.get(), 1, 2) >> 16, 0xF8u);
    EXPECT_EQ(image_pixel_rgb(reduced.get(), 4, 0), 0xF8F8F8u);
}

TEST(ColourMaps, TheColourCubeHasItsLevelsAndGamma) {
    ImageHolder image(image_create_truecolour(2, 1));
    const unsigned char rgb[6] = {255, 255, 255, 0, 130, 255};
    std::memcpy(image->data, rgb, 6);
    // The cube takes the largest whole number of levels that fits: 6 levels for 256 (216 colours,
    // step 255 / 5 = 51) and 3 for 27 (step 255 / 2 = 127, hence a top of 254).
    const struct {
        const char *red_gamma;
        int count, used;
        unsigned short brightest, level1;
    } cases[] = {
        {"", 256, 216, 255 * 257, 51 * 257},
        {"", 27, 27, 254 * 257, 127 * 257},
        // Exponent (2 + 1 + 1) / 3: level 1 of 3 is 255 x (127/255)^(4/3).
        {"2", 27, 27, 254 * 257, 101 * 257},
    };
    for (const auto &c : cases) {
        vel_putenv((std::string("GAMMA_DISPLAY_RED=") + c.red_gamma).c_str());
        ImageHolder cube(image_colour_cube(image.get(), c.count));
        ASSERT_NE(cube.get(), nullptr) << c.count;
        EXPECT_EQ(cube->used, c.used) << c.count;
        EXPECT_EQ(cube->red[c.used - 1], c.brightest) << c.count;
        // Entry 1 differs from entry 0 in blue alone, so it shows level 1. Only the red gamma is
        // set, yet blue changes with it, because the exponent is the mean of the three.
        EXPECT_EQ(cube->blue[1], c.level1) << c.red_gamma << " " << c.count;
        EXPECT_EQ(cube->data[0], c.used - 1) << c.count;
    }
    // The environment belongs to the whole process; emptying the variable keeps the gamma from
    // reaching later code.
    vel_putenv("GAMMA_DISPLAY_RED=");
    // The smallest cube with two levels a component needs 2 x 2 x 2 = 8 colours.
    EXPECT_EQ(image_colour_cube(image.get(), 7), nullptr);
}

TEST(ColourMaps, BrightenFindAndAddColours) {
    ImageHolder image(mapped_of(1, 1, {0}, {0}));
    image->red[0] = 50000;
    image->green[0] = 40000;
    // The factor is a percentage and the result is capped: 50000 x 1.5 = 75000 becomes 65535,
    // while 40000 becomes 60000.
    image_brighten(image.get(), 150, 0);
    EXPECT_EQ(image->red[0], 65535);
    EXPECT_EQ(image->green[0], 60000);
    image_brighten(image.get(), 50, 0);
    EXPECT_EQ(image->green[0], 30000);

    unsigned char index = 99;
    ImageHolder empty(image_create_mapped(1, 1, 8));
    // With no colours in the map the search returns this large distance and leaves the index
    // alone, so callers must look at the distance first.
    EXPECT_EQ(image_find_colour(empty.get(), 1, 2, 3, &index), 655350000);
    EXPECT_EQ(index, 99);
    ASSERT_EQ(image_add_colour(empty.get(), 100, 200, 300, &index), 1);
    EXPECT_EQ(index, 0);
    ASSERT_EQ(image_add_colour(empty.get(), 1000, 200, 300, &index), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(image_find_colour(empty.get(), 1000, 200, 300, &index), 0);
    EXPECT_EQ(index, 1);
    // The distance is the sum of the absolute differences: 300 + 10 + 0 = 310 to entry 0 against
    // 600 + 10 + 0 = 610 to entry 1.
    EXPECT_EQ(image_find_colour(empty.get(), 400, 210, 300, &index), 310);
    EXPECT_EQ(index, 0);
    // A full map refuses a new colour with 0, as a one-byte index cannot go beyond 255.
    empty->used = 256;
    EXPECT_EQ(image_add_colour(empty.get(), 1, 1, 1, &index), 0);
}

TEST(ColourMaps, DitheringFollowsTheToneCurve) {
    // Limits for the white pixels among 16 x 16 = 256. Grey 128 should set about a quarter (64)
    // and 171 about half (128); the margin of 8 leaves room for the dither pattern.
    const struct {
        unsigned char grey;
        int set_min, set_max;
    } cases[] = {{255, 256, 256}, {0, 0, 0}, {128, 56, 72}, {171, 120, 136}};  // the tone curve: 171 is half white
    for (const auto &c : cases) {
        ImageHolder image(image_create_truecolour(16, 16));
        std::memset(image->data, c.grey, 16 * 16 * 3);
        ImageHolder bitmap(image_dither(image.get()));
        ASSERT_NE(bitmap.get(), nullptr);
        int set = 0;
        for (unsigned y = 0; y < 16; ++y)
            for (unsigned x = 0; x < 16; ++x) set += image_pixel_rgb(bitmap.get(), x, y) ? 1 : 0;
        EXPECT_GE(set, c.set_min) << int(c.grey);
        EXPECT_LE(set, c.set_max) << int(c.grey);
    }
    ImageHolder mapped(mapped_of(3, 1, {0, 0xFFFFFF}, {0, 1, 0}));
    // Pixels with the given value come out black in the mask and the others white.
    ImageHolder mask(image_mask_by_value(mapped.get(), 0));
    EXPECT_EQ(image_pixels_text(mask.get()), "000000 ffffff 000000 ");
}

}  // namespace
