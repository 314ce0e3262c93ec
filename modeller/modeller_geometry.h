// Geometry of the solid modeller: its one data-scaled tolerance and the
// small routines over plain arrays of doubles that the record store, the
// Euler operators and the instance layer use. Every comparison takes one of
// two forms with t = modeller_tol (or ten times it): x is zero when
// |x| < (|x| + 1) t, and x is beyond y when x - y > (|x - y| + 1) t. None of
// these routines allocates or keeps state beyond the tolerance.
#pragma once

// Position of a point on a segment or edge.
enum PosCode { kPosInside = 13, kPosFirstEnd = 14, kPosSecondEnd = 15 };

// The modeller's current geometric tolerance (1e-4 at start; each
// operation front stores its own data-scaled value).
extern double modeller_tol;

// The two comparison forms; scale is 1 for the plain tolerance, 10 for the
// tenfold one.
bool tol_zero(double x, double scale = 1.0);
bool tol_beyond(double x, double y, double scale = 1.0);
bool tol_below(double x, double y, double scale = 1.0);

// Vectors of three doubles.
void vec_copy3(const double a[3], double out[3]);
void vec_add3(const double a[3], const double b[3], double out[3]);
void vec_sub3(const double a[3], const double b[3], double out[3]);
void vec_scale3(double s, const double a[3], double out[3]);
double vec_dot3(const double a[3], const double b[3]);
// out = a x b; out may not alias a or b.
void vec_cross(const double a[3], const double b[3], double out[3]);
double vec_len3(const double a[3]);
// 1 and out = a/|a|; 0 with out untouched when |a| is zero. out may be a.
int vec_unit3(const double a[3], double out[3]);
// 1 when neither is zero and the unit vectors' cross product is zero.
int vec_parallel(const double a[3], const double b[3]);
// As vec_parallel, and pointing the same way.
int vec_same_dir(const double a[3], const double b[3]);
// Angle of c in the frame with first axis b and second axis a, in [0, 2pi).
double vec_angle_in_frame(const double a[3], const double b[3], const double c[3]);
void points_reverse(double (*points)[3], int n);
// The n-2 interior points of an arc into out; 0 when capacity runs out.
int arc_points(const double centre[3], const double u[3], const double v[3], double radius, double angle,
               int whole_angle, int n, int capacity, double (*out)[3]);
// out = A + R(-theta)(X - A) about the axis A->B; flag 0 when A = B.
void rotate_about_axis(const double x[3], const double a[3], const double b[3], double theta, int *flag,
                       double out[3]);

// Square matrices of n x n doubles by rows; 4x4 ones act on (x, y, z, 1).
void mat_copy(int n, const double *from, double *to);
// out = A B; out may not alias A or B.
void mat_mult(int n, const double *a, const double *b, double *out);
double mat3_det(const double m[9]);
// Inverses by cofactors; the caller tests the determinant first.
void mat3_invert(const double m[9], double out[9]);
void mat4_invert(const double m[16], double out[16]);
void mat_identity(int n, double *m);
// M (x, y, z, 1) divided by its fourth component.
void mat4_apply_point(const double m[16], const double p[3], double out[3]);
// 3x3 matrix times vector.
void mat3_apply_vector(const double m[9], const double v[3], double out[3]);
// Splits a non-uniform scale off an instancing matrix; 0 when uniform.
int mat_scale_split(const double m[16], double s[16], double s_inv[9], double *k);
// Reflection in the plane through p with unit normal n.
void mirror_matrix(const double n[3], const double p[3], double out[16]);
// Replaces the box by the bounding box of its eight transformed corners.
void box_transform(const double m[16], double min[3], double max[3]);
int box_overlap(const double amin[3], const double amax[3], const double bmin[3], const double bmax[3]);
int pt_in_box(const double p[3], const double min[3], const double max[3]);

// Points, lines and planes.
int pt_coincident(const double p[3], const double q[3], int ten_times);
// Whether p lies on segment ab and where (a PosCode in *code), within
// scale times the tolerance (tenfold unless given).
int pt_on_segment(const double a[3], const double b[3], const double p[3], int *code, double scale = 10.0);
int planes_coincide(const double n1[3], const double p1[3], const double n2[3], const double p2[3], int *parallel);
int plane_plane_line(const double n1[3], const double p1[3], const double n2[3], const double p2[3],
                     double point[3], double dir[3]);
int plane3_point(const double n1[3], const double p1[3], const double n2[3], const double p2[3],
                 const double n3[3], const double p3[3], double out[3]);
int offset_vertex_point(const double a[3], const double b[3], const double c[3], const double v[3], double s,
                        double out[3]);
int plane_normal_4pt(const double p1[3], const double p2[3], const double p3[3], const double p4[3], double n[3]);
int polygon_normal(int n, const double (*points)[3], const double reference[3], double normal[3]);
int circle_3pt(const double p0[3], const double p1[3], const double p2[3], double centre[3], double *radius);
// Segment p1p2 against the plane n . x = d, its ends taken as on the plane
// within scale times the tolerance (tenfold unless given).
int EDGEVPLA(const double n[3], double d, const double p1[3], const double p2[3], int *crosses, int *code,
             double point[3], double scale = 10.0);
int LINEVPLA(const double n[3], const double q[3], const double p[3], const double dir[3], int *single,
             double *t);
int seg_seg_2d(const double p[2], const double q[2], const double r[2], const double s[2], int *code1,
               int *code2);
// Parity of the crossings of the half-line P + s dir (s > 0) with the open
// chain of points (no closing edge); 0 with a message on an ON case.
int into_poly(const double (*points)[3], const double normal[3], const double p[3], const double dir[3],
              int count);
// 1 when P lies inside the closed polygon; 0 with a message when P is on
// an edge.
int pnt_in_poly(const double (*points)[3], const double normal[3], const double p[3], int count);
// 1 when P lies inside the closed polygon by plain arithmetic, with no
// tolerance: for a point that is known to lie off every edge (however
// close to one), where pnt_in_poly would find an ON case.
int pnt_in_poly_exact(const double (*points)[3], const double normal[3], const double p[3], int count);
int polygon_is_clockwise(const double (*points)[3], const double normal[3], int count, int *flag);
int profile_self_intersects(int count, const double normal[3], const double (*points)[3]);
int wedge_orient(const double v[3], const double n1[3], const double n2[3], double w[3], int may_flip);

// Distances.
void dist_point_segment(const double p[3], const double a[3], const double b[3], double *d, double *dend,
                        int *nearer_first);
void dist_point_box(const double p[3], const double min[3], const double max[3], double *d);
void dist_line_segment(const double p[3], const double dir[3], double length, int unbounded, const double a[3],
                       const double b[3], double *d, double *t, double *dend, int *found, int *end);
void dist_segment_box(const double p[3], const double dir[3], double length, int unbounded, const double min[3],
                      const double max[3], double *d, double *t);
int line_box_range(const double p[3], const double dir[3], const double min[3], const double max[3], int ray,
                   double *tmin, double *tmax);
