// The state of one pick by a ray through the current view (PickState): the
// pick point, the tolerance, the nearest and second hit with the piece of
// geometry each came from; the snap mask and pick aperture that the picks
// read; the hit tests the item walk offers pieces to; the walk itself; and
// the snapping of a point to the geometry under the cursor.
#pragma once

#include <string>

// Snap-mask bits (1-based bit k has the value 1 << (k - 1)).
enum SnapBit : unsigned {
    kSnapIntersection = 1u << 0,   // X
    kSnapEnd = 1u << 1,            // E
    kSnapTangent = 1u << 2,        // T
    kSnapPerpendicular = 1u << 3,  // N, from the current point
    kSnapOnItem = 1u << 4,         // L
    kSnapVertex = 1u << 5,         // $
    kSnapDimension = 1u << 6,      // D
    kSnapPipe = 1u << 7,           // C
    kSnapVariable = 1u << 8,       // P
    kSnapGrid = 1u << 9,           // G
    kSnapFree = 1u << 10,          // S
    kSnapFootFromPick = 1u << 11,  // N, from the pick point
    kSnapMid = 1u << 12,           // mid point
    kSnapRayWalk = 1u << 13,       // walk the items at all
};

// The snap mask of a fresh start: intersection, end point, on item, free
// point and the item walk.
const unsigned kStartupSnapMask = kSnapIntersection | kSnapEnd | kSnapOnItem | kSnapFree | kSnapRayWalk;

// One hit: the piece of an item that passed nearest (or second nearest).
struct PickHit {
    int found = 0;
    double distance = 0.0, depth = 0.0;
    int item_id = 0, item_type = 0;
    int sub1 = 0, sub2 = 0;          // the piece within its item (segment number, loop)
    double a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
    int has_b = 0;                   // a segment; 0 a single point
    int end_snapped = 0;             // 1 or 2: the walk found the pick at that end, 3 at the middle
    // An arc piece: the whole arc it belongs to.
    int arc = 0;
    double centre[3] = {0, 0, 0}, start_dir[3] = {0, 0, 0}, normal[3] = {0, 0, 0};
    double radius = 0.0, sweep = 0.0;
    // A loop segment: its pen word and segment value (read by the geometry
    // hand-over of a picked segment).
    int pen_word = 0;
    double segment_value = 0.0;
};

struct PickState {
    double point[3] = {0, 0, 0};       // the cursor's model point
    double view_point[3] = {0, 0, 0};  // the same in view axes
    double plane[2] = {0, 0};          // its window position (x, vertical)
    double depth = 0.0;
    double tolerance = 0.0;            // window units
    int plane_pick = 1;                // hits measured in the view plane
    int hits_wanted = 1;
    unsigned mask = kStartupSnapMask;
    PickHit nearest, second;
    std::string index_name;            // empty: the whole model
};

// The one pick state; reset at the start of every pick.
PickState &pick_state();
void pick_state_reset();

// The snap mask and the pick aperture (negative: a fraction of the window
// width; else model units). Start-up: kStartupSnapMask and
// kStartupAperture (2.5 % of the width); SET latch= and seltol= change them.
const double kStartupAperture = -0.025;
unsigned &snap_mask();
double &pick_aperture();
// The multiple-selection flag of the pick and partition routines (SET
// mselect=): 1 on, 0 off (the start).
void set_multiple_selection(int on);
// The aperture in window units for the current view.
double pick_tolerance_window();

// The kind that won the last snap (1..13; 0 none) and its letter (a blank
// when none won).
int last_snap_kind();
void set_last_snap(int kind);

// ---- hit tests (the item walk offers every piece to them) ----

// The distance in window units of the segment a-b from the pick point and
// the depth there; true when within the tolerance. A segment wholly outside
// the depth range or beyond one side of the window is refused. With snap
// set, a pick point within the tolerance of an end (end snapping, one hit
// wanted) or of the middle (mid-point snapping) is taken there (*where 1,
// 2 the end, 3 the middle).
bool ray_hit_item(const double a[3], const double b[3], double tolerance, double *distance, double *depth);
bool ray_hit_item_snap(const double a[3], const double b[3], double tolerance, double *distance, double *depth,
                       int *where);
// Keeps the candidate as the nearest (1) or second hit (2) or neither (0):
// the smaller distance wins; at equal distance (within 1e-14) the piece
// nearer to the viewer. The same item never fills both places, and while
// two hits are wanted (the intersection snap) a straight piece parallel to
// the other hit in the view, sharing no end with it, never joins it.
int ray_hit_segment(const PickHit &candidate);
// An unbounded line through the point with the direction.
bool ray_hit_line(const double point[3], const double direction[3], double tolerance, double *distance,
                  double *depth);
// True when the pick point lies in the box (view axes: minimum, maximum)
// widened by the tolerance, and the box overlaps the depth range.
bool ray_box_test(const double low[3], const double high[3], double tolerance);

// ---- the walk and the snap ----

// The point of an arc hit at the angle (radians from its start direction,
// about its normal).
void hit_arc_point(const PickHit &h, double angle, double out[3]);

// Offers every piece of every visible item of the pick index (the whole
// model when the name is empty) whose type takes part to the hit tests.
void pick_items_on_ray();

// 1 when the setting SELECT_RAYTRACE is exactly "YES" or "yes" (read at
// every pick): the pick then measures against the ray in space (picked
// ends ordered by their distance in space from the pick point) in every
// view, not only in 3D views.
int raytrace_selection_word();

// Snaps the point (a model point under the cursor) by the mask; the letter
// of the kind that won is kept for the command language and, with announce
// set, announced. 0 when a kind applied (point replaced), 1 otherwise.
int pick_by_raytrace(double point[3], unsigned mask, const char *index_name, bool announce = true);

// The form of the pick hooks (point pick of the commands, the display's
// ray pick): the pick-mode word is the snap mask (0 or below: the snap
// mask setting); *status as above.
void raytrace_pick_hook(double point[3], int pick_mode, int interactive, int *status);
