// The surfaces behind the off-screen graphics windows (an internal header
// of the window layer): one record per window with its client area, back
// buffer, save-under copy and raster target, each an image surface of
// 0x00RRGGBB pixels. Only the window layer's own files include it.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

struct SurfaceDeleter {
    void operator()(cairo_surface_t *s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct GraphicsTarget {
    int open = 0;
    int width = 0, height = 0;   // client area in pixels
    Surface window;              // what the screen shows
    Surface back_buffer;         // asked for by GIF2_offscreen_buffer(2)
    Surface save_under;          // copy of the window made with the back buffer
    Surface sprite;              // the raster target, while it exists
    // The back buffer and save-under copy were asked for but are made only
    // when first used (target_buffers): a program that never draws into
    // them never pays for two window-sized surfaces.
    bool buffers_pending = false;
    // The window's own surface likewise: made, filled with window_colour,
    // when first drawn on or read, so that a run that never draws (the
    // text-only program) neither makes it nor loads the drawing library.
    bool window_pending = false;
    uint32_t window_colour = 0;
};

// Cairo's writer of a file's bytes (file: the FILE* being written).
cairo_status_t surface_bytes_out(void *file, const unsigned char *data, unsigned int length);
// A new surface of the size filled with the colour; null when it cannot be
// made.
Surface make_surface(int width, int height, uint32_t colour);
// The window's surface, made first if it is still pending and brought up
// to date when a flush left a copy of the back buffer owed; null when it
// cannot be made.
cairo_surface_t *target_window(GraphicsTarget *t);
// The flush of the current window: the copy of its back buffer is owed
// until the window is next used (window_copy_owed of the window layer).
void owe_window_copy();
// Makes the back buffer and save-under copy asked for by
// GIF2_offscreen_buffer(2) if they are still pending; true when the target
// has a back buffer.
bool target_buffers(GraphicsTarget *t);
// The current window's record, null when no window is current.
GraphicsTarget *current_target();
// The surface a target selector names in the current window (0 window, -1
// raster target, -2 back buffer, -3 the printer page while one is open);
// null for a target that does not exist.
cairo_surface_t *target_surface(int selector);
// The printer page that selector -3 names (null: none); the caller keeps
// the surface and takes it away again before freeing it.
void set_printer_surface(cairo_surface_t *page);
