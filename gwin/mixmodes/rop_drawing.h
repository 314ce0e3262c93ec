// The drawing services that mix with the pixels already there: filled
// rectangles, pattern fills under the MASKMODE mix, the rubber-band box,
// circle and the box brushes with their tints; with the pixel routines
// under them (rectangles, polygons and circles drawn with a mix mode), all
// on the window surfaces in our own pixel code. Pattern bitmaps are image
// surfaces registered here under a handle; the fill tiles them from (0, 0).
#pragma once

#include <cairo.h>

#include <cstdint>

// Fills [left, right) x [top, bottom) with the colour under the mix mode.
void surface_fill_rop(cairo_surface_t *s, int left, int top, int right, int bottom, uint32_t colour, int mode);
// The pixels of the circle about (cx, cy) with radius r (radius 0: the
// centre), each mixed exactly once with the colour under the mix mode.
void surface_circle_rop(cairo_surface_t *s, int cx, int cy, int r, uint32_t colour, int mode);
// Fills the polygon (count x, y pairs, alternate rule, the coverage of the
// solid fills) with the pattern tiled from (0, 0) under the mix mode.
void surface_polygon_pattern(cairo_surface_t *s, const int *points, int count, cairo_surface_t *pattern, int mode);

// Copies a width x height block from (sx, sy) of src onto (dx, dy) of dst
// under the image raster operation kind (gwin/mixmodes/raster_ops.h) with the
// brush as its pattern; only the part inside both surfaces is touched.
void surface_blit_rop3(cairo_surface_t *dst, int dx, int dy, cairo_surface_t *src, int sx, int sy, int width,
                       int height, int kind, uint32_t brush);

// Registers a pattern bitmap (the caller gives up the surface); its handle
// (0 or more), -1 when the surface is null.
int gdi_register_pattern(cairo_surface_t *pattern);
// Frees the pattern of a handle (nothing for an unknown handle).
void gdi_delete_pattern(int handle);
// The surface of a handle, null when none.
cairo_surface_t *gdi_pattern(int handle);
// The pattern fill of GIF2_fill_polygon: the mix of MASKMODE (read at
// start-up; unknown or unset: copy), then the pattern; an unknown handle
// fills nothing.
void gdi_fill_polygon_pattern(cairo_surface_t *s, const int *points, int count, int bitmap);

extern "C" {
// The rectangle spanned by two corners in any order (right and bottom
// edges excluded) filled with the colour and outlined with the current pen.
void GIF2_fill_rectangle(int selector, int x1, int y1, int x2, int y2, int colour);
// Rubber-band box on the window, XOR-drawn so that a second identical call
// erases it: with RUBBERBOX_COLORS on and a poll running it is first filled
// (corners included) with box brush B when dragged leftward (x1 > x2), else
// brush A, framed in the background colour; then the outline with the
// cursor XOR pen: while a poll runs the edges (x2, y1)-(x1, y1)-(x1, y2),
// and the other two only when the output window is above 0; otherwise the
// whole box.
void GIF2_xor_box(int x1, int y1, int x2, int y2);
// Rubber-band circle about (cx, cy) through (px, py) with the cursor XOR pen.
void GIF2_xor_circle(int cx, int cy, int px, int py);
// The XOR tints of the box brushes (red, green, blue masks; A 0, 0, 50 and
// B 0, 50, 0 at start); both brushes are made again.
void GIF2_set_box_tint_a(int red, int green, int blue);
void GIF2_set_box_tint_b(int red, int green, int blue);
// Brush A and B: the background colour XOR tint A and tint B.
void GIF2_make_box_brushes(void);
}
// The colours of the box brushes (0x00RRGGBB).
uint32_t gdi_box_brush(int which_b);
