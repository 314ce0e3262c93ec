// The item builders: one per item type, each laying out the type's data
// block (model/store/item_layout.h) from the values of its creation function and
// committing the item at the tail of the active workspace.
//
// Common to all of them: the layer is given 1-based and stored minus 1; the
// occurrence mask is 1023; the item carries the pending attributes
// (model/build/pending_attrs.h) and, where a display pair is taken, its two
// integers in attribute slot 3 when either is non-zero; it joins PARTITION
// when partitions are on, FOREGROUND otherwise; it gets the next id of the
// workspace (101 first), written to *id, and becomes the item last built.
// Result 1; 0 when memory runs out or a value is invalid, and then no item
// is left behind and no id used. Points and vectors are three doubles.
//
// Contract chosen where callers were written apart: the builders take the
// dereferenced arguments of the creation functions of the by-reference
// interface (addlin, addarc ...) in that order; the model library's adders
// rearrange their own parameters at the call.
#pragma once

struct ItemRecord;

extern "C" {
// 18 line: a point and the direction of the line (stored as given; callers
// pass a unit vector), its pen word and the colour word (1..255 replaces the
// pen when drawing).
int build_line_item(int layer, int pen_word, int colour, const double point[3], const double direction[3], int *id);

// 11 arc: centre, unit start direction, unit normal, radius, sweep in radians.
int build_arc_item(int layer, const double centre[3], const double start_dir[3], const double normal[3],
                   double radius, double sweep, int pen_word, int *id);

// 17 point: pen number, marker character code, position.
int build_point_item(int layer, int pen, int marker, const double position[3], int *id);

// 4-7 pipes. A kind outside 4..7 gives message (16, 8) and 0. A kind-7 pipe
// with the continuation flag is stored joined (type -7) when the item last in
// the chain is a kind-7 pipe with the same start point and first size.
int build_pipe_item(int kind, int layer, const double start[3], const double end[3], const double vector[3],
                    double size1, double size2, int word1, int word2, int pen_word, const int *display,
                    int continuation, int *id);

// 8 bend: seven points or vectors (21 doubles), two sizes.
int build_bend_item(int layer, const double points[21], double size1, double size2, int pen_word,
                    const int *display, int *id);

// 9 tee junction: three points or vectors (9 doubles), two sizes.
int build_tee_item(int layer, const double points[9], double size1, double size2, int pen_word,
                   const int *display, int *id);

// 1 surface from a kernel array of count 28-byte vertex records (point and
// the pen word of the edge that starts there). flags 0..7, style the hatch.
// Result 2 (no item) for a degenerate surface: a coordinate beyond the
// model's coordinate limit (1e20) or the first three vertices coinciding.
int build_surface_item(int layer, int count, int vertices, const double normal[3], int flags, int style,
                       const int *display, int *id);

// 2 solid (extruded polygon). The normal is reversed when it points along
// the extrusion direction. pen_mode > 0: pens is a kernel array of count
// pen words; < 0: pens is one pen word for every edge; 0: no further pens.
// Flag word: bit 0 flag, bit 1 pens present, bit 2 edge_flag 0, bits 3 up style.
int build_solid_item(int layer, int count, const double normal[3], int vertices, int edge_flag, int pen_mode,
                     int style, const double direction[3], double depth, int flag, int pens, const int *display,
                     int *id);

// 13 irregular solid from two kernel arrays of count vertex records; the
// flag word and the further pens as for the solid.
int build_irregular_item(int layer, int count, const double normal[3], const double second[3], int first_polygon,
                         int second_polygon, int edge_flag, int pen_mode, int style, int flag, int pens,
                         const int *display, int *id);

// 3 vector series from a kernel array of count vertex records (trailing
// records whose pen word is 0 or less are dropped, the first always stays),
// or, with points 0, the single segment start-end (start a move, end drawn
// with pen_word). Header word: count + 4096 * flag. A single segment is
// appended to the series last in the chain instead when the series-append
// switch is on and that series has the same layer and partition membership
// and room for the new points (at most 4095): the start point is skipped
// when it equals the series' last point, else added as a move; *id is then
// that series' id.
int build_vector_series_item(int layer, int count, int points, int pen_word, int flag, const double start[3],
                             const double end[3], int *id);
// The series-append switch that build_vector_series_item reads.
void set_vector_join_flag(int on);
int get_vector_join_flag(void);

// 15 annotation: the text of lines lines, their lengths (a negative length
// counts by its absolute value) and the bytes of all lines one after the
// other. Font word: (text_flags & 255) + 256 * (low 24 bits of font).
int build_annotation_item(const double position[3], int layer, int occurrence, double angle, double height,
                          double width, int pen_word, int font, int text_flags, int anchor, int lines,
                          const int *lengths, const char *text, int *id);

// 16 dimension: two arrow sizes, two further reals, three points (9
// doubles), four points (12 doubles), the text position, three text reals
// (angle, height, width factor), a word, the flag word (bit 0: texts are
// stored), three pen words (lines, second, texts), two arrow words, font,
// text flags, anchor code and the text lines (stored only with bit 0).
int build_dimension_item(int layer, const double arrows[2], const double values[2], const double points3[9],
                         const double points4[12], const double text_pos[3], const double text_values[3], int word,
                         int flags, const int pens[3], const int arrow_words[2], int font, int text_flags, int anchor,
                         int lines, const int *lengths, const char *text, int *id);

// 14 solid instance. The box out (minimum then maximum corner) is the
// solid's, from the modeller (solid_id as model_store_hooks().solid_bbox
// takes it); without the modeller: message (16, 202) and 0.
int build_instance_item(const double origin[3], int layer, int scale_flag, const double scale[3], int axes_flag,
                        const double axes[9], int pen_word, int flag, int integer, int name_length, const char *name,
                        double box[6], const int *display, int solid_id, int *id);

// 10 submodel. expand 0: a submodel item that refers to the model file is
// built and *second_id gets its id too; the box (minimum then maximum
// corner) is replaced by the one of the file's header when the file layer can
// give it. expand non-zero: the file's items are merged instead
// (model_store_hooks().submodel_merge; without it message (16, 203) and 0).
int build_submodel_item(const double origin[3], int layer, int scale_flag, const double scale[3], int axes_flag,
                        const double axes[9], int pen_word, int name_length, const char *name, double box[6],
                        int integer, int flag, int expand, int option, int *id, int *second_id);

// 20 profile: box (minimum then maximum corner; the maximum is stored as the
// first corner), shape id, count word, pen word; origin, unit scale and axes.
int build_profile_item(const double box[6], int layer, int shape_id, int count_word, int pen_word, int *id);

// 23-26 shape-layer body, shell, surface and curve: shape id, id out, the
// minimum and maximum corner of the shape's box; default placement, the
// current fragment as layer and the current pen word.
int build_shape_body_item(int shape_id, int *id, const double min[3], const double max[3]);
int build_shape_shell_item(int shape_id, int *id, const double min[3], const double max[3]);
int build_shape_surface_item(int shape_id, int *id, const double min[3], const double max[3]);
int build_shape_curve_item(int shape_id, int *id, const double min[3], const double max[3]);

// 27 custom item: the fragment as layer, the custom type, count user words,
// two corner points; default placement and the current pen word. *status 0
// done, 1 failed.
int add_custom(int fragment, int custom_type, int count, const int *data, const double first[3],
               const double second[3], int *status);

// 19 generic dimension: kind, four references (items or null) with their
// element numbers, text position, seven values (two text heights, width
// ratio, an angle value, the fixed distance, two gaps), layer, arrow size,
// anchor code, occurrence word, pen word, two mode words (drawing style,
// arrowhead style), font word, and a text of |text_length| characters (the
// sign is kept in the block).
int add_gdim(int kind, ItemRecord *const refs[4], const int elements[4], const double text_pos[3],
             const double values[7], int layer, double arrow_size, int anchor, int occurrence, int pen_word,
             const int modes[2], int font_word, int text_length, const char *text, int *id);
}
