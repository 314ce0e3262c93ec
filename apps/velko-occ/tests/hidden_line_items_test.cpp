// The hidden-line and shaded drawings of a caller's item list (the exports
// a plug-in reaches): only the items of the list are drawn, the hidden
// corner of a cube is left out unless hidden parts are asked for, and the
// shading fills the faces of the listed item alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "apps/velko-occ/tests/program_fixture.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/redraw/redraw.h"
#include "gwin/graphics_targets.h"
#include "gwin/testing/pixel_probes.h"
#include "model/api/api_services.h"
#include "model/public/velko_api.h"
#include "model/store/item_list.h"
#include "model/store/model_stack.h"
#include "kernel/state/pen_word.h"
#include "shell/bridge.h"

namespace {

void enter(const char *line) { bridge_enter_line(line); }

// Whether a pixel within two of the world point differs from the background
// in the window's back buffer (where a drawing outside a statement stays
// until the window is next brought up to date).
bool drawn_near(const double world[3]) {
    int px = 0, py = 0;
    convertwc2sc(world, &px, &py);
    py = window_extent().ymax - py;
    const uint32_t background = gwin_pixel(-2, 0, 0);
    for (int y = py - 2; y <= py + 2; ++y)
        for (int x = px - 2; x <= px + 2; ++x)
            if (gwin_pixel(-2, x, y) != background) return true;
    return false;
}

struct Cube {
    double x0;  // the cube spans x0..x0 + 10, 0..10, 0..10
    // The corner nearest the viewer (where three seen edges meet) and the
    // middle of an edge from the farthest one (hidden behind the cube's own
    // faces; the farthest corner itself lies under the nearest in this
    // view), from the view's depth.
    void corners(double nearest[3], double hidden[3]) const {
        const double *r = view_parameters().rotation;
        double lo = 1e300, hi = -1e300;
        for (int k = 0; k < 8; ++k) {
            const double p[3] = {x0 + 10.0 * (k & 1), 10.0 * ((k >> 1) & 1), 10.0 * ((k >> 2) & 1)};
            const double depth = r[1] * p[0] + r[4] * p[1] + r[7] * p[2];
            if (depth < lo) lo = depth, std::copy(p, p + 3, nearest);
            if (depth > hi) hi = depth, std::copy(p, p + 3, hidden);
        }
        hidden[0] = x0 + 5;
    }
    // The middle of its top face.
    void top(double out[3]) const {
        out[0] = x0 + 5;
        out[1] = 5;
        out[2] = 10;
    }
};

class HiddenLineItems : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        enter("PLANIMETRIC");
        enter("KILL all");
        enter("SEE all");
        enter("SET gramode=wire");
        enter("MOVE (0,0,0)");
        enter("SOLID;(10,0,0),(10,10,0),(0,10,0),(0,0,0);u10;");
        enter("LAST 1");
        enter("MODIFY col=3");
        first_ = get_last_item();
        enter("MOVE (40,0,0)");
        enter("SOLID;(50,0,0),(50,10,0),(40,10,0),(40,0,0);u10;");
        enter("LAST 1");
        enter("MODIFY col=3");
        second_ = get_last_item();
        enter("ISOMETRIC 1");
        enter("FIT");
        enter("CLEAR");
    }
    void TearDown() override {
        list_delete(list_);
        enter("KILL all");
        enter("PLANIMETRIC");
        enter("CLEAR");
    }
    ItemList *list_of(ItemRecord *item) {
        list_delete(list_);
        list_ = list_create();
        list_add_item(list_, item);
        return list_;
    }
    int hide(ItemList *list, int draw_hidden) {
        int pen = 0, colour = 2, dash = 0, thick = 0, zero = 0, app = 24;  // hidden parts in pen 2
        forpen(&pen, &colour, &dash, &thick);
        const double pix = 1.0;
        int bytes = 0, ms = 0, error = 0;
        hidden_line_items_ref(&draw_hidden, &pen, &list, nullptr, nullptr, nullptr, &zero, &zero, &app, &pix, &bytes,
                              &ms, &error);
        return error;
    }
    ItemRecord *first_ = nullptr, *second_ = nullptr;
    ItemList *list_ = nullptr;
};

TEST_F(HiddenLineItems, OnlyTheListedItemIsDrawnWithItsHiddenCornerLeftOut) {
    const Cube a{0}, b{40};
    double a_near[3], a_hidden[3], b_near[3], b_hidden[3];
    a.corners(a_near, a_hidden);
    b.corners(b_near, b_hidden);
    ASSERT_FALSE(drawn_near(a_near));
    ASSERT_EQ(hide(list_of(first_), 0), 0);
    EXPECT_TRUE(drawn_near(a_near));
    EXPECT_FALSE(drawn_near(a_hidden)) << "the hidden corner is drawn";
    EXPECT_FALSE(drawn_near(b_near)) << "an item not in the list is drawn";
    // With the hidden parts, in the hidden pen.
    enter("CLEAR");
    ASSERT_EQ(hide(list_of(second_), 1), 0);
    EXPECT_TRUE(drawn_near(b_near));
    EXPECT_TRUE(drawn_near(b_hidden));
    EXPECT_FALSE(drawn_near(a_near));
    // No list and no name: nothing to draw, and the error flag says so.
    enter("CLEAR");
    EXPECT_EQ(hide(nullptr, 0), 1);
    EXPECT_FALSE(drawn_near(a_near));
}

TEST_F(HiddenLineItems, TheShadingFillsTheListedItemAlone) {
    const Cube a{0}, b{40};
    double a_top[3], b_top[3];
    a.top(a_top);
    b.top(b_top);
    const int edges = 0, zero = 0, app = 24;
    const double pix = 1.0;
    int bytes = 0, ms = 0, error = 0;
    ItemList *list = list_of(first_);
    ASSERT_EQ(hidden_line_list_ref(&edges, &zero, &list, nullptr, &zero, nullptr, &app, &pix, &bytes, &ms, &error), 1);
    EXPECT_EQ(error, 0);
    EXPECT_GT(bytes, 0);
    EXPECT_TRUE(drawn_near(a_top));
    EXPECT_FALSE(drawn_near(b_top));
}

}  // namespace
