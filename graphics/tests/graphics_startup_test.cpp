// Graphics start-up: the options as the settings give them, the device
// description, the initial drawing state, and the record of the text-only
// mode.
#include <gtest/gtest.h>

#include <string>

#include "display_fixture.h"
#include "graphics/testing/graphics_testing.h"
#include "kernel/messages/output.h"

namespace {

// Runs graphics start-up and checks what it leaves behind in the options, the device record, the
// pen and page state and the calls to the window layer. A test first sets its settings and, if it
// wants graphics, attaches the recording window layer; start then reads both, so they must be in
// place before it. Without the layer the start-up takes the text-only path.
class GraphicsStartup : public DisplayTest {
protected:
    int record_[kDeviceDescriptionSize] = {};
    // Starts at -1 so that a 0 found later was written by the start-up.
    int status_ = -1;
    // Passes the title with its length of 3 and asks for 4 dialogue lines. It may be called again
    // within a test, and the record is then filled anew.
    void start() {
        const int length = 3, lines = 4;
        graphics_startup("Top", &length, &lines, record_, &status_);
    }
};

TEST_F(GraphicsStartup, OptionsFromTheSettings) {
    // field is a pointer to a member, so one loop can check a different option in each case. The
    // rows show that settings are read in different ways: SMALL_CIRCLES=0 still switches on,
    // GNODE_REPRESENTATION=4 falls back to 0, and DISABLE_TEXT_OPTIMIZATION=yes turns
    // thinning_allowed to 0.
    struct Case {
        const char *setting;  // "NAME=value"
        int GraphicsOptions::*field;
        int want;
    } cases[] = {
        {"BUFFERED=no", &GraphicsOptions::buffered, 1},  // presence counts
        {"SMALL_CIRCLES=0", &GraphicsOptions::small_circles, 1},
        {"MAGNIFY_SPEED=7", &GraphicsOptions::magnify_speed, 7},
        {"GNODE_REPRESENTATION=2", &GraphicsOptions::node_representation, 2},
        {"GNODE_REPRESENTATION=4", &GraphicsOptions::node_representation, 0},
        {"GNODE_SIZE_Y=9", &GraphicsOptions::node_size_y, 9},
        {"DISABLE_TEXT_OPTIMIZATION=No", &GraphicsOptions::thinning_allowed, 1},
        {"DISABLE_TEXT_OPTIMIZATION=yes", &GraphicsOptions::thinning_allowed, 0},
        {"PATCH4394=Yes", &GraphicsOptions::patch4394, 1},
        {"PATCH3325=total", &GraphicsOptions::arc_mode, 2},
        {"PATCH3325=TOT", &GraphicsOptions::arc_mode, 2},
        {"PATCH3325=PAR", &GraphicsOptions::arc_mode, 1},
        {"PATCH3325=Partial", &GraphicsOptions::arc_mode, 0},  // case of the first letter matters
    };
    // Needed for the arc_mode cases, since that option is read only while the device record is
    // filled.
    attach_recording_window_layer(300, 200);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.setting);
        settings_reset();
        // Both resets come before the new setting. Without them a left-over could pass for a
        // result: PATCH3325=TOT wants the same 2 that PATCH3325=total has just produced.
        graphics_options_reset();
        vel_putenv(c.setting);
        start();
        EXPECT_EQ(graphics_options().*c.field, c.want);
    }
    // Unset: the defaults.
    settings_reset();
    graphics_options_reset();
    start();
    EXPECT_EQ(graphics_options().magnify_speed, 1);
    EXPECT_EQ(graphics_options().node_size_x, 5);
    EXPECT_EQ(graphics_options().arc_mode, 0);
}

TEST_F(GraphicsStartup, DeviceDescription) {
    attach_recording_window_layer(300, 200);
    start();
    EXPECT_EQ(status_, 0);
    const int want[kDeviceDescriptionSize] = {1, 1, 0, 1, 1, 255, 1, 1, 1, 1, 0,  0,  1, 1, 0,     1,    1,
                                              1, 48, 48, 0, 1, 0, 0, 0, 0, 0, 13, 6, 0, 1, 65535, 65535};
    // Copied into vectors so that the contents are compared; the bare arrays would compare as
    // addresses.
    EXPECT_EQ(std::vector<int>(record_, record_ + kDeviceDescriptionSize),
              std::vector<int>(want, want + kDeviceDescriptionSize));
    vel_putenv("PATCH3325=tot");
    start();
    // The same entry was 1 in the first record; the second start reads the new setting without a
    // reset in between.
    EXPECT_EQ(record_[9], 0);  // no native arcs
}

TEST_F(GraphicsStartup, InitialDrawingState) {
    attach_recording_window_layer(300, 200);  // extent 0..299 x 2..197
    // A value other than 0, so the check below proves that start-up clears it.
    pen_state().highlight_word = 5;
    start();
    const PenState &p = pen_state();
    EXPECT_EQ(p.x, -9999);
    EXPECT_EQ(p.highlight_word, 0);
    EXPECT_EQ(p.cursor_shown, 1);
    EXPECT_EQ(p.cursor_colour, 1);
    EXPECT_EQ(p.rubber_colour, 1);
    // 149 and 98 are 299 / 2 and 197 / 2 in whole numbers. The second is not the middle of 2..197,
    // which would be 99.
    EXPECT_EQ(p.request_x, 149);
    EXPECT_EQ(p.request_y, 98);
    EXPECT_EQ(p.cell_width, 6);
    EXPECT_EQ(p.cell_height, 13);
    EXPECT_EQ(window_layer_words().key_table[200], -1);
    EXPECT_EQ(page_rectangle().x1, 299);
    EXPECT_EQ(page_rectangle().y0, 2);
    EXPECT_EQ(page_rectangle().full_y1, 197);
    EXPECT_STREQ(display_state().window_title, "Top");
    EXPECT_EQ(display_state().dialogue_lines, 4);
    // The whole call list is compared, so a second back buffer request would fail here too.
    EXPECT_EQ(calls_of("offscreen_buffer"), std::vector<std::vector<int>>({{kBackBufferCreate}}));
}

// No window layer is attached, which is what selects this mode; start-up still reports status 0.
TEST_F(GraphicsStartup, TextOnlyModeGivesAnEmptyRecord) {
    vel_putenv("PATCH3325=tot");
    vel_putenv("BUFFERED=1");
    // Filled with 9 so that the zeros must come from the start-up and not from the initial values.
    for (int &r : record_) r = 9;
    start();
    EXPECT_EQ(status_, 0);
    for (int r : record_) EXPECT_EQ(r, 0);
    EXPECT_EQ(graphics_options().buffered, 1);  // read before the graphics are asked
    EXPECT_EQ(graphics_options().arc_mode, 0);  // read only while the record is filled
    EXPECT_TRUE(window_calls().empty());
}

TEST_F(GraphicsStartup, SmallServices) {
    attach_recording_window_layer(300, 200);
    const int off = 0, on = 1;
    set_window_input_flag(&on);
    // The stored word is the reverse of the argument: 1 stores 0 and 0 stores 1.
    EXPECT_EQ(window_layer_words().input_flag, 0);
    set_window_input_flag(&off);
    EXPECT_EQ(window_layer_words().input_flag, 1);
    const int word = 3;
    set_graphics_option_word(&word);
    EXPECT_EQ(get_graphics_option_word(), 3);
    restore_window_colours();
    // The list holds the free alone because this test never calls start, which would have added a
    // create.
    EXPECT_EQ(calls_of("offscreen_buffer"), std::vector<std::vector<int>>({{kBackBufferFree}}));
    OutputCapture out;
    // With no Python hook set, the call returns 1 and prints one message; once a hook is set, its
    // own return value comes back.
    EXPECT_EQ(run_python_line("print(1)"), 1);
    EXPECT_EQ(out.lines(),
              std::vector<std::string>({"(E) this display service is not available: Python scripting"}));
    // Static so that the lambda can write to it without a capture.
    static std::string ran;
    display_hooks().python_run_line = [](const char *text) {
        ran = text;
        return 0;
    };
    EXPECT_EQ(run_python_line("x = 2"), 0);
    EXPECT_EQ(ran, "x = 2");
}

}  // namespace
