// PRINT cmd=: the command line runs while the printer page is open, and the
// page holds what it draws, on the window's background, not the window's
// own picture; the window keeps its picture.
#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "graphics/primitives/primitives.h"
#include "gwin/gdi_drawing.h"
#include "gwin/input/input_state.h"
#include "gwin/transfer/window_print.h"
#include "kernel/messages/output.h"
#include "offscreen_fixture.h"

namespace {

// The initialiser runs before main, so the environment is registered before any test starts.
// GoogleTest owns the object and deletes it.
const ::testing::Environment *const kReleaseStaticData =
    ::testing::AddGlobalTestEnvironment(new ReleaseStaticData);

void move_draw(double x, double y, int pen) {
    int drawn = 0;
    move_draw_world(x, y, pen, &drawn);
}

std::string g_ran;
// Takes the place of the command runner: it keeps the line it was given and draws a fixed line at
// y = 5, whatever the text says.
int draw_for_the_page(const char *line) {
    g_ran = line;
    move_draw(1, 5, 0);
    move_draw(6, 5, 2);
    return 1;
}

class PrintCommand : public OffscreenTest {
protected:
    void TearDown() override {
        // The hook is shared by the whole program, so it is cleared before the base class tears
        // down; later tests must not call this file's function.
        gwin_input_hooks().run_line = nullptr;
        std::remove(path_.c_str());
        OffscreenTest::TearDown();
    }
    // The process id keeps test programs running at the same time from sharing a file.
    std::string path_ = "/tmp/velko-print-command-" + std::to_string(getpid()) + ".png";
};

TEST_F(PrintCommand, ThePageHoldsTheCommandsDrawing) {
    map_ten_pixels_per_unit();
    move_draw(1, 2, 0);  // the window's own picture: a line at y = 2
    move_draw(6, 2, 2);
    // Taken before printing, to compare with the window's picture afterwards.
    const PixelSet window_before = positions(kTargetBackBuffer);
    ASSERT_FALSE(window_before.empty());
    gwin_input_hooks().run_line = draw_for_the_page;
    vel_putenv(("PRINT_FILE=" + path_).c_str());
    OutputCapture out;
    ASSERT_EQ(gwin_print_files(0, "", 0, 1, 1, "LINES;A (1,5,0),(6,5,0);;"), 0) << out.text();
    EXPECT_EQ(g_ran, "LINES;A (1,5,0),(6,5,0);;");
    EXPECT_EQ(positions(kTargetBackBuffer), window_before) << "the window keeps its picture";

    cairo_surface_t *page = cairo_image_surface_create_from_png(path_.c_str());
    ASSERT_EQ(cairo_surface_status(page), CAIRO_STATUS_SUCCESS);
    cairo_surface_flush(page);
    const int w = cairo_image_surface_get_width(page), h = cairo_image_surface_get_height(page);
    const int stride = cairo_image_surface_get_stride(page);
    const unsigned char *data = cairo_image_surface_get_data(page);
    PixelSet drawn;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are stride bytes apart and a pixel takes four bytes; the mask drops the top
            // byte, which holds no colour.
            const uint32_t px = *reinterpret_cast<const uint32_t *>(data + y * stride + 4 * x) & 0xFFFFFF;
            if (px == kRed) drawn.insert({x, y});
            else EXPECT_EQ(px, kBlack) << "the window's background at " << x << "," << y;
        }
    cairo_surface_destroy(page);
    PixelSet want;
    // At ten pixels per unit, x from 1 to 6 covers pixels 10 to 59, as the end pixel is not drawn.
    // Rows count downwards, so y = 5 lies at kYmax - 50. The window's line at y = 2 would add
    // other pixels and fail the comparison.
    for (int x = 10; x < 60; ++x) want.insert({x, kYmax - 50});
    EXPECT_EQ(drawn, want) << "the command's line only";
}

}  // namespace
