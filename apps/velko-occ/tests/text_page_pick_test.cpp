// FIELD without a row and column on a text page: the field under the
// clicked cell answers, and it is highlighted until the next pick.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "apps/velko-occ/tests/click_script.h"
#include "apps/velko-occ/tests/program_fixture.h"
#include "cmdlang/variables/variable_exports.h"
#include "graphics/window_layer.h"
#include "gwin/graphics_targets.h"
#include "gwin/testing/pixel_probes.h"
#include "kernel/state/flags.h"
#include "rasters/text_page_fields.h"
#include "shell/bridge.h"

namespace {

class TextPagePick : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        home_ = std::filesystem::current_path();
        dir_ = std::filesystem::temp_directory_path() / ("velko_page_pick_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
        std::ofstream("page.txt") << "Parts list\nBolt `3M8x40` stock `A12`\n";
        static const bool declared =
            (bridge_enter_line("STRINGS S1"), bridge_enter_line("NUMERICS V1\\V4"), true);
        (void)declared;
        scripted_input_start();
        bridge_enter_line("TYPE page.txt, page");
        set_iferr(0);
    }
    void TearDown() override {
        scripted_input_stop();
        bridge_enter_line("RESET");
        std::filesystem::current_path(home_);
        std::filesystem::remove_all(dir_);
    }
    // The middle pixel of a cell (y upward) and the click there.
    static void cell_centre(int row, int column, int *x, int *y) {
        const TextPageGeometry &g = text_page_geometry();
        *x = (column - g.c_first + 1) * g.cw + g.left + g.cw / 2;
        *y = g.top - (row - g.r_first) * g.ch - g.ch / 2;
    }
    static Click click_on(int row, int column) {
        int x = 0, y = 0;
        cell_centre(row, column, &x, &y);
        return {x, window_extent().ymax - y, 1};
    }
    // The share of the cell's pixels that are not the background (in the
    // back buffer, which the window shows).
    static double lit(int row, int column) {
        int x = 0, y = 0;
        cell_centre(row, column, &x, &y);
        const TextPageGeometry &g = text_page_geometry();
        int set = 0, all = 0;
        for (int dx = -g.cw / 2; dx < g.cw - g.cw / 2; ++dx)
            for (int dy = -g.ch / 2; dy < g.ch - g.ch / 2; ++dy, ++all)
                set += gwin_pixel(kTargetBackBuffer, x + dx, window_extent().ymax - (y + dy)) != 0;
        return double(set) / all;
    }
    static std::string text(const char *name) {
        char s[300] = "";
        hst_get_str(name, 0, s);
        return s;
    }
    static double number(const char *name) {
        double v = 0;
        hst_get_num(name, 0, &v);
        return v;
    }
    std::filesystem::path home_, dir_;
};

TEST_F(TextPagePick, AClickedFieldAnswersAndStaysHighlightedUntilTheNextPick) {
    const double plain_m = lit(2, 6), plain_1 = lit(2, 18);
    ASSERT_LT(plain_m, 0.5);
    scripted_clicks() = {click_on(2, 8)};
    bridge_enter_line("FIELD S1, V1");
    EXPECT_EQ(text("S1"), "M8x40");
    EXPECT_EQ(number("V1"), 2);
    EXPECT_EQ(number("V2"), 6);
    EXPECT_EQ(number("V3"), 5);
    EXPECT_EQ(number("V4"), 3);
    EXPECT_GT(lit(2, 6), 0.5);   // inverted: mostly lit
    EXPECT_GT(lit(2, 10), 0.5);  // to its last cell
    EXPECT_LT(lit(2, 11), 0.5);  // and no further

    // The second field picked: the first is plain again.
    scripted_clicks() = {click_on(2, 19)};
    bridge_enter_line("FIELD S1, V1");
    EXPECT_EQ(text("S1"), "12");
    EXPECT_EQ(number("V4"), 10);
    EXPECT_EQ(lit(2, 6), plain_m);
    EXPECT_GT(lit(2, 18), 0.5);

    // A cell outside every field: an empty answer, nothing lit.
    scripted_clicks() = {click_on(1, 3)};
    bridge_enter_line("FIELD S1, V1");
    EXPECT_EQ(text("S1"), "");
    EXPECT_EQ(number("V1"), 0);
    EXPECT_EQ(lit(2, 18), plain_1);
    EXPECT_EQ(get_iferr(), 0);
}

}  // namespace
