// The view operations of the display pipeline as the display statements
// call them. An operation the pipeline does not offer yet answers with an
// "(E) " line naming what it waits for and sets IF-error 3.
#pragma once

// One view parameter: kind 1 fit (mode: 0 the displayed model, 1 the view
// box, 2 the partition, 3 everything), 2 angle, 3 elevation, 4 scope, 5
// zoom (mode 0 a factor, 1 and 2 a percentage), 6 screen size, 7 vista
// (mode 1 picked), 8 depth (mode 1 no limit), 9 focus, 10 eye (value: a
// point for 9 and 10).
void view_set_parameter(int kind, int mode, const double *value);
// Zoom windows: kind 1 blow up, 2 shrink, 3 pan; input and output window
// (0: the current one); mode 1 with offsets for pan.
void view_zoom_window(int kind, int mode, int input, int output, double horizontal, double vertical);
// The view box (cube 0) or cube (1) by kind; data: two points, or the
// cloth number in the first double.
void view_box_request(int kind, int cube, const double data[6]);
// Interactive view control: kind 1 magnify, 2 scroll, 3 spin about the
// centre of object (0 or 1 the view box, 2 the model, 3 the current point, 4
// the selection).
void view_interactive(int kind, int object);
// The rotated view of a graphics window.
void view_set_rotated(int window, int off, const double x_axis[3], const double y_axis[3]);
