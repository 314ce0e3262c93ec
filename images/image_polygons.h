// Polygon operations on placed images: the pixels whose centres lie inside
// a closed polygon (world x, y; z unused) of an image placed with its
// lower-left corner at an origin, one pixel a scale unit, world y upward.
// Inside is the even-odd rule along each pixel row.
#pragma once

#include <array>
#include <vector>

#include "images/image_record.h"

using ImagePolygon = std::vector<std::array<double, 3>>;

// The inside spans of row r of an image h rows high: pairs of first and
// last column (clipped to 0 .. width - 1), in order.
std::vector<std::pair<int, int>> polygon_row_spans(const ImagePolygon &polygon, const double origin[2], double scale,
                                                   unsigned width, unsigned height, unsigned row);
// A new image of the polygon's bounding rectangle (cut to the image) with
// the pixels inside kept and the others the background (pen 0's colour,
// added to a colour map that lacks it while there is room); its lower-left
// corner in *corner. Null when the polygon misses the image or memory is
// short.
ImageRecord *image_cut_polygon(const ImageRecord *image, const ImagePolygon &polygon, const double origin[2],
                               double scale, double corner[2]);
// Fills the pixels inside with the background; 1, or 0 for a kind not
// handled.
int image_fill_polygon(ImageRecord *image, const ImagePolygon &polygon, const double origin[2], double scale);
// Copies the source pixels inside the polygon (the source's placement)
// into the destination at the same world place, moved by shift: each to
// the destination pixel under its centre. Colours of a colour-mapped
// destination are matched (within 3933, else added while it has fewer than
// 256, else the nearest). 1 done; 0 for kinds that differ or nothing
// copied.
int image_paste_polygon(const ImageRecord *source, const double source_origin[2], double source_scale,
                        ImageRecord *destination, const double destination_origin[2], double destination_scale,
                        const ImagePolygon &polygon, const double shift[2]);
