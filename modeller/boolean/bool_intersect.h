// The intersection stage of the boolean engine: every pair of faces of the
// two operands (uptr_a, uptr_b, already in one frame) whose boxes overlap
// and whose planes cross is cut by the line of the two planes; each face
// turns the line into intervals and where an interval of A overlaps one of
// B there is an intersection edge. For booleans both operands get a vertex
// at each end of it (edges are split where needed) and the edge is listed
// in both intersection lists; for the clash test a flag is set. Shells that
// met nothing are classed as a whole by a point-in-solid test.
#pragma once
#include "modeller/boolean/bool_records.h"

// The whole stage for a boolean (op 0, 1, 2) or a clash (op 8). Shell class
// words end as 0 (met the other solid: classed face by face later), -1
// (inside the other solid) or 1 (outside). *clash is set by the clash code.
// Returns 1 (also after a break), 0 with a message.
int bool_intersect_solids(int op, IntersectionFace **list_a, IntersectionFace **list_b, int *clash);

// Every face pair of shell sa of A and shell sb of B (B's shell box
// b_min..b_max). *found is set when an intersection edge was listed (a
// clash found under op 8); *class_a and *class_b are the classes the last
// local classification gave when the shells only touch. Returns 1 or 0.
int bool_intersect_shells(int op, BrepShell *sa, BrepShell *sb, const double b_min[3], const double b_max[3],
                          IntersectionFace **list_a, IntersectionFace **list_b, int *found, int *class_a,
                          int *class_b);

// One face pair (fa of A with outward normal na through pa, fb of B with nb
// through pb) whose planes are not parallel. Returns 1 (also when they do
// not meet, or after a break) or 0 with a message.
int FACEvFACE(int op, BrepFace *fa, const double na[3], const double pa[3], BrepFace *fb, const double nb[3],
              const double pb[3], IntersectionFace **list_a, IntersectionFace **list_b, int *found, int *class_a,
              int *class_b);

// The comparison of the two interval lists of a face pair for booleans:
// overlaps become intersection edges, with vertices made in both operands
// at their ends and the edges listed through INSERT. Overlaps along an
// existing edge are decided by EDGEONEDGE and EDGEONFACE. The intervals'
// starts are moved as edges are split. Returns 1 or 0 with a message.
int bool_merge_intervals(int op, BrepFace *fa, BrepFace *fb, Interval *ia, Interval *ib, const double na[3],
                         const double nb[3], IntersectionFace **list_a, IntersectionFace **list_b, int *found,
                         int *class_a, int *class_b);

// The comparison for the clash test (op 8): *found is set at the first
// penetration (or contact, when clash_mode counts touching). Returns 1 or
// 0 with a message.
int bool_clash_intervals(int op, BrepFace *fa, BrepFace *fb, Interval *ia, Interval *ib, const double na[3],
                         const double nb[3], int *found, int *class_a, int *class_b);

// The stage for split (op 3) and section (op 10): uptr_a is cut by the
// face of uptr_b whose class word is 1, taken as an unbounded plane. A
// shell that met nothing is classed -1 or 1 by the side of the plane its
// vertices lie on (a section classes it -1). For a section a face lying
// in the plane gets class -5 and sets *in_plane. Returns 1 (also after a
// break) or 0 with a message.
int bool_intersect_split_face(int op, IntersectionFace **list_a, IntersectionFace **list_b, int *in_plane);

// The self-intersection test (op 9) of uptr_a (uptr_b the same
// definition): the faces of the given shell (0: all shells) against each
// other and the faces of the other shells. With a tag limit only pairs of
// an old face with a new one (a tag whose size is at or above the limit:
// blends and fillets tag their faces negative) are tested within a shell. *found is set at the first self-intersection. Returns 1 (also
// after a break) or 0 with a message.
int bool_self_intersect_faces(int32_t shell_id, int32_t tag_limit, int *found);

// The plane normal and a point of a face (the start of its first loop's
// ring edge, or its ring vertex). 0 with "failed to find address".
int bool_face_plane(const SolidDefinition *def, const BrepFace *f, const double **normal, double point[3]);
