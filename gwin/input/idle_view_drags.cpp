// Mouse views between statements (gwin/input/idle_view_drags.h).
#include "gwin/input/idle_view_drags.h"

#include <cstdlib>

#include "graphics/display_hooks.h"
#include "gwin/gdi_drawing.h"
#include "gwin/input/input_state.h"
#include "gwin/window_table.h"

namespace {

struct IdleDrag {
    int window = 0;
    int x = -1, y = -1;  // the reference: where the view last followed the pointer
};

IdleDrag g_drag;

enum Kind { kNone, kPan, kZoom, kSpin };

Kind kind_of(int modifiers) {
    const GraphicsInputState &s = graphics_input_state();
    // Alt with a drag belongs to the desktop, never to the view.
    if (modifiers & kModAlt) return kNone;
    const int buttons = modifiers & (kModLeft | kModMiddle | kModRight);
    const int keys = modifiers & (kModShift | kModControl);
    if (buttons == kModLeft) {
        if (keys == kModControl && s.ctrl_pan) return kPan;
        if (keys == kModShift && s.shift_zoom) return kZoom;
        if (keys == (kModControl | kModShift) && s.ctrl_shift_spin) return kSpin;
        return kNone;
    }
    if (keys != 0) return kNone;
    if (buttons == kModMiddle || buttons == (kModMiddle | kModRight)) return kPan;
    if (buttons == (kModLeft | kModMiddle)) return kZoom;
    if (buttons == (kModLeft | kModRight)) return kSpin;
    return kNone;
}

// Two pixels in from every edge of the drawing area.
bool inside(int x, int y) {
    int xmin, ymin, ymax, xmax, planes, colours;
    GIF2_drawing_area(&xmin, &ymin, &ymax, &xmax, &planes, &colours);
    return x > xmin + 2 && x < xmax - 2 && y > ymin + 2 && y < ymax - 2;
}

}  // namespace

void idle_drag_press(int window, const GwinEvent &e) {
    g_drag.window = window;
    g_drag.x = e.x;
    g_drag.y = e.y;
}

void idle_drag_release(const GwinEvent &) {
    const bool moved = g_drag.x != -1;
    idle_drag_reset();
    if (moved && gwin_input_hooks().finish_view_change) gwin_input_hooks().finish_view_change();
}

bool idle_drag_move(int window, const GwinEvent &e) {
    if (g_drag.x == -1 || window != g_drag.window || window != GIF2_get_current_window()) return false;
    const Kind kind = kind_of(e.modifiers);
    if (kind == kNone) {
        // Keys let go in the middle of a drag: the reference follows, so
        // that pressing them again does not jump.
        g_drag.x = e.x;
        g_drag.y = e.y;
        return false;
    }
    if (!inside(e.x, e.y) || !inside(g_drag.x, g_drag.y)) return false;
    const GwinInputHooks &h = gwin_input_hooks();
    const int dx = e.x - g_drag.x, dy = e.y - g_drag.y;
    if (kind == kPan && (dx != 0 || dy != 0)) {
        if (!h.pan_view) return display_service_missing("pan_view"), false;
        h.pan_view(g_drag.x, g_drag.y, e.x, e.y);
    } else if (kind == kZoom) {
        // The zoom takes steps of two pixels or more: smaller moves add up.
        if (std::abs(dy) < 2) return false;
        if (!h.zoom_at) return display_service_missing("zoom_at"), false;
        h.zoom_at(e.x, e.y, std::abs(dy), dy > 0 ? 1 : 0);
    } else if (kind == kSpin && (dx != 0 || dy != 0)) {
        if (!h.spin_view) return display_service_missing("spin_view"), false;
        h.spin_view(dx, dy);
    } else {
        return false;
    }
    g_drag.x = e.x;
    g_drag.y = e.y;
    return true;
}

void idle_drag_reset() { g_drag = IdleDrag(); }
