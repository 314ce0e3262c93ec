// The window's side of picture files: a rectangle of the current graphics
// window read into an image record and a record shown at a pixel position,
// both through the window layer's grab and device-independent bitmap.
// Positions are the primitives' pixels (y upward); the top-left pixel of the
// rectangle or picture is named.
#pragma once

#include "images/image_record.h"

// Reads width x height pixels whose top-left pixel is (left, top) as an
// 8-bit colour-mapped record of the palette's 256 colours (the caller frees
// it with image_free); null when there is no window or the grab fails.
ImageRecord *grab_window_picture(int left, int top, int width, int height);
// The same rectangle from the window's back buffer, where a drawing made
// off-screen lies before it is flushed to the window.
ImageRecord *grab_buffer_picture(int left, int top, int width, int height);
// Shows the record with its top-left pixel at (left, top) on the window and
// on its off-screen copy, so that the next repaint keeps it; false when
// there is no window or the bitmap can't be made.
bool show_window_picture(const ImageRecord *picture, int left, int top);
// The same with a raster operation (transfer code 1..15, 11 copy), only
// width x height of it (0: all), and a one-bit picture's pixels 0 and 1 in
// the colours of the two pens (null: its own map): the one way pictures
// and cloths reach the window.
bool show_window_picture_with(const ImageRecord *picture, int left, int top, int transfer, const int *bit_pens,
                              int width, int height);
// Shows a BMP file the same way; false when it can't be read or nothing of
// it lies in the window.
bool show_window_bmp_file(const char *host_path, int left, int top);
