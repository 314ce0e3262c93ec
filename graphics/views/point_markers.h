// The markers of the command language's point variables on the screen: the
// origin, the current point ("C" while the centre marker is on), every point
// variable with its name and every element of point arrays with its index,
// drawn after a page was cleared or the view changed (the markers-stale flag
// of the display state) while point variables are shown; and the numbered
// points P1, P2 ... stored with their markers moved.
#pragma once

struct PointDisplaySettings {
    int centre_marker = 0;  // the current point is marked "C"
};

PointDisplaySettings &point_display_settings();

extern "C" {
// Marks the origin, the current point and every point variable in the
// current viewport (all: in every visible viewport) while the screen output
// and the point display are on and the markers are stale; clears the flag.
void display_point_variables(int all);
// Stores a point variable (name of at most 16 characters) and moves its
// marker when the markers are on the screen; *status 0 done, else the
// variable store's status after message (1, 72) with the name.
void set_point_variable_marked(const char *name, const int *length, const double point[3], int *status);
// Reads numbered point P<n>: 0 done; n above the highest numbered point
// prints (3, 53) and n, a missing variable (1, 72) and the name: 1.
int check_point_number(const int *n, double point[3]);
// Stores numbered point P<n> (1..the highest numbered point, else (3, 53)
// and n) and marks it; 0 done.
int draw_numbered_point(const int *n, const double point[3]);
}

// display_point_variables for every visible viewport: the end of a redraw,
// a whole RETRIEVE and a change of the render mode mark the point
// variables so.
void mark_all_point_variables();
// Fills the point-display entries of the model-service and variable hooks.
void attach_point_markers();
