// What the parts of the punch worker share: the polygon given vertex by
// vertex, the cutting shapes of the view and of the model, and eject.
#pragma once

#include <vector>

#include "kernel/geometry/point_records.h"

// The polygon given vertex by vertex: start (sub 1) and cancel (sub 2).
void punch_polygon_start();
void punch_polygon_cancel();
// Kind 8 (vertex A of the block) or a negative kind (remove vertices):
// true with the polygon once it closed (the input then forgets it); false
// while it is open, or when it could not be kept (IF-error 3).
bool punch_polygon_add(std::vector<PointPen> *polygon);

// The cutting polygon of a shape kind (1-5, 7, 9) with points a and b,
// every vertex with pen word -2, in the current view at the depth of the
// current point. 0 done; -2 an invalid kind; -3 not a standard view; -1
// the shape was not given (an abandoned digitising, a radius of 0).
int punch_shape_polygon(int kind, const double a[3], const double b[3], std::vector<PointPen> *polygon);

// Sets the selection region of the point test to the shape of the kind
// (1-7, 9) with points a and b. 0 done; -2 an invalid kind; -1 no shape.
int punch_shape_region(int kind, const double a[3], const double b[3]);

// Mode 2 on the working set of the traversal kind.
void eject_run(int kind);
