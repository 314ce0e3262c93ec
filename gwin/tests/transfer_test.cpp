// The hardcopy of a window onto the printer page, the page written as a PNG
// or PDF file, the stop after a failed copy, and the choice of the action
// of a dropped file.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "gwin/mixmodes/rop_drawing.h"
#include "gwin/gdi_drawing.h"
#include "gwin/public/velko_gwin.h"
#include "gwin/tests/offscreen_fixture.h"
#include "gwin/transfer/drop_file.h"
#include "gwin/transfer/print_page.h"
#include "kernel/state/settings.h"
#include "tests/temp_path.h"
#include "gwin/testing/pixel_probes.h"

namespace {

// The open page is shared state and there can be one at a time, so a page left by a test that
// stopped early would make the next print_page_open return 0.
class Transfer : public OffscreenTest {
protected:
    void TearDown() override {
        // A null name with 0 drops the page without writing a file. It also runs after tests that
        // have closed their page themselves.
        print_page_close(nullptr, 0);
        OffscreenTest::TearDown();
    }
};

// Takes the page through its whole path: draw on the window, open the page, copy the window onto
// it, write it as a PNG, then compare the file with the window pixel by pixel.
TEST_F(Transfer, TheHardcopyPrintsTheWindowsPixelsOnThePage) {
    GIF2_set_pen_colour(2);
    GIF_line(kTargetWindow, 5, 5, 60, 40);
    GIF2_fill_rectangle(kTargetWindow, 70, 10, 90, 30, 3);
    ASSERT_EQ(print_page_open(kWidth, kHeight), 1);
    // The printing word is 1 from opening the page until it is closed.
    EXPECT_EQ(window_layer_words().printing, 1);
    ASSERT_EQ(GIF2_hardcopy_window(kWidth, kHeight), 1);
    const std::string png = test_temp_path("hardcopy.png");
    // Removes a file left by an earlier run, which could otherwise be read back in place of the
    // new one.
    std::remove(png.c_str());
    ASSERT_EQ(print_page_close(png.c_str(), 1), 1);
    EXPECT_EQ(window_layer_words().printing, 0);
    cairo_surface_t *page = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(page), CAIRO_STATUS_SUCCESS);
    int differ = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The stride counts bytes, so the row offset is added to the byte pointer first, and
            // the result is then read as 32-bit pixels.
            const uint32_t p = reinterpret_cast<uint32_t *>(cairo_image_surface_get_data(page) +
                                                            y * cairo_image_surface_get_stride(page))[x];
            // The mask drops the top byte, which is not part of the colour. Differences are
            // counted, so a bad copy gives one failure and not one for each pixel.
            if ((p & 0xFFFFFF) != gwin_pixel(kTargetWindow, x, y)) ++differ;
        }
    cairo_surface_destroy(page);
    std::remove(png.c_str());
    EXPECT_EQ(differ, 0);
}

TEST_F(Transfer, APdfPageIsAPdfFile) {
    ASSERT_EQ(print_page_open(kWidth, kHeight), 1);
    ASSERT_EQ(GIF2_hardcopy_window(kWidth, kHeight), 1);
    // The extension in capitals still selects PDF output.
    const std::string pdf = test_temp_path("hardcopy.PDF");
    ASSERT_EQ(print_page_close(pdf.c_str(), 1), 1);
    std::ifstream in(pdf, std::ios::binary);
    std::string head(5, 0);
    in.read(&head[0], 5);
    in.close();
    std::remove(pdf.c_str());
    EXPECT_EQ(head, "%PDF-");
}

// A hardcopy can fail in two ways, each with its own message and a return of 0. The page stays
// open and blank afterwards, and closing it with 0 writes no file.
TEST_F(Transfer, AFailedCopyStopsTheHardcopyAndPrintsNothing) {
    ASSERT_EQ(print_page_open(kWidth, kHeight), 1);
    EXPECT_EQ(print_page_open(kWidth, kHeight), 0);  // one page at a time
    // Closing the window makes the copy below fail with the bitblt message.
    gwin_close(1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(GIF2_hardcopy_window(kWidth, kHeight), 0);
    // A width of 0 fails at another step, so the second message differs from the first.
    EXPECT_EQ(GIF2_hardcopy_window(0, kHeight), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Error in bitblt for hardcopy.\nError in select 1 bitmap for hardcopy.\n");
    EXPECT_EQ(gwin_pixel(kTargetPrinter, 3, 3), 0xFFFFFFu);  // the page stays blank
    const std::string png = test_temp_path("not_printed.png");
    std::remove(png.c_str());
    EXPECT_EQ(print_page_close(png.c_str(), 0), 0);
    EXPECT_FALSE(std::ifstream(png).good());
}

// The first three letters decide, in capitals: "BMPX" counts as BMP, while "mod" and the too short
// "CM" fall to the default key. CMD and DLG give an empty key, not the default.
TEST(DropFile, TheTypeWordChoosesTheAction) {
    const struct {
        const char *type, *key;
    } cases[] = {
        {"MOD", "D&D_MOD_GW"}, {"FNT", "D&D_FNT_GW"}, {"BMPX", "D&D_BMP_GW"}, {"CMD", ""}, {"DLG", ""},
        {"mod", "D&D_DEFAULT_GW"}, {"XYZ", "D&D_DEFAULT_GW"}, {"CM", "D&D_DEFAULT_GW"}, {"", "D&D_DEFAULT_GW"},
    };
    for (const auto &c : cases) EXPECT_STREQ(drop_action_key(c.type), c.key) << c.type;
}

// Each name holds one refused character: a semicolon, a single quote, a double quote, a line feed
// or a carriage return. The refusal comes before D&D_FILENAME is set, so it still reads as null.
TEST_F(Transfer, AnUnsafeNameIsRefusedBeforeAnythingIsSet) {
    const char *const names[] = {"a;b.cmd", "it's.mod", "say\"hi\".mod", "two\nlines.mod", "cr\r.mod"};
    for (const char *name : names) {
        testing::internal::CaptureStdout();
        GIF2_drop_file("CMD", name, 5, 6);
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "(E) The name of the dropped file holds a semicolon, a quote or a line end: it is not run\n")
            << name;
        EXPECT_EQ(vel_getenv("D&D_FILENAME"), nullptr) << name;
    }
    // A type without an action publishes the drop and says so.
    testing::internal::CaptureStdout();
    // XYZ falls to the default key, which has no value here, yet the name and the point are
    // already published when the message appears.
    GIF2_drop_file("XYZ", "/data/notes.xyz", 5, 6);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "No Drag & Drop action is configured.\n");
    char *name = vel_getenv("D&D_FILENAME"), *point = vel_getenv("D&D_2DPOINT");
    EXPECT_STREQ(name, "/data/notes.xyz");
    EXPECT_STREQ(point, "(5,6)");
    // vel_getenv hands out allocated strings that the caller has to free.
    std::free(name);
    std::free(point);
}

}  // namespace
