// The creation steps with a rule of their own (see placed_item_rules.h).
#include "model/build/placed_item_rules.h"

#include <cstring>

#include "model/build/item_builders.h"
#include "model/geometry/service_hooks.h"

// Adjusts the arguments of three build calls and passes the rest through unchanged. The instance
// and submodel steps both shorten the name's length here before building, while the dimension step
// lets a drawing hook move a copy of its three points. Nothing is kept between calls, and each
// step returns what its builder returns.
int name_length_without_blank(const char *name, int length) {
    // The length is tested first, so an empty name never leads to a read at index -1. One blank
    // goes at most: "AB" followed by two blanks, length 4, gives 3.
    if (length > 0 && name && name[length - 1] == ' ') return length - 1;
    return length;
}

int add_dimension_item(int layer, const double arrows[2], const double values[2], const double points3[9],
                       const double points4[12], const double text_pos[3], const double text_values[3], int word,
                       int flags, const int pens[3], const int arrow_words[2], int font, int text_flags, int anchor,
                       int lines, const int *lengths, const char *text, int *id) {
    // Three collinear points get their third point moved off the line.
    double points[9];
    // The hook writes into the points it is handed, so it gets a copy and the caller's nine
    // numbers stay as they were.
    std::memcpy(points, points3, sizeof points);
    if (model_service_hooks().offset_third_point)
        model_service_hooks().offset_third_point(points, points + 3, points + 6);
    else
        service_missing("dimension drawing");
    return build_dimension_item(layer, arrows, values, points, points4, text_pos, text_values, word, flags, pens,
                                arrow_words, font, text_flags, anchor, lines, lengths, text, id);
}

int add_instance_item(const double origin[3], int layer, int scale_flag, const double scale[3], int axes_flag,
                      const double axes[9], int pen, int flag, int integer, int name_length, const char *name,
                      double box[6], const int display[2], int solid_id, int *id) {
    // Only the length shrinks; the name buffer still holds the blank, so length and name must be
    // passed on together.
    const int length = name_length_without_blank(name, name_length);
    return build_instance_item(origin, layer, scale_flag, scale, axes_flag, axes, pen, flag, integer, length, name,
                               box, display, solid_id, id);
}

int add_submodel_item(const double origin[3], int layer, int scale_flag, const double scale[3], int axes_flag,
                      const double axes[9], int pen, int name_length, const char *name, double box[6], int integer,
                      int flag, int expand, int option, int *id, int *second_id) {
    const int length = name_length_without_blank(name, name_length);
    return build_submodel_item(origin, layer, scale_flag, scale, axes_flag, axes, pen, length, name, box, integer,
                               flag, expand, option, id, second_id);
}
