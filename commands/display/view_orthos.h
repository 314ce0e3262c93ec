// The orthographic view command behind the view statements: it stores the
// requested projection (a standard view with its optional depth planes, an
// isometric view, parallel or perspective projection), rebuilds the view
// from the model box and redraws; kind 0 only redraws. The arguments of the
// standard views are handed over beforehand.
#pragma once

extern "C" {
// kind 0: redraw (mode 0 the whole display, 1 the last number items, 2 the
// background, 3 the partitions); 1..6 the standard views from north, east,
// underneath, south, west and above; 7 the isometric view of quadrant
// mode (1..4); 8 parallel projection; 9 perspective projection. Other
// kinds print "(E) " and set IF-error 2.
void orthos(int kind, int mode, int number);
// The two optional arguments of the next standard view: kinds 0 none, 1 a
// number (first double of its value), 3 a point; each becomes a depth plane.
void view_args_set(const int kinds[2], const double values[2][3]);
void view_args_clear(void);
}
