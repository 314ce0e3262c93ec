// The tessellation of curved items into the scene: an arc or circle into
// polylines, a cylinder, cone or tee branch, a bend and a dished end into
// faces of their surfaces and end caps. Each builds a coarse mesh starting
// from the contour angles of the view, refines it to the screen, emits it
// and resets the tessellation pools. Positions and directions are in the
// hidden-line frame; pens are pen words. 1 done, 0 memory exhausted.
#pragma once

#include "hiddenline/tess/tess_records.h"

struct HlItemOut;

// An arc from the start vector by sweep (>= 0) counter-clockwise about the
// unit normal; above 2 pi - 1e-4 a full circle. Polylines into out.
int tess_arc(const double centre[3], const double normal[3], const double start[3], double radius, double sweep,
             int pen_word, HlItemOut *out);
// A cylinder (type 4), cone (5, 6) or tee branch (9) from the start centre
// to the end centre along the unit axis; an end radius of 0 is an apex.
// The circle pens draw the end circles (0: only where another rule does).
int tess_cone(const double start[3], const double end[3], const double axis[3], double r1, double r2, int item_type,
              int pen_word, int start_pen, int end_pen, int shade, int cull, HlItemOut *out);
// A bend: the tube about the centre from the start point to the end point
// of its centre line, turning counter-clockwise about the normal.
int tess_bend(const double centre[3], const double normal[3], const double start[3], const double end[3],
              double bend_radius, double tube_radius, int item_type, int pen_word, int end_pen, int shade, int cull,
              HlItemOut *out);
// A dished end: half an ellipsoid on its base centre along the axis.
int tess_dished_end(const double centre[3], const double axis[3], double radius, double height, int item_type,
                    int pen_word, int rim_pen, int shade, int cull, HlItemOut *out);
