// The WINDOW worker on the off-screen window (page x 0..119, y 2..101): the
// fractions of a request become the same viewport rectangle in either
// order, the p switches and the some-viewport-uses-p state follow the
// viewports that use them, a title alone selects its viewport, and without
// viewports an area becomes the drawing page. The title worker sets and
// removes the master viewport's title; the reset takes the title line away.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "commands/gui/viewport_worker.h"
#include "commands/testing/command_state_testing.h"
#include "graphics/display_state.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/tests/redraw_fixture.h"
#include "graphics/viewports/viewports.h"
#include "graphics/window_layer.h"
#include "kernel/messages/output.h"

namespace {

class ViewportWorker : public RedrawTest {
protected:
    void SetUp() override {
        RedrawTest::SetUp();
        reset_window_worker_state();
        display_state().viewports_on = 1;
        reset_viewports();
    }
    static WindowRequest area(int n, std::array<double, 4> f) {
        WindowRequest r;
        r.viewport = n;
        r.area_state = 1;
        for (int k = 0; k < 4; ++k) r.fractions[k] = f[size_t(k)];
        return r;
    }
    static std::array<int, 4> rect_of(int n) {
        const int *r = viewport_state().viewports[n].rect;
        return {r[0], r[1], r[2], r[3]};
    }
};

TEST_F(ViewportWorker, FractionsGiveTheSameRectangleInEitherOrder) {
    // x: 0.4 x 119 = 47.6 -> 48; y: 2 + 0.6 x 99 = 61.4 -> 61.
    const std::array<int, 4> expected = {48, 119, 2, 61};
    window_viewport_worker(area(2, {0.4, 1, 0, 0.6}));
    EXPECT_TRUE(viewport_state().viewports[2].defined);
    EXPECT_EQ(rect_of(2), expected);
    EXPECT_EQ(viewport_state().master, 2);
    window_viewport_worker(area(3, {1, 0.4, 0.6, 0}));
    EXPECT_EQ(rect_of(3), expected);
    EXPECT_EQ(fraction_to_pixel(0, 1000, 0.5), 500);
    EXPECT_EQ(fraction_to_pixel(0, 800, 0.5), 400);
}

TEST_F(ViewportWorker, PSwitchesFollowTheViewportsThatUseThem) {
    window_viewport_worker(area(2, {0, 0.5, 0, 1}));
    window_viewport_worker(area(3, {0.5, 1, 0, 1}));
    struct Step {
        int viewport, p, remove;
        int p2, p3, some_uses;
    };
    const std::vector<Step> steps = {
        {2, 1, 0, 1, 0, 1},   // the first +p: the state goes on
        {3, 1, 0, 1, 1, 1},   // a second one changes nothing more
        {2, -1, 0, 0, 1, 1},  // off on 2 while 3 still uses it: stays on
        {3, -1, 0, 0, 0, 0},  // off on the last one: off
        {2, 1, 0, 1, 0, 1},
        {2, 0, 1, 0, 0, 0},   // deleting the last viewport with p on
    };
    for (const Step &s : steps) {
        WindowRequest r;
        r.viewport = s.viewport;
        r.p = s.p;
        r.remove = s.remove;
        window_viewport_worker(r);
        EXPECT_EQ(viewport_p_switch(2), s.p2) << "viewport " << s.viewport << " p " << s.p;
        EXPECT_EQ(viewport_p_switch(3), s.p3) << "viewport " << s.viewport << " p " << s.p;
        EXPECT_EQ(some_viewport_uses_p(), s.some_uses) << "viewport " << s.viewport << " p " << s.p;
    }
    EXPECT_FALSE(viewport_state().viewports[2].defined);
}

TEST_F(ViewportWorker, ATitleAloneSelectsItsViewportAndAnUndefinedOneIsRefused) {
    window_viewport_worker(area(2, {0, 0.5, 0, 1}));
    window_viewport_worker(area(3, {0.5, 1, 0, 1}));
    WindowRequest r;
    r.viewport = 2;
    r.title = "abc";
    r.title_length = 3;
    window_viewport_worker(r);
    EXPECT_EQ(viewport_state().master, 2);
    EXPECT_EQ(viewport_state().viewports[2].title, "abc");
    // An explicitly empty title removes it (the statement selects the
    // viewport, as WINDOW does when no other option is given).
    r.title.clear();
    r.title_length = -1;
    r.select = 1;
    window_viewport_worker(r);
    EXPECT_EQ(viewport_state().viewports[2].title, "");
    // Selecting a viewport that is not defined is refused with its message
    // and leaves the master.
    OutputCapture out;
    WindowRequest undefined;
    undefined.viewport = 7;
    undefined.select = 1;
    window_viewport_worker(undefined);
    EXPECT_NE(out.text().find("7"), std::string::npos) << out.text();
    EXPECT_EQ(viewport_state().master, 2);
}

TEST_F(ViewportWorker, TheTitleWorkerSetsAndRemovesTheMastersTitle) {
    window_viewport_worker(area(4, {0, 1, 0, 0.5}));
    window_title_worker("Plan", 4);
    EXPECT_EQ(viewport_state().viewports[4].title, "Plan");
    window_title_worker("", 0);
    EXPECT_EQ(viewport_state().viewports[4].title, "");
}

// A moved viewport keeps its size, a titled one too (its rectangle below the
// title band and the band itself): the click gives its new lower left corner.
TEST_F(ViewportWorker, AMovedViewportKeepsItsSizeWithOrWithoutATitle) {
    WindowLayerHooks &h = window_layer_hooks();
    const WindowLayerHooks saved = h;
    h.input_point = [](int *key, int *px, int *py) {
        *key = 'A';
        *px = 10;
        *py = 80;  // y downward: the page's row 101 - 80 = 21
        return 1;
    };
    for (const char *title : {"", "Plan"}) {
        SCOPED_TRACE(title);
        reset_viewports();
        window_viewport_worker(area(2, {0.4, 1, 0, 0.6}));
        window_title_worker(title, int(std::string(title).size()));
        const std::array<int, 4> before = rect_of(2);
        const int band = viewport_state().viewports[2].band;
        ASSERT_EQ(band > 0, title[0] != 0);
        WindowRequest move;
        move.viewport = 2;
        move.move = 1;
        window_viewport_worker(move);
        const std::array<int, 4> after = rect_of(2);
        EXPECT_EQ(after[0], 10);
        EXPECT_EQ(after[2], window_extent().ymax - 80);
        EXPECT_EQ(after[1] - after[0], before[1] - before[0]);
        EXPECT_EQ(after[3] - after[2], before[3] - before[2]);
        EXPECT_EQ(viewport_state().viewports[2].band, band);
        EXPECT_EQ(viewport_state().viewports[2].title, title);
    }
    h = saved;
}

// Without viewports the reset takes MESSAGE's title line away.
TEST_F(ViewportWorker, TheResetTakesTheTitleLineAway) {
    display_state().viewports_on = 0;
    window_title_worker("TITLE", 5);
    ASSERT_FALSE(positions(kTargetBackBuffer).empty());
    forget_window_title();
    EXPECT_TRUE(positions(kTargetBackBuffer).empty());
}

TEST_F(ViewportWorker, WithoutViewportsAnAreaBecomesTheDrawingPage) {
    display_state().viewports_on = 0;
    window_viewport_worker(area(1, {0.4, 1, 0, 0.6}));
    const PageRectangle &p = page_rectangle();
    EXPECT_EQ((std::array<int, 4>{p.x0, p.x1, p.y0, p.y1}), (std::array<int, 4>{48, 119, 2, 61}));
    // A request without an area leaves the page.
    WindowRequest select;
    select.viewport = 1;
    select.select = 1;
    window_viewport_worker(select);
    EXPECT_EQ((std::array<int, 4>{p.x0, p.x1, p.y0, p.y1}), (std::array<int, 4>{48, 119, 2, 61}));
}

}  // namespace
