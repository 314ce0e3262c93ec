// Graphics start-up: the text-only mode makes no class, font or cursor but
// still sets up the window table; the windowed start registers the classes
// (stopping at the first refusal), reads the settings and mouse buttons,
// and fills the cursor table, whose shapes are range-checked.
#include <gtest/gtest.h>

#include "gwin/graphics_start.h"
#include "gwin/window_table.h"
#include "gwin/testing/state_resets.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "kernel/state/startup.h"
#include "offscreen_fixture.h"
#include "recording_shell.h"

namespace {

// Start-up runs here against a recording shell that notes requests as lines of text, so class
// registrations, fonts and titles are compared as strings. A test sets the shell's metrics and the
// settings first, then calls start(), which picks the text-only or windowed mode. Results are read
// from graphics_start_state(), the window table and the shell's call list. The alpha mode and the
// installed shell are shared by the whole process, so TearDown puts them back.
const ::testing::Environment *const kReleaseStaticData =
    ::testing::AddGlobalTestEnvironment(new ReleaseStaticData);

class GraphicsStart : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        graphics_start_reset();
        gwin_set_shell(&shell_);
    }
    void TearDown() override {
        // The layer was given the address of a fixture member, which is destroyed after this
        // method, so the pointer is withdrawn first.
        gwin_set_shell(nullptr);
        set_alpha_mode(0);
        graphics_start_reset();
        OffscreenTest::TearDown();
    }
    // The mode has to be set before GIF2_start, which branches on it: alpha 1 leaves windowed at
    // 0, alpha 0 makes it 1.
    void start(int alpha) {
        set_alpha_mode(alpha);
        GIF2_start(WindowHandle(1), shell_.root(), WindowHandle(3), WindowHandle(4));
    }
    // Google Test builds a new fixture for each test, so the recorded calls start empty.
    RecordingShell shell_;
};

TEST_F(GraphicsStart, TextOnlyModeSetsUpTheTableButMakesNoWindowsThings) {
    start(1);
    EXPECT_EQ(graphics_start_state().windowed, 0);
    // No call at all reached the shell, yet window 1 is current and carries the root handle.
    EXPECT_TRUE(shell_.calls.empty());
    EXPECT_EQ(GIF2_get_current_window(), 1);
    EXPECT_EQ(GIF2_get_current_handle(), shell_.root());
    EXPECT_EQ(gwin_window_record(1).buffered, 1);
}

TEST_F(GraphicsStart, WindowedStartRegistersClassesFontsAndCursors) {
    // The start reads the button count, so it is set beforehand. Two buttons give right 2 and
    // middle 3; three give right 3 and middle 2.
    shell_.metrics.mouse_buttons = 2;
    start(0);
    // A reference to the live state, so the cursor change further down shows through it.
    const GraphicsStartState &s = graphics_start_state();
    EXPECT_EQ(s.windowed, 1);
    EXPECT_EQ(shell_.calls_of("register_window_class"),
              (std::vector<std::string>{"register_window_class PANEL", "register_window_class DynamicInput"}));
    EXPECT_EQ(shell_.calls_of("create_font"),
              (std::vector<std::string>{"create_font MS Sans Serif 9", "create_font MS Sans Serif 9"}));
    EXPECT_EQ(s.right_button, 2);
    EXPECT_EQ(s.middle_button, 3);
    EXPECT_EQ(s.hint_text, " Empty hint message:   ");
    EXPECT_EQ(s.current_cursor, 1);
    EXPECT_NE(gwin_cursor(0), kNoWindow);
    EXPECT_NE(gwin_cursor(29), kNoWindow);
    // Entry 18 lies inside the table but holds no cursor, and gives the same kNoWindow as an index
    // outside 0..29.
    EXPECT_EQ(gwin_cursor(18), kNoWindow);
    EXPECT_EQ(gwin_cursor(30), kNoWindow);
    EXPECT_EQ(gwin_cursor(-1), kNoWindow);
    OutputCapture out;
    EXPECT_EQ(gwin_set_cursor_shape(30), 0);
    EXPECT_EQ(gwin_set_cursor_shape(-2), 0);
    EXPECT_EQ(gwin_set_cursor_shape(25), 1);
    EXPECT_EQ(s.current_cursor, 25);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(E) Cursor shape 30 is outside 0..29.",
                                                     "(E) Cursor shape -2 is outside 0..29."}));
}

TEST_F(GraphicsStart, FirstRefusedClassStopsTheRegistration) {
    shell_.refused_classes = {"PANEL"};
    // Registration is called directly, so the list holds nothing else from a start: DynamicInput
    // is never tried once PANEL is refused, and an error box follows.
    EXPECT_EQ(GIF2_register_classes(), 0);
    EXPECT_EQ(shell_.calls, (std::vector<std::string>{"register_window_class PANEL",
                                                      "error_box Can't register PANEL class ! / Velko Error Message"}));
}

TEST_F(GraphicsStart, SettingsAndTheirDefaults) {
    shell_.metrics.mouse_buttons = 3;
    vel_putenv("POLLING_HINT_IN_STATUSBAR=no");
    vel_putenv("STATUSBAR_COORDINATES=Yes");
    vel_putenv("RUBBERBOX_COLORS=on");
    vel_putenv("ESCAPE_ALLOWED=Never");
    vel_putenv("DIALOGLINES=12");
    vel_putenv("MAGNIFY_DELTA=abc");
    vel_putenv("DYNAINPUT_FONT=Sans");
    vel_putenv("DYNAINPUT_FONT_SIZE=11");
    start(0);
    const GraphicsStartState &s = graphics_start_state();
    EXPECT_EQ(s.right_button, 3);
    EXPECT_EQ(s.middle_button, 2);
    EXPECT_EQ(s.polling_hint_in_statusbar, 0);
    EXPECT_EQ(s.statusbar_coordinates, 1);
    // The word "on" does not switch this setting on, whereas "Yes" did so for the coordinates
    // above.
    EXPECT_EQ(s.rubberbox_colors, 0);
    EXPECT_EQ(s.escape_allowed, 0);
    EXPECT_EQ(s.dialog_lines, 12);
    EXPECT_EQ(s.magnify_delta, 0);  // not a number reads as 0
    // Neither hotkey value is set by this test, so 5 and 7 are the defaults.
    EXPECT_EQ(s.hotkeys_vb, 5);
    EXPECT_EQ(s.digit_hotkeys_vb, 7);
    // The last font made is the one that follows the DYNAINPUT settings.
    EXPECT_EQ(shell_.calls_of("create_font").back(), "create_font Sans 11");

    vel_putenv("POLLING_HINT_IN_STATUSBAR=");
    vel_putenv("ESCAPE_ALLOWED=yes");
    // A second start without a reset in between reads the settings again, and s shows the new
    // values.
    start(0);
    EXPECT_EQ(s.polling_hint_in_statusbar, 1);
    EXPECT_EQ(s.escape_allowed, 1);
}

TEST_F(GraphicsStart, ClosingTheRootWindowEndsTheProgram) {
    // The exit runs the OpenGL library's handlers, which join its worker
    // threads: a forked child of a process that drew through OpenGL before
    // has none of them, so the child starts afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The call runs in a child process, so its exit does not end the test program; returning
    // normally would fail the test.
    EXPECT_EXIT(GIF2_close_root_window(), ::testing::ExitedWithCode(0), "");
}

TEST_F(GraphicsStart, TitleGoesToTheShell) {
    // No start() is needed: the title reaches the installed shell directly, as its only call.
    GIF2_set_title("Velko - part.mod");
    EXPECT_EQ(shell_.calls, (std::vector<std::string>{"set_main_title Velko - part.mod"}));
}

}  // namespace
