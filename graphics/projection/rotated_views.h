// The rotated views of the graphics windows 1..10: for each window whether
// its rotated view is on and the two axes (the view's x and y directions in
// model coordinates) that ROTATEDVIEW gave it.
#pragma once

struct RotatedView {
    int on = 0;
    int axes_given = 0;  // the axes below were stored
    double x_axis[3] = {1, 0, 0};
    double y_axis[3] = {0, 1, 0};
};

constexpr int kRotatedViewWindows = 10;

extern "C" {
// For window 1..10: the rotated view is on when off is 0; the axes are
// stored when the absolute scalar product of their unit directions is at
// most 0.999, otherwise message (1,31) (nearly parallel) and IF-error 3,
// the axes left as they were; an axis of no length (left out) leaves both
// as they were without a message. Another window only sets the IF-error
// flag to 2.
void view_set_rotated_window(const int *window, const int *off, const double x_axis[3], const double y_axis[3]);
}
// The record of window 1..10; null for any other.
const RotatedView *rotated_view(int window);
// Every window back to no rotated view (tests).
void rotated_views_reset();
