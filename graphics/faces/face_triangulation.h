// triangIt: one planar face of a model item (a closed boundary with holes
// written into one vector series, pen-up vertices marking the invisible
// moves into and out of each hole) cleaned, checked and cut into
// triangles; and the per-vertex pen table that the drawing exchange reads
// after each call.
#pragma once

const int kTriangItMaxVertices = 4096;

extern "C" {
// Triangulates the n points (three doubles each) with their pen numbers,
// dashes and thicknesses (a negative pen number: a pen-up vertex). The
// arrays are worked on in place: repeated points and straight corners are
// squeezed out. *count := the number of triangles written to triangles (3
// corner numbers each, 1-based positions in the cleaned arrays; room for
// two triangles per input vertex), 0 on every failure with its message.
// The points are never left moved.
void triangIt(double (*points)[3], int n, int *pens, int *dashes, int *thicknesses, int *triangles, int *count);

// Entry v (1-based) of the pen table: the pen number of vertex v of the
// face triangIt cleaned last; 0 outside 1..4096.
int triangle_vertex_pen(int v);

// The face motion switch (PATCH4079, on only when exactly "YES" or "yes"):
// the face is moved rigidly into the XY plane while it is triangulated.
// read_face_motion_setting takes it from the setting.
void read_face_motion_setting(void);

// The error log of the drawing exchange: while a writer is set, each
// failure that names a point is also given to it as one record
// "text (x,y,z)". 0 removes it.
void set_face_error_log(void (*writer)(const char *record));

// Start-up of the face triangulation: fills the triangulation entry's
// service with the trapezoidation and reads the face motion and slab
// compatibility switches.
void attach_face_triangulation(void);
}
