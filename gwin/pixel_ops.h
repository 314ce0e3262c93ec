// Raster operations on image surfaces, written on the pixels themselves
// because the window layer's mix modes (bitwise XOR and inversion of the
// colour bits, lines that leave out their end pixel) are not compositing
// operators. Coordinates are pixels with y downward; everything is clipped
// to the surface.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "gwin/pixel_access.h"

enum MixMode {
    kMixCopy,  // the pen colour replaces the pixel
    kMixXor,   // the pixel's bits XOR the pen colour
};

// A line from (x1, y1) to (x2, y2) that leaves out its end pixel (a line of
// zero length draws nothing).
void surface_line(cairo_surface_t *s, int x1, int y1, int x2, int y2, uint32_t colour, MixMode mode);
// Fills the rectangle [left, right) x [top, bottom) with the colour.
void surface_fill(cairo_surface_t *s, int left, int top, int right, int bottom, uint32_t colour);
// Inverts the colour bits of every pixel of [left, right) x [top, bottom).
void surface_invert(cairo_surface_t *s, int left, int top, int right, int bottom);
// The part of a width x height copy from (sx, sy) of a source to (dx, dy)
// of a target that lies inside both: columns [i0, i1) and rows [j0, j1) of
// the copy. Empty (i0 >= i1 or j0 >= j1) when nothing of it does.
struct CopySpan {
    int i0, i1, j0, j1;
};
CopySpan copy_span(int source_width, int source_height, int sx, int sy, int target_width, int target_height,
                   int dx, int dy, int width, int height);
// Walks the part of a width x height copy from (sx, sy) of src to (dx, dy)
// of dst that lies inside both, a row at a time: row(in, out, n) is given
// the first source and destination pixel of the row and its n pixels.
// Nothing happens when either surface is missing or not an image.
template <typename Row>
void surface_copy_rows(cairo_surface_t *dst, int dx, int dy, cairo_surface_t *src, int sx, int sy, int width,
                       int height, Row row) {
    if (!dst || !src) return;
    PixelAccess from(src);
    PixelAccess to(dst);
    if (!from.inside(0, 0) || !to.inside(0, 0)) return;
    const CopySpan c = copy_span(from.width(), from.height(), sx, sy, to.width(), to.height(), dx, dy, width, height);
    for (int j = c.j0; j < c.j1; ++j) row(from.at(sx + c.i0, sy + j), to.at(dx + c.i0, dy + j), c.i1 - c.i0);
}
// Copies a width x height block from (sx, sy) of src to (dx, dy) of dst,
// replacing (xor 0) or XOR-ing (xor 1) the destination pixels.
void surface_blit(cairo_surface_t *dst, int dx, int dy, cairo_surface_t *src, int sx, int sy, int width,
                  int height, int xor_pixels);
