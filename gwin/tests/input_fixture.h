// Test support for the interactive input of the graphics windows: the
// off-screen window 1 on the headless shell (whose timers post into the
// queues), three mouse buttons (left 1, middle 2, right 3), an empty key
// table, and the input state, event store, polls and hooks at their start.
// Events are posted into window 1's queue as the shell posts them.
#pragma once

#include <string>

#include "gwin/graphics_start.h"
#include "gwin/headless_shell.h"
#include "gwin/input/event_store.h"
#include "gwin/input/input_polls.h"
#include "gwin/input/input_state.h"
#include "gwin/input/poll_wait.h"
#include "gwin/window_events.h"
#include "gwin/window_table.h"
#include "gwin/testing/state_resets.h"
#include "offscreen_fixture.h"
#include "platform/event_loop.h"
#include "platform/testing/platform_testing.h"

class InputTest : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        gwin_clear_events(0);
        gwin_set_shell(&shell_);
        GIF2_init_window_table();
        GIF2_init_root_window(shell_.root_graphics_window());
        GraphicsStartState &g = graphics_start_state();
        g.left_button = 1;
        g.middle_button = 2;
        g.right_button = 3;
        for (int &k : window_layer_words().key_table) k = -1;
        graphics_input_state_reset();
        event_store_reset();
        input_polls_reset();
        poll_wait_reset();
        gwin_input_hooks() = GwinInputHooks();
    }
    void TearDown() override {
        event_loop_reset();
        gwin_clear_events(0);
        poll_wait_reset();
        gwin_input_hooks() = GwinInputHooks();
        graphics_start_reset();
        gwin_set_shell(nullptr);
        OffscreenTest::TearDown();
    }
    static GwinEvent event(GwinEventKind kind, int x = 0, int y = 0, int modifiers = 0) {
        GwinEvent e;
        e.kind = kind;
        e.x = x;
        e.y = y;
        e.modifiers = modifiers;
        return e;
    }
    // A press and release of a button (1 left, 2 middle, 3 right) at (x, y)
    // with the keys held.
    static void click(int button, int x, int y, int keys = 0) {
        GwinEvent down = event(GwinEventKind::kButtonDown, x, y, keys), up = event(GwinEventKind::kButtonUp, x, y, keys);
        down.button = up.button = button;
        gwin_post_event(1, down);
        gwin_post_event(1, up);
    }
    static void key(int code, int keys = 0) {
        GwinEvent e = event(GwinEventKind::kKeyDown, 0, 0, keys);
        e.key = code;
        gwin_post_event(1, e);
    }
    static void type(const std::string &text) {
        for (char c : text) key(static_cast<unsigned char>(c));
    }
    static int vb() { return pointer_event_record().vb; }
    static int wt() { return gui_event_record().wt; }
    static int active() { return graphics_input_state().input_active; }
    HeadlessShell shell_{kWidth, kHeight};
};
