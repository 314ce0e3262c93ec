// Annotation and dimension drawing: the drawers of annotation items (type
// 15) and dimension items (type 16), the measured value of a dimension as
// text, where a dimension text lies against its line, the dimension line
// or arc with its terminators (arrowheads, ticks, crosses, dots,
// triangles) at both ends, and the strokes they are made of,
// which go through the view to the window (and the plot file) or into the
// item's display list while drawing goes through OpenGL. Points are three
// doubles in model space; every exported argument passes by pointer.
#pragma once

#include <string>
#include <vector>

struct ItemRecord;

// A dimension's geometry as draw_dimension_geometry takes it.
struct DimensionGeometry {
    double p1[3] = {0, 0, 0}, p2[3] = {0, 0, 0}, p3[3] = {0, 0, 0};
    int codes[2] = {0, 0};          // terminator codes of the first and second end
    double sizes[2] = {0, 0};       // terminator sizes (negative: sheet-relative)
    int angular = 0;                // an arc from p1 through p2 to p3
    int triangle_mode = 0;          // 0 none, 1 filled triangles, 2 outlined
    int pen = 0;                    // pen word of the line and the terminators
    // The dimension's text (laid out as dimension_text_layout keeps it):
    // its side (0 none, 1 beyond the first end, 2 beyond the second) and
    // its stored reference.
    int has_text = 0;
    int text_side = 0;
    double text_reference[3] = {0, 0, 0};
};

// The kept text layout as the geometry uses it: height after the
// sheet-relative rule, advance (height x width factor), widest line and the
// justification code (a negative j counted as -1 - j).
struct KeptText {
    double h = 0.0, advance = 0.0;
    int widest = 0, justification = 0;
};
KeptText kept_dimension_text();

// The layout of the last dimension text prepared by draw_dimension.
struct DimensionTextLayout {
    double height = 0.0, width_factor = 1.0;
    int lines = 0, justification = 0, widest = 0;
};
DimensionTextLayout &dimension_text_layout();

// Where place_dimension_text put the last dimension text: its reference on
// the dimension line, visible (the reference lies in the view's depth
// range), fits (the text lies wholly between the two ends), far side (it
// runs past the end it heads for; the reference is then its far end).
struct DimensionTextPlacement {
    double point[3] = {0, 0, 0};
    int visible = 0, fits = 0, far_side = 0;
};

// An item's text lines expanded with a value text: the lines and their
// lengths, the display line count and the widest line.
struct ExpandedText {
    int count = 0, display_lines = 0, widest = 0;
    std::vector<int> lengths;
    std::string text;
};

// Reads a dimension item as draw_dimension draws it: its geometry (pens
// with a forced pen number, not 0, in place of every pen word), the
// dimension drawing state from its placement code, and for a dimension
// with a text the text expanded with its measured value, its layout kept
// (dimension_text_layout) and its place found (place_dimension_text);
// g->has_text is 1 then.
void read_dimension_item(const ItemRecord *item, int forced_pen, DimensionGeometry *g, ExpandedText *t);

// The measured arc of an arc dimension item (its start, a middle point and
// its end) and its text position as it stood before an offset moved it out
// with the dimension arc; read from the present layout and from the one of
// models saved by earlier builds. False for a dimension along a line or
// points that make no circle.
bool dimension_measured_arc(const ItemRecord *item, double start[3], double middle[3], double end[3],
                            double text_before[3]);

// The special drawing mode of dimensions: the perspective view, in which
// texts and terminators are laid in the dimension's own plane.
bool dimension_special_drawing();

// A stroke between two model points in a pen word: through the view and
// the window mapping, or as an OpenGL vector; *drawn := 1 when drawn.
void dimension_stroke(const double a[3], const double b[3], int pen_word, int *drawn);

// The value text of a dimension: kind 0 the distance p1-p2, 1 the angle of
// the arc p1-p2-p3 in the dimension angle unit, 2 its radius; "0" for
// collinear points.
std::string format_dimension_value(const double p1[3], const double p2[3], const double p3[3], int kind);
// The unit of angular dimension values (SET dao=): 0 decimal degrees (the
// start), 1 degrees, minutes and seconds with the symbol codes 1 to 3, 3
// grads, any other value radians.
int &dimension_angle_unit();

// One terminator at point, d the unit direction into the dimension line and
// n the perpendicular in the view: the shape of the code's low 16 bits
// (25 and 31 to 33 open marks) and the extra mark of its high part (1 to
// 8, unless the shape draws nothing and is not 32); records the line end
// (the point, or the middle of a triangle's base) and returns true when the
// end counts as outside (barbs outside the line).
bool draw_terminator(const double point[3], const double d[3], const double n[3], int code, double size,
                     int triangle_mode, bool angular, int pen_word, double line_end[3], int *triangle_switch,
                     int *drawn);

// The terminators of views other than the principal ones: base shapes 1
// to 12 drawn in space (any code of 13 or more as an arrowhead; no
// triangles, open marks or high-part marks), d along the dimension and n
// the perpendicular given; cross_ticks adds to each tick a second stroke of
// its length along n x d. The line end is the point; the triangle switch
// is cleared; true for an outside end. draw_terminator_3d hands the end to
// draw_terminator while drawing goes through OpenGL, or in a principal
// view outside the special drawing mode; draw_terminator_placed serves
// dimensions laid in their own plane.
bool draw_terminator_placed(const double point[3], const double d[3], const double n[3], int code, double size,
                            bool angular, bool cross_ticks, int pen_word, double line_end[3], int *triangle_switch,
                            int *drawn);
bool draw_terminator_3d(const double point[3], const double d[3], const double n[3], int code, double size,
                        int triangle_mode, bool angular, bool cross_ticks, int pen_word, double line_end[3],
                        int *triangle_switch, int *drawn);

// The in-view perpendicular of a dimension direction: direction x the
// view's depth axis (for a direction along the view, x the window's x
// axis), unit length.
void dimension_view_normal(const double direction[3], double normal[3]);

// The dimension line or arc and its terminators; *text_angle the angle of
// the projected (text) direction (radians). *status 1 (nothing drawn) for
// coincident points, collinear arc points or a linear dimension seen
// end-on, else 0; a linear dimension with both ends outside the view's
// depth range draws nothing, an end outside it gets no terminator.
// Outside the principal views (or in the special drawing mode) the
// dimension is laid in its own plane when its points (or its line and
// stored text reference) span one: the text vectors and the placed-3D and
// direction-valid flags are set (the caller lowers them after the text)
// and the terminators are drawn in space. An end drawn outside (code 3,
// 8, 19 or 24) makes the dimension an outside one: no line or arc, and
// strokes twice the size long beyond the ends reported outside (from one
// size out past a triangle); angular ends reported outside get those
// strokes beside the arc otherwise. A linear dimension with a text side
// moves its text beyond that end (see place_text_beside_line); *text_moved
// 1 and text_at the moved reference then, else *text_moved 0.
void draw_dimension_geometry(const DimensionGeometry &g, double *text_angle, int *drawn, int *status,
                             double text_at[3], int *text_moved);

// The text of side 1 or 2 beside the line through the recorded ends: its
// reference moves beyond the end of that side, keeping its distance from
// the line, by D along the line (w h, (L + 1) w h / 2 or (L + 1) w h by the
// justification's column, L the widest line, w h the advance), and the line
// is extended from that end by (L + 1) w h; true with text_at set then.
// A reference whose foot lies outside the ends gets a leader to the nearer
// end instead and stays (false).
bool place_text_beside_line(const DimensionGeometry &g, const double end1[3], const double end2[3],
                            double text_at[3], int *drawn);

extern "C" {
// Places a dimension text of the given angle (12345: along p1-p2 as the
// view shows it), height (negative: sheet-relative), width factor, line
// count, widest line and justification whose stored reference is
// reference: sets the 3D text vectors of the view (as draw_text_block
// does), tests the reference against the depth range, takes the text's
// start (the first line's origin of text_box_size) to its foot on the line
// p1-p2 and the far end (widest x height + advance further along the text);
// reference := the foot, or the far end when the text runs past the end it
// heads for. Not visible: reference unchanged, fits and far side 0.
void place_dimension_text(double reference[3], const double p1[3], const double p2[3], const double *angle,
                          const double *height, const double *width, const int *lines, const int *widest,
                          const int *justification);
void get_dimension_text_placement(double point[3], int *visible, int *fits, int *far_side);
// The text layout kept by the last draw_dimension that prepared a text:
// its height, its size (the height again), the display line count and the
// justification code.
void get_dimension_text_layout(double *height, double *size, int *lines, int *layout);
// The drawers of item_draw: 1 done, 0 when a display list cannot be opened.
// A forced pen number (not 0) replaces every pen word of the item.
int draw_annotation(ItemRecord *item, int *drawn, int forced_pen);
int draw_dimension(ItemRecord *item, int *drawn, int forced_pen);
// Reads the gap limit of extension lines, MAX_DIM_OFFSET (100 when unset).
void read_max_dim_offset(void);
// When p1, p2 and p3 are collinear (or p3 lies on p1 or p2), moves p3 by
// 0.01 along unit((p2 - p1) x the view's normal towards the viewer), or x
// the z axis when the line runs along the view's normal; nothing when p1
// and p2 coincide. A new dimension's points go through it.
void offset_third_point(const double p1[3], const double p2[3], double p3[3]);
// Turns native arcs on (arcs drawn with the device's arc primitive) and
// remembers the switch as it was; restore_native_arcs puts that back. Not
// nested: each force is followed by its restore.
void force_native_arcs(void);
void restore_native_arcs(void);
// The text of a linear dimension item along its dimension line, its layout
// and place recomputed as draw_dimension does (and kept as it keeps
// them): first is the foot of the placed text reference on the line (its
// distance from the chosen end measured along the line), second lies the
// text's length, (widest line + 1) x height x width factor, further on:
// kind 2 takes the text as running from the first end towards the second,
// kind 1 from the second towards the first. 1 done; 0 for an item that is
// not a linear dimension with a text, a kind other than 1 or 2, or
// coincident ends.
int dimension_text_anchor(ItemRecord *item, const int *kind, double first[3], double second[3]);
}
