// Model geometry that is not a straight line through the view: arcs and
// circles of the model projected to circles, arcs, segments or polylines,
// curves in the view plane with native circles and arcs, and small crosses
// at window points. Points are three doubles (world) or two (window
// coordinates); every exported argument passes by pointer.
#pragma once

struct ProjectedDrawingState {
    int native_arcs = -1;   // item drawing's override: -1 as the device says, 0 off, 1 on
    int frame_drawing = 0;  // frames and titles are drawn: no thickness copies
};

ProjectedDrawingState &projected_drawing_state();

extern "C" {
// Draws an arc of the model: centre, unit start direction and unit normal
// (world), radius (model units) and swept angle. Contract chosen where
// callers were written apart: the swept angle is in radians, as arc items
// store it and plot records take it (not in the command language's angle
// unit). Mode 1 clips against the view's depth range, 2 does not. The box
// of the centre +- the pixel radius widens the drawn box while it
// accumulates. In a plane view an arc seen face-on is cut to the window
// edges and drawn as native circles or arcs (and plot circle and arc
// records while a plot file is written); one seen edge-on is one segment;
// any other is a polyline of the full-circle segment count; in the window
// layer's rubber-band mode a face-on arc is a polyline too, so that all of
// it is XOR-drawn. *status := 0.
void drarc_projected(const double centre[3], const double start_direction[3], const double normal[3],
                     double radius, double angle, int pen_word, int mode, int *status);
// A circle (arc 0) or an arc (arc 1, angle in radians, positive counter-
// clockwise) in the view plane about centre from start, in a pen word: as a
// native circle or arc when the device has them and the pen is solid, with
// thickness - 1 extra copies spaced by the page grid, else as a polyline of
// the full-circle segment count. start is left at the end point.
void draw_projected_curve(const double centre[2], double start[2], double radius, double angle,
                          int pen_word, int arc);
// A cross at a window point. While a plot file is written kinds 1 and 2 put
// a plus of half size h (window units) into the plot and other kinds draw
// nothing; otherwise a point inside the window limits gets a plus marker of
// half size h x pixel scale in the pen of the pen word.
void draw_window_cross(double x, double y, int kind, double half_size,
                       int pen_word);
// Pixel to window coordinates by a box's own linear mapping (pixel box and
// window box as xmin, xmax, ymin, ymax; one scale for both axes, from the x
// extents): *status 1 when the pixel lies outside the pixel box, else 0.
void pixel_to_window_in_box(const int *px, const int *py, double *x, double *y, const int pixel_box[4],
                            const double window_box[4], int *status);
// Item drawing's switch of native arcs (-1 as the device says).
void set_native_arcs(int flag);
}
