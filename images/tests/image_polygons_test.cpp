// Polygon cut, fill and paste of placed images.
#include <gtest/gtest.h>

#include <cstring>

#include "images/image_polygons.h"
#include "images/image_rectangles.h"

namespace {

ImageRecord *grey(unsigned w, unsigned h, unsigned char v) {
    ImageRecord *im = image_create_mapped(w, h, 8);
    im->used = 256;
    for (int k = 0; k < 256; ++k) im->red[k] = im->green[k] = im->blue[k] = static_cast<unsigned short>(k * 257);
    std::memset(im->data, v, size_t(w) * h);
    return im;
}

}  // namespace

TEST(ImagePolygons, RowSpansFollowTheOutline) {
    const double origin[2] = {0, 0};
    // A U shape over a 10 x 10 image: a row through both arms has two spans.
    const ImagePolygon u = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {7, 10, 0}, {7, 3, 0}, {3, 3, 0}, {3, 10, 0}, {0, 10, 0}};
    const auto arms = polygon_row_spans(u, origin, 1, 10, 10, 2);  // y = 7.5
    ASSERT_EQ(arms.size(), 2u);
    EXPECT_EQ(arms[0], std::make_pair(0, 2));
    EXPECT_EQ(arms[1], std::make_pair(7, 9));
    const auto base = polygon_row_spans(u, origin, 1, 10, 10, 8);  // y = 1.5
    ASSERT_EQ(base.size(), 1u);
    EXPECT_EQ(base[0], std::make_pair(0, 9));
    // A vertex on the row's line counts for one of its two edges only.
    const ImagePolygon notch = {{1, 1, 0}, {9, 1, 0}, {9, 9, 0}, {1, 9, 0}, {3, 5.5, 0}};
    const auto through = polygon_row_spans(notch, origin, 1, 10, 10, 4);  // y = 5.5
    ASSERT_EQ(through.size(), 1u);
    EXPECT_EQ(through[0], std::make_pair(3, 8));
    // Scale 2: the same outline covers the left half of each row.
    const auto half = polygon_row_spans(u, origin, 2, 10, 10, 9);
    ASSERT_EQ(half.size(), 1u);
    EXPECT_EQ(half[0], std::make_pair(0, 4));
}

TEST(ImagePolygons, CutKeepsTheInsideOfTheBoundingRectangle) {
    ImageRecord *im = grey(10, 10, 200);
    const double origin[2] = {100, 50}, corner_in[2] = {0, 0};
    (void)corner_in;
    // A triangle with its right angle at the lower-left of the area
    // x 102..106, y 52..56.
    const ImagePolygon triangle = {{102, 52, 0}, {106, 52, 0}, {102, 56, 0}};
    double corner[2];
    ImageRecord *cut = image_cut_polygon(im, triangle, origin, 1, corner);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->width, 4u);
    EXPECT_EQ(cut->height, 4u);
    EXPECT_EQ(corner[0], 102);
    EXPECT_EQ(corner[1], 52);
    // Lower-left inside, upper-right outside (the background, black).
    EXPECT_EQ(image_pixel_rgb(cut, 0, 3), 0xc8c8c8u);
    EXPECT_EQ(image_pixel_rgb(cut, 3, 0), 0u);
    const ImagePolygon away = {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}};
    EXPECT_EQ(image_cut_polygon(im, away, origin, 1, corner), nullptr);
    // The whole image: a copy.
    const ImagePolygon all = {{100, 50, 0}, {110, 50, 0}, {110, 60, 0}, {100, 60, 0}};
    ImageRecord *whole = image_cut_polygon(im, all, origin, 1, corner);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->width, 10u);
    EXPECT_EQ(std::memcmp(whole->data, im->data, 100), 0);
    for (ImageRecord *r : {im, cut, whole}) image_free(r);
}

TEST(ImagePolygons, FillAndPasteWorkInsideOnly) {
    ImageRecord *im = grey(10, 10, 200);
    const double origin[2] = {0, 0};
    const ImagePolygon square = {{2, 2, 0}, {5, 2, 0}, {5, 5, 0}, {2, 5, 0}};
    ASSERT_EQ(image_fill_polygon(im, square, origin, 1), 1);
    EXPECT_EQ(image_pixel_rgb(im, 3, 6), 0u);         // inside: background
    EXPECT_EQ(image_pixel_rgb(im, 6, 6), 0xc8c8c8u);  // outside: kept
    ImageRecord *target = grey(10, 10, 10);
    const double shift[2] = {3, 0};
    ASSERT_EQ(image_paste_polygon(im, origin, 1, target, origin, 1, square, shift), 1);
    EXPECT_EQ(image_pixel_rgb(target, 6, 6), 0u);       // moved 3 to the right
    EXPECT_EQ(image_pixel_rgb(target, 3, 6), 0x0a0a0au);  // not under the shifted area
    ImageRecord *bits = image_create_bitmap(10, 10);
    EXPECT_EQ(image_paste_polygon(im, origin, 1, bits, origin, 1, square, shift), 0);  // kinds differ
    const ImagePolygon away = {{50, 50, 0}, {60, 50, 0}, {60, 60, 0}};
    EXPECT_EQ(image_paste_polygon(im, origin, 1, target, origin, 1, away, shift), 0);
    for (ImageRecord *r : {im, target, bits}) image_free(r);
}

// Pasting between colour-mapped images keeps the colours, not the indexes:
// a source red at index 1 lands as red in a grey destination (which gains
// the colour), and a grey the destination has is found in its map.
TEST(ImagePolygons, APasteBetweenColourMapsKeepsTheColours) {
    ImageRecord *source = image_create_mapped(10, 10, 8);
    source->used = 3;
    const unsigned short entries[3][3] = {{0, 0, 0}, {65535, 0, 0}, {0x8080, 0x8080, 0x8080}};
    for (int k = 0; k < 3; ++k) {
        source->red[k] = entries[k][0];
        source->green[k] = entries[k][1];
        source->blue[k] = entries[k][2];
    }
    // Left half red, right half mid grey.
    for (unsigned r = 0; r < 10; ++r)
        for (unsigned c = 0; c < 10; ++c) source->data[r * image_row_bytes(source) + c] = c < 5 ? 1 : 2;
    ImageRecord *target = image_create_mapped(10, 10, 8);
    target->used = 16;
    for (int k = 0; k < 16; ++k)
        target->red[k] = target->green[k] = target->blue[k] = static_cast<unsigned short>(k * 4369);
    std::memset(target->data, 15, 100);  // white
    const double origin[2] = {0, 0}, shift[2] = {0, 0};
    const ImagePolygon square = {{2, 2, 0}, {8, 2, 0}, {8, 8, 0}, {2, 8, 0}};
    ASSERT_EQ(image_paste_polygon(source, origin, 1, target, origin, 1, square, shift), 1);
    EXPECT_EQ(image_pixel_rgb(target, 3, 5), 0xff0000u);  // red, added to the map
    EXPECT_EQ(image_pixel_rgb(target, 6, 5) & 0xf0f0f0u, 0x808080u & 0xf0f0f0u);  // the nearest grey
    EXPECT_EQ(image_pixel_rgb(target, 0, 0), 0xffffffu);  // outside: kept
    for (ImageRecord *r : {source, target}) image_free(r);
}

// A paste that is refused or copies nothing leaves the target as it was:
// neither its pixels nor its colour map change (the source's colours are
// not added to the map for nothing).
TEST(ImagePolygons, APasteThatCopiesNothingLeavesTheTargetAsItWas) {
    struct Case {
        const char *what;
        double source_scale, target_scale;
        ImagePolygon polygon;
    } cases[] = {
        {"the source at scale 0", 0, 1, {{2, 2, 0}, {8, 2, 0}, {8, 8, 0}, {2, 8, 0}}},
        {"the source at a negative scale", -1, 1, {{2, 2, 0}, {8, 2, 0}, {8, 8, 0}, {2, 8, 0}}},
        {"the target at scale 0", 1, 0, {{2, 2, 0}, {8, 2, 0}, {8, 8, 0}, {2, 8, 0}}},
        {"an area beside the source", 1, 1, {{50, 50, 0}, {60, 50, 0}, {60, 60, 0}}},
        {"an area too thin to hold a pixel centre", 1, 1, {{2, 2, 0}, {8, 2, 0}, {8, 2.2, 0}, {2, 2.2, 0}}},
    };
    for (const Case &c : cases) {
        ImageRecord *source = image_create_mapped(10, 10, 8);
        source->used = 2;
        source->red[0] = source->green[0] = source->blue[0] = 0;
        source->red[1] = 65535, source->green[1] = 0, source->blue[1] = 0;  // red: not in the target's map
        std::memset(source->data, 1, 100);
        ImageRecord *target = grey(10, 10, 10);
        target->used = 16;
        for (int k = 0; k < 16; ++k)
            target->red[k] = target->green[k] = target->blue[k] = static_cast<unsigned short>(k * 4369);
        unsigned char pixels[100];
        std::memcpy(pixels, target->data, 100);
        const double origin[2] = {0, 0}, shift[2] = {0, 0};
        EXPECT_EQ(image_paste_polygon(source, origin, c.source_scale, target, origin, c.target_scale, c.polygon, shift),
                  0)
            << c.what;
        EXPECT_EQ(target->used, 16) << c.what << ": the target's map gained colours";
        EXPECT_EQ(std::memcmp(target->data, pixels, 100), 0) << c.what << ": the target's pixels changed";
        for (int k = 0; k < 16; ++k) EXPECT_EQ(target->red[k], k * 4369) << c.what << ": entry " << k;
        for (ImageRecord *r : {source, target}) image_free(r);
    }
}
