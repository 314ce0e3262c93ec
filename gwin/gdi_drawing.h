// The drawing services of the graphics windows on their off-screen
// surfaces: the drawing area, pens, lines, arcs, circles, filled polygons,
// XOR lines with the cursor and rubber-band pens, inversion; the clears, the
// back buffer with its flush, and the raster target (the sprite of the
// window layer); texts. Target selectors: 0 the window, -1 the raster
// target, -2 the back buffer, -3 the printer page (none in this build:
// drawing on it does nothing). Coordinates are client pixels with y
// downward unless a line says otherwise; colours are palette indexes.
#pragma once

#include <cstdint>

extern "C" {
// The drawing area of the current window: xmin 0, ymin 2, xmax width - 1,
// ymax height - 3 (two rows left out at the top and at the bottom); planes
// 1; returns and stores the colour count (the palette size). Zeros without
// a window.
int GIF2_drawing_area(int *xmin, int *ymin, int *ymax, int *xmax, int *planes, int *colours);

// Makes the solid pen of the colour current for the window and the back
// buffer; the raster target gets the same pen on a black background and a
// white one otherwise.
void GIF2_set_pen_colour(int colour);
// Forgets the pipeline's current colour and makes its pen again.
void GIF2_reapply_pen(void);
// Drop the cached XOR pens (cursor: cursor colour XOR background;
// highlight: rubber-band colour XOR background) so that the next XOR line
// makes them again; the highlight variant returns 1 when there was one.
void GIF2_forget_cursor_pen(void);
int GIF2_forget_highlight_pen(void);

// A line with the current pen, leaving out its end pixel.
void GIF_line(int selector, int x1, int y1, int x2, int y2);
// Arc of the circle (cx, cy, r) counter-clockwise on the screen from the ray
// through (sx, sy) to the ray through (ex, ey); equal rays give the full
// circle.
void GIF2_arc(int selector, int cx, int cy, int r, int sx, int sy, int ex, int ey);
// Full circle about (cx, cy) through (px, py) (radius truncated).
void GIF2_circle(int selector, int cx, int cy, int px, int py);
// Polygon of count points (x, y pairs) filled in the colour (bitmap -1) or
// with a pattern bitmap (gwin/mixmodes/rop_drawing.h: tiled from (0, 0) and
// mixed by MASKMODE), alternate filling rule, outlined with the current pen.
void GIF2_fill_polygon(int selector, const int *points, int count, int colour, int bitmap);
// No points are ever buffered: draws nothing.
void GIF2_flush_polyline(void);
// A line XOR-drawn on the window with the cursor pen (highlight 0) or the
// highlight pen (highlight 1).
void GIF2_xor_line(int x1, int y1, int x2, int y2, int highlight);
// Inverts the colour bits of a rectangle of the window (0) or back buffer (-2).
void GIF2_invert_area(int selector, int x, int y, int width, int height);

// Clears with the background colour: a rectangle of the back buffer given
// upward (x1, x2, y1, y2: device rectangle left x1, top ymax - y2, right x2,
// bottom ymax - y1, the right and bottom edges excluded); a device rectangle
// of the window; the whole window; the whole back buffer. The window clears
// do nothing while printing.
void GIF2_clear_area(int x1, int x2, int y1, int y2);
void GIF_partialClear(int left, int top, int right, int bottom);
void GIF2_clear_window(void);
void GIF2_clear_offscreen(void);
// The modes of OffscreenBufferMode (graphics/window_layer.h): composition
// off, on (pen made again), the back buffer and a save-under copy of the
// window made at the window size, or freed; other modes nothing.
void GIF2_offscreen_buffer(int mode);
// Copies a rectangle given upward (as GIF2_clear_area) from the back buffer
// to the window.
void GIF2_flush_area(int x1, int x2, int y1, int y2);
// Copies the whole back buffer to the window and draws the cursor cross
// again when it is shown, so that the window shows exactly one cross.
// Contract chosen where callers were written apart: the cross is drawn here
// (the flush of every drawing relies on it), not left to the caller.
void GIF_saveUnder(void);
// Copies the region (x, y upward, width, height) of the back buffer to the
// window; GIF2_restore_full_image copies (0, 0, xmax, ymax).
void GIF_restoreImage(int x, int y, int width, int height);
void GIF2_restore_full_image(void);

// The raster target: made at a size, cleared to all bits 0, XOR-copied onto
// the window at (x, y) from (sx, sy), freed.
void GIF2_create_sprite(int width, int height);
void GIF2_clear_sprite(int width, int height);
void GIF2_show_sprite(int sx, int sy, int width, int height, int x, int y);
void GIF2_delete_sprite(void);

// Text with the graphics font (a monospaced face, 6 x 13 pixel cells) at
// (x, y), top-aligned, left-aligned when left is non-zero, else centred on
// x; colour 0 is the background colour; on an opaque background of the
// background colour.
void GIF2_text_out(int selector, int x, int y, const char *text, int n, int colour, int left);
}

// The XOR pen of rubber bands: the cursor colour (highlight 0) or the
// rubber-band colour (highlight 1) XOR the background, made on first use.
uint32_t gdi_xor_pen(int highlight);
// The pen colour a target draws with.
uint32_t gdi_current_pen(int selector);
// The pens back to their start (no pen, no cached XOR pens, composition off).
void gdi_pens_reset();
// The surface holding what the window shows for a read of it: the back
// buffer while the window is owed a copy of it and nothing is drawn over
// the picture (no band, snap marker or cursor cross; the copy is left
// owed), else the window made to show its off-screen picture as
// GIF2_restore_full_image does. Its pixels may carry bits above the
// colour: readers mask them (kColourBits).
typedef struct _cairo_surface cairo_surface_t;
cairo_surface_t *gwin_shown_picture();
