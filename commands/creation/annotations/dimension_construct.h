// Dimensions: the init and execute hooks of the dimension kinds (16 typed,
// 26 digitised), the style values beside the definition (arrow marks,
// fill, internal text, "ptext="), and the construction that works out the
// dimension's geometry (measured points, offset line with extension lines,
// text position), composes its value text and creates the item.
#pragma once

// The style values of the next dimension, reset by each dimension set-up.
struct DimensionStyle {
    int arrow1 = 0;  // AR value of the first end's extra mark
    int arrow2 = 0;
    int fill = 0;    // triangle mode of the placement code
    int intern = 0;  // text side of the placement code
    int ptext = 0;   // kept, read by nothing
};
DimensionStyle &dimension_style();

// The geometry worked out for the item.
struct DimensionGeometryResult {
    double p1[3] = {0, 0, 0}, p2[3] = {0, 0, 0}, p3[3] = {0, 0, 0};
    // Ends of the offset dimension line; of an offset arc dimension the
    // start, middle and end of the offset arc.
    double q1[3] = {0, 0, 0}, q2[3] = {0, 0, 0}, q3[3] = {0, 0, 0};
    double text_position[3] = {0, 0, 0};
    int extension = 0;                             // offset line with extension lines
    int arc = 0;                                   // measured along an arc (P1 start, P2 middle, P3 end)
    int codes[2] = {1, 1};
    double sizes[2] = {0, 0};
    int line_pen = 0, extension_pen = 0;
    int occurrence = 0;
    int placement = 0;
};

extern "C" {
// Init hook: the annotation settings into the dimension slots, point slot
// 20 = the cursor point (not given), the style values 0.
void smt_ite_dimension_init(int variant);
// Execute hook: the text lines up to the current one are copied and the
// dimension built.
void smt_ite_dimension_execute(void);
// Style setters ("ar1=", "ar2=", "fill=", "intern=", "ptext=").
void dimension_set_arrow1(int value);
void dimension_set_arrow2(int value);
void dimension_set_fill(int value);
void dimension_set_intern(int value);
void dimension_set_ptext(int value);
}

// Works out the geometry of the definition: -1 (nothing built, the current
// point put back) when the measured points coincide or the arc of an arc
// dimension could not be worked out; else 0 or 1 by whether
// the definition has text, and P2 becomes the current point.
int dimension_geometry(DimensionGeometryResult *g);
// The points the item stores: the three of its dimension line or arc, and
// the two extension lines (measured point, end on the offset line).
void dimension_stored_points(const DimensionGeometryResult &g, double points3[9], double points4[12]);

// Builds the dimension of the definition. 1 when an item was created; 0
// for coincident points, a text limit reached (IF-error 3) or a refused
// item (IF-error 3).
int dimension_construct();

struct ItemRecord;
// Gives an existing dimension the offsets w1 and w2 of its dimension line
// from its measured points, worked out as the construction does (in the
// current view): the ends of the offset line, the extension lines and the
// text position move (an earlier offset taken back first); both 0 puts the
// line back between the measured points without extension lines. An arc
// dimension's arc moves out by w1, concentric. 0 for an item that is no
// dimension, and after an error line for an offset taking an arc through
// its centre.
int dimension_item_offsets(ItemRecord *item, double w1, double w2);
// q= of an arc dimension: 1 (a) shows its angle, 2 (r) the radius of its
// arc. 0 for an item that is no arc dimension.
int dimension_item_value_kind(ItemRecord *item, int q);
