// The line through a pixel drawn across the whole drawing area (the
// journalled locator event is locate_position in point_input.h).
#pragma once

extern "C" {
// The line through (x, y) with the direction (dx, dy) met with the borders
// of the drawing area (0..xmax, 0..ymax, the window extent), tried left,
// bottom, right, top: the first two distinct crossings that lie on a
// border, as first and second (x, y each). 0 when the line misses the area
// or touches it in one point only (or the direction is zero), 1 otherwise.
int line_across_window(double x, double y, double dx, double dy, double first[2], double second[2]);
}
