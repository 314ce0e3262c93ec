// Test support for the display pipeline without graphics windows: every
// display state reset, the program's message file open, and a recording
// window layer that keeps each drawing call (operation and integer
// arguments, window-layer pixels) so that tests can check what reached the
// targets.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "graphics/graphics_startup.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/testing/graphics_testing.h"
#include "graphics/window_layer.h"
#include "leftover_state.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/state/settings.h"

// Records what the display code sends to the window layer as operation names with integer
// arguments, in one list in call order. The hooks capture nothing, so they reach that list and the
// client size through functions that return references to static variables. The fixture empties
// the hook table and the list before a test; start_graphics then installs the recording hooks,
// runs the real start-up and empties the list again, so a test finds only its own calls.
struct WindowCall {
    std::string op;
    std::vector<int> args;
};

// The static inside an inline function gives a test program one list, shared by its source files
// and created at first use.
inline std::vector<WindowCall> &window_calls() {
    static std::vector<WindowCall> calls;
    return calls;
}

// Only the calls of one operation.
inline std::vector<std::vector<int>> calls_of(const std::string &op) {
    // The arguments are copied, so the result stays valid when the recorded list is cleared later.
    std::vector<std::vector<int>> out;
    for (const WindowCall &c : window_calls())
        if (c.op == op) out.push_back(c.args);
    return out;
}

// The size is read when the drawing_area hook runs, so assigning here changes the area reported
// from then on.
inline int &recorded_width() {
    static int w = 0;
    return w;
}
inline int &recorded_height() {
    static int h = 0;
    return h;
}

// A window layer that records, for a client area of width x height.
inline void attach_recording_window_layer(int width, int height) {
    recorded_width() = width;
    recorded_height() = height;
    WindowLayerHooks &h = window_layer_hooks();
    // Leaves out two pixel rows at the top and two at the bottom: a 640 x 480 client area reports
    // x 0 to 639 and y 2 to 477.
    h.drawing_area = [](int *xmin, int *ymin, int *xmax, int *ymax) {
        *xmin = 0;
        *ymin = 2;
        *xmax = recorded_width() - 1;
        *ymax = recorded_height() - 3;
    };
    h.palette_size = [] { return 256; };
    h.set_palette_entry = [](int i, int r, int g, int b) { window_calls().push_back({"palette", {i, r, g, b}}); };
    // Distinct components let a test tell entries and channels apart: entry 100 gives (100, 200,
    // 44), since 300 wraps to 44, and -1 gives (0, 0, 0). Queries like this one are not recorded.
    h.nearest_rgb = [](int i, int *r, int *g, int *b) {
        // A palette whose entry i is (i, 2i, 3i) modulo 256, the background black.
        const int k = i < 0 ? 0 : i;
        *r = k & 0xFF;
        *g = (2 * k) & 0xFF;
        *b = (3 * k) & 0xFF;
    };
    h.set_pen_colour = [](int c) { window_calls().push_back({"pen", {c}}); };
    h.forget_cursor_pen = [] { window_calls().push_back({"forget_cursor_pen", {}}); };
    h.forget_highlight_pen = [] { window_calls().push_back({"forget_highlight_pen", {}}); };
    h.line = [](int t, int x1, int y1, int x2, int y2) { window_calls().push_back({"line", {t, x1, y1, x2, y2}}); };
    h.arc = [](int t, int cx, int cy, int r, int sx, int sy, int ex, int ey) {
        window_calls().push_back({"arc", {t, cx, cy, r, sx, sy, ex, ey}});
    };
    h.circle = [](int t, int cx, int cy, int px, int py) { window_calls().push_back({"circle", {t, cx, cy, px, py}}); };
    // The 2n coordinates follow the four leading values, so a triangle records 10 arguments;
    // copying them keeps the points after the caller's array is gone.
    h.fill_polygon = [](int t, const int *p, int n, int c, int bitmap) {
        std::vector<int> a = {t, n, c, bitmap};
        a.insert(a.end(), p, p + 2 * n);
        window_calls().push_back({"fill", a});
    };
    h.flush_polyline = [] { window_calls().push_back({"flush_polyline", {}}); };
    // The text becomes part of the operation name because the arguments hold integers only;
    // calls_of therefore needs the whole name, such as "text:ABC". Exactly n bytes are taken, so
    // no terminating zero is needed.
    h.text_out = [](int t, int x, int y, const char *text, int n, int c, int left) {
        window_calls().push_back({std::string("text:") + std::string(text, size_t(n)), {t, x, y, c, left}});
    };
    // The three doubles and the last two parameters are not recorded, so a test cannot check them
    // here.
    h.device_text = [](int t, int x, int y, int c, double, double, double, const char *text, int n, const char *,
                       int) {
        window_calls().push_back({std::string("device text:") + std::string(text, size_t(n)), {t, x, y, c}});
    };
    h.xor_line = [](int x1, int y1, int x2, int y2, int hl) { window_calls().push_back({"xor", {x1, y1, x2, y2, hl}}); };
    h.invert_area = [](int t, int x, int y, int w, int hh) { window_calls().push_back({"invert", {t, x, y, w, hh}}); };
    // Keeps the hook's own order, both x values before both y values, unlike the lines above.
    h.clear_area = [](int x1, int x2, int y1, int y2) { window_calls().push_back({"clear_area", {x1, x2, y1, y2}}); };
    h.partial_clear = [](int l, int t, int r, int b) { window_calls().push_back({"partial_clear", {l, t, r, b}}); };
    h.clear_window = [] { window_calls().push_back({"clear_window", {}}); };
    h.clear_offscreen = [] { window_calls().push_back({"clear_offscreen", {}}); };
    h.offscreen_buffer = [](int m) { window_calls().push_back({"offscreen_buffer", {m}}); };
    h.create_sprite = [](int w, int hh) { window_calls().push_back({"create_sprite", {w, hh}}); };
    h.clear_sprite = [](int w, int hh) { window_calls().push_back({"clear_sprite", {w, hh}}); };
    h.delete_sprite = [] { window_calls().push_back({"delete_sprite", {}}); };
    // window_layer_reset sets these words back along with the hooks, so attaching has to come
    // after it.
    window_layer_words().graphics_available = 1;
    window_layer_words().partial_clear = 1;
    window_layer_words().current_window = 1;
}

// Every display state back to its start; messages on; calls forgotten.
class DisplayTest : public ::testing::Test {
protected:
    // The window layer is left without hooks here; a test that wants its drawing recorded calls
    // start_graphics itself.
    void SetUp() override {
        settings_reset();
        window_layer_reset();
        pen_state_reset();
        graphics_options_reset();
        display_state_reset();
        window_mapping_reset();
        view_reset();
        display_hooks() = DisplayHooks();
        reset_leftover_display_state();
        window_calls().clear();
        // Starts at a value other than success, so a call that never sets it fails the check. A
        // failed ASSERT in SetUp also keeps the test body from running.
        int status = -1;
        message_file_reopen(VELKO_MSG_FILE, &status);
        ASSERT_EQ(status, 0);
        set_messages_suppressed(0);
    }
    // Removes the hooks so that later tests outside this fixture do not draw into the recorder.
    // The remaining display state is reset by the next SetUp.
    void TearDown() override {
        settings_reset();
        window_layer_reset();
        display_hooks() = DisplayHooks();
        reset_leftover_display_state();
    }
    // A recording window of width x height, started as graphics start-up does.
    void start_graphics(int width, int height) {
        // The hooks must be in place first, because start-up works on the window layer they
        // provide.
        attach_recording_window_layer(width, height);
        int record[kDeviceDescriptionSize];
        int status = -1;
        // The length is that of "Title", and both values are passed by address, hence the named
        // constants.
        const int length = 5, lines = 3;
        graphics_startup("Title", &length, &lines, record, &status);
        // Drops whatever start-up itself drew or set, such as palette entries.
        window_calls().clear();
    }
};
