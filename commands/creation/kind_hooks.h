// The six hooks of every item kind (init, start, point, back, cancel,
// execute), each a dispatch on the kind word of ItemCreationParams; a kind
// without an entry does nothing. The grammar calls start, cancel and
// execute through smt_ite_start, smt_ite_cancel and smt_ite_execute.
#pragma once

extern "C" {
// The pen rule of the point hooks: a hidden edge pen -1, a move move_pen
// (0, the solid kind -2), both with dash and thickness 0; otherwise the
// definition's pen, thickness (as pen words hold it) and, when its point
// was dashed, its dash. A hidden flag wins over a move flag.
void creation_point_pens(int move_pen, int *pen, int *dash, int *thickness);

int smt_ite_kind_init(void);
void smt_ite_kind_start(void);
void smt_ite_kind_point(void);
void smt_ite_kind_back(int n, int all);
void smt_ite_kind_cancel(void);
void smt_ite_kind_execute(void);

void smt_ite_start(void);
void smt_ite_cancel(void);
void smt_ite_execute(void);

// The face kind's flags: the outline was closed (the execute builds the
// faces); asking for the top face.
void smt_ite_face_topped(void);
// Side faces after the extrusion point (FACES); the outline-closed flag is
// cleared so that the following execute only finishes.
void smt_ite_face_sides(void);
void set_face_outline_closed(int on);
}
