// Device text of the graphics windows (the window layer's device_text
// service): a run of code-page-1252 text in a named face through Pango.
#pragma once

#include <string>

// Code page 1252 bytes (n of them, ending early at a NUL) as UTF-8.
std::string cp1252_to_utf8(const char *text, int n);

// Drops the fonts that device text keeps (before the window layer's static
// data is released at the end).
void device_text_release(void);

extern "C" {
// Draws the run on a target: the left end of the middle of its cell at
// (x, y) (window-layer pixels, y downward), turned by angle degrees
// counter-clockwise, characters height pixels high and stretched to width
// pixels each, in a palette colour; an opaque box of the background behind
// it unless transparent.
void GIF2_device_text(int selector, int x, int y, int colour, double width, double height, double angle,
                      const char *text, int n, const char *face, int transparent);
}
