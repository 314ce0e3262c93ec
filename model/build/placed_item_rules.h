// The creation steps of a dimension, a solid instance and a submodel that do
// more than build the record: the program's own code calls these, and the
// exports adddim, addufo and addmod pass their numbers on to them.
#pragma once

// A file name crosses with its length; a single trailing blank is dropped.
int name_length_without_blank(const char *name, int length);

// build_dimension_item after three collinear points had their third point
// moved off the line (by the drawing service; without it a message and the
// points as given). 1 with *id, 0 on failure.
int add_dimension_item(int layer, const double arrows[2], const double values[2], const double points3[9],
                       const double points4[12], const double text_pos[3], const double text_values[3], int word,
                       int flags, const int pens[3], const int arrow_words[2], int font, int text_flags, int anchor,
                       int lines, const int *lengths, const char *text, int *id);

// build_instance_item with the file name's trailing blank dropped.
int add_instance_item(const double origin[3], int layer, int scale_flag, const double scale[3], int axes_flag,
                      const double axes[9], int pen, int flag, int integer, int name_length, const char *name,
                      double box[6], const int display[2], int solid_id, int *id);

// build_submodel_item with the file name's trailing blank dropped.
int add_submodel_item(const double origin[3], int layer, int scale_flag, const double scale[3], int axes_flag,
                      const double axes[9], int pen, int name_length, const char *name, double box[6], int integer,
                      int flag, int expand, int option, int *id, int *second_id);
