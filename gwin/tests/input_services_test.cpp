// The input services, the dynamic-input box and the key and resize
// handlers, driven through the window procedure as the shell posts events:
// a poll finished by a caller, the dynamic input's fields and answer, the
// box's place beside the pointer, hint texts, the refresh hold, the paint
// after a size change and the coordinate hook library.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cmdlang/input/interp_hooks.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/projection/window_mapping.h"
#include "graphics/redraw/redraw.h"
#include "gwin/dyninput/dynamic_input.h"
#include "gwin/fonts/text_layout.h"
#include "gwin/gdi_drawing.h"
#include "gwin/graphics_targets.h"
#include "gwin/testing/pixel_probes.h"
#include "gwin/input/input_services.h"
#include "gwin/keys/key_handlers.h"
#include "gwin/rubber/rubber_band.h"
#include "gwin/testing/state_resets.h"
#include "kernel/state/settings.h"
#include "input_fixture.h"

namespace {

const ::testing::Environment *const kReleaseStaticData =
    ::testing::AddGlobalTestEnvironment(new ReleaseStaticData);

std::vector<std::string> g_status;

class InputServices : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        rubber_band_reset();
        input_services_reset();
        dynamic_input_reset();
        key_handlers_reset();
        g_status.clear();
        interp_hooks().shell_show_prompt = [](const char *text) { g_status.push_back(text); };
    }
    void TearDown() override {
        interp_hooks().shell_show_prompt = nullptr;
        dynamic_input_reset();
        input_services_reset();
        rubber_band_reset();
        key_handlers_reset();
        InputTest::TearDown();
    }
    static void move(int x, int y) {
        gwin_post_event(1, event(GwinEventKind::kPointerMove, x, y));
        gwin_dispatch_events();
    }
    static void keys(const std::string &text) {
        type(text);
        gwin_dispatch_events();
    }
};

TEST_F(InputServices, FinishPollRecordsTheCallersEventAndEndsTheInput) {
    pollgo();
    move(40, 50);
    ASSERT_EQ(graphics_input_state().band_shown, 1);
    EXPECT_EQ(GIF2_finish_poll(42, 3, 4, "menu", 4, 1, 2), 1);
    const GuiEventRecord &g = gui_event_record();
    EXPECT_EQ(g.ln * 1000 + g.rn * 100 + g.mn * 10 + g.bn, 1234);
    EXPECT_EQ(g.wt, 5);
    EXPECT_EQ(std::string(g.st, size_t(g.st_length)), "menu");
    EXPECT_EQ(vb(), 42);
    EXPECT_EQ(pointer_event_record().x, 40);
    EXPECT_EQ(active(), 0);
    EXPECT_EQ(graphics_input_state().band_shown, 0);
    EXPECT_EQ(input_answer().kind, 1);
    // Nothing waits any more: recorded, but no answer.
    EXPECT_EQ(GIF2_finish_poll(43, 0, 0, "", 0, 0, 0), 0);
    EXPECT_EQ(vb(), 43);
}

TEST_F(InputServices, TwoDynamicInputFieldsAnswerWithTheSeparator) {
    GIF2_set_dynainput_fields(2);
    GIF2_set_dynainput_width1(20);
    GIF2_set_dynainput_width2(15);
    GIF2_set_hint_text("Pt");
    const struct {
        std::string second;  // typed into field 2 after Backspace clears it
        std::string answer;
    } cases[] = {{"5", "12|5"}, {"", "12"}};
    for (const auto &c : cases) {
        // The pointer comes into the window after the poll began.
        graphics_input_state().last_move_x = graphics_input_state().last_move_y = -1;
        pollgo();
        move(30, 40);
        const DynamicInputBox &box = dynamic_input_box();
        ASSERT_EQ(box.open, 1);
        EXPECT_EQ(box.caption, "Pt");
        EXPECT_EQ(box.box_width, 35);  // the two fields are wider than the caption
        EXPECT_FALSE(box.field[0].empty());  // the hook library's distance
        move(35, 45);
        EXPECT_EQ(box.x, 55);                // beside the pointer
        keys("\t12\t");
        EXPECT_EQ(box.focus, 2);
        keys("\b" + c.second + "\r");
        EXPECT_EQ(input_answer().kind, 2);
        EXPECT_EQ(input_answer().text, c.answer);
        EXPECT_EQ(wt(), 11);
        EXPECT_EQ(vb(), 8);
        EXPECT_EQ(pointer_event_record().x, 30);  // where the box opened
        EXPECT_EQ(active(), 0);
        EXPECT_EQ(box.open, 0);
    }
}

TEST_F(InputServices, TabAlternatesBetweenTheFieldsAndNoFieldsMeansNoBox) {
    pollgo();
    move(30, 40);
    EXPECT_EQ(GIF2_dynamic_input_open(), 0);
    GIF2_set_dynainput_fields(2);
    move(32, 40);
    ASSERT_EQ(GIF2_dynamic_input_open(), 1);
    std::vector<int> focus;
    for (int i = 0; i < 3; ++i) {
        keys("\t");
        focus.push_back(dynamic_input_box().focus);
    }
    EXPECT_EQ(focus, (std::vector<int>{1, 2, 1}));
    // A hint while the box is open changes its caption only.
    GIF2_set_hint_text("In the box");
    EXPECT_TRUE(g_status.empty());
    // The reset before a command line closes the box.
    GIF2_reset_input_state();
    EXPECT_EQ(GIF2_dynamic_input_open(), 0);
    GIF2_set_hint_text("To the status bar");
    EXPECT_EQ(g_status.back(), "To the status bar");
}

// Each poll makes the dynamic-input font again from its settings, and the
// box that opens in it takes the caption's measure in that font: its width
// (wider than the one narrow field here) and its line height.
TEST_F(InputServices, TheBoxIsSizedByTheCaptionInThePollsDynamicInputFont) {
    GIF2_set_dynainput_fields(1);
    GIF2_set_dynainput_width1(4);
    const std::string caption = "Distance to the next point";
    GIF2_set_hint_text(caption.c_str());
    vel_putenv("DYNAINPUT_FONT=DejaVu Sans");
    std::vector<int> widths;
    for (int size : {9, 20}) {
        SCOPED_TRACE(size);
        vel_putenv(("DYNAINPUT_FONT_SIZE=" + std::to_string(size)).c_str());
        FontDescription font;
        font.face = "DejaVu Sans";
        font.height = size;
        int width = 0, height = 0;
        ASSERT_TRUE(measure_text(font, caption, &width, &height));
        graphics_input_state().last_move_x = graphics_input_state().last_move_y = -1;
        pollgo();
        move(30, 40);
        const DynamicInputBox &box = dynamic_input_box();
        ASSERT_EQ(box.open, 1);
        EXPECT_EQ(box.caption_width, width);
        EXPECT_EQ(box.box_width, width);
        EXPECT_EQ(box.line_height, int(height * 1.195));
        EXPECT_EQ(box.box_height, 2 * box.line_height);
        widths.push_back(box.box_width);
        keys("\r");
        ASSERT_EQ(box.open, 0);
    }
    EXPECT_GT(widths[1], widths[0] * 3 / 2);
}

TEST_F(InputServices, TheBoxStaysInsideTheDrawingArea) {
    GIF2_set_dynainput_fields(1);
    GIF2_set_dynainput_width1(30);
    GIF2_open_dynamic_input(10, 10, "x");
    const DynamicInputBox &box = dynamic_input_box();
    EXPECT_EQ(box.x, 30);
    EXPECT_EQ(box.y, 30);
    int x = kWidth - 20, y = kYmax - 10;
    GIF2_place_near_cursor(&x, &y);
    EXPECT_EQ(x, kWidth - 20 + 20 - (box.box_width + 40));
    EXPECT_EQ(y, kYmax - 10 + 20 - (box.box_height + 40));
}

TEST_F(InputServices, TheRefreshHoldIsReleasedOnlyByTheDragThatTookIt) {
    GIF2_hold_refresh();
    GIF2_hold_refresh();
    EXPECT_EQ(redraw_state().refresh_hold, 1);
    GIF2_release_refresh();
    EXPECT_EQ(redraw_state().refresh_hold, 0);
    redraw_state().refresh_hold = 1;  // held elsewhere before the drag
    GIF2_hold_refresh();
    GIF2_release_refresh();
    EXPECT_EQ(redraw_state().refresh_hold, 1);
    redraw_state().refresh_hold = 0;
}

TEST_F(InputServices, ThePaintAfterASizeChangeValidatesWithoutDrawing) {
    GIF2_offscreen_buffer(2);
    GIF_saveUnder();
    GIF2_invert_area(kTargetWindow, 10, 10, 1, 1);  // a pixel only the window has
    const uint32_t marked = gwin_pixel(kTargetWindow, 10, 10);
    GwinEvent size = event(GwinEventKind::kSize, kWidth, 0);
    gwin_post_event(1, size);  // width or height 0: nothing
    gwin_post_event(1, event(GwinEventKind::kPaint));
    gwin_dispatch_events();
    EXPECT_NE(gwin_pixel(kTargetWindow, 10, 10), marked);  // restored
    GIF2_invert_area(kTargetWindow, 10, 10, 1, 1);
    size.y = kHeight;
    gwin_post_event(1, size);
    gwin_post_event(1, event(GwinEventKind::kPaint));
    gwin_dispatch_events();
    EXPECT_EQ(gwin_pixel(kTargetWindow, 10, 10), marked);  // only validated
    EXPECT_EQ(resize_state().resize_flag, 0);
    gwin_post_event(1, event(GwinEventKind::kPaint));
    gwin_dispatch_events();
    EXPECT_NE(gwin_pixel(kTargetWindow, 10, 10), marked);
}

// A frame made larger or smaller gives the window a bitmap of its new size
// and a page that follows it; a window being made keeps its first size.
TEST_F(InputServices, ASizeChangeGivesTheWindowItsNewSizeAndThePageFollows) {
    const struct {
        int width, height;
    } sizes[] = {{kWidth + 200, kHeight + 100}, {kWidth - 100, kHeight - 60}, {kWidth, kHeight}};
    for (const auto &c : sizes) {
        gwin_post_event(1, event(GwinEventKind::kSize, c.width, c.height));
        gwin_dispatch_events();
        int w = 0, h = 0;
        ASSERT_EQ(gwin_window_size(1, &w, &h), 1);
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
        int xmin, xmax, ymin, ymax;
        query_window_extent(&xmin, &xmax, &ymin, &ymax);
        EXPECT_EQ(xmax, c.width - 1);
        const PageRectangle &page = page_rectangle();
        EXPECT_EQ(page.x1, xmax) << c.width;
        EXPECT_EQ(page.y1, ymax) << c.height;
    }
}

TEST_F(InputServices, TheHookLibraryGetsTheDistanceFromTheLastEvent) {
    map_ten_pixels_per_unit();
    GUI_record_button_event(20, 20, 1);
    char t1[133], t2[133], t3[133];
    ASSERT_EQ(GIF2_call_hook(20, 20, t1, t2, t3, 0), 1);
    EXPECT_STREQ(t1, "0.000");
    GIF2_call_hook(60, 20, t1, t2, t3, 0);
    EXPECT_GT(std::atof(t1), 0.0);
    EXPECT_STREQ(t2, "0.000");  // straight to the right
    GIF2_call_hook(20, 0, t1, t2, t3, 0);
    EXPECT_STREQ(t2, "90.000");  // straight up
    coordinate_hook_library().dyn_hook = nullptr;
    testing::internal::CaptureStdout();
    EXPECT_EQ(GIF2_call_hook(20, 0, t1, t2, t3, 0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "(E) The coordinate hook library is not loaded\n");
}

TEST_F(InputServices, TypedCharactersAreEchoedIntoTheCommandInput) {
    static std::vector<std::string> echo;
    echo.clear();
    interp_hooks().set_command_edit_text = [](const char *text) { echo.push_back(text); };
    pollgo();
    keys("ab\b");
    EXPECT_EQ(echo, (std::vector<std::string>{"a", "ab", ""}));
    keys("c\r");
    EXPECT_EQ(echo.back(), "");
    EXPECT_EQ(input_answer().text, "ac");
    // Clearing empties the input without showing its text; typing starts
    // afresh.
    GIF2_command_input_char('x');
    GIF2_clear_command_line("xyz");
    GIF2_command_input_char('d');
    EXPECT_EQ(std::vector<std::string>(echo.end() - 3, echo.end()), (std::vector<std::string>{"x", "", "d"}));
    interp_hooks().set_command_edit_text = nullptr;
}

}  // namespace
