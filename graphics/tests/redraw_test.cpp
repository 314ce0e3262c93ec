// The redraw loop on the off-screen window: whole and partial redraws with
// the layer filter, a break that still runs the end steps, the flush rules
// of flashc, and blinks that leave the picture as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmdlang/io/var_statements.h"
#include "graphics/primitives/primitives.h"
#include "graphics/primitives/cursor_cross.h"
#include "graphics/model_api_attach.h"
#include "graphics/redraw/redraw.h"
#include "kernel/state/variable_state.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "model/api/api_settings.h"
#include "model/store/layer_state.h"
#include "model/index/name_index.h"
#include "redraw_fixture.h"

namespace {

const ::testing::Environment *const kReleaseStaticData =
    ::testing::AddGlobalTestEnvironment(new ReleaseStaticData);

// Three segments: A (red, z 1), C (blue, z 8, on a hidden layer) and B
// (green, z 5), committed in that order; A is also in the index SEL.
class RedrawModel : public RedrawTest {
protected:
    void SetUp() override {
        RedrawTest::SetUp();
        a = segment(1, 1, 9, 1, 2);
        ItemRecord *c = segment(1, 8, 9, 8, 4);
        b = segment(1, 5, 9, 5, 3);
        ASSERT_TRUE(a && b && c);
        c->layer = 7;
        set_layer_shown(7, 0);
        int status = 1;
        GenericIndexAddItem(10, "SEL", a, &status);
        ASSERT_EQ(status, 0);
    }
    ItemRecord *a = nullptr, *b = nullptr;
};

TEST_F(RedrawModel, KindsDrawTheirItemsOnTheBackBufferAndFlushIt) {
    struct Case {
        int kind, last_n, count;
        const char *name;
        bool a_shown, b_shown;
    };
    const Case cases[] = {
        {9, 0, 0, "", true, true},      // the whole model
        {1, 0, 1, "", false, true},     // the last item
        {1, 0, 3, "", true, true},      // the last three: the hidden one stays off
        {7, 0, 3, "SEL", true, false},  // a named index
        {3, 0, 0, "", false, false},    // PARTITION is empty
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        spage();
        redraw(c.kind, c.last_n, c.count, c.name);
        // A is in a named index, whose value may give it another pen.
        EXPECT_EQ(back(50, 10) != kBlack, c.a_shown);
        EXPECT_EQ(back(50, 50), c.b_shown ? kGreen : kBlack);
        EXPECT_EQ(back(50, 80), kBlack);
        EXPECT_TRUE(window_over_back_buffer().empty());
    }
}

TEST_F(RedrawModel, WholeRedrawLeavesBackgroundOutWhenItsWordIsClear) {
    // B moves to BACKGROUND; the whole redraw draws it only while the view's
    // background word is set.
    ASSERT_EQ(reserved_move(active_stack(), kForegroundIndex, 2, 1, kBackgroundIndex, -1), true);
    for (int word : {1, 0}) {
        spage();
        view_block().background_pass = word;
        redraw(9);
        EXPECT_EQ(back(50, 50), word ? kGreen : kBlack) << word;
        EXPECT_NE(back(50, 10), kBlack);
    }
}

// The text switch of the display settings recomputes the items' bits of
// the current occurrence by drawing the whole model again (each item drawn
// sets its bit, one that draws nothing clears it).
TEST_F(RedrawModel, TextSwitchRedrawsTheModel) {
    attach_model_api_window_hooks();
    const int bit = 1 << (get_current_occurrence() - 1);
    spage();
    ASSERT_EQ(back(50, 50), kBlack);
    const int code = 4, on = 1;
    set_display_switch(code, on);
    settings_display_hooks() = SettingsDisplayHooks();
    EXPECT_EQ(back(50, 50), kGreen);
    EXPECT_NE(back(50, 10), kBlack);
    EXPECT_NE(a->occurrence & bit, 0);
    EXPECT_NE(b->occurrence & bit, 0);
}

TEST_F(RedrawModel, BreakStopsTheLoopButTheEndStepsStillRun) {
    // The break key is down from the second poll on: A is drawn, B is not;
    // the selection index is still drawn over the model in its pen, the
    // layer mask and occurrence are as before, and the window is flushed.
    vel_putenv("COLOR_ACTIVE_INDEX=SEL");
    vel_putenv("COLOR_SELECTION=4");
    read_redraw_settings();
    static int polls;
    polls = 0;
    kernel_hooks().poll_break_key = [] { return ++polls > 1 ? 1 : 0; };
    set_break_polling(1);
    unsigned char before[32];
    get_layer_mask(before);
    set_current_occurrence(3);
    redraw(9);
    EXPECT_EQ(back(50, 50), kBlack);
    EXPECT_EQ(back(50, 10), kBlue);  // A drawn, then drawn again in the selection pen
    unsigned char after[32];
    get_layer_mask(after);
    EXPECT_EQ(std::string(before, before + 32), std::string(after, after + 32));
    EXPECT_EQ(get_current_occurrence(), 3);
    EXPECT_EQ(window(50, 10), kBlue);
}

TEST_F(RedrawTest, AnnotationModeFiltersAnnotationsAndTheirJoinedItems) {
    // A plain segment P, then an annotation shown in every view with a
    // segment J joined to it.
    segment(1, 1, 9, 1, 2);
    const double at[3] = {1, 0, 8};
    const int length = 1;
    int id = 0;
    ASSERT_EQ(build_annotation_item(at, 1, -1, 0, 1, 1, pen(5), 0, 0, 0, 1, &length, "X", &id), 1);
    ItemRecord *joined = segment(1, 5, 9, 5, 3);
    joined->type = -joined->type;
    struct Case {
        int mode;
        bool plain_shown, joined_shown;
    };
    const Case cases[] = {
        {0, true, true},
        {1, true, false},    // annotations hidden, and what is joined to them
        {-1, false, false},  // only annotations: no plain item, no follower
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        spage();
        view_block().annotation_mode = c.mode;
        redraw(9);
        EXPECT_EQ(back(50, 10), c.plain_shown ? kRed : kBlack);
        EXPECT_EQ(back(50, 50), c.joined_shown ? kGreen : kBlack);
    }
}

TEST_F(RedrawTest, LayerDrawingOrderDecidesWhichItemEndsOnTop) {
    // Two segments over each other: red on stored layer 2, then green on
    // stored layer 5.
    segment(1, 3, 9, 3, 2)->layer = 2;
    segment(1, 3, 9, 3, 3)->layer = 5;
    struct Case {
        int by_layers;
        std::vector<int> order;  // layer numbers (stored + 1)
        uint32_t on_top;
    };
    const Case cases[] = {
        {0, {}, kGreen},      // chain order
        {1, {6, 3}, kRed},    // layer 6 first, layer 3 over it
        {1, {3, 6}, kGreen},
    };
    for (const Case &c : cases) {
        std::vector<int> list(kLayerTableSize, kEmptyLayerEntry);
        std::copy(c.order.begin(), c.order.end(), list.begin());
        set_layer_order(list.data());
        set_memory_traversal(c.by_layers);
        spage();
        redraw(9);
        EXPECT_EQ(back(50, 30), c.on_top) << c.by_layers << " " << c.order.size();
    }
    set_memory_traversal(0);
}

TEST_F(RedrawTest, FlashcCopiesTheBackBufferUnlessTheRefreshIsHeld) {
    struct Case {
        int hold, pending, kind;
        bool copied;
    };
    const Case cases[] = {
        {0, 0, 1, true},   // a plain flush
        {1, 0, 1, false},  // held
        {1, 1, 1, true},   // held, but a refresh is pending
        {1, 0, 2, true},   // kind 2 flushes while held
        {0, 0, 4, false},  // kind 4 only places the cursor
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.hold);
        spage();
        const int x0 = 10, y = 40, x1 = 60, move = 0, colour = 2;
        eline(x0, y, move);
        eline(x1, y, colour);
        redraw_state().refresh_hold = c.hold;
        redraw_state().refresh_pending = c.pending;
        flashc(&c.kind);
        EXPECT_EQ(window(30, 40), c.copied ? kRed : kBlack);
        EXPECT_EQ(redraw_state().refresh_pending, 0);
    }
}

TEST_F(RedrawTest, FlashcPlacesTheCursorAtItsPointOrHidesIt) {
    redraw_state().cursor_held = 0;
    redraw_state().cursor_readout = 1;
    std::vector<std::string> lines;
    set_output_sink([&lines](const std::string &line) { lines.push_back(line); });
    struct Case {
        double point[3];
        int shown;
        int request[2];  // window-layer pixel of the last cursor request
    };
    const Case cases[] = {
        {{5, 0, 3}, 1, {50, kYmax - 30}},    // inside: the cross at its pixel
        {{11, 0, 3}, 0, {110, kYmax - 30}},  // outside the limits: hidden, the request kept
        {{5, 0, 3}, 1, {50, kYmax - 30}},
    };
    const int kind = 1;
    for (const Case &c : cases) {
        set_cursor_point(c.point);
        flashc(&kind);
        EXPECT_EQ(pen_state().cursor_shown, c.shown) << c.point[0];
        int x = 0, y = 0;
        get_cursor_request(&x, &y);
        EXPECT_EQ(x, c.request[0]);
        EXPECT_EQ(y, c.request[1]);
    }
    // A repeated point is reported once.
    flashc(&kind);
    reset_output_sink();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("Cursor at", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("5"), std::string::npos);
}

TEST_F(RedrawModel, ADisplayModeReplacesTheRedrawUnlessHighlighted) {
    // The shaded and hidden-line displays are not built: the redraw says so
    // and draws nothing; kind 3 and highlighted redraws draw as usual.
    std::vector<std::string> lines;
    set_output_sink([&lines](const std::string &line) { lines.push_back(line); });
    const int shaded = 2, normal = 0;
    set_redraw_suppressed(shaded);
    EXPECT_EQ(is_display_mode_set(), 1);
    redraw(9);
    EXPECT_EQ(back(50, 50), kBlack);
    set_highlight(1);
    redraw(9);  // the items get the loop's own highlight word, 0
    set_highlight(0);
    EXPECT_EQ(back(50, 50), kGreen);
    spage();
    set_redraw_suppressed(normal);
    redraw(9);
    EXPECT_EQ(back(50, 50), kGreen);
    reset_output_sink();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("shaded display"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].rfind("(E) ", 0), 0u);
}

TEST_F(RedrawModel, HighlightedRedrawErasesTheItemsAndLeavesTheHighlightOff) {
    redraw(9);
    int word = 0;
    redraw_highlighted(1, 1, 0, 0, 1, "", &word);
    EXPECT_EQ(back(50, 50), kBlack);  // B, the last item, erased
    EXPECT_NE(back(50, 10), kBlack);
    EXPECT_EQ(get_highlight_flag(), 0);
    // Switched off, nothing happens.
    redraw(9);
    redraw_state().highlight_redraw = 0;
    redraw_highlighted(1, 1, 0, 0, 1, "", &word);
    EXPECT_EQ(back(50, 50), kGreen);
}

// The colour of one pixel of the back buffer at every flush.
std::vector<uint32_t> &flush_colours() {
    static std::vector<uint32_t> colours;
    return colours;
}
int g_watch_x = 0, g_watch_y = 0;

TEST_F(RedrawModel, BlinkErasesShowsInTheHighlightPenAndRestores) {
    view_block().highlight_options[0] = 6;  // yellow
    view_block().flash_delay = 0.0;
    redraw(9);
    WindowLayerHooks &h = window_layer_hooks();
    static void (*copy)() = nullptr;
    copy = h.save_under;
    h.save_under = [] {
        flush_colours().push_back(back(g_watch_x, g_watch_y));
        copy();
    };
    struct Case {
        int mode;
        std::vector<uint32_t> flushes;
    };
    const double p1[3] = {1, 0, 3}, p2[3] = {9, 0, 3};
    ItemRecord *const items[1] = {b};
    const Case cases[] = {
        // The segment p1-p2: erased, shown, erased, drawn normally.
        {0, {kBlack, kYellow, kBlack, kGreen}},
        // Item B: shown in the highlight pen, then drawn normally.
        {-1, {kYellow, kGreen}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        g_watch_x = 50;
        g_watch_y = c.mode == 0 ? 30 : 50;
        flush_colours().clear();
        const int count = 1, segment_pen = pen(3);
        flash_items(c.mode, count, items, p1, p2, segment_pen);
        EXPECT_EQ(flush_colours(), c.flushes);
        EXPECT_EQ(is_flashing(), 0);
        EXPECT_EQ(pen_state().override_colour, 0);
    }
    h.save_under = copy;
}

// A whole RETRIEVE marks the point variables the way the end of a redraw
// does: while they are shown the stale markers are drawn (and no longer
// stale); while they are not, nothing is drawn.
TEST_F(RedrawTest, RetrieveMarksThePointVariables) {
    ASSERT_NE(var_file_hooks().mark_point_variables, nullptr);
    DisplayState &d = display_state();
    const int screen = d.screen_output;
    d.screen_output = 1;
    for (int shown : {0, 1}) {
        SCOPED_TRACE(shown);
        set_point_variables_shown(shown);
        d.markers_stale = 1;
        var_file_hooks().mark_point_variables();
        EXPECT_EQ(d.markers_stale, 1 - shown);
    }
    set_point_variables_shown(0);
    d.screen_output = screen;
}

}  // namespace
