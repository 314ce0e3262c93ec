// The graphics font: made, described, chosen through the dialog (a
// cancelled dialog keeps it), and texts measured through the same layouts
// that draw them.
#include <gtest/gtest.h>

#include <string>

#include "gwin/fonts/graphics_font.h"
#include "gwin/gdi_drawing.h"
#include "gwin/tests/offscreen_fixture.h"
#include "kernel/state/settings.h"

namespace {

class Fonts : public OffscreenTest {
protected:
    void TearDown() override {
        // The hook outlives the fixture object, so it is taken out here; the dialog test begins by
        // counting on no dialog being installed.
        gwin_set_font_dialog(nullptr);
        OffscreenTest::TearDown();
    }
    static std::string face() {
        char f[64];
        int h, b, i, u;
        GIF2_font_info(f, &h, &b, &i, &u);
        return std::string(f) + " " + std::to_string(h) + (b ? " bold" : "") + (i ? " italic" : "") +
               (u ? " underlined" : "");
    }
    static int g_dialog_answer;
    static FontDescription g_dialog_font;
    // A static function has no fixture object, so its answer and font are static too. Answer 0
    // plays the cancel and leaves chosen unwritten.
    static int fake_dialog(const FontDescription &, FontDescription *chosen) {
        if (g_dialog_answer) *chosen = g_dialog_font;
        return g_dialog_answer;
    }
};
int Fonts::g_dialog_answer = 0;
FontDescription Fonts::g_dialog_font;

TEST_F(Fonts, CreateFontReplacesTheGraphicsFontOrRefusesWithoutAChange) {
    EXPECT_EQ(face(), "DejaVu Sans Mono 10");
    EXPECT_EQ(GIF2_create_font("DejaVu Serif", 18, 1, 1, 0), 0);
    EXPECT_EQ(face(), "DejaVu Serif 18 bold italic");
    EXPECT_EQ(GIF2_create_font("", 18, 0, 0, 0), -1);
    EXPECT_EQ(GIF2_create_font("DejaVu Sans", 0, 0, 0, 0), -1);
    EXPECT_EQ(GIF2_create_font("A face name far longer than a font keeps", 12, 0, 0, 0), -1);
    EXPECT_EQ(face(), "DejaVu Serif 18 bold italic");
}

TEST_F(Fonts, TheDialogsCancelKeepsTheCurrentFont) {
    int w = -1, h = -1;
    testing::internal::CaptureStdout();
    GIF2_choose_font(&w, &h, 1);  // no dialog installed
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "(E) The font dialog is not available\n");
    EXPECT_EQ(face(), "DejaVu Sans Mono 10");
    gwin_set_font_dialog(fake_dialog);
    g_dialog_answer = 0;
    const int before = graphics_font_handle();
    EXPECT_EQ(GIF2_choose_font(&w, &h, 1), before);
    EXPECT_EQ(face(), "DejaVu Sans Mono 10");
    // The size is reported after a cancel as well: h has left its initial -1 for the current
    // font's height.
    EXPECT_EQ(h, 10);
    g_dialog_answer = 1;
    g_dialog_font.face = "DejaVu Sans";
    g_dialog_font.height = 24;
    g_dialog_font.underline = 1;
    // The last argument decides whether the choice takes effect: with 0 only the size of the
    // chosen font comes back, with 1 the handle and the current font change.
    EXPECT_EQ(GIF2_choose_font(&w, &h, 0), before);  // chosen, not made current
    EXPECT_EQ(h, 24);
    EXPECT_EQ(face(), "DejaVu Sans Mono 10");
    EXPECT_NE(GIF2_choose_font(&w, &h, 1), before);
    EXPECT_EQ(face(), "DejaVu Sans 24 underlined");
}

TEST_F(Fonts, TextsAreMeasuredInTheirFont) {
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    GIF2_text_extent("Velko", graphics_font_handle(), &w1, &h1);
    GIF2_text_extent("Velko Velko", graphics_font_handle(), &w2, &h2);
    EXPECT_EQ(w1, 5 * 6);  // the start font's 6-pixel advance
    EXPECT_GT(w2, w1);
    EXPECT_EQ(h2, h1);
    // A handle that names no font still gives a size, the fixed 800 by 24.
    GIF2_text_extent("Velko", 99999, &w1, &h1);
    EXPECT_EQ(w1, 800);
    EXPECT_EQ(h1, 24);

    double w = -1, h = -1;
    GIF2_device_text_extent("ABCD", 1, 20.0, 20.0, 0.0, &w, &h);
    EXPECT_GT(w, 20.0);
    EXPECT_GE(h, 20.0);
    // Four characters of 9 pixels make the expected 36.
    GIF2_device_text_extent("ABCD", 1, 20.0, 9.0, 90.0, &w, &h);
    EXPECT_EQ(w, 36.0);  // each character 9 pixels wide
    // One variable serves both outputs, so its -7 survives only if neither is written for a size
    // of 0.5.
    double untouched = -7;
    GIF2_device_text_extent("ABCD", 1, 0.5, 0.5, 0.0, &untouched, &untouched);
    EXPECT_EQ(untouched, -7);
}

TEST_F(Fonts, TheDynamicInputFontFollowsItsSettings) {
    const FontDescription *d = font_description(GIF2_dynainput_font());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->face, "MS Sans Serif");
    EXPECT_EQ(d->height, 9);
    vel_putenv("DYNAINPUT_FONT=DejaVu Sans");
    vel_putenv("DYNAINPUT_FONT_SIZE=14");
    // No setting changes between these two calls, yet the second ends the first font, so a handle
    // from here must not be kept across calls.
    const int first = GIF2_dynainput_font();
    const int second = GIF2_dynainput_font();
    EXPECT_EQ(font_description(first), nullptr);  // made again: the old one is gone
    d = font_description(second);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->face, "DejaVu Sans");
    EXPECT_EQ(d->height, 14);
}

TEST_F(Fonts, TextOutDrawsInTheCurrentGraphicsFont) {
    GIF2_text_out(kTargetWindow, 2, 2, "MMMM", 4, 1, 1);
    const PixelSet small = positions(kTargetWindow);
    // Without the clearing, the second set of positions would also hold the small text's pixels.
    GIF2_clear_window();
    ASSERT_EQ(GIF2_create_font("DejaVu Sans Mono", 20, 0, 0, 0), 0);
    GIF2_text_out(kTargetWindow, 2, 2, "MMMM", 4, 1, 1);
    const PixelSet large = positions(kTargetWindow);
    ASSERT_FALSE(small.empty());
    EXPECT_GT(large.rbegin()->first, small.rbegin()->first);
}

}  // namespace
