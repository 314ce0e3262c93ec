// Generic dimensions (item type 19): a dimension or a geometric constraint
// that refers to up to four other items. This header owns the kinds and
// error codes, the reference checks, the evaluation of the four measured
// kinds into drawable geometry, the measured value and its text, the
// arrowheads, the builder front that construction commands call, the
// partition and text commands, and the drawer.
#pragma once

#include <string>

struct ItemRecord;

// The kinds (GdimKind); 1, 2, 3 and 14 measure, the others constrain.
enum GdimKind : int {
    kGdimDistance = 1,
    kGdimAngle = 2,
    kGdimRadius = 3,
    kGdimParallel = 4,
    kGdimPerpendicular = 5,
    kGdimConcentric = 6,
    kGdimTangent = 7,
    kGdimCoincident = 8,
    kGdimFix = 9,
    kGdimEqualRadius = 10,
    kGdimEqualDistance = 11,
    kGdimSymmetric = 12,
    kGdimUnnamed = 13,
    kGdimProjection = 14,
};

// The error codes (GdimError), each with its message (gdim_error_message).
enum GdimError : int {
    kGdimUnreachable = -1,
    kGdimQueryFails = -2,
    kGdimPolyline = -3,
    kGdimRadiusNotApplicable = -4,
    kGdimConstraintError = -5,
    kGdimParallelNotApplicable = -6,
    kGdimPerpendicularNotApplicable = -7,
    kGdimConcentricNotApplicable = -8,
    kGdimTangentNotApplicable = -9,
    kGdimAngularNotApplicable = -10,
    kGdimNoSuchKind = -11,
    kGdimEqualRadiusNotApplicable = -12,
    kGdimEqualDistanceNotApplicable = -13,
    kGdimSymmetricNotApplicable = -14,
};

// What an evaluator computes, in model coordinates: the dimension line's
// ends d1, d2 (angle: the ends of the dimension arc; radius: its start and
// its end on the arc), the object-side starts p1, p2 of the extension lines
// and their lengths l1, l2, and for the angle the vertex c.
struct GdimGeometry {
    double d1[3], d2[3], p1[3], p2[3], c[3];
    double l1, l2;
};

// What an evaluator takes besides the references: the text position t (in;
// the angle may move it), the gaps g1, g2 between each object and its
// extension line, the fixed-distance flag and the fixed distance e (in and
// out; 0: taken from the geometry).
struct GdimEvalInput {
    double t[3];
    double g1, g2;
    int fixed;
    double e;
};

extern "C" {
// Evaluators of the measured kinds: 1 done with *out filled; 0 with *error
// a GdimError. The projection (kind 14) between items other than two points
// prints "(E) GDIMENSION not supported.\n" and gives 0 with *error 0.
int gdim_eval_distance(const ItemRecord *ref1, const ItemRecord *ref2, GdimEvalInput *in, GdimGeometry *out,
                       int *error);
int gdim_eval_angle(const ItemRecord *ref1, const ItemRecord *ref2, GdimEvalInput *in, GdimGeometry *out,
                    int *error);
int gdim_eval_radius(const ItemRecord *ref1, GdimEvalInput *in, GdimGeometry *out, int *error);
int gdim_eval_projection(const ItemRecord *ref1, const ItemRecord *ref2, GdimEvalInput *in, GdimGeometry *out,
                         int *error);
// The evaluator of a kind (1, 2, 3 or 14; *error -11 for any other).
int gdim_eval_kind(int kind, const ItemRecord *ref1, const ItemRecord *ref2, GdimEvalInput *in, GdimGeometry *out,
                   int *error);

// Evaluates a g-dimension item of kind 1, 2, 3 or 14 from its references
// and text position with no gaps, the current fixed-distance flag and e 0:
// *out and the unit normal of the plane of d1, d2 and p1 ((0, 0, 1) when
// they lie on one line). 1 done; 0 with *error a GdimError.
int gdim_evaluate_item(const ItemRecord *item, GdimGeometry *out, double normal[3], int *error);

// The number shown for a measured kind: kinds 1, 3 and 14 the distance of a
// and b; kind 2 the angle in degrees between the line a-b and the line c-d
// (acos of the dot product of the unit directions from their intersection
// to the point of each line nearer to it (the other when it lies on the
// intersection), divided by 0.01745329); 0 for
// other kinds.
double gdim_measured_value(int kind, const double a[3], const double b[3], const double c[3], const double d[3]);

// One arrowhead: tip, the point behind it (its direction), a side point
// (the barbs spread along the direction side -> tip), length and style (1
// open; 2 and 3 closed; other styles nothing), strokes in the pen word.
void gdim_arrowhead(const double tip[3], const double behind[3], const double side[3], double length, int style,
                    int pen_word, int *drawn);

// Prints the message of a GdimError through vel_printf (nothing for others).
void gdim_error_message(int code);
// The name of a kind into buffer (at least 32 bytes, not terminated) and
// its length; kind 13 and unknown kinds leave both as they were.
void gdim_kind_name(int kind, char *buffer, int *length);

// The fixed-distance flag of the construction state, which new
// g-dimensions and item evaluations use (0 until set).
void gdim_set_fixed_distance_flag(int on);
int gdim_fixed_distance_flag(void);

// Builds a g-dimension after checking its references: kind, the ids of up
// to four references (0 none) with their element numbers, the text
// position, seven values (two text heights, width ratio, an angle value,
// the fixed distance, two gaps), layer (1-based), arrow
// size, anchor code, occurrence word, pen word, two mode words (drawing
// style 1..3, arrowhead style), font word and a text of |text_length|
// characters. The measured kinds are evaluated first: the text position the
// evaluation leaves and the fixed distance are stored. 1 with *id the new
// item; 0 with *error a GdimError (or 0 when the projection printed that it
// is not supported). Nothing is printed for an error: gdim_error_message
// prints it.
int gdim_check_and_add(int kind, const int ref_ids[4], const int elements[4], const double text_pos[3],
                       const double values[7], int layer, double arrow_size, int anchor, int occurrence,
                       int pen_word, const int modes[2], int font_word, int text_length, const char *text, int *id,
                       int *error);
}

// The inquiry's evaluator (filled into the by-reference interface's hooks
// at start-up): the dimension line's ends d1 and d2 of a g-dimension of a
// measured kind; 1 done, 0 when it cannot be evaluated.
int gdim_evaluate_points(ItemRecord *gdim, int kind, double points[6]);

// The drawer's words: the dimension precision (decimals shown for measured
// values; -1, unset, shows 6) and the flag of a text being dragged (the
// drawer then stores the fixed distance it measures).
void set_dimension_precision(int decimals);
int get_dimension_precision(void);
void set_gdim_drag_flag(int on);
int get_gdim_drag_flag(void);

// The text shown for a measured value: each '#' of text becomes the value
// printed with "%lf" and cut (never rounded) after decimals places (0: no
// point); characters of the text more than decimals places after the last
// point (a '.' of the text, or the point of a number just written) are
// dropped. At most 255 characters.
std::string gdim_expand_text(const char *text, int length, double value, int decimals);

extern "C" {
// The foot that aims an angle's arrowhead: in the plane of a, b and the
// reference point, the direction at a perpendicular to a -> reference,
// turned towards b; out = a + 10 * that direction.
void gdim_arrow_point(const double a[3], const double b[3], const double reference[3], double out[3]);
// Draws a g-dimension of a measured kind (others: nothing, result 1) with
// its lines, arrowheads and value; a non-zero forced pen number replaces
// the item's pen. 1 done; 0 when it cannot be evaluated (said on the
// output). Never inside a submodel: it says so and draws nothing.
int draw_gdimension(ItemRecord *item, int *drawn, int forced_pen);
}

extern "C" {
// The current item: the first item of the partition; null when none.
ItemRecord *gdim_current_item(void);
// Adds to the partition the item (mode above 3: every partition item) with
// the items its ties bring: modes 1..6 the g-dimensions that refer to a
// listed item (hidden ones left out), 2 and 5 also the items the listed
// g-dimensions refer to, 3 and 6 then the items every listed g-dimension
// refers to. A non-zero pen draws the listed items in it. 1 done, 0 failed.
int gdim_add_to_partition(int mode, int pen, ItemRecord *item);
// The same from the current item: without one "\nItem not found." and
// *status -1; a failed partition action "Error in adding gdims to the
// partition.\n" and -1; else 0. Returns 1 when done.
int gdim_partition_command(int mode, int pen, int *status);
// Replaces the text of the current item, which must be a g-dimension (else
// *status -1): |length| characters, the length stored signed as given; the
// text space becomes 4 x ceil(|length| / 4) + 4 bytes (none for 0). The
// screen is drawn again. 1 done with *status 0.
int gdim_replace_text(const char *text, int length, int *status);
// One line per g-dimension of the partition (all set: of the model): its
// id, kind name, its text in quotes and, for the measured kinds, the value
// the drawer shows, or
// the error of its evaluation (counted in *failures). Returns the number of
// g-dimensions reported.
int gdim_report_items(int all, int *failures);
// DRAG's worker over the current item: a g-dimension's text position
// follows the locator in the g-dimension's plane, an annotation's height
// and width factor follow the pointer's feet on its axes; a non-zero
// locator code ends it with that position applied. With watch_codes, -1
// ends it at once and -2 after recording the event. Returns the ending
// code; *status -1 (said) when there is no current item or the
// g-dimension cannot be evaluated, else 0 (other items are left alone).
int gdim_drag_text(int watch_codes, int *status);
}
