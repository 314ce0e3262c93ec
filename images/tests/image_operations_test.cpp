// Zoom, turns, rectangles, smoothing and rectification of image records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "images/image_geometry.h"
#include "images/image_rectangles.h"
#include "images/image_rectify.h"
#include "images/image_record.h"
#include "kernel/messages/output.h"

namespace {

// An 8-bit grey image whose pixel (x, y) holds x + 10 y.
ImageRecord *numbered(unsigned w, unsigned h) {
    ImageRecord *im = image_create_mapped(w, h, 8);
    im->used = 256;
    for (int k = 0; k < 256; ++k) im->red[k] = im->green[k] = im->blue[k] = static_cast<unsigned short>(k * 257);
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x) im->data[y * w + x] = static_cast<unsigned char>(x + 10 * y);
    return im;
}

}  // namespace

TEST(ImageGeometry, ZoomRepeatsAndDropsPixels) {
    ImageRecord *im = numbered(2, 2);
    ImageRecord *big = image_zoom(im, 2, 2, 0, 0, 2, 2);
    ASSERT_NE(big, nullptr);
    ASSERT_EQ(big->width, 4u);
    ASSERT_EQ(big->height, 4u);
    const unsigned char expected[16] = {0, 0, 1, 1, 0, 0, 1, 1, 10, 10, 11, 11, 10, 10, 11, 11};
    for (int k = 0; k < 16; ++k) EXPECT_EQ(big->data[k], expected[k]) << k;
    ImageRecord *half = image_zoom(big, -2, 0.5, 0, 0, 4, 4);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->width, 2u);
    EXPECT_EQ(image_pixel_value(half, 1, 1), 11u);
    image_free(half);
    image_free(big);
    image_free(im);
}

TEST(ImageGeometry, QuarterTurnOfEveryKindSwapsTheSides) {
    ImageRecord *mapped = numbered(3, 1);
    ImageRecord *turned = image_quarter_turn(mapped, 90);
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->width, 1u);
    EXPECT_EQ(turned->height, 3u);
    // Counter-clockwise: the right-hand pixel goes to the top.
    EXPECT_EQ(turned->data[0], 2);
    EXPECT_EQ(turned->data[2], 0);
    ImageRecord *rgb = image_create_truecolour(3, 1);
    std::memset(rgb->data, 0, 9);
    rgb->data[6] = 200;  // red of the right pixel
    ImageRecord *rgb_turned = image_quarter_turn(rgb, 90);
    ASSERT_NE(rgb_turned, nullptr);
    EXPECT_EQ(rgb_turned->height, 3u);
    EXPECT_EQ(image_pixel_rgb(rgb_turned, 0, 0), 0xc80000u);
    for (ImageRecord *r : {mapped, turned, rgb, rgb_turned}) image_free(r);
}

TEST(ImageGeometry, RotationGrowsTheFrameAndMovesThePlacement) {
    struct Case {
        unsigned w, h;
        double angle;
        unsigned nw, nh;
    } cases[] = {{100, 50, 90, 51, 101}, {100, 50, 0, 101, 51}, {100, 50, 360, 101, 51}, {10, 10, 45, 15, 15}};
    for (const Case &c : cases) {
        ImageRecord *im = image_create_truecolour(c.w, c.h);
        double point[3] = {0, 0, 0};
        const double centre[3] = {0, 0, 0};
        ASSERT_EQ(image_rotate(im, c.angle, point, 1.0, centre, 0), 1);
        EXPECT_EQ(im->width, c.nw) << c.angle;
        EXPECT_EQ(im->height, c.nh) << c.angle;
        image_free(im);
    }
    // A quarter turn about the origin: the lower-left corner (0, 0) of a
    // 100 x 50 picture moves left by its height.
    double point[3] = {0, 0, 0};
    const double centre[3] = {0, 0, 0};
    rotate_reference_point(point, centre, 90, 2.0, 100, 50);
    EXPECT_NEAR(point[0], -100, 1e-9);
    EXPECT_NEAR(point[1], 0, 1e-9);
    // 190 degrees is -170.
    double a[3] = {5, 5, 0}, b[3] = {5, 5, 0};
    rotate_reference_point(a, centre, 190, 1, 10, 20);
    rotate_reference_point(b, centre, -170, 1, 10, 20);
    EXPECT_NEAR(a[0], b[0], 1e-9);
    EXPECT_NEAR(a[1], b[1], 1e-9);
}

TEST(ImageGeometry, RotationTurnsCounterClockwise) {
    ImageRecord *im = numbered(3, 1);
    im->data[0] = 50, im->data[1] = 100, im->data[2] = 150;
    double point[3] = {0, 0, 0};
    const double centre[3] = {0, 0, 0};
    ASSERT_EQ(image_rotate(im, 90, point, 1, centre, 0), 1);
    ASSERT_EQ(im->width, 2u);
    ASSERT_EQ(im->height, 4u);
    // The right-hand pixel goes to the top, the left-hand one to the bottom.
    int row_of[256];
    for (int &r : row_of) r = -1;
    for (unsigned y = 0; y < im->height; ++y)
        for (unsigned x = 0; x < im->width; ++x) row_of[image_pixel_value(im, x, y)] = int(y);
    ASSERT_GE(row_of[150], 0);
    ASSERT_GE(row_of[50], 0);
    EXPECT_LT(row_of[150], row_of[100]);
    EXPECT_LT(row_of[100], row_of[50]);
    image_free(im);
}

TEST(ImageGeometry, RotationKeepsThePictureAndFillsTheCorners) {
    // A white true-colour square turned by 45 degrees: its middle stays
    // white, a corner of the new frame is the background (pen 0: black
    // without a palette).
    ImageRecord *im = image_create_truecolour(20, 20);
    std::memset(im->data, 255, 20 * 20 * 3);
    double point[3] = {0, 0, 0};
    const double centre[3] = {0, 0, 0};
    ASSERT_EQ(image_rotate(im, 45, point, 1, centre, 0), 1);
    EXPECT_EQ(image_pixel_rgb(im, im->width / 2, im->height / 2), 0xffffffu);
    EXPECT_EQ(image_pixel_rgb(im, 0, 0), 0u);
    image_free(im);
}

TEST(ImageRectangles, ClipCutsTheRectangleToTheImage) {
    ImageRecord *im = numbered(10, 10);
    struct Case {
        int x, y, w, h;
        unsigned ow, oh;
        unsigned first;
    } cases[] = {{2, 0, 3, 2, 3, 2, 2}, {0, -3, 10, 10, 10, 7, 0}, {8, 8, 5, 5, 2, 2, 88}};
    for (const Case &c : cases) {
        ImageRecord *cut = IMAGE_clip(im, c.x, c.y, c.w, c.h);
        ASSERT_NE(cut, nullptr) << c.x;
        EXPECT_EQ(cut->width, c.ow);
        EXPECT_EQ(cut->height, c.oh);
        EXPECT_EQ(cut->data[0], c.first);
        image_free(cut);
    }
    OutputCapture out;
    EXPECT_EQ(IMAGE_clip(im, 11, 0, 1, 1), nullptr);
    EXPECT_EQ(IMAGE_clip(im, 0, 0, -1, 1), nullptr);
    EXPECT_EQ(out.text(), "(IMAGE_clip) Error scr_x > image->width\n(IMAGE_clip) Wrong h || w sizes\n");
    image_free(im);
}

TEST(ImageRectangles, CopyOrsBitmapBitsAndRefusesMixedKinds) {
    ImageRecord *a = image_create_bitmap(16, 2), *b = image_create_bitmap(16, 2);
    image_fill_rectangle(a, 0, 0, 16, 2, 1);
    ASSERT_EQ(image_copy_rectangle(a, b, 0, 0, 16, 2, 0, 0), 1);
    EXPECT_EQ(a->data[0], 0xff);  // clear source bits leave the destination set
    image_fill_rectangle(b, 3, 1, 2, 1, 1);
    image_fill_rectangle(a, 0, 0, 16, 2, 0);
    ASSERT_EQ(image_copy_rectangle(a, b, 8, 0, 8, 2, 0, 0), 1);
    EXPECT_EQ(a->data[3], 0x18);  // bits 3 and 4 of the source row 1 at x 11, 12
    ImageRecord *m = numbered(4, 4);
    OutputCapture out;
    EXPECT_EQ(image_copy_rectangle(a, m, 0, 0, 1, 1, 0, 0), 0);
    EXPECT_EQ(out.text(), "(libimage) Image type mismatch\n");
    EXPECT_EQ(image_copy_rectangle(a, b, -1, 0, 1, 1, 0, 0), 0);
    for (ImageRecord *r : {a, b, m}) image_free(r);
}

// A rectangle copied from inside one image into another lands where it is
// put, for every kind: each destination pixel is the source pixel it stands
// for inside the rectangle and untouched outside it.
TEST(ImageRectangles, ACopyFromAndToOffsetsMovesEveryKindPixelForPixel) {
    const unsigned w = 12, h = 7;
    const int sx = 3, sy = 2, dx = 5, dy = 1, rw = 4, rh = 3;
    for (int kind : {kImageBitmap, kImageMapped, kImageTrueColour}) {
        ImageRecord *source = kind == kImageBitmap   ? image_create_bitmap(w, h)
                              : kind == kImageMapped ? numbered(w, h)
                                                     : image_create_truecolour(w, h);
        ImageRecord *target = kind == kImageBitmap   ? image_create_bitmap(w, h)
                              : kind == kImageMapped ? image_create_mapped(w, h, 8)
                                                     : image_create_truecolour(w, h);
        ASSERT_NE(source, nullptr);
        ASSERT_NE(target, nullptr);
        const size_t row = image_row_bytes(source);
        for (unsigned y = 0; y < h; ++y)
            for (unsigned x = 0; x < w; ++x) {
                if (kind == kImageBitmap && (x * 7 + y * 3) % 5 < 2)
                    source->data[y * row + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
                if (kind == kImageTrueColour)
                    for (unsigned c = 0; c < 3; ++c)
                        source->data[y * row + 3 * x + c] = static_cast<unsigned char>(x * 20 + y * 3 + c * 90);
            }
        std::memset(target->data, 0, image_row_bytes(target) * h);
        ASSERT_EQ(image_copy_rectangle(target, source, dx, dy, rw, rh, sx, sy), 1) << kind;
        for (unsigned y = 0; y < h; ++y)
            for (unsigned x = 0; x < w; ++x) {
                const bool inside = int(x) >= dx && int(x) < dx + rw && int(y) >= dy && int(y) < dy + rh;
                // Mapped pixels by their index (the two palettes differ),
                // the others by their colour.
                auto pixel = [kind](const ImageRecord *im, unsigned px, unsigned py) -> unsigned long {
                    return kind == kImageMapped ? image_pixel_value(im, px, py) : image_pixel_rgb(im, px, py);
                };
                const unsigned long want =
                    inside ? pixel(source, unsigned(int(x) - dx + sx), unsigned(int(y) - dy + sy)) : 0;
                EXPECT_EQ(pixel(target, x, y), want) << "kind " << kind << " at " << x << ", " << y;
            }
        image_free(source);
        image_free(target);
    }
}

TEST(ImageRectangles, SmoothingAveragesTheNeighbourhood) {
    ImageRecord *im = image_create_truecolour(5, 5);
    std::memset(im->data, 0, 5 * 5 * 3);
    std::memset(im->data + (2 * 5 + 2) * 3, 255, 3);
    ImageRecord *mean = image_smooth_truecolour(im, 1);
    ASSERT_NE(mean, nullptr);
    // The white pixel spreads over its 3x3 neighbourhood as (255 + 8) / 9
    // a channel, none of it further.
    for (unsigned y = 0; y < 5; ++y)
        for (unsigned x = 0; x < 5; ++x) {
            const bool near = x >= 1 && x <= 3 && y >= 1 && y <= 3;
            EXPECT_EQ(image_pixel_rgb(mean, x, y), near ? 0x1d1d1du : 0u) << x << "," << y;
        }
    // A corner stands in for its five neighbours outside the picture: a
    // white corner of a black picture keeps 6/9 of its light.
    ImageRecord *corner = image_create_truecolour(3, 3);
    std::memset(corner->data, 0, 3 * 3 * 3);
    std::memset(corner->data, 255, 3);
    ImageRecord *c = image_smooth_truecolour(corner, 1);
    EXPECT_EQ(image_pixel_rgb(c, 0, 0), 0xaaaaaau);  // (6 x 255 + 8) / 9 = 170
    ImageRecord *mapped = image_smooth(im, 2, 0);
    ASSERT_NE(mapped, nullptr);
    EXPECT_EQ(mapped->kind, unsigned(kImageMapped));
    EXPECT_EQ(image_smooth(im, 0, 0), nullptr);
    for (ImageRecord *r : {im, mean, corner, c, mapped}) image_free(r);
}

TEST(ImageRectify, APureScaleMovesThePlacementOnly) {
    ImageRecord *im = numbered(100, 100);
    const double from[4][3] = {{10, 10, 0}, {90, 10, 0}, {90, 90, 0}, {10, 90, 0}};
    // The true positions: twice as large, shifted by (5, 7).
    double to[4][3];
    for (int i = 0; i < 4; ++i) to[i][0] = 2 * from[i][0] + 5, to[i][1] = 2 * from[i][1] + 7, to[i][2] = 0;
    double origin[3] = {0, 0, 0}, scale = 1;
    ASSERT_EQ(mrectify(im, 4, 1, from, to, origin, &scale), 1);
    EXPECT_NEAR(scale, 2, 1e-9);
    EXPECT_NEAR(origin[0], 5, 1e-9);
    EXPECT_NEAR(origin[1], 7, 1e-9);
    EXPECT_EQ(im->width, 100u);
    EXPECT_EQ(image_pixel_value(im, 3, 4), 43u);
    image_free(im);
}

TEST(ImageRectify, ASkewIsResampledAndACollinearSetIsRefused) {
    ImageRecord *im = numbered(100, 100);
    // A shear of x by 0.2 y: the picture is resampled, one model unit still
    // one pixel.
    const double from[4][3] = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
    double to[4][3];
    for (int i = 0; i < 4; ++i) to[i][0] = from[i][0] + 0.2 * from[i][1], to[i][1] = from[i][1], to[i][2] = 0;
    double origin[3] = {0, 0, 0}, scale = 1;
    ASSERT_EQ(mrectify(im, 4, 1, from, to, origin, &scale), 1);
    EXPECT_GT(im->width, 110u);
    EXPECT_LT(im->width, 130u);
    image_free(im);

    ImageRecord *line = numbered(100, 100);
    const double on_line[4][3] = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}};
    const double spread[4][3] = {{0, 0, 0}, {10, 5, 0}, {20, 0, 0}, {45, 3, 0}};
    double o[3] = {1, 2, 0}, k = 1;
    OutputCapture out;
    EXPECT_EQ(mrectify(line, 4, 1, on_line, spread, o, &k), 0);
    EXPECT_EQ(out.text(), "(mrectify) Cannot compute least squares !\n");
    EXPECT_EQ(o[0], 1);
    EXPECT_EQ(o[1], 2);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(line->width, 100u);
    EXPECT_EQ(mrectify(line, 2, 1, on_line, spread, o, &k), 0);  // too few points
    image_free(line);
}

TEST(ImageRectangles, SquareFiltersCloseAndOpenSmallAreas) {
    // A set frame of 5 x 5 pixels around a clear hole of 3 x 3 at (4, 4).
    ImageRecord *im = image_create_bitmap(16, 16);
    image_fill_rectangle(im, 3, 3, 5, 5, 1);
    image_fill_rectangle(im, 4, 4, 3, 3, 0);
    ImageRecord *copy = image_create_bitmap(16, 16);
    ASSERT_EQ(image_copy_rectangle(copy, im, 0, 0, 16, 16, 0, 0), 1);
    bitmap_close_squares(im, 2, 0, 0, 16, 16);  // n below 3 is refused
    EXPECT_EQ(std::memcmp(im->data, copy->data, image_data_bytes(im)), 0);
    bitmap_close_squares(im, 4, 0, 0, 16, 16);
    EXPECT_EQ(image_pixel_rgb(im, 5, 5), 0xffffffu);  // the hole is filled
    EXPECT_EQ(image_pixel_rgb(im, 10, 10), 0u);       // the clear field stays
    // Opening with a window larger than the set square clears nothing of
    // the plain field's border but opens the small set square.
    ImageRecord *dot = image_create_bitmap(16, 16);
    image_fill_rectangle(dot, 6, 6, 2, 2, 1);
    bitmap_open_squares(dot, 3, 0, 0, 16, 16);
    EXPECT_EQ(image_pixel_rgb(dot, 6, 6), 0u);
    for (ImageRecord *r : {im, copy, dot}) image_free(r);
}
