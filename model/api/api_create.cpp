// The item-creation exports of the by-reference interface (addlin ...
// addmod, profile_add): each dereferences its arguments, calls the builder
// of its type and turns the builder's result into the error flag.
#include "model/api/api_create.h"

#include "model/api/api_error_flag.h"
#include "model/build/item_builders.h"
#include "model/build/placed_item_rules.h"
#include "model/public/velko_api.h"

extern "C" {

// Each function here is a thin shell: scalars are dereferenced, arrays and texts go on as
// pointers, and one builder call does the work. The builder's result comes back twice, unchanged
// as the return value and condensed as the error flag. flag_result sets that flag to 1 for result
// 0 and to 0 for anything else; addsur maps its result itself because it has a third outcome. No
// pointer is tested, so whatever is dereferenced must point to valid storage, and nothing is kept
// between calls.
int addlin(const int *layer, const int *pen, int colour, const double point[3], const double direction[3], int *id,
           int *error) {
    *error = 0;
    // The flag was cleared before the other arguments are read, so error must not share storage
    // with an input; a layer kept there would arrive as 0. The same holds for the other wrappers.
    // The colour is passed by value, unlike the layer and the pen.
    return flag_result(build_line_item(*layer, *pen, colour, point, direction, id), error);
}

// The three arrays hold three doubles each and are not copied here; radius and sweep go on without
// any conversion or range test.
int addarc(const int *layer, const double centre[3], const double start_dir[3], const double normal[3],
           const double *radius, const double *sweep, const int *pen, int *id, int *error) {
    *error = 0;
    return flag_result(build_arc_item(*layer, centre, start_dir, normal, *radius, *sweep, *pen, id), error);
}

int addpoi(const int *layer, const int *pen, const int *marker, const double position[3], int *id, int *error) {
    *error = 0;
    // Layer, pen and marker are all integers, so a swapped pair would still compile.
    return flag_result(build_point_item(*layer, *pen, *marker, position, id), error);
}

int addann(const double position[3], const int *layer, const int *occurrence, const double *angle,
           const double *height, const double *width, const int *pen, const int *font, const int *text_flags,
           const int *anchor, const int *lines, const int *lengths, const char *text, int *id, int *error) {
    *error = 0;
    // Only the line count is dereferenced; lengths and text stay pointers, so they must remain
    // valid until the builder returns.
    return flag_result(build_annotation_item(position, *layer, *occurrence, *angle, *height, *width, *pen, *font,
                                             *text_flags, *anchor, *lines, lengths, text, id),
                       error);
}

// The array sizes are whole points: points3 holds three points in 9 doubles, points4 four points
// in 12.
int adddim(const int *layer, const double arrows[2], const double values[2], const double points3[9],
           const double points4[12], const double text_pos[3], const double text_values[3], const int *word,
           const int *flags, const int pens[3], const int arrow_words[2], const int *font, const int *text_flags,
           const int *anchor, const int *lines, const int *lengths, const char *text, int *id, int *error) {
    *error = 0;
    return flag_result(add_dimension_item(*layer, arrows, values, points3, points4, text_pos, text_values, *word,
                                          *flags, pens, arrow_words, *font, *text_flags, *anchor, *lines, lengths,
                                          text, id),
                       error);
}

// The one creation export with a second failure value: 2 (no item) for a
// degenerate surface.
int addsur(const int *layer, const int *count, const int *vertices, const double normal[3], const int *flags,
           const int *style, const int display[2], int *id, int *error) {
    *error = 0;
    // The result is kept in a local because flag_result would turn 2 into flag 0 and hide that no
    // item was made.
    int result = build_surface_item(*layer, *count, *vertices, normal, *flags, *style, display, id);
    if (result == 0) *error = 1;
    // Result 1 leaves the flag at 0, 0 gives 1 and 2 gives 2. Since 2 is also returned and is not
    // zero, a caller must look at the flag to know whether an item exists.
    if (result == 2) *error = 2;
    return result;
}

// The normal stands before the vertices here but after them in addsur, so an argument list cannot
// be carried over from one to the other.
int addsol(const int *layer, const int *count, const double normal[3], const int *vertices, const int *edge_flag,
           const int *pen_mode, const int *style, const double direction[3], const double *depth, const int *flag,
           const int *pens, const int display[2], int *id, int *error) {
    *error = 0;
    // vertices and pens are single integers despite their plural names; only the value each points
    // to reaches the builder.
    return flag_result(build_solid_item(*layer, *count, normal, *vertices, *edge_flag, *pen_mode, *style, direction,
                                        *depth, *flag, *pens, display, id),
                       error);
}

int addirr(const int *layer, const int *count, const double normal[3], const double second[3],
           const int *first_polygon, const int *second_polygon, const int *edge_flag, const int *pen_mode,
           const int *style, const int *flag, const int *pens, const int display[2], int *id, int *error) {
    *error = 0;
    // One count goes with both polygons, so there is no way to pass a different vertex number for
    // the second.
    return flag_result(build_irregular_item(*layer, *count, normal, second, *first_polygon, *second_polygon,
                                            *edge_flag, *pen_mode, *style, *flag, *pens, display, id),
                       error);
}

int addpip(const int *kind, const int *layer, const double start[3], const double end[3], const double vector[3],
           const double *size1, const double *size2, const int *word1, const int *word2, const int *pen,
           const int display[2], const int *continuation, int *id, int *error) {
    *error = 0;
    // The kind leads the list and the continuation follows the display pair; inqpip later accepts
    // a whole range of pipe types rather than one.
    return flag_result(build_pipe_item(*kind, *layer, start, end, vector, *size1, *size2, *word1, *word2, *pen,
                                       display, *continuation, id),
                       error);
}

// The seven points of a bend (and the three of a tee) cross as one array of
// points, one after the other.
int addben(const int *layer, const double points[21], const double *size1, const double *size2, const int *pen,
           const int display[2], int *id, int *error) {
    *error = 0;
    // Point k, counted from 0, starts at points[3 * k], so the seventh fills points[18] to
    // points[20]. The caller must supply all 21 doubles.
    return flag_result(build_bend_item(*layer, points, *size1, *size2, *pen, display, id), error);
}

int addtju(const int *layer, const double points[9], const double *size1, const double *size2, const int *pen,
           const int display[2], int *id, int *error) {
    *error = 0;
    // With three points the last one fills points[6] to points[8]; an array laid out for addben
    // would be read without complaint but with other meanings.
    return flag_result(build_tee_item(*layer, points, *size1, *size2, *pen, display, id), error);
}

int addvec(const int *layer, const int *count, const int *points, const int *pen, const int *flag,
           const double start[3], const double end[3], int *id, int *error) {
    *error = 0;
    // points is one integer, not coordinates. inqser reads the count back from twelve bits, so it
    // can report at most 4095 points.
    return flag_result(build_vector_series_item(*layer, *count, *points, *pen, *flag, start, end, id), error);
}

// box is not const, so the caller must give six doubles that may be written. The scale and axes
// pointers are handed on whatever their flags say, and this wrapper never reads them.
int addufo(const double origin[3], const int *layer, const int *scale_flag, const double scale[3],
           const int *axes_flag, const double axes[9], const int *pen, const int *flag, const int *integer,
           const int *name_length, const char *name, double box[6], const int display[2], const int *solid_id,
           int *id, int *error) {
    *error = 0;
    return flag_result(add_instance_item(origin, *layer, *scale_flag, scale, *axes_flag, axes, *pen, *flag, *integer,
                                         *name_length, name, box, display, *solid_id, id),
                       error);
}

int addmod(const double origin[3], const int *layer, const int *scale_flag, const double scale[3],
           const int *axes_flag, const double axes[9], const int *pen, const int *name_length, const char *name,
           double box[6], const int *integer, const int *flag, const int *expand, const int *option, int *id,
           int *second_id, int *error) {
    *error = 0;
    // Two ids go out, but the flag reflects only the builder's result. Integer and flag follow the
    // box here, whereas addufo passes flag and integer before the name; all are integers, so the
    // compiler would not notice a mix-up.
    return flag_result(add_submodel_item(origin, *layer, *scale_flag, scale, *axes_flag, axes, *pen, *name_length,
                                         name, box, *integer, *flag, *expand, *option, id, second_id),
                       error);
}

// Not exported: the shape layer's adder of profile items. The box is the
// minimum corner then the maximum corner.
int profile_add(const int *layer, const int *count_word, const int *pen, const double box[6], const int *shape_id,
                int *id, int *error) {
    *error = 0;
    // The order changes on the way: the box moves to the front and the shape id goes ahead of the
    // count word. Both are integers, so keep this line in step with the builder's declaration.
    return flag_result(build_profile_item(box, *layer, *shape_id, *count_word, *pen, id), error);
}

}  // extern "C"
