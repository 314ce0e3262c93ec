// The window's copy of the back buffer: a flush leaves it owed and the
// window is brought up to date when it is next read, drawn on, resized or
// left for another window, with the cursor cross where it stands by then;
// a held refresh keeps the last flush's picture; SAVE_UNDER decides whether
// a paint repaints from the off-screen picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "graphics/primitives/cursor_cross.h"
#include "graphics/primitives/primitives.h"
#include "graphics/redraw/redraw.h"
#include "graphics/window_layer.h"
#include "gwin/gdi_drawing.h"
#include "gwin/public/velko_gwin.h"
#include "gwin/keys/key_handlers.h"
#include "input_fixture.h"
#include "kernel/state/settings.h"
#include "gwin/testing/pixel_probes.h"

namespace {

const ::testing::Environment *const kReleaseStaticData =
    ::testing::AddGlobalTestEnvironment(new ReleaseStaticData);

// The cross at (cx, cy) worked out on its own: its six lines, each without
// its end pixel, XOR-ed together.
PixelSet cross_at(int cx, int cy) {
    std::map<std::pair<int, int>, int> hits;
    auto line = [&](int x1, int y1, int x2, int y2) {
        const int dx = (x2 > x1) - (x2 < x1), dy = (y2 > y1) - (y2 < y1);
        for (int x = x1, y = y1; x != x2 || y != y2; x += dx, y += dy) ++hits[{x, y}];
    };
    line(cx - 4, cy - 4, cx + 4, cy - 4);
    line(cx + 4, cy - 4, cx + 4, cy + 4);
    line(cx + 4, cy + 4, cx - 4, cy + 4);
    line(cx - 4, cy + 4, cx - 4, cy - 4);
    line(cx - 8, cy, cx + 8, cy);
    line(cx, cy - 8, cx, cy + 8);
    PixelSet s;
    for (const auto &h : hits)
        if (h.second % 2) s.insert(h.first);
    return s;
}

// A square outline in the back buffer (pipeline pixels 10..20).
void draw_square() {
    const int a = 10, b = 20, pen = 2, move = 0;
    eline(a, a, move);
    eline(b, a, pen);
    eline(b, b, pen);
    eline(a, b, pen);
    eline(a, a, pen);
}

// The pixels of open window n that are not the background.
PixelSet drawn_in_window(int n) {
    int w = 0, h = 0;
    PixelSet out;
    if (!gwin_window_size(n, &w, &h)) return out;
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    if (!gwin_copy_window_pixels(n, px.data(), w, h)) return out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (px[size_t(y) * size_t(w) + size_t(x)] != kBlack) out.insert({x, y});
    return out;
}

class WindowCopy : public OffscreenTest {};

// The cross moved, hidden or shown again between the flush and the look
// is seen once, where it stands when the window is looked at.
TEST_F(WindowCopy, TheCrossStandsWhereItIsWhenTheWindowIsRead) {
    const struct {
        const char *what;
        int moves;       // cursho calls after the flush: 0, 1 or 2
        bool hide_last;  // curoff after them
    } cases[] = {{"no move", 0, false}, {"one move", 1, false}, {"two moves", 2, false}, {"hidden", 1, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const int x0 = 60, y0 = 50;
        cursho(&x0, &y0);
        draw_square();
        GIF_saveUnder();
        int x = x0, y = y0;
        for (int k = 0; k < c.moves; ++k) {
            x = 30 + 20 * k;
            y = 40 + 10 * k;
            cursho(&x, &y);
        }
        if (c.hide_last) curoff();
        EXPECT_EQ(window_over_back_buffer(), c.hide_last ? PixelSet() : cross_at(x, kYmax - y));
        // The square reached the window with it.
        EXPECT_EQ(gwin_pixel(kTargetWindow, 15, kYmax - 10), gwin_pixel(kTargetBackBuffer, 15, kYmax - 10));
        EXPECT_NE(gwin_pixel(kTargetWindow, 15, kYmax - 10), kBlack);
        TearDown();
    }
    SetUp();
}

// A grab of the window reads its off-screen picture with nothing drawn
// over it, whether the cursor cross stands on the window or not, and
// leaves the window showing just that picture (at once, or when it is next
// looked at).
TEST_F(WindowCopy, AGrabOfTheWindowReadsTheOffScreenPictureAlone) {
    for (const bool cross : {false, true}) {
        SCOPED_TRACE(cross ? "cross shown" : "no cross");
        SetUp();
        const int cx = 15, cy = 15;
        if (cross)
            cursho(&cx, &cy);
        else
            curoff();
        draw_square();
        GIF_saveUnder();
        int bits = 0, count = 0;
        unsigned short *map = nullptr;
        unsigned char *grab = GIF2_grab_area(kTargetWindow, 0, 0, kWidth, kHeight, &bits, &count, &map);
        ASSERT_NE(grab, nullptr);
        // With nothing over the picture the grab reads the back buffer and
        // the window's copy stays owed; the cross is first taken off by
        // that copy and the picture put back over it.
        EXPECT_EQ(window_layer_words().window_copy_owed, cross ? 0 : 1);
        int differ = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const int k = grab[y * kWidth + x];
                const uint32_t c = uint32_t(map[k] / 257) << 16 | uint32_t(map[256 + k] / 257) << 8 | map[512 + k] / 257;
                if (c != gwin_pixel(kTargetBackBuffer, x, y)) ++differ;
            }
        EXPECT_EQ(differ, 0);
        EXPECT_NE(gwin_pixel(kTargetBackBuffer, 15, kYmax - 10), kBlack);
        EXPECT_TRUE(window_over_back_buffer().empty());
        std::free(grab);
        std::free(map);
        TearDown();
    }
    SetUp();
}

// Many flushes before one look give the picture of the last.
TEST_F(WindowCopy, ManyFlushesThenOneLookShowTheLastPicture) {
    curoff();
    for (int k = 0; k < 5; ++k) {
        const int x = 10 + 10 * k, y = 30, move = 0, pen = 2, x2 = x + 5;
        eline(x, y, move);
        eline(x2, y, pen);
        GIF_saveUnder();
    }
    EXPECT_TRUE(window_over_back_buffer().empty());
    EXPECT_EQ(positions(kTargetWindow).size(), 25u);
}

// Another window made current, or this one resized, is first given its
// copy: window 1 keeps its own square and its own cross.
TEST_F(WindowCopy, LeavingOrResizingTheWindowGivesItItsCopyFirst) {
    const int x = 60, y = 50;
    cursho(&x, &y);
    draw_square();
    GIF_saveUnder();
    PixelSet want = cross_at(60, kYmax - 50);
    for (const auto &p : positions(kTargetBackBuffer)) want.insert(p);
    // (read back without a look at window 1 before the switch)
    ASSERT_EQ(gwin_open_offscreen(2, 40, 30), 1);
    EXPECT_EQ(drawn_in_window(1), want);
    gwin_close(2);
    ASSERT_EQ(gwin_select(1), 1);

    SetUp();
    draw_square();
    curoff();
    GIF_saveUnder();
    const PixelSet square = positions(kTargetBackBuffer);
    ASSERT_FALSE(square.empty());
    // Taller by 20 rows, the picture kept on the bottom edge.
    ASSERT_EQ(gwin_resize_window(1, kWidth, kHeight + 20, 1), 1);
    PixelSet moved;
    for (const auto &p : square) moved.insert({p.first, p.second + 20});
    EXPECT_EQ(drawn_in_window(1), moved);
}

// Clearing the whole window paints over the copy it was owed: nothing of
// the picture or the cross comes back until the next flush.
TEST_F(WindowCopy, AClearedWindowStaysClearUntilTheNextFlush) {
    const int x = 60, y = 50;
    cursho(&x, &y);
    draw_square();
    GIF_saveUnder();
    GIF2_clear_window();
    EXPECT_TRUE(positions(kTargetWindow).empty());
    GIF_saveUnder();
    PixelSet want = cross_at(60, kYmax - 50);
    for (const auto &p : positions(kTargetBackBuffer)) want.insert(p);
    EXPECT_EQ(positions(kTargetWindow), want);
}

class WindowInput : public InputTest {
protected:
    // Graphics started again with SAVE_UNDER set to value (null: unset).
    void restart_with(const char *value) {
        settings_reset();
        if (value) {
            const std::string entry = std::string("SAVE_UNDER=") + value;
            vel_putenv(entry.c_str());
        }
        int record[kDeviceDescriptionSize];
        int status = -1;
        const int length = 0, lines = 0;
        graphics_startup("", &length, &lines, record, &status);
        ASSERT_EQ(status, 0);
    }
    // A pixel only the window has, then a paint of window 1: true when the
    // paint put the back buffer's picture back.
    static bool paint_repaints() {
        curoff();
        GIF_saveUnder();
        GIF2_invert_area(kTargetWindow, 10, 10, 1, 1);
        const uint32_t marked = gwin_pixel(kTargetWindow, 10, 10);
        gwin_post_event(1, event(GwinEventKind::kPaint));
        gwin_dispatch_events();
        return gwin_pixel(kTargetWindow, 10, 10) != marked;
    }
};

// While a size change holds the flushes, the window keeps the picture of
// the last flush made before the hold, however the back buffer changes.
TEST_F(WindowInput, AHeldRefreshKeepsThePictureOfTheLastFlush) {
    curoff();
    redraw_state().cursor_held = 1;  // flashc leaves the cross off
    draw_square();
    GIF_saveUnder();
    const PixelSet before = positions(kTargetBackBuffer);
    GIF2_hold_refresh();
    const int x = 50, y = 60, move = 0, pen = 3, x2 = 90, flush = 1;
    eline(x, y, move);
    eline(x2, y, pen);
    flashc(&flush);  // held: nothing
    EXPECT_EQ(positions(kTargetWindow), before);
    GIF2_release_refresh();
    flashc(&flush);
    EXPECT_EQ(positions(kTargetWindow), positions(kTargetBackBuffer));
    EXPECT_NE(positions(kTargetWindow), before);
    redraw_state().cursor_held = 0;
}

TEST_F(WindowInput, SaveUnderIsOffOnlyForAValueBeginningWithN) {
    const struct {
        const char *value;
        int on;
    } cases[] = {{"no", 0}, {"No", 0}, {"NEVER", 0}, {"n", 0}, {"yes", 1}, {"off", 1}, {"", 1}, {nullptr, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value ? c.value : "unset");
        restart_with(c.value);
        EXPECT_EQ(window_layer_words().save_under, c.on);
        EXPECT_EQ(paint_repaints(), c.on == 1);
    }
}

}  // namespace
