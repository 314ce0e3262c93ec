// The actions of PUNCH and EJECT and of the punch-polygon item kind: the
// kind's hooks, the cutting shape, the seed point and the pen of the
// punched pieces, each filling the punch worker's block and running it.
#pragma once

extern "C" {
// Kind 31 hooks: the definition starts (a polygon given vertex by vertex
// begins, shapes punch at once), the current point is the next vertex, the
// last n vertices go, the definition is cancelled, and its execute (which
// does nothing: the cut runs when the polygon closes or a shape is given).
void punch_definition_start(void);
void punch_add_vertex(void);
void punch_remove_vertices(int n);
void punch_definition_cancel(void);
void punch_definition_execute(void);
// Cut the boundary traced around the point.
void punch_set_seed(const double point[3]);
// shape 1 rectangle, 2 circle of the view, 3 box, 4 sphere of the model;
// form 1 digitised, 2 two points (or centre and radius), 3 centre and a
// point. Points given relative to the current point take b relative to a.
// While a punch definition is active the punch runs at once.
void punch_set_shape(int shape, int form, const double a[3], const double b[3]);
// part 1 colour, 2 thickness, 3 dash of the punched pieces.
void punch_set_pen_part(int part, int value);
// The block and the punch-at-once flag cleared (EJECT).
void punch_reset(void);
// The worker in mode 2.
void punch_eject(void);
// 1 when the last vertex given closed the polygon (it was punched).
int punch_polygon_closed(void);
}
