// The polygon punch worker: cutting a closed polygon (a rectangle or circle
// of the view, the boundary traced around a seed point, or a polygon given
// vertex by vertex) out of the surfaces, solids and irregular solids of the
// working set (mode 1); removing the vertices that lie inside a shape
// (mode 2, eject); and the boolean of two surfaces (mode 3). Its parameter
// block and the setters that fill it.
#pragma once

struct PolygonPunchParams {
    int kind = 0;          // the cutting shape (1..9); negative: remove that many given vertices
    int operation = 0;     // mode 3: 0 union, 1 difference, 2 intersection
    int first_id = -1;     // mode 3 operands
    int second_id = -1;
    int colour = 0, dash = 0, thickness = 0;  // pen of the punched pieces; -1 not given
    double a[3] = {0, 0, 0};  // corner, centre, seed point or vertex
    double b[3] = {0, 0, 0};  // opposite corner, point on the circle; x the radius of centre-and-radius forms
};

// The one block.
PolygonPunchParams &polygon_punch_params();

// The worker. mode 1 punch (sub 1 starts a polygon given vertex by vertex,
// 2 cancels it, 3 or more runs the kind of the block, 0 or less nothing),
// mode 2 eject, mode 3 the polygon boolean; any other mode nothing. Ends with
// IF-yes 1 on success, -1 and IF-error 3 on failure.
void punch_by_mode(int mode, int sub);

extern "C" {
// punch_by_mode for plug-ins.
void punch(int *mode, int *sub);
// which 1: the first polygon id, 2 the second; others ignored.
void set_polygon_id(int which, int id);
// op 0, 1 or 2 is stored; others leave the operation.
void set_polygon_operation(unsigned op);
// The block cleared, both ids -1.
void smt_pol_reset(void);
// id <= 0 ignored; the first id while it is unset, else the second.
void smt_pol_set_id(int id);
// Stores n - 1 unchecked (the worker refuses a bad operation).
void smt_pol_set_operation(int n);
// punch (3, 0).
void smt_pol_punch(void);
}

// The polygon punch between two items as the model's triangle joining asks
// for it: the block reset, both ids, the operation number (1 union) and the
// boolean run. 1 when it succeeded.
int polygon_punch_items(int first_id, int second_id, int operation);
