// GRID, DOCUMENT and COLOUR in the running program: a kept grid is drawn
// again with every redraw until GRID off, a grid drawn once goes with the
// next redraw; a shown document's text is drawn over the page until it is
// hidden, and a position picked in it names the line and column under the
// pointer; COLOUR sets a pen's colour and its ramp of shades.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "apps/velko-occ/tests/click_script.h"
#include "apps/velko-occ/tests/program_fixture.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/gui/document/document_services.h"
#include "commands/testing/command_state_testing.h"
#include "graphics/display_state.h"
#include "graphics/primitives/pen_colours.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/testing/graphics_testing.h"
#include "graphics/views/grid.h"
#include "graphics/picking/point_request.h"
#include "gwin/graphics_targets.h"
#include "gwin/testing/pixel_probes.h"
#include "gwin/input/poll_wait.h"
#include "gwin/testing/state_resets.h"
#include "gwin/startup/device_settings.h"
#include "shell/bridge.h"

namespace {

using Image = std::vector<uint32_t>;

Image snapshot() {
    int width = 0, height = 0;
    gwin_target_size(0, &width, &height);
    Image image(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image[size_t(y) * size_t(width) + size_t(x)] = gwin_pixel(0, x, y);
    return image;
}

void enter(const char *line) { bridge_enter_line(line); }

class PageAids : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        enter("GRID off");
        document_close();
        enter("SHOW");
        plain_ = snapshot();
    }
    void TearDown() override {
        enter("GRID off");
        document_close();
    }
    Image plain_;
};

TEST_F(PageAids, KeptGridStaysUntilSwitchedOff) {
    enter("GRID 50, 25, on");
    EXPECT_EQ(display_state().grid_switch, 1);
    EXPECT_EQ(grid_settings().spacing[0], 50);
    EXPECT_EQ(grid_settings().spacing[1], 25);
    EXPECT_NE(snapshot(), plain_);
    enter("SHOW");
    EXPECT_NE(snapshot(), plain_);
    enter("GRID off");
    EXPECT_EQ(display_state().grid_switch, 0);
    enter("SHOW");
    EXPECT_EQ(snapshot(), plain_);
}

TEST_F(PageAids, GridOptionsReachTheSettings) {
    // A box counts as given also when its first x is 0; "u" keeps its
    // ranges; the occurrence words replace the views the grid shows in.
    enter("GRID on, (0, 0, 0), (100, 60, 0), u, m=3, o, h=-2, c=0.5, occ=p|pp");
    const GridSettings &g = grid_settings();
    EXPECT_EQ(g.box_switch, 0);
    EXPECT_EQ(g.box[0], 0);
    EXPECT_EQ(g.box[4], 60);
    EXPECT_EQ(g.no_snapping, 1);
    EXPECT_EQ(g.style_word % 4096, 3);
    EXPECT_EQ(g.labels, 1);
    EXPECT_EQ(g.label_size, -2);
    EXPECT_EQ(g.label_width_factor, 0.5);
    EXPECT_EQ(g.view_mask, grid_view_bit(6) | grid_view_bit(12));
    // Without a box the grid covers the window (or the model box) again;
    // "occ=all" is every view; refused values change nothing.
    enter("GRID on, occ=all, m=300, h=0");
    EXPECT_EQ(g.box_switch, 1);
    EXPECT_EQ(g.labels, 0);
    EXPECT_EQ(g.label_size, -2);
    EXPECT_EQ(g.style_word, device_settings().grid_word);  // the SET grid word, no pen of its own
    for (int kind = 1; kind <= 12; ++kind) EXPECT_TRUE(g.view_mask & grid_view_bit(kind)) << kind;
}

TEST_F(PageAids, GridDrawnOnceIsNotKept) {
    const GridSettings before = grid_settings();
    enter("GRID 40");
    EXPECT_NE(snapshot(), plain_);
    EXPECT_EQ(display_state().grid_switch, 0);
    EXPECT_EQ(grid_settings().spacing[0], before.spacing[0]);
    enter("SHOW");
    EXPECT_EQ(snapshot(), plain_);
}

TEST_F(PageAids, ShownDocumentIsDrawnUntilHidden) {
    enter("DOCUMENT page_aids_notes, l=10, c=20");
    enter("PUT 2, 2, 'HELLO'");
    enter("SHOW");
    EXPECT_EQ(snapshot(), plain_);  // not shown yet
    enter("DOCUMENT on");
    enter("SHOW");
    EXPECT_NE(snapshot(), plain_);
    enter("DOCUMENT off");
    enter("SHOW");
    EXPECT_EQ(snapshot(), plain_);
}

TEST_F(PageAids, PickedPositionIsTheCellUnderThePointer) {
    click_script_reset();
    input_request_reset();
    gwin_set_event_pump(scripted_pump);
    enter("DOCUMENT page_aids_notes, l=10, c=20");
    enter("DOCUMENT on");
    // The middle of line 4, column 3 of the whole window.
    const WindowExtent &e = window_extent();
    const int px = e.xmin + int((e.xmax - e.xmin) * 2.5 / 20), py = e.ymin + int((e.ymax - e.ymin) * 3.5 / 10);
    enter("PUT 4, 3, 'X'");
    enter("STRINGS PICKED");
    scripted_clicks() = {Click{px, py, 1}};
    enter("FIELD PICKED");
    char text[140] = "";
    hst_get_str("PICKED", 0, text);
    EXPECT_STREQ(text, "X ");
    scripted_clicks() = {Click{px, py, 1}};
    enter("CANCEL");
    EXPECT_EQ(current_document()->field(4, 3), nullptr);
    click_script_reset();
    gwin_clear_events(0);
    poll_wait_reset();
}

TEST_F(PageAids, ColourSetsAPenAndItsShades) {
    enter("COLOUR 5, r=100, g=0, b=50");
    const int pen = 5;
    int r = -1, g = -1, b = -1;
    get_pen_rgb_percent(pen, &r, &g, &b);
    EXPECT_EQ(r, 100);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 50);
    enter("COLOUR 5, g=100, s=300\\309");
    get_pen_rgb_percent(pen, &r, &g, &b);
    EXPECT_EQ(g, 100);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(colour_ramp(5).start, 300);
    EXPECT_EQ(colour_ramp(5).length, 10);
    // A refused index sets nothing (not the background).
    int r0 = -1, g0 = -1, b0 = -1;
    const int background = 0;
    get_pen_rgb_percent(background, &r0, &g0, &b0);
    enter("COLOUR 300, r=100, g=100, b=100");
    int r1 = -2, g1 = -2, b1 = -2;
    get_pen_rgb_percent(background, &r1, &g1, &b1);
    EXPECT_EQ(r1, r0);
    EXPECT_EQ(g1, g0);
    EXPECT_EQ(b1, b0);
}

}  // namespace
