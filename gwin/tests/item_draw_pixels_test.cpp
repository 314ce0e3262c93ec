// Items of each drawn type rendered into the off-screen raster target of the
// graphics window: the pixels lie where the plan view and the mapping put
// the item, in the colour of its pen, and nothing reaches the back buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/primitives/cursor_cross.h"
#include "graphics/redraw/item_draw.h"
#include "graphics/primitives/primitives.h"
#include "graphics/primitives/raster_target.h"
#include "graphics/solid_drawing/pipe_wire.h"
#include "graphics/testing/graphics_testing.h"
#include "graphics/text/stroke_font.h"
#include "graphics/projection/view_projection.h"
#include "gwin/palette.h"
#include "kernel/containers/arrays.h"
#include "kernel/state/pen_word.h"
#include "model/build/item_builders.h"
#include "model/store/item_chain.h"
#include "model/store/model_stack.h"
#include "offscreen_fixture.h"

namespace {

int pen(int number, int dash = 0) {
    int word = 0, thickness = 0;
    forpen(&word, &number, &dash, &thickness);
    return word;
}

int vertex_array(const std::vector<std::vector<double>> &points, const std::vector<int32_t> &words) {
    int size = 28, count = int(points.size()), handle = 0, status = 0;
    maallc(&size, &count, &handle, &status);
    std::vector<unsigned char> bytes(points.size() * 28);
    for (size_t k = 0; k < points.size(); ++k) {
        std::memcpy(&bytes[28 * k], points[k].data(), 24);
        std::memcpy(&bytes[28 * k + 24], &words[k], 4);
    }
    int first = 1;
    mastor(&handle, &first, &count, bytes.data());
    return handle;
}

// Raster target over the page: pipeline pixel (x, y) is raster pixel (x, 100 - y).
PixelSet row(int x0, int x1, int y) {
    PixelSet s;
    for (int x = x0; x < x1; ++x) s.insert({x, 100 - y});
    return s;
}
PixelSet column(int x, int y0, int y1) {
    PixelSet s;
    for (int y = y0; y < y1; ++y) s.insert({x, 100 - y});
    return s;
}
PixelSet joined(std::initializer_list<PixelSet> parts) {
    PixelSet s;
    for (const PixelSet &p : parts) s.insert(p.begin(), p.end());
    return s;
}

class ItemDrawPixels : public OffscreenTest {
protected:
    // The plan view of the model box 0..10 x 0..10 on the page 0..100 x
    // 0..100: 10 pixels to the unit.
    void SetUp() override {
        OffscreenTest::SetUp();
        MUSTK_resetStacks();
        const double lo[3] = {0, 0, 0}, hi[3] = {10, 10, 0};
        set_view_model_box(lo, hi);
        const int x0 = 0, x1 = 100, y0 = 0, y1 = 100;
        set_page_rectangle(&x0, &x1, &y0, &y1);
        const int plan = 6, iso = 1;
        set_requested_view(plan, iso);
        setup_view_projection();
        curoff();
    }
    void TearDown() override {
        pipe_wire_settings() = PipeWireSettings();
        MUSTK_resetStacks();
        int all = -1;
        mafree(&all);
        OffscreenTest::TearDown();
    }
    // Draws the item into a fresh raster target; the coloured raster pixels.
    static std::set<std::pair<std::pair<int, int>, uint32_t>> render(int id) {
        const int xo = 0, top = 100, size = 101, on = 1, off = 0;
        int status = -1;
        begin_raster_target(&xo, &top, &size, &size, &status);
        EXPECT_EQ(status, 0);
        set_raster_routing(&on);
        int skip = 0, carry = 0, drawn = 0;
        EXPECT_EQ(draw_item(item_find_by_id(id), &skip, &carry, &drawn), 1);
        EXPECT_EQ(drawn, 1);
        set_raster_routing(&off);
        auto pixels = coloured(kTargetRaster);
        end_raster_target();
        EXPECT_TRUE(positions(kTargetBackBuffer).empty());
        return pixels;
    }
};

TEST_F(ItemDrawPixels, EachTypeLandsWhereTheMappingPutsIt) {
    struct Case {
        const char *name;
        int (*make)();
        int colour;
        PixelSet expected;
    };
    const Case cases[] = {
        {"vector series",
         [] {
             const int h = vertex_array({{3, 4, 0}, {3, 8, 0}, {6, 8, 0}}, {0, pen(4), pen(4)});
             int id = 0;
             build_vector_series_item(1, 3, h, 0, 0, nullptr, nullptr, &id);
             return id;
         },
         4, joined({column(30, 40, 80), row(30, 60, 80)})},
        {"guide line across the window",
         [] {
             const double p[3] = {5, 5, 0}, d[3] = {1, 0, 0};
             int id = 0;
             build_line_item(1, pen(2), 0, p, d, &id);
             return id;
         },
         2, row(0, 100, 50)},
        {"pipe centre line (simple mode)",
         [] {
             pipe_wire_settings().outline = 0;
             const double s[3] = {2, 2, 0}, e[3] = {6, 2, 0}, v[3] = {1, 0, 0};
             int id = 0;
             build_pipe_item(5, 1, s, e, v, 0.5, 0.5, 0, 0, pen(3), nullptr, 0, &id);
             return id;
         },
         3, row(20, 60, 20)},
        {"surface outline",
         [] {
             const int h = vertex_array({{2, 2, 0}, {4, 2, 0}, {4, 5, 0}, {2, 5, 0}},
                                        {pen(5), pen(5), pen(5), pen(5)});
             const double normal[3] = {0, 0, 1};
             int id = 0;
             build_surface_item(1, 4, h, normal, 0, 0, nullptr, &id);
             return id;
         },
         5, joined({row(20, 40, 20), column(40, 20, 50), row(21, 41, 50), column(20, 21, 51)})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto pixels = render(c.make());
        PixelSet where;
        for (const auto &p : pixels) {
            where.insert(p.first);
            EXPECT_EQ(p.second, palette_pixel(c.colour));
        }
        EXPECT_EQ(where, c.expected);
    }
}

TEST_F(ItemDrawPixels, ArcsLieOnTheirCircle) {
    const double centre[3] = {5, 5, 0}, start[3] = {1, 0, 0}, normal[3] = {0, 0, 1};
    int id = 0;
    ASSERT_EQ(build_arc_item(1, centre, start, normal, 3, M_PI, pen(6), &id), 1);
    const auto pixels = render(id);
    ASSERT_GT(pixels.size(), 60u);  // half a circle of 30 pixels' radius
    for (const auto &p : pixels) {
        const int x = p.first.first, y = 100 - p.first.second;
        EXPECT_NEAR(std::hypot(x - 50, y - 50), 30.0, 1.5);
        EXPECT_GE(y, 49);  // counter-clockwise from +x: the upper half
        EXPECT_EQ(p.second, palette_pixel(6));
    }
}

// A left-justified text "HI" one unit high at (5, 5): with the program's
// stroke font its base line lies half a height above the reference, the
// stem of "H" a column of pixels from (50, 55) to (50, 65); every pixel lies
// within the two character cells. Without a stroke font the same text is
// device text (Pango) in the same colour around the same cells.
TEST_F(ItemDrawPixels, TextsDrawWithTheStrokeFontOrAsDeviceText) {
    const double at[3] = {5, 5, 0};
    const int length = 2;
    int id = 0;
    ASSERT_EQ(build_annotation_item(at, 1, -1, 0, 1, 1, pen(4), 0, 0, 1, 1, &length, "HI", &id), 1);
    PixelSet stroke;
    for (const auto &p : render(id)) {
        stroke.insert(p.first);
        EXPECT_EQ(p.second, palette_pixel(4));
        const int x = p.first.first, y = 100 - p.first.second;
        EXPECT_TRUE(x >= 50 && x <= 68 && y >= 55 && y <= 65) << x << ", " << y;
    }
    for (const auto &p : column(50, 55, 65)) EXPECT_TRUE(stroke.count(p)) << p.first << ", " << p.second;

    font_table_reset();
    PixelSet device;
    for (const auto &p : render(id)) {
        device.insert(p.first);
        const int x = p.first.first, y = 100 - p.first.second;
        EXPECT_TRUE(x >= 48 && x <= 72 && y >= 52 && y <= 68) << x << ", " << y;
    }
    load_startup_font();
    EXPECT_GT(device.size(), 10u);
    EXPECT_NE(device, stroke);
}

}  // namespace
