// Rubber bands, the pointer cross and pick markers of the graphics windows.
// While the user gives points, the window shows what the next point would
// make: a band from the anchor (the position of the last recorded event) to
// the pointer in the shapes the running input chose, and a cross at the
// pointer. Picked points are marked with a small circle or square. All of
// them are XOR-drawn on the window surface (never the back buffer), so
// drawing the same figure again at the same place erases it and leaves the
// window's pixels as they were. A window that renders through OpenGL shows
// the renderer's pictures on the same surface (gwin/glwindow/), so the
// figures are drawn there the same way. Owns the band flags, the cross kind and the
// marker pen.
#pragma once

#include <cstdint>

// The shapes the band draws (set by GIF2_set_band_kind) and the cross.
struct RubberBandFlags {
    int line = 0, box = 0, circle = 0, line_through = 0;
    int horizontal = 0, vertical = 0, orthogonal = 0, plane = 0;
    int pointer_cross = 1;  // the cross at the pointer is drawn at all
    int cross_kind = 1;     // 1 small cross, 0 full crosshair, other: none
};

RubberBandFlags &rubber_band_flags();

extern "C" {
// Draws every shape whose flag is set from the anchor to the pointer (px,
// py), window pixels with y downward, and records the pointer as the last
// pointer position of the input state. The third argument is not read.
// Drawing it twice at the same place restores the pixels.
void GIF2_draw_band(int px, int py, int unused);
// XOR circle centred at (x, y) through (x2, y2); with cross a horizontal and
// a vertical line through the centre, inside the circle.
void GIF2_marker_circle(int x, int y, int x2, int y2, int cross);
// XOR square centred at (x, y) with half side x2 - x; with cross both
// diagonals.
void GIF2_marker_square(int x, int y, int x2, int y2, int cross);
// Makes the marker pen for the palette colour (its RGB XOR the background's).
void GIF2_make_marker_pen(int colour);
// The cursor colour: the index when the palette holds it, else 1; the
// cursor's XOR pen is made again at its next use.
void GIF2_set_cursor_colour(const int *colour);
// Keeps the anchor as a world point when a line, circle or box band runs
// (the window loses the focus), and projects it into the window that gains
// the focus.
void GIF2_save_band_anchor(void);
void GIF2_restore_band_anchor(void);
// The world point of the window pixel (x, y) (y downward) at the depth of
// the model's origin (a pixel carries no depth).
void GUI_window_to_world(int x, int y, double out[3]);
}
