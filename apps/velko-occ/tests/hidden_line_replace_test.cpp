// HIDE and SHADE replace the picture of the window: typed after the wire
// drawing (no CLEAR between) the hidden edges are gone, the texts and
// dimensions are drawn over the new picture as in the wire one, and a later
// wire redraw gives the wire picture back. With a display mode set (SET
// gramode=) every redraw draws the hidden-line picture instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "apps/velko-occ/tests/program_fixture.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/redraw/redraw.h"
#include "gwin/graphics_targets.h"
#include "gwin/testing/pixel_probes.h"
#include "model/public/velko_api.h"
#include "shell/bridge.h"

namespace {

void enter(const char *line) { bridge_enter_line(line); }

struct Pixel {
    int x, y;
};

Pixel pixel_of(const double world[3]) {
    int px = 0, py = 0;
    convertwc2sc(world, &px, &py);
    return {px, window_extent().ymax - py};
}

// The pixels of a box (half-widths hx, hy about c) differing from the
// background, as (x, y, colour) keys.
std::set<uint64_t> lit_in_box(Pixel c, int hx, int hy) {
    const uint32_t background = gwin_pixel(0, 0, 0);
    std::set<uint64_t> out;
    for (int y = c.y - hy; y <= c.y + hy; ++y)
        for (int x = c.x - hx; x <= c.x + hx; ++x) {
            const uint32_t v = gwin_pixel(0, x, y);
            if (v != background) out.insert(uint64_t(uint32_t(x) & 0xffff) << 48 | uint64_t(uint32_t(y) & 0xffff) << 32 | v);
        }
    return out;
}

bool drawn_near(const double world[3]) { return !lit_in_box(pixel_of(world), 2, 2).empty(); }

class HiddenLineReplace : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        enter("PLANIMETRIC");
        enter("KILL all");
        enter("SEE all");
        enter("SET gramode=wire");
        // A cube in front of a larger one, a text and a dimension well
        // below both on the screen.
        enter("MOVE (0,0,0)");
        enter("SOLID;(10,0,0),(10,10,0),(0,10,0),(0,0,0);u10;");
        enter("LAST 1");
        enter("MODIFY col=3");
        enter("ALL");
        enter("MOVE (12,4,-20)");
        enter("SOLID;(32,4,-20),(32,24,-20),(12,24,-20),(12,4,-20);u20;");
        enter("MOVE (20,-20,-20)");
        enter("ANNOTATE;c=3, occurence=all");
        enter("'TITLE'");
        enter("");
        enter("DIMENSION; s=(30,-12,-20), e=(40,-2,-20), w=2, c=2, occurence=all, '#';;");
        enter("ISOMETRIC 1");
        enter("FIT");
    }
    void TearDown() override {
        enter("SET gramode=wire");
        enter("KILL all");
        enter("PLANIMETRIC");
        enter("CLEAR");
    }
};

// An edge of the back cube behind the front one, a visible edge of it, and
// the places of the text and of the dimension.
const double kHidden[3] = {12, 14, 0}, kVisible[3] = {32, 14, 0};
const double kText[3] = {20, -20, -20}, kDimension[3] = {35, -7, -20};

TEST_F(HiddenLineReplace, HideAndShadeReplaceTheWirePictureAndKeepItsNotes) {
    ASSERT_TRUE(drawn_near(kHidden)) << "the wire picture draws every edge";
    const Pixel text = pixel_of(kText), dimension = pixel_of(kDimension);
    // The notes as the wire picture draws them (text to the right of its
    // start point).
    const Pixel text_box{text.x + 25, text.y - 8};
    const std::set<uint64_t> wire_text = lit_in_box(text_box, 30, 14), wire_dimension = lit_in_box(dimension, 12, 12);
    ASSERT_GT(wire_text.size(), 20u);
    ASSERT_GT(wire_dimension.size(), 5u);
    for (const char *statement : {"HIDE", "HIDE alg", "SET gramode=hide"}) {
        SCOPED_TRACE(statement);
        enter("SHOW");
        ASSERT_TRUE(drawn_near(kHidden));
        enter(statement);
        // The display mode puts its picture in place of the next redraw.
        if (std::string(statement).rfind("SET", 0) == 0) enter("SHOW");
        EXPECT_FALSE(drawn_near(kHidden));
        EXPECT_TRUE(drawn_near(kVisible));
        EXPECT_EQ(lit_in_box(text_box, 30, 14), wire_text);
        EXPECT_EQ(lit_in_box(dimension, 12, 12), wire_dimension);
    }
    // Back to the wire picture: a redraw draws every edge again.
    enter("SET gramode=wire");
    enter("SHOW");
    EXPECT_TRUE(drawn_near(kHidden));
    enter("HIDE");
    enter("SHOW");
    EXPECT_TRUE(drawn_near(kHidden));
}

// SHADE fills the front cube and writes the text over the fill: with the
// text the shaded picture differs where the text is, and only there.
TEST_F(HiddenLineReplace, ShadeDrawsTheTextOverTheShadedFaces) {
    enter("KILL all");
    enter("MOVE (0,0,0)");
    enter("SOLID;(10,0,0),(10,10,0),(0,10,0),(0,0,0);u10;");
    enter("LAST 1");
    enter("MODIFY col=3");
    enter("ALL");
    enter("FIT");
    const double middle[3] = {5, 0, 5};
    const double above[3] = {5, 0, 6};
    // Pixels of one unit upwards on the screen.
    const int unit = pixel_of(middle).y - pixel_of(above).y;
    ASSERT_GT(unit, 3);
    const WindowExtent &e = window_extent();
    const Pixel whole{(e.xmin + e.xmax) / 2, (e.ymax - e.ymin) / 2};
    const int hx = (e.xmax - e.xmin) / 2, hy = (e.ymax - e.ymin) / 2;
    for (const char *statement : {"SHADE", "SET gramode=shade"}) {
        SCOPED_TRACE(statement);
        const bool mode = std::string(statement).rfind("SET", 0) == 0;
        auto shade = [&] {
            // The cursor cross at the same place in both pictures.
            enter("MOVE (0,0,0)");
            enter(statement);
            if (mode) enter("SHOW");
            return lit_in_box(whole, hx, hy);
        };
        const std::set<uint64_t> plain = shade();
        enter("SET gramode=wire");
        // The text across the middle of the front faces.
        enter("MOVE (5,0,5)");
        enter("ANNOTATE;c=2, occurence=all");
        enter("'XXXX'");
        enter("");
        const std::set<uint64_t> noted = shade();
        enter("SET gramode=wire");
        enter("LAST 1");
        enter("KILL");
        // The changed pixels: many, and within the text's box (four letters
        // 2 units high; the cube spans some 17 units across the screen).
        int changed = 0, x0 = 1 << 30, x1 = -1, y0 = 1 << 30, y1 = -1;
        for (uint64_t key : noted)
            if (!plain.count(key)) {
                ++changed;
                const int x = int(key >> 48), y = int((key >> 32) & 0xffff);
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        EXPECT_GT(changed, 50);
        EXPECT_LT(x1 - x0, 10 * unit);
        EXPECT_LT(y1 - y0, 3 * unit);
    }
}

}  // namespace
