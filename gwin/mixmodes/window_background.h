// The background colour of a graphics window painted over its page when
// the page is cleared (GWINDOW background=).
#pragma once

extern "C" {
// Paints the pixel rectangle (x0, x1, y0, y1; y upward) of the current
// window and of its back buffer in the current window's background colour
// index; nothing when graphics are off or the colour is 0 (the cleared page
// already shows it).
void GIF2_paint_window_background(const int rect[4]);
}

// Tells the display pipeline the background colour index of window id
// after it became current or its background changed.
void gwin_show_window_background(int id);
