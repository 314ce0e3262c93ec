// The preview picture of the current graphics window: the window's bitmap
// (or, while it renders through OpenGL, a capture of the window the shell
// shows it in) scaled to the size asked and written as a picture file: a
// Windows bitmap file for a name ending ".bmp", else a PNG file.
#pragma once

#include "gwin/bitmaps/bitmap_scaling.h"

// The 40-byte header of a 24-bit bottom-up bitmap of the size (its image
// size the padded rows' bytes), followed by 4 zero bytes.
std::vector<uint8_t> MakeDibHeader24(int width, int height);
// Writes the picture as a file of the kind its name asks for, replacing an
// old file only when the new one is whole; 1 written, 0 not.
int gwin_save_dib24(const Dib24 &picture, const char *file);
// The picture scaled to width x height by area averaging (smaller or larger
// in both directions), or by the stretching copy for any other size, and
// written; the given picture is not changed. 1 written, 0 not.
int shell_save_bitmap_scaled(const Dib24 &bitmap, const char *file, int width, int height);
// The current window's bitmap as a picture; an empty one (width 0) when
// no window is current.
Dib24 gwin_current_bitmap();

extern "C" {
// The preview of the current window at width x height into the file: the
// shell's capture of the window while the current window renders through
// OpenGL and its child exists, else the window's bitmap; the shell's
// answer (1 written, 0 not).
int GIF2_save_window_preview(const char *file, int width, int height);
}
