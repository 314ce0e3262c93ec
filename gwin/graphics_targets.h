// The graphics-window table in its off-screen form: up to 16 graphics
// windows, each a client area held in an image surface, with the back
// buffer that the display pipeline draws into, a save-under copy, and the
// raster target. Nothing here needs a screen; when the program shows its
// windows, the shell copies the window surfaces onto them. One window is
// current: every drawing service works on it.
//
// Pixels are 0x00RRGGBB words, addressed in window-layer coordinates (x to
// the right, y downward from the top of the client area).
#pragma once

#include <cstdint>

constexpr int kGraphicsWindows = 16;

extern "C" {
// Opens graphics window n (1..16) as an off-screen client area of width x
// height pixels cleared to the background colour, makes it current, and
// switches the graphics on (attaching the window layer to the display
// pipeline when it is not yet attached). 1 done; 0 for a bad number or size
// or when the surfaces cannot be made.
int gwin_open_offscreen(int n, int width, int height);
// Closes window n and frees its surfaces; closing the current window
// leaves no window current and the graphics off.
// Gives open window n a client area of the new size: its surfaces are made
// anew (cleared) when next used, or with keep_picture its picture is kept
// on the bottom edge until it is drawn again. 1 when the size changed.
int gwin_resize_window(int n, int width, int height, int keep_picture);
void gwin_close(int n);
// Closes every window and resets the palette and the pens (tests, exit).
void gwin_close_all(void);
// Closes every window and gives back what the drawing library keeps for
// the whole run (font caches): the last call before the program ends.
void gwin_release_static_data(void);
// Makes open window n current; 0 when it is not open.
int gwin_select(int n);
// Copies window n's back buffer onto its window surface (the repaint of a
// window from its off-screen bitmap); nothing when either is missing.
void gwin_restore_window(int n);
// Brings the current window up to date at once when a flush left the copy
// of its back buffer owed: called where flushes begin to be held back, so
// that the window keeps the picture of the last flush meanwhile.
void gwin_settle_window(void);
// The current window's number, 0 when none.
int gwin_current(void);
// The size of a target of the current window; 0 when it does not exist.
int gwin_target_size(int target, int *width, int *height);
// Copies the pixels of a target of the current window into out, row after
// row (width x height words, the target's size); 0 when the target does
// not exist or has another size.
int gwin_copy_pixels(int target, uint32_t *out, int width, int height);
// The size of open window n's client surface (what the screen shows of
// it), current or not; 0 when n is not open.
int gwin_window_size(int n, int *width, int *height);
// Copies open window n's client surface into out as gwin_copy_pixels does;
// 0 when n is not open or has another size.
int gwin_copy_window_pixels(int n, uint32_t *out, int width, int height);
// Writes a target of the current window as a PNG file, replacing an old file
// only when the new one is whole (kernel/file_layer/file_replace.h); 1 done, 0 failed.
int gwin_write_png(int target, const char *path);
// The same with the picture scaled to width x height pixels; 0 also for a
// size below 1.
int gwin_write_png_scaled(int target, const char *path, int width, int height);
// Writes width x height pixels (0x00RRGGBB words, rows from the top) as a
// PNG file the same way; 0 for a size below 1.
int gwin_write_pixels_png(const uint32_t *pixels, int width, int height, const char *path);
}
