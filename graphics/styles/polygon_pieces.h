// Cutting a polygon into pieces a device can fill: the slab clip (the parts
// of a polygon between two limits on one axis, by the slab engine of
// graphics/faces/slab_clipping), the split of an outline with many
// vertices into parallel slabs of a bounded vertex count, and the piece
// iterator that takes a polygon into view axes, cuts it into convex pieces
// when asked and clips the pieces to the view box.
//
// Points are three doubles (x, y, z). Both iterators keep one iteration at
// a time; the pieces they hand out stay valid until their next call.
#pragma once

#include <vector>

// The pieces of the closed polygon (count points) between lo and hi on
// axis 0 (x), 1 (y) or 2 (z), each a closed ring: where the polygon leaves
// and enters the slab several times, every part inside is a piece of its
// own. A polygon lying on one limit only comes back whole; fewer than 3
// points, or none inside: no piece.
std::vector<std::vector<double>> polygon_slab_pieces(const double *points, int count, int axis, double lo, double hi);

// Convex pieces of a simple polygon (triangles cut off at its ears,
// whichever way it runs); empty when it has fewer than 3 points.
std::vector<std::vector<double>> polygon_convex_pieces(const double *points, int count);

extern "C" {
// The pieces of the polygon in slabs across its longest axis (its middle
// axis when a bucket of the longest holds too many vertices), each slab
// holding at most limit - 10 of the polygon's vertices as far as 250
// buckets can part them. First call with *more 0: a polygon of at most
// limit points comes back whole (*piece = points) with *more 0; else the
// first piece with *more 1; each call with *more 1 gives the next piece,
// and *piece_count 0 with *more 0 when none is left.
void polygon_split_pieces(const double *points, int count, const double **piece, int *piece_count, int *more,
                          int limit);

// The pieces of a polygon for drawing: with *reset 1 (cleared) a new
// polygon is taken, its points turned from model into view axes (convert),
// cut into convex pieces when it has at least 8 points (split); each piece
// is clipped to the depth range of the view (clip_depth; then, for
// converted points of a view with perspective, divided by its depth), and
// to the window's horizontal and vertical limits (clip_window: x against
// the window's x range, z against its vertical range; window points are
// given as (x, depth, vertical)). Every call gives the next piece in
// *piece (view axes, three doubles a point) and its count; a count of 0
// ends the iteration. The first point's pixel goes to pixel[2] (row
// counted from the top) when pixel is given.
void polygon_next_piece(int *reset, const double *points, int count, int convert, int split, int clip_depth,
                        int clip_window, const double **piece, int *piece_count, int pixel[2]);
}
