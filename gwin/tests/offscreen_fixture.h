// Test support for pixel tests: every display state reset, one off-screen
// graphics window opened and started as the program starts its graphics,
// and helpers that read pixels back in the pipeline's coordinates.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>

#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "graphics/graphics_startup.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/testing/graphics_testing.h"
#include "graphics/window_layer.h"
#include "graphics/projection/window_mapping.h"
#include "gwin/graphics_targets.h"
#include "gwin/testing/pixel_probes.h"
#include "kernel/state/settings.h"

using PixelSet = std::set<std::pair<int, int>>;  // (x, y) window-layer pixels

constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

// Gives back the drawing library's font caches when the test program ends,
// so that leak checks see only what the program itself keeps.
class ReleaseStaticData : public ::testing::Environment {
public:
    void TearDown() override { gwin_release_static_data(); }
};

class OffscreenTest : public ::testing::Test {
protected:
    // A client area of 120 x 104 pixels: extent x 0..119, y 2..101, so a
    // pipeline pixel (x, y) is window-layer pixel (x, 101 - y).
    static constexpr int kWidth = 120, kHeight = 104, kYmax = 101;

    void SetUp() override {
        settings_reset();
        gwin_close_all();
        window_layer_reset();
        pen_state_reset();
        graphics_options_reset();
        display_state_reset();
        window_mapping_reset();
        view_reset();
        display_hooks() = DisplayHooks();
        ASSERT_EQ(gwin_open_offscreen(1, kWidth, kHeight), 1);
        int record[kDeviceDescriptionSize];
        int status = -1;
        const int length = 0, lines = 0;
        graphics_startup("", &length, &lines, record, &status);
        ASSERT_EQ(status, 0);
    }
    void TearDown() override {
        gwin_close_all();
        window_layer_reset();
        settings_reset();
    }

    // Every pixel of a target that is not the background, with its colour.
    static std::set<std::pair<std::pair<int, int>, uint32_t>> coloured(int target) {
        std::set<std::pair<std::pair<int, int>, uint32_t>> out;
        int w = 0, h = 0;
        if (!gwin_target_size(target, &w, &h)) return out;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (gwin_pixel(target, x, y) != kBlack) out.insert({{x, y}, gwin_pixel(target, x, y)});
        return out;
    }
    static PixelSet positions(int target) {
        PixelSet out;
        for (const auto &p : coloured(target)) out.insert(p.first);
        return out;
    }
    // The pixels where the window differs from the back buffer.
    static PixelSet window_over_back_buffer() {
        PixelSet out;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (gwin_pixel(kTargetWindow, x, y) != gwin_pixel(kTargetBackBuffer, x, y)) out.insert({x, y});
        return out;
    }
    // The page (0..100 both ways) shows the window 0..10 x 0..10: 10 pixels
    // per unit.
    static void map_ten_pixels_per_unit() {
        const int x0 = 0, x1 = 100, y0 = 0, y1 = 100;
        set_page_rectangle(&x0, &x1, &y0, &y1);
        const double lo = 0, hi = 10;
        compute_window_mapping(lo, hi, lo, hi);
    }
};
