// Screen pictures: the raster and BMP files' exact bytes, the reader's
// depths and types and its refusal of damaged files, and pictures taken
// from the window and shown back pixel for pixel.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "commands/files/pictures/bmp_encode.h"
#include "commands/files/pictures/cameo_files.h"
#include "commands/files/pictures/picture_files.h"
#include "commands/files/pictures/sun_raster.h"
#include "commands/files/tests/file_utilities_fixture.h"
#include "gwin/gdi/rop_drawing.h"
#include "gwin/gdi_drawing.h"
#include "gwin/public/velko_gwin.h"
#include "gwin/tests/offscreen_fixture.h"
#include "graphics/redraw/redraw.h"
#include "graphics/projection/view_parameters.h"

namespace {

std::string be32(uint32_t v) {
    std::string s;
    for (int k = 24; k >= 0; k -= 8) s.push_back(char(v >> k & 0xFF));
    return s;
}

uint32_t le32_at(const std::string &b, size_t at) {
    uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = v << 8 | uint8_t(b[at + size_t(k)]);
    return v;
}

// A raster file's header words followed by the map and data bytes.
std::string ras(uint32_t w, uint32_t h, uint32_t depth, uint32_t type, uint32_t map_type, const std::string &map,
                const std::string &data) {
    return be32(0x59A66A95) + be32(w) + be32(h) + be32(depth) + be32(uint32_t(data.size())) + be32(type) +
           be32(map_type) + be32(uint32_t(map.size())) + map + data;
}

// A 3 x 2 picture of four colours.
PictureImage small_picture() {
    PictureImage p;
    p.width = 3;
    p.height = 2;
    p.pixels = {0, 1, 2, 3, 2, 1};
    p.red.assign(256, 0);
    p.green.assign(256, 0);
    p.blue.assign(256, 0);
    const uint32_t colours[4] = {0x000000, 0xFF0000, 0x00FF80, 0x102030};
    for (int k = 0; k < 4; ++k) {
        p.red[size_t(k)] = uint16_t((colours[k] >> 16 & 0xFF) * 257);
        p.green[size_t(k)] = uint16_t((colours[k] >> 8 & 0xFF) * 257);
        p.blue[size_t(k)] = uint16_t((colours[k] & 0xFF) * 257);
    }
    return p;
}

void expect_same_pixels(const PictureImage &a, const PictureImage &b) {
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            EXPECT_EQ(picture_pixel(a, x, y), picture_pixel(b, x, y)) << x << "," << y;
}

TEST(RasterFile, WritesBigEndianHeaderWordsAndEvenRowsAndReadsThemBack) {
    const PictureImage p = small_picture();
    const std::string bytes = encode_sun_raster(p);
    ASSERT_EQ(bytes.size(), 32u + 768u + 2u * 4u);  // rows of 3 padded to 4
    EXPECT_EQ(bytes.substr(0, 32), be32(0x59A66A95) + be32(3) + be32(2) + be32(8) + be32(8) + be32(1) + be32(1) +
                                       be32(768));
    EXPECT_EQ(uint8_t(bytes[32 + 1]), 0xFF);         // red of colour 1
    EXPECT_EQ(uint8_t(bytes[32 + 256 + 2]), 0xFF);   // green of colour 2
    EXPECT_EQ(uint8_t(bytes[32 + 512 + 2]), 0x80);   // blue of colour 2
    EXPECT_EQ(bytes.substr(800), std::string("\x00\x01\x02\x00\x03\x02\x01\x00", 8));
    PictureImage back;
    ASSERT_TRUE(decode_sun_raster(bytes, &back));
    expect_same_pixels(p, back);
}

TEST(RasterFile, ReadsEveryDepthAndType) {
    const std::string two_colours = std::string("\x00\xFF", 2) + std::string("\x00\x00", 2) + std::string("\xFF\x00", 2);
    const struct {
        const char *what;
        std::string bytes;
        uint32_t pixel00, pixel10;
    } cases[] = {
        {"1 bit without a map: set bits black", ras(2, 1, 1, 1, 0, "", std::string("\x40\x00", 2)), 0xFFFFFF, 0x000000},
        {"1 bit with a map", ras(2, 1, 1, 1, 1, two_colours, std::string("\x40\x00", 2)), 0x0000FF, 0xFF0000},
        {"8 bits without a map: grey", ras(2, 1, 8, 1, 0, "", "\x10\x20"), 0x101010, 0x202020},
        {"24 bits standard: blue first", ras(2, 1, 24, 1, 0, "", std::string("\x01\x02\x03\x04\x05\x06", 6)), 0x030201,
         0x060504},
        {"24 bits red first", ras(2, 1, 24, 3, 0, "", std::string("\x01\x02\x03\x04\x05\x06", 6)), 0x010203, 0x040506},
        {"32 bits: a pad byte first", ras(2, 1, 32, 1, 0, "", std::string("\x00\x01\x02\x03\x00\x04\x05\x06", 8)),
         0x030201, 0x060504},
        {"run length: a run and an escaped 0x80", ras(3, 1, 8, 2, 0, "", std::string("\x80\x01\x30\x80\x00\x00", 6)),
         0x303030, 0x303030},
    };
    for (const auto &c : cases) {
        PictureImage p;
        ASSERT_TRUE(decode_sun_raster(c.bytes, &p)) << c.what;
        EXPECT_EQ(picture_pixel(p, 0, 0), c.pixel00) << c.what;
        EXPECT_EQ(picture_pixel(p, 1, 0), c.pixel10) << c.what;
    }
    PictureImage runs;
    ASSERT_TRUE(decode_sun_raster(ras(3, 1, 8, 2, 0, "", std::string("\x80\x01\x30\x80\x00\x00", 6)), &runs));
    EXPECT_EQ(picture_pixel(runs, 2, 0), 0x808080u);
}

TEST(RasterFile, RefusesDamagedFilesAndLeavesThePictureAlone) {
    const std::string good = encode_sun_raster(small_picture());
    auto word = [&](size_t at, uint32_t v) { return good.substr(0, at) + be32(v) + good.substr(at + 4); };
    const struct {
        const char *what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"header cut", good.substr(0, 20)},
        {"wrong magic", word(0, 0x12345678)},
        {"zero width", word(4, 0)},
        {"width too large", word(4, 0x7FFFFFFF)},
        {"pixel count too large", ras(16384, 16384, 8, 1, 0, "", "")},
        {"depth 7", word(12, 7)},
        {"unknown type", word(20, 9)},
        {"unknown map type", word(24, 5)},
        {"map length not a multiple of 3", word(28, 767)},
        {"map longer than the file", word(28, 3 * 256 * 100)},
        {"data cut short", good.substr(0, good.size() - 1)},
        {"runs ending in an escape", ras(4, 1, 8, 2, 0, "", std::string("\x80", 1))},
        {"runs ending before the count is filled", ras(40, 1, 8, 2, 0, "", std::string("\x80\x02\x11", 3))},
    };
    for (const auto &c : cases) {
        PictureImage p = small_picture();
        EXPECT_FALSE(decode_sun_raster(c.bytes, &p)) << c.what;
        EXPECT_EQ(p.width, 3) << c.what;
    }
}

TEST(BmpFile, WritesAnEightBitFileFromTheBottomRowUp) {
    const std::string b = encode_bmp(small_picture());
    const size_t offset = 14 + 40 + 1024;
    ASSERT_EQ(b.size(), offset + 2 * 4);
    EXPECT_EQ(b.substr(0, 2), "BM");
    EXPECT_EQ(le32_at(b, 2), b.size());
    EXPECT_EQ(le32_at(b, 10), offset);
    EXPECT_EQ(le32_at(b, 18), 3u);
    EXPECT_EQ(le32_at(b, 22), 2u);
    EXPECT_EQ(uint8_t(b[28]), 8);
    EXPECT_EQ(le32_at(b, 54 + 4 * 2), 0x00FF80u);  // blue, green, red, 0 of colour 2
    EXPECT_EQ(b.substr(offset), std::string("\x03\x02\x01\x00\x00\x01\x02\x00", 8));
    EXPECT_EQ(bmp_header_height(b), 2);
    EXPECT_EQ(bmp_header_height("BM"), 0);
}

// An off-screen window whose page is the whole drawing area, in a private
// working folder.
class PictureFiles : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        files_.SetUp();
        const int x0 = 0, x1 = kWidth - 1, y0 = 0, y1 = kYmax - 2;
        set_page_rectangle(&x0, &x1, &y0, &y1);
        const double lo = 0, xhi = 11.9, yhi = 9.9;
        compute_window_mapping(&lo, &xhi, &lo, &yhi);
        kernel_flags().if_error = 0;
        // The cursor cross that every flush draws would cover the pixels
        // compared.
        redraw_state().cursor_held = 1;
    }
    void TearDown() override {
        files_.TearDown();
        OffscreenTest::TearDown();
    }
    // Four coloured blocks on the window and its off-screen copy.
    static void paint() {
        const int colours[4][4] = {{10, 10, 50, 40}, {40, 30, 90, 70}, {0, 60, 20, 99}, {100, 0, 119, 20}};
        const int rgb[4][3] = {{255, 0, 0}, {0, 200, 40}, {30, 60, 255}, {250, 250, 0}};
        for (int k = 0; k < 4; ++k) {
            GIF2_set_palette_entry(200 + k, rgb[k][0], rgb[k][1], rgb[k][2]);
            GIF2_set_pen_colour(200 + k);
            for (int target : {kTargetBackBuffer, kTargetWindow})
                GIF2_fill_rectangle(target, colours[k][0], colours[k][1], colours[k][2], colours[k][3], 200 + k);
        }
    }
    static void blacken() {
        GIF2_set_pen_colour(0);
        GIF2_set_palette_entry(0, 0, 0, 0);
        for (int target : {kTargetBackBuffer, kTargetWindow}) GIF2_fill_rectangle(target, 0, 0, kWidth, kHeight, 0);
    }
    static std::vector<uint32_t> window() {
        std::vector<uint32_t> out;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) out.push_back(gwin_pixel(kTargetWindow, x, y));
        return out;
    }
    static void picture(const std::string &name, int mode, const double *p1 = nullptr, const double *p2 = nullptr) {
        const std::string n = name + ",";
        save_window_picture(n.c_str(), int(n.size()), mode, p1, p2);
    }
    static void show(const std::string &name, int refresh, const double *point = nullptr) {
        const std::string n = name + ",";
        show_image_file(n.c_str(), int(n.size()), refresh, point != nullptr, point);
    }
    struct Folder : FileUtilitiesTest {
        void TestBody() override {}
        using FileUtilitiesTest::SetUp;
        using FileUtilitiesTest::TearDown;
        using FileUtilitiesTest::read;
        using FileUtilitiesTest::write;
        using FileUtilitiesTest::exists;
    } files_;
};

TEST_F(PictureFiles, APagePictureShownBackGivesTheSamePixels) {
    for (const char *name : {"page.ras", "page.bmp"}) {
        blacken();
        paint();
        const std::vector<uint32_t> before = window();
        picture(name, 0);
        ASSERT_EQ(kernel_flags().if_error, 0) << name;
        blacken();
        ASSERT_NE(window(), before);
        show(name, 0);
        EXPECT_EQ(kernel_flags().if_error, 0) << name;
        const std::vector<uint32_t> after = window();
        int differ = 0;
        for (int y = 2; y <= kYmax; ++y)  // the page's rows
            for (int x = 0; x < kWidth; ++x)
                if (after[size_t(y * kWidth + x)] != before[size_t(y * kWidth + x)]) ++differ;
        EXPECT_EQ(differ, 0) << name;
    }
}

TEST_F(PictureFiles, TwoPointsSpanTheRectangleAndAPointPlacesTheTopLeftPixel) {
    paint();
    // The vertical is y or z by the view: both given. Any order: pixels 10..30
    // by 10..20.
    const double a[3] = {3, 2, 2}, b[3] = {1, 1, 1};
    picture("part.ras", 2, a, b);
    PictureImage p;
    ASSERT_TRUE(decode_sun_raster(Folder::read("part.ras"), &p));
    EXPECT_EQ(p.width, 21);
    EXPECT_EQ(p.height, 11);
    // Window-layer (x, 101 - y): the top-left pixel is pipeline (10, 20).
    EXPECT_EQ(picture_pixel(p, 0, 0), gwin_pixel(kTargetWindow, 10, kYmax - 20) & 0xFFFFFF);
    blacken();
    const double at[3] = {6, 5, 5};  // pixel (60, 50)
    show("part.ras", 0, at);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            ASSERT_EQ(gwin_pixel(kTargetWindow, 60 + x, kYmax - 50 + y) & 0xFFFFFF, picture_pixel(p, x, y)) << x << "," << y;
    EXPECT_EQ(gwin_pixel(kTargetWindow, 59, kYmax - 50) & 0xFFFFFF, 0u);
}

TEST_F(PictureFiles, MissingDamagedAndUnknownFilesLeaveTheWindowAsItWas) {
    paint();
    const std::vector<uint32_t> before = window();
    const struct {
        const char *name;
        std::string bytes;  // empty: no file
        int if_error;
    } cases[] = {
        {"none.ras", "", 3},
        {"cut.ras", encode_sun_raster(small_picture()).substr(0, 100), 3},
        {"cut.bmp", encode_bmp(small_picture()).substr(0, 60), 3},
        {"text.ras", "not a picture", 3},
        {"notes.txt", "any text", 0},
    };
    for (const auto &c : cases) {
        if (!c.bytes.empty()) Folder::write(c.name, c.bytes);
        kernel_flags().if_error = 0;
        show(c.name, 0);
        EXPECT_EQ(kernel_flags().if_error, c.if_error) << c.name;
        EXPECT_EQ(window(), before) << c.name;
    }
}

TEST_F(PictureFiles, ACommandFilePictureReplacesAnExistingFile) {
    Folder::write("old.ras", "old bytes");
    paint();
    picture("old.ras", 0);
    PictureImage p;
    ASSERT_TRUE(decode_sun_raster(Folder::read("old.ras"), &p));
    EXPECT_EQ(p.width, kWidth);
}

class Cameos : public PictureFiles {
protected:
    void SetUp() override {
        PictureFiles::SetUp();
        cameo_reset();
    }
    static CameoRequest at(int placement, double x = 0, double y = 0) {
        CameoRequest r;
        r.placement = placement;
        r.point[0] = x;
        r.point[1] = y;
        r.point[2] = y;  // the vertical is y or z by the view
        return r;
    }
    // The BMP's pixel (x, y) counted from its top row, as 0x00RRGGBB.
    static uint32_t bmp_pixel(const std::string &b, int x, int y) {
        const int w = int(le32_at(b, 18)), h = int(le32_at(b, 22));
        const size_t row = (size_t(w) + 3) & ~size_t(3);
        const uint8_t k = uint8_t(b[le32_at(b, 10) + size_t(h - 1 - y) * row + size_t(x)]);
        return le32_at(b, 54 + 4 * size_t(k)) & 0xFFFFFF;
    }
};

TEST_F(Cameos, ASizeIsTakenOnlyWhenBothSidesLieIn8To64) {
    // The window is 11.9 x 9.9 units: keep-aspect scales by that ratio.
    const struct {
        int width, height, keep_aspect, want_width, want_height;
    } cases[] = {
        {100, 0, 0, 64, 64},  // refused: unchanged
        {0, 30, 0, 30, 30},   // a missing side takes the other
        {20, 0, 0, 20, 20},
        {0, 20, 1, 24, 20},   // 20 x 11.9 / 9.9 = 24.04
        {0, 60, 1, 64, 64},   // 72 > 64: refused
        {40, 0, 1, 40, 33},
        {7, 8, 0, 64, 64},
    };
    for (const auto &c : cases) {
        cameo_reset();
        CameoRequest r;
        r.width = c.width;
        r.height = c.height;
        r.keep_aspect = c.keep_aspect;
        cameo_file(1, r, "");
        int w = 0, h = 0;
        cameo_size(&w, &h);
        EXPECT_EQ(w, c.want_width) << c.width << "x" << c.height;
        EXPECT_EQ(h, c.want_height) << c.width << "x" << c.height;
    }
}

TEST_F(Cameos, ACameoAtTheCornerOrAtAPointHoldsTheWindowsPixelsThere) {
    paint();
    CameoRequest size;
    size.width = 16;
    size.height = 12;
    cameo_file(1, size, "");
    cameo_file(2, at(2), "corner.bmp");
    cameo_file(2, at(3, 4, 4), "point.bmp");  // top-left pixel (40, 40)
    ASSERT_EQ(kernel_flags().if_error, 0);
    const struct {
        const char *name;
        int left, top;  // window-layer pixels
    } cases[] = {{"corner.bmp", 0, kYmax - (kYmax - 2)}, {"point.bmp", 40, kYmax - 40}};
    for (const auto &c : cases) {
        const std::string b = Folder::read(c.name);
        ASSERT_EQ(le32_at(b, 18), 16u) << c.name;
        EXPECT_NE(bmp_pixel(b, 0, 0), bmp_pixel(b, 15, 11)) << c.name << ": two blocks meet in the cameo";
        ASSERT_EQ(le32_at(b, 22), 12u) << c.name;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(bmp_pixel(b, x, y), gwin_pixel(kTargetWindow, c.left + x, c.top + y) & 0xFFFFFF)
                    << c.name << " " << x << "," << y;
    }
}

TEST_F(Cameos, APointOutsideThePageSavesNothingAndFails) {
    cameo_file(2, at(3, 50, 3), "far.bmp");
    EXPECT_EQ(kernel_flags().if_error, 3);
    EXPECT_FALSE(Folder::exists("far.bmp"));
}

TEST_F(Cameos, AClosedCameoViewIsSavedAndGivesThePageAndWindowBack) {
    const PageRectangle before = page_rectangle();
    const ViewParameters limits = view_parameters();
    cameo_file(2, at(1), "view.bmp");
    EXPECT_FALSE(Folder::exists("view.bmp"));
    EXPECT_EQ(page_rectangle().x1, 64 - 2);  // the reduced box is the page
    cameo_file(3, CameoRequest(), "");
    EXPECT_TRUE(Folder::exists("view.bmp"));
    EXPECT_EQ(page_rectangle().x1, before.x1);
    EXPECT_EQ(page_rectangle().y1, before.y1);
    EXPECT_DOUBLE_EQ(view_parameters().xmax, limits.xmax);
    cameo_file(3, CameoRequest(), "");  // nothing open: nothing happens
}

}  // namespace
