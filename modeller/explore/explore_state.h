// The explore walk: one global state through which the rest of the system
// reads the faces, loops and edges of one solid instance, with points and
// normals already carried into world or view coordinates. This header
// owns ExploreState, the switch bits, the exported calls of the walk and
// the shared steps (face, loop and edge steps, facing tests) that the
// iteration calls and the inquiries build on. One walk at a time; a new
// initialiser abandons the walk in progress.
#pragma once
#include <cstdint>

#include "modeller/brep_records.h"

// Switch bits of the initialisers (from their eight switch words in order).
enum ExploreFlag {
    kExPerspective = 0x1,
    kExCull = 0x2,
    kExVisibility = 0x4,
    kExSilhouette = 0x8,
    kExMarkCut = 0x10,
    kExBridges = 0x20,
    kExNormals = 0x40,
    kExDoubles = 0x80,
    kExViewApart = 0x200,
};

struct ExploreState {
    SolidDefinition *definition = nullptr;
    int32_t current_shell = 0, next_face = 0, current_face = 0;
    int32_t next_loop = 0, current_loop = 0;
    int32_t current_edge = 0, current_vertex = 0, previous_edge = 0, previous_vertex = 0;
    int32_t first_edge = 0, first_vertex = 0;
    int single_face = 0;
    int mirrored = 0;
    int cut_faces_only = 0;
    int flags = 0;
    int normal_offset = 0;
    double P[16] = {0}, Nn[9] = {0};  // points and normals, definition -> output
    double V[16] = {0}, R[9] = {0};   // view matrix and its rotation
    double face_normal[3] = {0, 0, 0};        // stored normal of the current face
    double face_normal_out[3] = {0, 0, 0};    // unit(Nn n)
    int current_face_marked = 0;              // its class word was -5
    int new_face_pending = 0, new_edge_walk_pending = 0;
    int more_loops = 0, more_faces = 0, more_edges = 0;
    double tolerance = 1e-4;
    int section_walk_pending = 1;  // the section-curve walk starts afresh
};

extern ExploreState explore_state;

// What one edge step delivers.
struct ExploreEdge {
    int32_t id = 0, start_id = 0, end_id = 0, tag = 0;
    double start[3] = {0, 0, 0}, end[3] = {0, 0, 0};  // definition coordinates
    double neighbour_normal[3] = {0, 0, 0};          // stored, when tag != 0
    int has_neighbour = 0;
};

// Asked by the whole-solid edge walk: 1 while the display draws shaded
// through OpenGL (smooth edges are then left to the shading). The start-up
// of the program fills it; empty means never.
extern int (*explore_shaded_opengl_drawing)();

// --- shared steps (explore_state.cpp) ---
// The initialisers' common body; single_face_count selects exinit's
// whole-solid point count (1) or ex_init_ufo's (0).
void ex_initialise(int whole_count, int32_t id, int32_t mode, const int32_t switches[8], int32_t face, int32_t tf,
                   const double t[3], int32_t sf, const double s[3], int32_t rf, const double g[9],
                   const double view[9], const double eye[3], int32_t *count, int32_t *err);
// exinit with its numbers by value: the walk over instance id, the point
// count that of the whole solid.
void explore_solid_start(int32_t id, int32_t mode, const int32_t switches[8], int32_t face, int32_t tf,
                         const double t[3], int32_t sf, const double s[3], int32_t rf, const double g[9],
                         const double view[9], const double eye[3], int32_t *count, int32_t *err);
// The next face of the walk; 1 and the face, 0 when there is none or a
// record is missing (*missing then set).
int ex_next_face(BrepFace **face, int *missing);
// The culled face fetch: 1 accepted, 0 all the remaining faces culled (no
// message), -1 failed after a message.
int ex_culled_face_fetch();
// Starts the next loop of the current face; 1 and its edge count, 0 failed.
int ex_next_loop(int32_t *edge_count);
// One step along the current loop; 0 after "invalid solid definition".
int ex_next_loop_edge(ExploreEdge *out);
// The facing value of a transformed normal against a transformed point.
double ex_facing(const double n[3], const double p[3]);
// 1 when a facing value faces the viewer.
int ex_faces_viewer(double value);
// Visibility of a tagged edge for the silhouette test: 0 when the current
// face and the neighbour face are seen from the same side. p is the edge's
// point in definition coordinates.
int ex_silhouette_visible(const double face_out[3], const double neighbour[3], const double p[3]);
// The smoothed normal at the start vertex of the edge just stepped over
// (in definition coordinates, unit); 0 when none can be formed.
int ex_vertex_normal(int32_t edge_id, int32_t vertex_id, int32_t loop_id, double out[3]);
// unit(Nn n) into out; 0 when it has no length.
int ex_transform_normal(const double n[3], double out[3]);

extern "C" {
// Starts a walk over instance *id (see ExploreFlag for the switches); the
// point count is the most points one face (one loop without bridges) can
// deliver. *err 0 done, 1 failed after a message.
void exinit(const int32_t *id, const int32_t *mode, const int32_t switches[8], const int32_t *face,
            const int32_t *tf, const double t[3], const int32_t *sf, const double s[3], const int32_t *rf,
            const double g[9], const double view[9], const double eye[3], int32_t *count, int32_t *err);
// As exinit, with its numbers by value (it is not exported); the point
// count is computed only for a single face.
void ex_init_ufo(int32_t id, int32_t mode, const int32_t switches[8], int32_t face, int32_t tf, const double t[3],
                 int32_t sf, const double s[3], int32_t rf, const double g[9], const double view[9],
                 const double eye[3], int32_t *count, int32_t *err);
// The next loop: *word 0, the face's transformed normal (first loop of a
// face), whether it is a hole, and what follows (2 another loop of this
// face, 1 another face, 0 the end).
void exnxlo(int32_t *word, double normal[3], int32_t *hole, int32_t *follows, int32_t *err);
// The next edge of the current loop: ids, transformed start point, vertex
// normal (with the normals switch), visibility and whether more follow.
void exnxed(int32_t *edge, int32_t *v1, int32_t *v2, double start[3], double normal[3], int32_t *visible,
            int32_t *more, int32_t *err);
// The next face (or loop) with its points stored in kernel array array
// (elements of 3 doubles, 6 doubles or 6 floats by the switches, then an
// int32 visibility with 0x4); its numbers by value (it is not exported).
void ex_next_face_of_ufo(int32_t array, int32_t visibility, int32_t limit, int32_t *count, int32_t *bridges,
                         double normal[3], int32_t *marked, int32_t *hole, int32_t *follows, int32_t *err);
// The next edge of the whole solid (marked-only: class word non-zero), and
// the next smooth (tagged) edge of the whole solid.
void ex_next_edge_of_ufo(int32_t marked_only, int32_t *edge, int32_t *v1, int32_t *v2, double start[3],
                         double end[3], int32_t *visible, int32_t *more, int32_t *err);
void ex_next_smooth_edge_of_ufo(int32_t marked_only, int32_t *edge, int32_t *v1, int32_t *v2, double start[3],
                                double end[3], int32_t *visible, int32_t *more, int32_t *err);
// The next piece of the boundaries of the cut faces (class word -5) of the
// explored solid: a line (p1, p2), an arc (first, middle, last point) or a
// full circle (three points a third of the way round), in the walk's
// output coordinates. Arcs are found where four or more successive
// vertices between corners lie on one circle as placed (a circle stretched
// by an unequal scale is an ellipse and gives lines). new_loop and new_face are 1 on a
// loop's and a face's first piece, more 1 while pieces follow; a solid
// without cut faces delivers no piece (new_face 0, more 0).
void ex_next_section_curve(double p1[3], double p2[3], double p3[3], int32_t *full_circle, int32_t *arc,
                           int32_t *new_loop, int32_t *new_face, int32_t *more, int32_t *err);
// The explored solid's box through P.
void exbbox(double min[3], double max[3], int32_t *err);
// The unit plane normal of a planar quadrilateral (p4 = p1 for a
// triangle); *err 1 without a message when there is none.
void faceqn(const double p1[3], const double p2[3], const double p3[3], const double p4[3], double n[3],
            const double *tol, int32_t *err);
// Sets the tolerance of the culling and silhouette tests.
void ex_set_tolerance(const double *value);
// 1 when id names a live solid.
int ufo_exists(int32_t id);
}
