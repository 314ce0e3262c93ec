// The snap marker settings and the pending marker.
#include "graphics/picking/snap_settings.h"

#include "graphics/primitives/pen_state.h"
#include "graphics/window_layer.h"

namespace {
// Set through set_snap_marker_pending and consumed by the next draw_snap_marker, so repeated
// requests before a draw still give one marker.
bool g_pending = false;
}

SnapMarkerSettings &snap_marker_settings() {
    static SnapMarkerSettings s;
    return s;
}

extern "C" {

void set_snap_cursor(int value) { snap_marker_settings().snap_cursor = value; }
void set_move_mouse(int value) { snap_marker_settings().move_mouse = value; }
void set_snap_marker_kind(int value) { snap_marker_settings().marker_kind = value; }
void set_snap_marker_size(int value) { snap_marker_settings().marker_size = value; }

}  // extern "C"

void set_snap_marker_pending(bool pending) { g_pending = pending; }

void draw_snap_marker(int x, int y) {
    if (!g_pending) return;
    // Cleared before the hook is tested, so a request met while no drawing hook is installed is
    // dropped, not kept for later.
    g_pending = false;
    const WindowLayerHooks &w = window_layer_hooks();
    if (!w.draw_snap_cursor) return;
    const SnapMarkerSettings &s = snap_marker_settings();
    // The hook gets y counted from the other edge: with ymax 600, y 100 becomes 500.
    w.draw_snap_cursor(x, window_extent().ymax - y, s.marker_size, s.marker_kind);
}
