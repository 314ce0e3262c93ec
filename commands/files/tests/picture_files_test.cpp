// Screen pictures: pictures taken from the window and shown back pixel for
// pixel through every kind of image file, files of other programs shown,
// damaged files refused with one "(E) " line, and cameos.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>
#include <string>

#include "commands/files/pictures/cameo_files.h"
#include "commands/testing/command_state_testing.h"
#include "commands/files/pictures/picture_files.h"
#include "commands/files/pictures/window_pictures.h"
#include "commands/files/tests/file_utilities_fixture.h"
#include "gwin/mixmodes/rop_drawing.h"
#include "gwin/gdi_drawing.h"
#include "gwin/public/velko_gwin.h"
#include "gwin/tests/offscreen_fixture.h"
#include "graphics/redraw/redraw.h"
#include "graphics/projection/view_parameters.h"
#include "images/image_files.h"
#include "images/image_record.h"
#include "images/raster_file.h"
#include "images/targa_file.h"
#include "kernel/messages/output.h"
#include "gwin/testing/pixel_probes.h"

namespace {

// Bytes are taken from the highest down, so 10 00 00 00 in hex gives 16. The cast to uint8_t keeps
// a byte above 0x7F from being sign-extended into the bits already gathered. All four bytes from
// `at` must exist, since operator[] does not check.
uint32_t le32_at(const std::string &b, size_t at) {
    uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = v << 8 | uint8_t(b[at + size_t(k)]);
    return v;
}

// A 2x2 GIF of black, white, red and blue whose LZW codes (minimum code
// size 2) are given with their widths.
std::string tiny_gif(const std::vector<std::pair<int, int>> &codes) {
    std::string lzw;
    unsigned bits = 0, n = 0;
    for (const auto &c : codes) {
        // Codes are packed from the lowest bit up. {4,3}, {1,3}, {2,3} gather 4 + (1 << 3) + (2 <<
        // 6) = 0x8C over nine bits: one byte goes out and one bit waits for the next code.
        bits |= unsigned(c.first) << n;
        n += unsigned(c.second);
        for (; n >= 8; n -= 8, bits >>= 8) lzw.push_back(char(bits & 0xFF));
    }
    // Bits left over at the end go out in a last byte padded with zeros; 20 bits make three bytes.
    if (n) lzw.push_back(char(bits & 0xFF));
    // Each literal with zero bytes inside is given its length, or the string would end at the
    // first zero. The size of the LZW data is written as a single byte, so the codes must pack
    // into at most 255 bytes.
    return std::string("GIF89a\x02\x00\x02\x00\x81\x00\x00", 13) +
           std::string("\0\0\0\xFF\xFF\xFF\xFF\0\0\0\0\xFF", 12) + std::string(",\0\0\0\0\x02\0\x02\0\0", 10) + "\x02" +
           char(lzw.size()) + lzw + std::string(1, '\0') + ";";
}

// A 2x2 true-colour TARGA file stored from the bottom row up, and its
// pixels from the top.
const char kTarga[] = "\0\0\x02\0\0\0\0\0\0\0\0\0\x02\0\x02\0\x18\0"
                      "\x00\x00\xFF\x00\xFF\x00\xFF\x00\x00\xFF\xFF\xFF";
// The pixel stored first is the bottom left one, so it stands at index 2 here. TARGA keeps blue,
// green, red, which turns its bytes 00 00 FF into 0xFF0000.
const uint32_t kTargaPixels[4] = {0x0000FF, 0xFFFFFF, 0xFF0000, 0x00FF00};

// An off-screen window whose page is the whole drawing area, in a private
// working folder.
class PictureFiles : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        files_.SetUp();
        // Page row y lies on window row kYmax - y, so a page that ends at kYmax - 2 fills window
        // rows 2 to kYmax.
        const int x0 = 0, x1 = kWidth - 1, y0 = 0, y1 = kYmax - 2;
        set_page_rectangle(&x0, &x1, &y0, &y1);
        // These limits make ten pixels to a unit, which is why the tests give the point (6, 5) for
        // pixel (60, 50).
        const double lo = 0, xhi = 11.9, yhi = 9.9;
        compute_window_mapping(lo, xhi, lo, yhi);
        // The error flag is shared state that outlives a test; the tests read it after a command,
        // so it has to start at 0.
        kernel_flags().if_error = 0;
        // The cursor cross that every flush draws would cover the pixels
        // compared.
        redraw_state().cursor_held = 1;
    }
    // Taken down in the reverse order of SetUp(): the folder first, then the window it was set up
    // after.
    void TearDown() override {
        files_.TearDown();
        OffscreenTest::TearDown();
    }
    // Four coloured blocks on the window and its off-screen copy.
    static void paint() {
        // `colours` holds the coordinates of the four rectangles and `rgb` their palette values.
        // Entries 200 to 203 are redefined, which leaves entry 0 to blacken(). Both targets get
        // the same blocks, so the window and its copy agree.
        const int colours[4][4] = {{10, 10, 50, 40}, {40, 30, 90, 70}, {0, 60, 20, 99}, {100, 0, 119, 20}};
        const int rgb[4][3] = {{255, 0, 0}, {0, 200, 40}, {30, 60, 255}, {250, 250, 0}};
        for (int k = 0; k < 4; ++k) {
            GIF2_set_palette_entry(200 + k, rgb[k][0], rgb[k][1], rgb[k][2]);
            GIF2_set_pen_colour(200 + k);
            for (int target : {kTargetBackBuffer, kTargetWindow})
                GIF2_fill_rectangle(target, colours[k][0], colours[k][1], colours[k][2], colours[k][3], 200 + k);
        }
    }
    // Called between saving and showing a picture, so that the pixels compared afterwards can only
    // have come from the file.
    static void blacken() {
        GIF2_set_pen_colour(0);
        GIF2_set_palette_entry(0, 0, 0, 0);
        for (int target : {kTargetBackBuffer, kTargetWindow}) GIF2_fill_rectangle(target, 0, 0, kWidth, kHeight, 0);
    }
    // Pixels go row by row from window row 0, so pixel (x, y) is at y * kWidth + x; the page
    // comparison relies on that index.
    static std::vector<uint32_t> window() {
        std::vector<uint32_t> out;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) out.push_back(gwin_pixel(kTargetWindow, x, y));
        return out;
    }
    // The name is passed with a comma after it, and the length counts the comma. Mode 0 is used
    // here for the whole page, mode 2 for the rectangle between p1 and p2.
    static void picture(const std::string &name, int mode, const double *p1 = nullptr, const double *p2 = nullptr) {
        const std::string n = name + ",";
        save_window_picture(n.c_str(), int(n.size()), mode, p1, p2);
    }
    // Without a point the flag is false and the pointer null; with one, the picture's top-left
    // pixel goes there.
    static void show(const std::string &name, int refresh, const double *point = nullptr) {
        const std::string n = name + ",";
        show_image_file(n.c_str(), int(n.size()), refresh, point != nullptr, point);
    }
    // Makes another fixture usable as a member: the using-declarations open its protected members
    // to PictureFiles, and tests call read, write and exists through the class name.
    struct Folder : FileUtilitiesTest {
        // testing::Test leaves TestBody() pure virtual, so an empty one is needed before a Folder
        // can be created.
        void TestBody() override {}
        using FileUtilitiesTest::SetUp;
        using FileUtilitiesTest::TearDown;
        using FileUtilitiesTest::read;
        using FileUtilitiesTest::write;
        using FileUtilitiesTest::exists;
    } files_;
};

// A picture shown partly off the window, of each kind: every pixel that
// lands on the window is the picture's own, the rest of the window is
// left as it was.
TEST_F(PictureFiles, APicturePartlyOffTheWindowShowsWhatLandsOnIt) {
    // A width of 150 is 18 whole bytes and 6 bits, so the last byte of a bitmap row is only partly
    // used.
    const unsigned w = 150, h = 130;
    ImageRecord *kinds[3] = {image_create_truecolour(w, h), image_create_mapped(w, h, 8), image_create_bitmap(w, h)};
    for (ImageRecord *p : kinds) ASSERT_NE(p, nullptr);
    // Multiplying by 257 spreads 0..255 over the full 16-bit range: 255 * 257 = 65535. The three
    // ramps differ, so swapped components would show.
    for (int k = 0; k < 256; ++k) {
        kinds[1]->red[k] = static_cast<unsigned short>(k * 257);
        kinds[1]->green[k] = static_cast<unsigned short>((255 - k) * 257);
        kinds[1]->blue[k] = static_cast<unsigned short>((k * 7 % 256) * 257);
    }
    kinds[1]->used = 256;
    kinds[2]->red[1] = kinds[2]->green[1] = kinds[2]->blue[1] = 0xFFFF;
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x) {
            // Rows are stepped by image_row_bytes() and not by the width, since a row can be
            // longer than its pixels.
            unsigned char *t = kinds[0]->data + y * image_row_bytes(kinds[0]) + x * 3;
            t[0] = static_cast<unsigned char>(x * 2), t[1] = static_cast<unsigned char>(y), t[2] = 77;
            // The index changes by 1 along a row and by 3 down a column, so a picture shifted by
            // one pixel either way no longer matches.
            kinds[1]->data[y * image_row_bytes(kinds[1]) + x] = static_cast<unsigned char>((x + 3 * y) % 256);
            // The leftmost pixel is the highest bit: x = 10 falls in byte 1 under the mask 0x20.
            if ((x * y + x) % 3 == 0)
                kinds[2]->data[y * image_row_bytes(kinds[2]) + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
        }
    // (left, top) in the primitives' pixels; the window's device rows run
    // down from kYmax.
    const struct {
        // The first place has left -37 and top kYmax + 21, which cuts off the picture's first 37
        // columns and 21 rows.
        int left, top;
    } places[] = {{-37, kYmax + 21}, {kWidth - 45, 60}, {3, 90}, {-5, 10}};
    for (int kind = 0; kind < 3; ++kind)
        for (const auto &at : places) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " at " << at.left << "," << at.top);
            // Both targets are cleared because both are compared, and pixels outside the picture
            // are expected to be kBlack.
            GIF2_clear_window();
            GIF2_clear_offscreen();
            ASSERT_TRUE(show_window_picture(kinds[kind], at.left, at.top));
            const int dx = at.left, dy = kYmax - at.top;
            int wrong = 0;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    // Signed on purpose: a window pixel left of or above the picture gives a
                    // negative value, which must fail the range test before the casts to unsigned.
                    const int ix = x - dx, iy = y - dy;
                    const bool on = ix >= 0 && iy >= 0 && ix < int(w) && iy < int(h);
                    const uint32_t want = on ? image_pixel_rgb(kinds[kind], unsigned(ix), unsigned(iy)) : kBlack;
                    // Mismatches are counted and checked once, so a misplaced picture gives one
                    // failure for each case and not thousands.
                    if (gwin_pixel(kTargetWindow, x, y) != want || gwin_pixel(kTargetBackBuffer, x, y) != want) ++wrong;
                }
            EXPECT_EQ(wrong, 0);
        }
    for (ImageRecord *p : kinds) image_free(p);
}

TEST_F(PictureFiles, APagePictureShownBackGivesTheSamePixels) {
    const struct {
        const char *name;
        int loss;         // the largest difference of a component
        int edge_pixels;  // pixels allowed beyond it: JPEG's loss where colours meet
    } cases[] = {
        {"page.ras", 2, 0},  // the raster file keeps colours as whole percentages
        {"page.bmp", 0, 0},
        {"page.tif", 0, 0},
        {"page.tiff", 0, 0},
        {"page.jpg", 40, kWidth * kYmax / 20},
    };
    for (const auto &c : cases) {
        blacken();
        paint();
        const std::vector<uint32_t> before = window();
        picture(c.name, 0);
        ASSERT_EQ(kernel_flags().if_error, 0) << c.name;
        blacken();
        // Shows that the painted blocks are really gone; otherwise the comparison below could pass
        // with nothing shown.
        ASSERT_NE(window(), before);
        show(c.name, 0);
        EXPECT_EQ(kernel_flags().if_error, 0) << c.name;
        const std::vector<uint32_t> after = window();
        int differ = 0, worst = 0;
        for (int y = 2; y <= kYmax; ++y)  // the page's rows
            for (int x = 0; x < kWidth; ++x) {
                const uint32_t a = after[size_t(y * kWidth + x)], b = before[size_t(y * kWidth + x)];
                int d = 0;
                // Each component is moved down and masked, then compared as int, so that the
                // difference may be negative before abs.
                for (int s = 0; s < 24; s += 8) d = std::max(d, std::abs(int(a >> s & 0xFF) - int(b >> s & 0xFF)));
                worst = std::max(worst, d);
                // Only pixels beyond the allowed loss are counted. Where edge_pixels is 0, no
                // pixel may exceed it; `worst` serves the message alone.
                if (d > c.loss) ++differ;
            }
        EXPECT_LE(differ, c.edge_pixels) << c.name << ": worst difference " << worst;
    }
}

TEST_F(PictureFiles, GifAndTargaFilesAreShown) {
    // With minimum code size 2, code 4 clears the table and 5 ends the data. Codes 2 and 3 add
    // entries 6 and 7, which fills the 3-bit range, so the last two codes are 4 bits wide. The
    // pixels are 1, 2, 3, 0: white, red, blue, black.
    Folder::write("four.gif", tiny_gif({{4, 3}, {1, 3}, {2, 3}, {3, 3}, {0, 4}, {5, 4}}));
    // The size leaves out the terminating zero of the literal but keeps the zeros inside the data.
    Folder::write("four.tga", std::string(kTarga, sizeof kTarga - 1));
    const uint32_t gif_pixels[4] = {0xFFFFFF, 0xFF0000, 0x0000FF, 0x000000};
    const struct {
        const char *name;
        const uint32_t *pixels;
    } cases[] = {{"four.gif", gif_pixels}, {"four.tga", kTargaPixels}};
    for (const auto &c : cases) {
        // The pictures land on a coloured block, so a black pixel of the file has to be drawn to
        // match.
        paint();
        const double at[3] = {6, 5, 5};  // pixel (60, 50)
        OutputCapture out;
        show(c.name, 0, at);
        EXPECT_EQ(out.text(), "") << c.name;
        EXPECT_EQ(kernel_flags().if_error, 0) << c.name;
        // k runs along the top row and then the bottom one: k = 3 is pixel (61, kYmax - 49).
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(gwin_pixel(kTargetWindow, 60 + k % 2, kYmax - 50 + k / 2) & 0xFFFFFF, c.pixels[k])
                << c.name << " pixel " << k;
    }
}

TEST_F(PictureFiles, TwoPointsSpanTheRectangleAndAPointPlacesTheTopLeftPixel) {
    paint();
    // The vertical is y or z by the view: both given. Any order: pixels 10..30
    // by 10..20.
    const double a[3] = {3, 2, 2}, b[3] = {1, 1, 1};
    picture("part.ras", 2, a, b);
    ImageRecord *p = ras_probe("part.ras", "", 0);
    ASSERT_NE(p, nullptr);
    // Both end pixels belong to the rectangle: 30 - 10 + 1 = 21 across and 20 - 10 + 1 = 11 down.
    EXPECT_EQ(p->width, 21u);
    EXPECT_EQ(p->height, 11u);
    // Window-layer (x, 101 - y): the top-left pixel is pipeline (10, 20), in
    // whole percentages of each component.
    const uint32_t file = image_pixel_rgb(p, 0, 0), shown = gwin_pixel(kTargetWindow, 10, kYmax - 20);
    for (int s = 0; s < 24; s += 8) EXPECT_NEAR(int(file >> s & 0xFF), int(shown >> s & 0xFF), 2) << s;
    // Two black pixels would also agree within the tolerance, so the corner must have a colour.
    EXPECT_NE(file, 0u);
    blacken();
    const double at[3] = {6, 5, 5};  // pixel (60, 50)
    show("part.ras", 0, at);
    // Compared with the file's own pixels and not with the painted window, so the rounding to
    // percentages plays no part and the match must be exact.
    for (unsigned y = 0; y < p->height; ++y)
        for (unsigned x = 0; x < p->width; ++x)
            ASSERT_EQ(gwin_pixel(kTargetWindow, 60 + int(x), kYmax - 50 + int(y)) & 0xFFFFFF, image_pixel_rgb(p, x, y))
                << x << "," << y;
    // The pixel just left of the placed one is still black, so the picture does not start a column
    // early.
    EXPECT_EQ(gwin_pixel(kTargetWindow, 59, kYmax - 50) & 0xFFFFFF, 0u);
    image_free(p);
}

TEST_F(PictureFiles, MissingDamagedAndUnknownFilesLeaveTheWindowAsItWas) {
    paint();
    // The damaged files below are cut from real ones, so these must be written while the blocks
    // are on the window.
    for (const char *name : {"good.ras", "good.bmp", "good.tif", "good.jpg"}) picture(name, 0);
    const std::vector<uint32_t> before = window();
    std::string marker = Folder::read("good.jpg");
    marker[1] = '\x01';  // the start-of-image marker broken
    // In code.gif the first 7 arrives when 6 is the next entry to be built, so it names an entry
    // that does not exist yet.
    const struct {
        const char *name;
        std::string bytes;  // empty: no file
        // 3 after a refused picture. notes.txt exists but is no picture by its ending, and is
        // passed over with neither flag nor error line.
        int if_error;
        int error_lines;  // "(E) " lines
    } cases[] = {
        {"none.ras", "", 3, 1},
        {"cut.ras", Folder::read("good.ras").substr(0, 100), 3, 1},
        {"cut.bmp", Folder::read("good.bmp").substr(0, 60), 3, 1},
        {"text.ras", "not a picture", 3, 1},
        {"cut.tif", Folder::read("good.tif").substr(0, 200), 3, 1},
        {"marker.jpg", marker, 3, 1},
        {"code.gif", tiny_gif({{4, 3}, {1, 3}, {7, 3}, {7, 3}, {5, 3}}), 3, 1},
        {"stdin.tga", "", 3, 1},  // an ordinary name: missing
        {"notes.txt", "any text", 0, 0},
    };
    for (const auto &c : cases) {
        if (!c.bytes.empty()) Folder::write(c.name, c.bytes);
        // The case before may have left 3 behind, which would hide a refusal that fails to set the
        // flag.
        kernel_flags().if_error = 0;
        OutputCapture out;
        show(c.name, 0);
        EXPECT_EQ(kernel_flags().if_error, c.if_error) << c.name;
        // The whole window is compared, so a file that breaks off late must not leave its first
        // rows behind.
        EXPECT_EQ(window(), before) << c.name;
        int errors = 0;
        // rfind with position 0 can match only at the start of the line, so "(E) " further along
        // is not counted.
        for (const std::string &line : out.lines()) errors += line.rfind("(E) ", 0) == 0 ? 1 : 0;
        EXPECT_EQ(errors, c.error_lines) << c.name << ": " << out.text();
    }
}

TEST_F(PictureFiles, ACommandFilePictureReplacesAnExistingFile) {
    Folder::write("old.ras", "old bytes");
    paint();
    picture("old.ras", 0);
    ImageRecord *p = ras_probe("old.ras", "", 0);
    ASSERT_NE(p, nullptr);
    // The old text has no width to read; finding the full page width shows that the file was
    // written anew.
    EXPECT_EQ(p->width, unsigned(kWidth));
    image_free(p);
}

class Cameos : public PictureFiles {
protected:
    void SetUp() override {
        PictureFiles::SetUp();
        // The cameo size is kept from one call to the next, so a size set by an earlier test would
        // carry over.
        cameo_reset();
    }
    // In these tests placement 1 opens a view, 2 takes the corner and 3 the given point, so x and
    // y matter only for 3.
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
        // One byte a pixel, with rows padded to a multiple of four: 16 stays 16, 21 becomes 24.
        const size_t row = (size_t(w) + 3) & ~size_t(3);
        // BMP rows are stored from the bottom up, so top row 0 is the last one, h - 1.
        const uint8_t k = uint8_t(b[le32_at(b, 10) + size_t(h - 1 - y) * row + size_t(x)]);
        // The palette follows the 54 bytes of headers, four bytes an entry in the order blue,
        // green, red, unused; read as a little-endian number that is already 0x00RRGGBB.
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
        // Brings the size back to 64 x 64, the value a refused request must leave.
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
    // Action 1 only sets the size; both saves below use it, so it has to come first.
    cameo_file(1, size, "");
    cameo_file(2, at(2), "corner.bmp");
    cameo_file(2, at(3, 4, 4), "point.bmp");  // top-left pixel (40, 40)
    ASSERT_EQ(kernel_flags().if_error, 0);
    const struct {
        // The corner cameo starts at window row 2, where the page's top row lies.
        const char *name;
        int left, top;  // window-layer pixels
    } cases[] = {{"corner.bmp", 0, kYmax - (kYmax - 2)}, {"point.bmp", 40, kYmax - 40}};
    for (const auto &c : cases) {
        const std::string b = Folder::read(c.name);
        ASSERT_EQ(le32_at(b, 18), 16u) << c.name;
        // A cameo of one colour would pass the comparison below even if taken from the wrong
        // place.
        EXPECT_NE(bmp_pixel(b, 0, 0), bmp_pixel(b, 15, 11)) << c.name << ": two blocks meet in the cameo";
        ASSERT_EQ(le32_at(b, 22), 12u) << c.name;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(bmp_pixel(b, x, y), gwin_pixel(kTargetWindow, c.left + x, c.top + y) & 0xFFFFFF)
                    << c.name << " " << x << "," << y;
    }
}

TEST_F(Cameos, APointOutsideThePageSavesNothingAndFails) {
    // The point's 50 units lie far above the page, which ends at 9.9.
    cameo_file(2, at(3, 50, 3), "far.bmp");
    EXPECT_EQ(kernel_flags().if_error, 3);
    EXPECT_FALSE(Folder::exists("far.bmp"));
}

TEST_F(Cameos, AClosedCameoViewIsSavedAndGivesThePageAndWindowBack) {
    // Copies, taken before the view opens, because opening it replaces the page that
    // page_rectangle() reports.
    const PageRectangle before = page_rectangle();
    const ViewParameters limits = view_parameters();
    cameo_file(2, at(1), "view.bmp");
    // Opening the view writes nothing yet; the file appears when action 3 closes it, under the
    // name given here.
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
