// Drawing the resolved pieces of the polygon method: a visible piece is
// filled in its face's shade colour or hatched by its face's hatch frame
// and has its edges drawn with their own pens; a hidden piece has its edges
// drawn with the hidden pen.
#pragma once

#include "hiddenline/polygon/clip_records.h"

class HlDrawnSegments;
struct HlFace;

// The point of the face's plane at the window point (x, z), in view axes
// (in a perspective view the point the eye sees there).
void hl_face_plane_point(const HlFace *f, double x, double z, double out[3]);

// mode set: the edges are drawn also over a filled piece.
void hl_draw_visible_polygon(const ClipPolygon *piece, int mode, HlDrawnSegments &out);
// hidden_pen: a pen word whose zero components keep the edge's own.
void hl_draw_hidden_polygon(const ClipPolygon *piece, int hidden_pen, HlDrawnSegments &out);

// The line where the hidden piece passes through each later piece of the
// hidden list (rest), drawn with the hidden pen: only where it lies inside
// both, and not between pieces of one item (a solid's faces meet at their
// edges; the items of a submodel are items of their own).
void hl_draw_hidden_intersections(const ClipPolygon *piece, const ClipPolygon *rest, int hidden_pen,
                                  HlDrawnSegments &out);

// The outline of a piece as one closed path of window points (x, z): the
// outer contour, then each hole followed by its first point again and the
// outer contour's last point, so that an even-odd fill leaves the holes.
// With depths, three numbers a point: the point on the face's plane in view
// axes.
int hl_piece_outline(const ClipPolygon *piece, bool depths, double *points, int room);
int hl_piece_outline_size(const ClipPolygon *piece);
