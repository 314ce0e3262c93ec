// A paint of a window that renders through OpenGL shows the picture the
// window last got again, the vane with it, however often it comes: a view
// changed since, without a redraw, waits for the next redraw. The cross at
// the current point stays over the picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "apps/velko-occ/tests/program_fixture.h"
#include "graphics/display_state.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/window_mapping.h"
#include "graphics/redraw/redraw.h"
#include "gwin/glwindow/gl_child_window.h"
#include "gwin/glwindow/gl_window_procedure.h"
#include "gwin/graphics_targets.h"
#include "gwin/testing/pixel_probes.h"
#include "gwin/testing/state_resets.h"
#include "shell/bridge.h"

namespace {

void paint() {
    GwinEvent e;
    e.kind = GwinEventKind::kPaint;
    gwin_window_event(1, e);
}

TEST(OpenGLPaint, PaintsShowThePictureTheWindowLastGotWithItsVane) {
    start_program_in_test();
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    ASSERT_EQ(GIF_silentGwind(1), 1);
    for (const char *line : {"PLANIMETRIC", "KILL all", "SEE all", "LINES;(0,0,0),(1000,800,0);;"})
        bridge_enter_line(line);
    // The cross at the current point is no part of the picture here.
    redraw_state().cursor_held = 1;
    display_state().vane_switch = 1;
    refresh_window_page(1, 0);
    redraw_screen(1);
    const std::vector<uint32_t> shown = gwin_window_pixels();
    // The view moves on without a redraw: a quarter of the window limits.
    const ViewParameters v = view_parameters();
    compute_window_mapping(v.xmin, (v.xmin + v.xmax) / 2, v.ymin, (v.ymin + v.ymax) / 2);
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        paint();
        EXPECT_TRUE(gwin_window_pixels() == shown) << "paint " << k << " shows the picture as it was";
    }
    display_state().vane_switch = 0;
    compute_window_mapping(v.xmin, v.xmax, v.ymin, v.ymax);
    redraw_state().cursor_held = 0;
    GIF_silentGwind(0);
    gl_child_reset();
}

TEST(OpenGLPaint, ThePaintedPictureKeepsTheCrossAtTheCurrentPoint) {
    start_program_in_test();
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    ASSERT_EQ(GIF_silentGwind(1), 1);
    for (const char *line : {"PLANIMETRIC", "KILL all", "SEE all", "LINES;(0,0,0),(1000,800,0);;", "MOVE (500,200,0)"})
        bridge_enter_line(line);
    refresh_window_page(1, 0);
    redraw_screen(1);
    const PenState &pen = pen_state();
    ASSERT_EQ(pen.cursor_shown, 1);
    const uint32_t background = gwin_pixel(0, 3, 3);
    ASSERT_NE(gwin_pixel(0, pen.cursor_x + 6, pen.cursor_y), background) << "the cross marks the current point";
    const std::vector<uint32_t> shown = gwin_window_pixels();
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        paint();
        EXPECT_EQ(pen.cursor_shown, 1);
        EXPECT_TRUE(gwin_window_pixels() == shown) << "paint " << k << " shows the picture and the cross as they were";
    }
    GIF_silentGwind(0);
    gl_child_reset();
}

}  // namespace
