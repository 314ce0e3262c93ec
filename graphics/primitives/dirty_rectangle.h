// The dirty rectangle: the pixel box (y upward) that the primitives widen
// with every point they draw while it accumulates, so that a caller can
// flush only the changed part of the window.
#pragma once

extern "C" {
// Starts and stops accumulating.
void begin_dirty_rectangle(void);
void end_dirty_rectangle(void);
// Empties the box: minimum corner (xmax, ymax) of the extent, maximum (0, 0).
void reset_dirty_rectangle(void);
// Widens the stored box by 2 pixels on every side (the stored values keep
// the widening, so each call widens it further), then returns it clipped:
// xmin and ymin not below 0, xmax and ymax not above the extent's.
void get_dirty_rectangle(int *xmin, int *xmax, int *ymin, int *ymax);
}
