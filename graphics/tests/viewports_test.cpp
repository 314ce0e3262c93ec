// Viewports on the off-screen window: the walk visits a covered viewport
// piece by piece and the master last; a redraw of the screen draws every
// viewport with its own view without painting over a higher one; the
// priority, flags, titles and the refusals of undefined viewports.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/display_state.h"
#include "graphics/viewports/viewports.h"
#include "graphics/views/view_operations.h"
#include "kernel/state/flags.h"
#include "kernel/state/journal.h"
#include "kernel/state/journal_values.h"
#include "kernel/messages/output.h"
#include "redraw_fixture.h"

namespace {

using Pass = std::array<int, 5>;  // viewport, page x0, x1, y0, y1

// Viewports on: viewport 1 over the window (0..119 x 2..101), viewport 2
// defined over its lower right corner (60..119 x 2..50) and the master.
class Viewports : public RedrawTest {
protected:
    void SetUp() override {
        RedrawTest::SetUp();
        display_state().viewports_on = 1;
        reset_viewports();
        define(2, {60, 119, 2, 50});
    }
    static int define(int n, std::array<int, 4> rect, const char *title = "") {
        const int length = int(std::string(title).size()), pen = 1, background = 0, given = 0;
        const int flags[2] = {1, 1};
        int status = -1;
        define_viewport(n, rect.data(), title, length, pen, background, given, flags, &status);
        return status;
    }
    static std::vector<Pass> walk() {
        std::vector<Pass> passes;
        int more = 1, n = 0;
        for (int guard = 0; guard < 20; ++guard) {
            next_viewport(&more, &n);
            if (!more) break;
            const PageRectangle &p = page_rectangle();
            passes.push_back({n, p.x0, p.x1, p.y0, p.y1});
        }
        return passes;
    }
    static std::vector<int> priority() {
        const DisplayPriority &p = viewport_state().priority;
        return std::vector<int>(p.list, p.list + p.count);
    }
};

TEST_F(Viewports, WalkGivesTheCoveredViewportPieceByPieceAndTheMasterLast) {
    const std::vector<Pass> expected = {{1, 0, 59, 2, 101}, {1, 60, 119, 51, 101}, {2, 60, 119, 2, 50}};
    EXPECT_EQ(walk(), expected);
    // A second walk gives the same passes; afterwards the master is loaded.
    EXPECT_EQ(walk(), expected);
    EXPECT_EQ(viewport_state().current, 2);
    // While a plot file is written only the master is drawn.
    display_state().plot_active = 1;
    EXPECT_EQ(walk(), (std::vector<Pass>{{2, 60, 119, 2, 50}}));
    display_state().plot_active = 0;
    // Raised to the top, viewport 1 goes below the master and stays covered.
    const int one = 1, top = 1, redraw = 0;
    int status = -1;
    raise_or_lower_viewport(one, top, redraw, &status);
    EXPECT_EQ(priority(), (std::vector<int>{1, 2}));
    // Selected, it becomes the master and is drawn last, whole.
    select_viewport(one, redraw, redraw, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(priority(), (std::vector<int>{2, 1}));
    EXPECT_EQ(walk(), (std::vector<Pass>{{1, 0, 119, 2, 101}}));
}

TEST_F(Viewports, RedrawOfTheScreenDrawsEachViewportInItsOwnViewMasterLast) {
    // One segment at z 2 across the window. Viewport 1 maps 9.9 pixels to
    // the unit from y 2, viewport 2 (the same window at 4.8 pixels to the
    // unit) from its own corner (60, 2).
    segment(0, 2, 12, 2, 2);
    redraw_screen(1);
    EXPECT_EQ(back(30, 22), kRed);    // viewport 1, uncovered
    EXPECT_EQ(back(90, 22), kBlack);  // viewport 1's line under viewport 2
    EXPECT_EQ(back(90, 12), kRed);    // viewport 2's own line
    EXPECT_EQ(back(30, 12), kBlack);
    EXPECT_TRUE(window_over_back_buffer().empty());
}

// What a viewport redraw puts in its area: the model, a text page's own
// redraw while one is shown, or, with the no-clear word, what was there.
TEST_F(Viewports, AreaRedrawShowsTheModelATextPageOrKeepsThePixels) {
    segment(0, 2, 12, 2, 2);  // red through both viewports at y 22 and 12
    static std::vector<int> text_pages;
    static int shown;
    display_hooks().text_page_shown = [] { return shown; };
    display_hooks().redraw_text_page = [](int n) { text_pages.push_back(n); };
    struct Case {
        int text_page, no_clear;
        uint32_t at_line;                // viewport 2's own line (90, 12)
        std::vector<int> pages;
    };
    const Case cases[] = {
        {0, 0, kRed, {}},
        {1, 0, kBlack, {2}},   // the page is cleared and the text page redraws itself
        {0, 1, kBlue, {}},     // the blue mark drawn before stays
        {1, 1, kBlue, {2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text_page * 2 + c.no_clear);
        text_pages.clear();
        shown = c.text_page;
        display_state().no_clear = c.no_clear;
        spage();
        const int a = 85, b = 95, y = 12, blue = 4, move = 0;
        eline(a, y, move);
        eline(b, y, blue);
        const int two = 2;
        int status = -1;
        redraw_viewports(two, &status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(back(90, 12), c.at_line);
        EXPECT_EQ(text_pages, c.pages);
    }
    display_state().no_clear = 0;
}

// Resetting the viewports drops the raster images placed in the window and
// puts the viewports' work-plane points back.
TEST_F(Viewports, ResetEmptiesTheImageTableAndTheWorkPlanePoints) {
    static int cloths;
    cloths = 0;
    display_hooks().cloth_reset = [] { ++cloths; };
    const double x[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    const int flag = 1;
    for (int n : {1, 7}) define_viewport_work_plane(&n, &flag, x, z);
    reset_viewports();
    EXPECT_EQ(cloths, 1);
    for (int n : {1, 7}) EXPECT_EQ(viewport_work_plane_entry(n).defined, 0) << n;
    EXPECT_EQ(priority(), (std::vector<int>{1}));
}

TEST_F(Viewports, InputLoopGivesTheMasterFirstThenTheInputViewportsFromTheTop) {
    define(3, {0, 30, 2, 30});
    struct Case {
        int input_of_1;
        std::vector<int> order;
    };
    const Case cases[] = {{1, {3, 2, 1}}, {0, {3, 2}}};
    for (const Case &c : cases) {
        const int one = 1;
        const int flags[2] = {c.input_of_1, -1};
        int status = -1;
        set_viewport_flags(&one, flags, &status);
        std::vector<int> got;
        int more = 1, n = 0;
        for (int guard = 0; guard < 20; ++guard) {
            next_input_viewport(&more, &n);
            if (!more) break;
            got.push_back(n);
            EXPECT_EQ(viewport_state().current, n);
        }
        EXPECT_EQ(got, c.order);
        EXPECT_EQ(viewport_state().current, 3);  // the master loaded at the end
    }
}

TEST_F(Viewports, CopiedViewIsFittedToTheTargetRectangle) {
    // Viewport 1's window panned 3 units to the right, then copied to 2.
    const int one = 1, two = 2;
    load_viewport_state(&one);
    view_parameters().xmin += 3;
    view_parameters().xmax += 3;
    save_viewport_state(&one);
    int status = -1;
    copy_viewport_view(&one, &two, &status);
    EXPECT_EQ(status, 0);
    ViewParameters view;
    int rect[4];
    get_viewport_view(&two, &view, rect, &status);
    EXPECT_DOUBLE_EQ(view.xmin, 3.0);
    EXPECT_NEAR(view.pixels_per_unit, 4.8, 1e-6);  // 48 pixels over its 10 units of height
    EXPECT_EQ(std::vector<int>(rect, rect + 4), (std::vector<int>{60, 119, 2, 50}));
    const int five = 5;
    copy_viewport_view(&one, &five, &status);
    EXPECT_EQ(status, 1);
}

TEST_F(Viewports, FlagsPriorityAndRefusals) {
    // Output off: the walk leaves viewport 1 out, the master still comes.
    const int one = 1, all = -1;
    int status = -1;
    const int off[2] = {-1, 0};
    set_viewport_flags(&one, off, &status);
    EXPECT_EQ(viewport_state().viewports[1].input, 1);  // -1 kept it
    EXPECT_EQ(walk(), (std::vector<Pass>{{2, 60, 119, 2, 50}}));
    const int on[2] = {1, 1};
    set_viewport_flags(&all, on, &status);
    EXPECT_EQ(viewport_state().viewports[1].output, 1);

    // Undefined viewports and the last viewport are refused with messages.
    std::vector<std::string> lines;
    set_output_sink([&lines](const std::string &line) { lines.push_back(line); });
    const int five = 5;
    select_viewport(five, one, one, &status);
    EXPECT_EQ(status, 1);
    const int two = 2;
    delete_viewport(&two, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(priority(), (std::vector<int>{1}));
    EXPECT_EQ(viewport_state().master, 1);
    delete_viewport(&one, &status);
    EXPECT_EQ(status, 1);
    reset_output_sink();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(" 5"), std::string::npos);
    EXPECT_EQ(first_free_viewport(), 2);

    // Viewports hold pixels: the topmost one that contains the pixel.
    define(2, {60, 119, 2, 50});
    int x = 90, y = 20;
    EXPECT_EQ(viewport_at_pixel(&x, &y), 2);
    y = 80;
    EXPECT_EQ(viewport_at_pixel(&x, &y), 1);
}

TEST_F(Viewports, SwitchingOffGivesTheWholeWindowBackAndOnStartsWithOneViewport) {
    const int off = 0, on = 1;
    int status = -1;
    set_viewports_on(&off, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(viewports_are_on(), 0);
    const PageRectangle &p = page_rectangle();
    EXPECT_EQ(std::vector<int>({p.x0, p.x1, p.y0, p.y1}), (std::vector<int>{0, 119, 2, 101}));
    set_viewports_on(&on, &status);
    EXPECT_EQ(priority(), (std::vector<int>{1}));
    EXPECT_EQ(viewport_state().master, 1);
    // Without graphics they are refused as a failed command.
    gwin_close_all();
    set_iferr(0);
    set_viewports_on(&on, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(get_iferr(), 3);
    set_iferr(0);
}

TEST_F(Viewports, PickFindsTheTopmostViewportOrItsTitleBand) {
    define(2, {60, 119, 2, 50}, "Side");  // drawing rectangle 2..27, band 28..50
    static int event[3];
    window_layer_hooks().input_point = [](int *key, int *x, int *y) {
        *key = event[0];
        *x = event[1];
        *y = event[2];
        return 1;
    };
    struct Case {
        int x, y;  // pipeline pixel
        int n, in_title, if_yes;
    };
    const Case cases[] = {
        {90, 10, 2, 0, 1},  // inside viewport 2
        {90, 40, 2, 1, 1},  // in its title band
        {30, 40, 1, 0, 1},  // viewport 1 beside it
        {30, 0, 0, 0, -1},  // below every viewport
    };
    for (const Case &c : cases) {
        event[0] = 1;
        event[1] = c.x;
        event[2] = kYmax - c.y;
        int n = -1, in_title = -1, cancelled = -1;
        pick_viewport(&n, &in_title, &cancelled);
        EXPECT_EQ(n, c.n) << c.x << "," << c.y;
        EXPECT_EQ(in_title, c.in_title);
        EXPECT_EQ(cancelled, 0);
        EXPECT_EQ(get_ifyes(), c.if_yes);
    }
    window_layer_hooks().input_point = [](int *, int *, int *) { return 0; };
    int n = -1, in_title = -1, cancelled = 0;
    pick_viewport(&n, &in_title, &cancelled);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(n, 0);
}

// A pick made while a journal records is written to its data file; a
// replay gives the same viewport (and the same cancel) without any event.
TEST_F(Viewports, PickIsRecordedAndReplayedFromTheJournal) {
    char dir[] = "/tmp/velko_pick_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string home = std::filesystem::current_path().string();
    std::filesystem::current_path(dir);
    static int key;
    window_layer_hooks().input_point = [](int *k, int *x, int *y) {
        *k = key;
        *x = 90;
        *y = kYmax - 10;  // inside viewport 2
        return 1;
    };
    const int length = 4, zero = 0;
    journal_start("pick", &length, nullptr, &zero, &zero);
    int n = -1, in_title = -1, cancelled = -1, status = -1;
    key = 'A';
    pick_viewport(&n, &in_title, &cancelled);
    EXPECT_EQ(n, 2);
    key = 'f';
    pick_viewport(&n, &in_title, &cancelled);
    EXPECT_EQ(cancelled, 1);
    journal_close(&status);
    EXPECT_EQ(status, 0);

    window_layer_hooks().input_point = [](int *, int *, int *) -> int {
        ADD_FAILURE() << "the replay asked for an event";
        return 0;
    };
    journal_replay_start("pick", &status);
    ASSERT_EQ(status, 0);
    pick_viewport(&n, &in_title, &cancelled);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(get_ifyes(), 1);
    pick_viewport(&n, &in_title, &cancelled);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(n, 0);
    journal_replay_stop();
    std::filesystem::current_path(home);
    std::filesystem::remove_all(dir);
}

TEST_F(Viewports, ListingShowsFlagsRectanglesPiecesAndPriority) {
    std::vector<std::string> lines;
    set_output_sink([&lines](const std::string &line) { lines.push_back(line); });
    list_viewports();
    reset_output_sink();
    const std::vector<std::string> expected = {
        "Viewport 1 :+I+O: 0  119  2  101 : 1 ",
        " 0  59  2  101  2 ",
        " 60  119  51  101  0 ",
        "Viewport 2 :+I+O: 60  119  2  50 : -1 ",
        "Current master viewport is 2 ",
        "Display priority is: 1  2 ",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(Viewports, TitleTakesItsBandOffTheRectangleAndRedefiningKeepsIt) {
    // Viewport 2 gets a title: its drawing rectangle ends 23 pixels lower,
    // its band stays inside the rectangle it was given.
    EXPECT_EQ(define(2, {60, 119, 2, 50}, "Side"), 0);
    const ViewportRecord &r = viewport_state().viewports[2];
    EXPECT_EQ(std::vector<int>(r.rect, r.rect + 4), (std::vector<int>{60, 119, 2, 27}));
    EXPECT_EQ(r.title, "Side");
    // The title is written in the band (frame pen 1: white).
    bool written = false;
    for (int yy = 28; yy <= 50; ++yy)
        for (int xx = 60; xx < 119; ++xx) written = written || back(xx, yy) == kWhite;
    EXPECT_TRUE(written);
    // The same rectangle again only changes the title.
    EXPECT_EQ(define(2, {60, 119, 2, 50}, "Top"), 0);
    EXPECT_EQ(std::vector<int>(r.rect, r.rect + 4), (std::vector<int>{60, 119, 2, 27}));
    EXPECT_EQ(r.title, "Top");
}

TEST_F(Viewports, AfterAResizeViewportsFollowThePageEdgesOrDisappear) {
    // Viewport 3 in the top right corner, then the window shrinks to 90 x 70
    // (page 0..89 x 2..67): viewport 1 follows the page, viewport 2 is cut
    // to the new right edge, viewport 3 lies outside and is removed.
    define(3, {100, 119, 80, 101});
    const int old_page[4] = {0, 119, 2, 101};
    gwin_close(1);
    ASSERT_EQ(gwin_open_offscreen(1, 90, 70), 1);
    window_layer_hooks().offscreen_buffer(kBackBufferCreate);
    resize_page(old_page);
    const ViewportState &s = viewport_state();
    EXPECT_EQ(std::vector<int>(s.viewports[1].rect, s.viewports[1].rect + 4), (std::vector<int>{0, 89, 2, 67}));
    EXPECT_EQ(std::vector<int>(s.viewports[2].rect, s.viewports[2].rect + 4), (std::vector<int>{60, 89, 2, 50}));
    EXPECT_EQ(s.viewports[3].defined, 0);
    EXPECT_EQ(priority(), (std::vector<int>{1, 2}));
    EXPECT_EQ(s.master, 2);
    // Viewport 2 kept its scale of 4.8 pixels to the unit.
    int n = 2, rect[4];
    ViewParameters view;
    int status = -1;
    get_viewport_view(&n, &view, rect, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(view.pixels_per_unit, 4.8, 1e-6);
}

TEST_F(Viewports, PageGridSnapsTheRectangleExceptAtThePageEdge) {
    viewport_state().page.grid = 8;
    define(3, {13, 100, 13, 100});
    const ViewportRecord &r = viewport_state().viewports[3];
    EXPECT_EQ(std::vector<int>(r.rect, r.rect + 4), (std::vector<int>{8, 96, 8, 96}));
    define(4, {13, 119, 13, 101});
    const ViewportRecord &s = viewport_state().viewports[4];
    EXPECT_EQ(std::vector<int>(s.rect, s.rect + 4), (std::vector<int>{8, 119, 8, 101}));
}

}  // namespace
