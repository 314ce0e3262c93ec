// Device text: a run of text handed to the window layer's device-font
// output (faces chosen by name, drawn at any size and angle) instead of
// being drawn with stroke fonts. Texts stay bytes of code page 1252 up to
// the window layer, which converts them for its font engine.
#pragma once

#include <string>

// The face of font slot slot for device text: its name upper-cased, or
// "SansSerif" for a name holding ".FNT" (a stroke font); "" for a slot
// outside the table.
std::string device_text_face(int slot);

extern "C" {
// One run at pixel (x, y) (the left end of its base line, y upward), angle
// in degrees, a palette colour, the font slot (its name is the face; a
// stroke-font name gives "SansSerif") and the pixel height and width of a
// character. Height or width below -1: the window's default character size;
// below 1 otherwise: nothing. At most 132 characters.
void device_text_out(const char *text, const int *length, const int *x, const int *y, const double *angle,
                     const int *colour, const int *slot, const double *height, const double *width);
// A model point through the view and the window mapping to its pixel.
void text_position_to_pixel(const double p[3], int *x, int *y);
}
