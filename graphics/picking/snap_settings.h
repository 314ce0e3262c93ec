// The snap marker of the pick front: whether the marker follows the snapped
// point, whether the pointer is moved there too, the marker's kind (1
// circle, 2 square, 3 circle with cross, 4 square with cross; others draw
// nothing) and the value handed to the window layer with it (the marker's
// pen). The SNAP statement sets all four; the pick front reads them and
// leaves a marker pending for the window procedure to draw.
#pragma once

struct SnapMarkerSettings {
    int snap_cursor = 0;   // 1: the marker is drawn at the snapped point
    int move_mouse = 0;    // 1: the pointer is moved there as well
    int marker_kind = -1;  // none until set
    int marker_size = 1;
};

// The one record (start-up values above).
SnapMarkerSettings &snap_marker_settings();

extern "C" {
// Each stores its value as given.
void set_snap_cursor(int value);
void set_move_mouse(int value);
void set_snap_marker_kind(int value);
void set_snap_marker_size(int value);
}

// A marker left pending by the pick front is drawn by the window layer at
// the window-layer pixel (x, y downward) and the pending flag cleared;
// nothing when none is pending.
void draw_snap_marker(int x, int y);
// Leaves a marker pending (the pick front) or drops it.
void set_snap_marker_pending(bool pending);
