// Locator services of the window's input: the journalled locator event a
// command reads as a pixel, and the line through a pixel drawn across the
// whole drawing area.
#pragma once

extern "C" {
// One locator event: the key and the pixel (y upward). Replayed from the
// input journal while one replays; otherwise, with no graphics input (the
// text-only mode, graphics output off) the cancel key F at once, else a
// click or key in the current window (a click gives a blank, the cancel
// button F, a wait that ended unanswered F). Recorded in the journal while
// one records; the bell sounds when BEEP ON is set.
void locate_position(int *key, int *px, int *py);

// The line through (x, y) with the direction (dx, dy) met with the borders
// of the drawing area (0..xmax, 0..ymax, the window extent), tried left,
// bottom, right, top: the first two distinct crossings that lie on a
// border, as first and second (x, y each). 0 when the line misses the area
// or touches it in one point only (or the direction is zero), 1 otherwise.
int line_across_window(double x, double y, double dx, double dy, double first[2], double second[2]);
}
