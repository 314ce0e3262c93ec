// The planar hit primitives of the number-based next-hit search and of the
// profile tracing: does a path (a straight segment or an arc) meet a
// segment, a line or an arc of the model, where, and does that hit replace
// the best hit so far. They compute in the plane of the path: item points
// are moved into the path's frame and coincidence is judged per axis.
//
// Turning angles: seen from the hit, the angle from the direction back
// along the path to the direction of the continuation, clockwise in the
// path's frame (counter-clockwise about the frame's negated z axis), in
// [0, full turn). A smaller angle is the sharper turn to the frame's +y
// side; ties of position are decided by it.
#pragma once

// The path and its frame. Straight: origin S, x axis along the path; the
// path runs from x = 0 to x = length, which every accepted hit shortens.
// Arc: origin the centre, x axis towards the start point; positions are
// angles from the start along the sense, up to sweep, which every accepted
// hit shortens.
struct HitPath {
    int arc = 0;
    double start[3] = {0, 0, 0};
    double end[3] = {0, 0, 0};       // the current path end (moves to accepted hits)
    double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};  // frame rows: x, y, z
    double direction[3] = {1, 0, 0};  // straight: unit S -> E
    double length = 0.0;              // straight: the current length L
    double centre[3] = {0, 0, 0};     // arc
    double radius = 0.0;
    int sense = 1;                    // arc: +1 counter-clockwise about the frame's z axis
    double sweep = 0.0;               // arc: the current sweep (positive)
};

// The best hit so far.
struct HitRecord {
    int hit = 0;
    double point[3] = {0, 0, 0};
    double angle = 0.0;      // turning angle
    double radius = 1e20;    // of the hit arc; 1e20 for segments and lines
    int sense = 0;           // arcs: +1 continuing counter-clockwise, -1 clockwise; 0 otherwise
};

extern "C" {
// Stores the primitive tolerance A and the angle tolerance T that the
// primitives read (both start at 0.0001 and 0.001).
void set_hit_tolerances(const double *a, const double *t);
void get_hit_tolerances(double *a, double *t);

// Sets up a straight path from s to e in the plane of the unit normal (the
// frame's z axis). 1 done; 0 when the normal is zero or along the path.
int planar_path_straight(const double s[3], const double e[3], const double normal[3], HitPath *path);
// Sets up an arc path about the centre from the start point, in the plane
// of the unit normal, with its sense and positive sweep. 1 done; 0 when the
// start lies on the centre.
int planar_path_arc(const double centre[3], const double start[3], const double normal[3], int sense, double sweep,
                    HitPath *path);

// The straight path against a segment p1 p2 (tolerance *tol), a line
// through p along the direction d (tolerance *tol), an arc (centre, radius,
// start and end point, sense +1 counter-clockwise about the frame's z axis
// or -1; tolerance A, reported in *used_tol). *status := 0 when the
// candidate replaced the best hit (path, best and *continuation updated:
// 1 the item's first point, its start or its direction; 2 the second, its
// end or against the direction), else 1.
void plane_line_hits_segment(HitPath *path, const double p1[3], const double p2[3], const double *tol, HitRecord *best,
                             int *continuation, int *status);
void plane_line_hits_line(HitPath *path, const double p[3], const double d[3], const double *tol, HitRecord *best,
                          int *continuation, int *status);
void plane_line_hits_arc(HitPath *path, const double centre[3], double radius, const double start[3],
                         const double end[3], int sense, HitRecord *best, int *continuation, int *status,
                         double *used_tol);
// The arc path against the same three kinds of item.
void plane_arc_hits_segment(HitPath *path, const double p1[3], const double p2[3], HitRecord *best, int *continuation,
                            int *status, double *used_tol);
void plane_arc_hits_line(HitPath *path, const double p[3], const double d[3], HitRecord *best, int *continuation,
                         int *status, double *used_tol);
void plane_arc_hits_arc(HitPath *path, const double centre[3], double radius, const double start[3],
                        const double end[3], int sense, HitRecord *best, int *continuation, int *status,
                        double *used_tol);
}
