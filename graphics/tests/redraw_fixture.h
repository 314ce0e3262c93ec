// Test support for the redraw loop, the viewports and the projected
// drawing: an off-screen graphics window with every display and model state
// reset, the page 0..100 x 0..100 showing the window 0..10 x 0..10 of the
// plan view (window x is world x, window y is world z), and helpers that
// build items and read pixels in the pipeline's coordinates (y upward).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "graphics/redraw/item_draw.h"
#include "graphics/primitives/primitives.h"
#include "graphics/projection/projected_drawing.h"
#include "graphics/redraw/redraw.h"
#include "graphics/testing/graphics_testing.h"
#include "graphics/viewports/viewport_state.h"
#include "graphics/viewports/viewport_view_block.h"
#include "gwin/tests/offscreen_fixture.h"
#include "leftover_state.h"
#include "kernel/containers/arrays.h"
#include "kernel/state/flags.h"
#include "kernel/state/hooks.h"
#include "kernel/state/pen_word.h"
#include "model/build/item_builders.h"
#include "model/store/item_chain.h"
#include "model/store/layer_state.h"
#include "model/store/model_stack.h"
#include "model/testing/model_testing.h"
#include "gwin/testing/pixel_probes.h"

constexpr uint32_t kYellow = 0xFFFF00;

class RedrawTest : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        reset_leftover_display_state();
        view_block_reset();
        viewport_state_reset();
        redraw_state_reset();
        projected_drawing_state() = ProjectedDrawingState();
        MUSTK_resetStacks();
        layer_state_reset();
        set_annotation_filter(0);
        stop_break_key();
        attach_redraw();
        map_ten_pixels_per_unit();
        view_state().view_kind = 6;
        // The cursor cross is left off the window so that it shows the
        // back buffer alone.
        redraw_state().cursor_held = 1;
    }
    void TearDown() override {
        stop_break_key();
        MUSTK_resetStacks();
        int all = -1;
        mafree(&all);
        reset_leftover_display_state();
        OffscreenTest::TearDown();
    }
    static void stop_break_key() {
        kernel_hooks().poll_break_key = nullptr;
        set_break_polling(0);
        kernel_flags().break_state = 0;
    }

    static int pen(int number, int thickness = 0) {
        int word = 0;
        const int dash = 0;
        forpen(&word, &number, &dash, &thickness);
        return word;
    }
    // A segment item from (x1, z1) to (x2, z2) in the plane y = 0.
    static ItemRecord *segment(double x1, double z1, double x2, double z2, int pen_number) {
        const double a[3] = {x1, 0, z1}, b[3] = {x2, 0, z2};
        int id = 0;
        EXPECT_EQ(build_vector_series_item(1, 0, 0, pen(pen_number), 0, a, b, &id), 1);
        return item_find_by_id(id);
    }
    // The colour of a pipeline pixel of the back buffer and of the window.
    static uint32_t back(int x, int y) { return gwin_pixel(kTargetBackBuffer, x, kYmax - y); }
    static uint32_t window(int x, int y) { return gwin_pixel(kTargetWindow, x, kYmax - y); }
    // Whether the pixel or one of its eight neighbours has the colour.
    static bool near_pixel(int x, int y, uint32_t colour) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (back(x + dx, y + dy) == colour) return true;
        return false;
    }
    static void redraw(int kind, int arg1 = 0, int arg2 = 0, const char *name = "") {
        const int viewport = 0;
        int highlight = 0;
        redraw_model(&kind, &viewport, &arg1, &arg2, name, &highlight);
    }
};
