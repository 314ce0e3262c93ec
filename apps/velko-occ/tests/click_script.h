// Clicks fed to the running program's graphics window 1 through its event
// queue, one each time a wait asks the pump for the next event (as the
// windowed shell's pump delivers them); with none left nothing more can
// come. Before each delivery the pump notes the cursor shape and runs the
// test's hook, so a test can look at the window between two events.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "graphics/primitives/pen_state.h"
#include "graphics/views/view_operations.h"
#include "gwin/graphics_start.h"
#include "gwin/input/input_state.h"
#include "gwin/input/poll_wait.h"
#include "gwin/testing/state_resets.h"
#include "gwin/window_events.h"

// A click (button 1..3), a move of the pointer (button 0) or, with key
// set, that key typed in the window.
struct Click {
    int x, y, button;
    int key = 0;
};

struct ClickScript {
    std::deque<Click> clicks;
    std::vector<int> shapes;            // the cursor shape at each ask
    std::function<void(int)> hook;      // runs before each delivery with the count delivered so far
    int delivered = 0;
};
inline ClickScript &click_script() {
    static ClickScript script;
    return script;
}
inline std::deque<Click> &scripted_clicks() { return click_script().clicks; }
inline std::vector<int> &scripted_shapes() { return click_script().shapes; }
// Everything back to empty (each test's start).
inline void click_script_reset() { click_script() = ClickScript(); }

inline void post_click(const Click &c) {
    GwinEvent e;
    e.x = c.x;
    e.y = c.y;
    e.button = c.button;
    if (c.key) {
        e.kind = GwinEventKind::kKeyDown;
        e.key = c.key;
        gwin_post_event(1, e);
        return;
    }
    if (c.button == 0) {
        e.kind = GwinEventKind::kPointerMove;
        gwin_post_event(1, e);
        return;
    }
    e.kind = GwinEventKind::kButtonDown;
    gwin_post_event(1, e);
    e.kind = GwinEventKind::kButtonUp;
    gwin_post_event(1, e);
}

inline int scripted_pump(int) {
    ClickScript &script = click_script();
    script.shapes.push_back(graphics_start_state().current_cursor);
    if (script.hook) script.hook(script.delivered);
    if (script.clicks.empty()) return 0;
    post_click(script.clicks.front());
    script.clicks.pop_front();
    ++script.delivered;
    return 1;
}

// The window-layer pixel (y downward) where a model point is shown.
inline Click click_at(double x, double y, double z, int button = 1) {
    const double p[3] = {x, y, z};
    int px = 0, py = 0;
    convertwc2sc(p, &px, &py);
    return {px, window_extent().ymax - py, button};
}

// Keys an earlier test typed into a window and no wait took.
inline void clear_typed_text() {
    graphics_input_state().typed_length = 0;
    graphics_input_state().typed[0] = 0;
}

// A test's start: no events queued, no typed text, no wait pending, no
// clicks left, and the window's waits served by the scripted pump.
inline void scripted_input_start() {
    clear_typed_text();
    gwin_clear_events(0);
    poll_wait_reset();
    click_script_reset();
    gwin_set_event_pump(scripted_pump);
}

// A test's end: nothing left over for the next test.
inline void scripted_input_stop() {
    click_script_reset();
    clear_typed_text();
    gwin_clear_events(0);
    poll_wait_reset();
}
