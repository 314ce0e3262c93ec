// Steps shared by the inquiry exports of the by-reference interface.
#pragma once

#include "model/public/velko_api.h"  // the exported inquiries (inq_item_pens_ref ...)

#include <vector>

struct ItemRecord;

// The defining points of an item (its own points, in order), three
// coordinates each; empty when it has none.
std::vector<double> item_defining_points(const ItemRecord *item);
// The pen word an item is drawn with: its single pen word, the line pen of
// a dimension, or the first drawn edge's pen of a vector series, surface,
// solid or irregular solid; 0 when it has none.
int item_drawn_pen(const ItemRecord *item);

// The item a selector names when its absolute type lies in low..high; null
// otherwise.
ItemRecord *inquiry_item(int selector, int type_low, int type_high);
// The start of every inquiry: the item as inquiry_item finds it, the error
// flag 1 until it is found, 0 then.
ItemRecord *inquiry_begin(int selector, int type_low, int type_high, int *error);
// The display values of attribute slot 3 (0, 0 when absent).
void inquiry_display_values(const ItemRecord *item, int display[2]);
// A new kernel array of the count 28-byte vertex records of polygon 0 (or 1,
// the second polygon of an irregular solid): x, y, z and the pen word of
// the edge that starts there. clear_marks clears bit 15 of every pen after
// the first; first_pen_zero gives the first pen as 0. 0 when memory runs out.
int inquiry_vertex_array(const ItemRecord *item, int polygon, int count, bool clear_marks, bool first_pen_zero);
// A new kernel array of count elements of element_size bytes copied from
// data (count may be 0); 0 when memory runs out.
int inquiry_new_array(int element_size, int count, const void *data);
// 1 when the item carries an attribute area.
int inquiry_has_attributes(const ItemRecord *item);

extern "C" {
// The inquiries of the exported interface with their selector (and any
// other number they only read) by value: the program calls these; the
// exports (inqsur for inquire_surface ..., model/public/velko_api.h) are
// the plug-ins' by-reference forms of them, with the same contracts.
int inquire_surface(int selector, int *layer, double normal[3], int *count, int *vertices, int *hatch, int *flags,
                    int display[2], int *has_attr, int *error);
int inquire_pipe(int selector, int *layer, double start[3], double end[3], double vector[3], double *size1,
                 double *size2, int *word1, int *word2, int *pen, int display[2], int *has_attr, int *error);
int inquire_extrusion(int selector, int *layer, double normal[3], double direction[3], double *depth, int *count,
                      int *vertices, int *pens, int *style, int *edge_bit, int *flag_bit, int display[2],
                      int *has_attr, int *error);
int inquire_irregular(int selector, int *layer, double normal[3], double second[3], int *count, int *first_polygon,
                      int *second_polygon, int *pens, int *style, int *edge_bit, int *flag_bit, int display[2],
                      int *has_attr, int *error);
int inquire_pipe_bend(int selector, int *layer, double points[21], double *size1, double *size2, int *pen,
                      int display[2], int *has_attr, int *error);
int inquire_pipe_tee(int selector, int *layer, double points[9], double *size1, double *size2, int *pen,
                     int display[2], int *has_attr, int *error);
int inquire_placement(int selector, int *layer, double origin[3], int *scale_flag, double scale[3], int *axes_flag,
                      double axes[9], double box[6], int *solid_id, int *pen, int *integer, int *flag, char *name,
                      int *name_length, int display[2], int *has_attr, int *error);
int inquire_placement_name_length(int selector, int *length, int *error);
int inquire_vertex_points(int selector, int kind, int all, double *points, int *count, int *second, int *error);
int inquire_summary(int selector, int integers[28], double reals[16], int *error);
int inquire_item_value(int selector, int code, double values[14], int *count, int *error);
int inquire_attribute(int selector, int slot, int capacity, void *buffer, int *count, int *kind, int *error);
int inquire_gdim(int selector, int *layer, double *arrow, double *gap1, double *gap2, double points[9],
                 double *value1, double *value2, double *value3, double *value4, double *value5, int *ref1,
                 int *elem1, int *ref2, int *elem2, int *ref3, int *elem3, int *ref4, int *elem4, int *occurrence,
                 int *kind, int *pen, int *mode1, int *mode2, int *pen2, int *text_pen, int *font, int *anchor,
                 int *zero1, int *zero2, int *zero3, int *zero4, int *text, int *text_length);
int inquire_index_name(int selector, int n, char name[16], int *length, int *error);
int inquire_item_pens(int selector, int pens[3], int *font, int arrays[3], int *hatch, int display[2], int *error);
int inquire_type_name(int selector, int trim, char *text, int *length, int *error);
int inquire_text_by_code(int selector, int code, char *text, int *length, int *error);

// The description of a model file: name ends at a comma (or its zero); text
// receives 16 bytes, the part of the description record's 8-character
// field before its first blank, blanks after it; *length its length.
// Returns 1; 0 with the text "**" (length 2) when the file cannot be
// opened, is no model file, has no description record, or its field starts
// with a blank.
int model_file_description(const char *name, char text[16], int *length);

// The record of a custom item (type 27), filled as inq_curve fills a
// curve's: the custom type in place of the shape id and the item's three
// integer words before has-attributes. Error flag 1 on entry, 0 on success.
int inq_custom(const int *selector, int *layer, double origin[3], double first[3], double second[3],
               int *scale_flag, double scale[3], int *axes_flag, double axes[9], int *custom_type, int *pen,
               int words[3], int *has_attr, int *error);

// 1 when an item of the id exists in the model chain and is of a shape type.
int item_is_shape_by_id(int id);
// The id of the current item of traversal slot 6 when it is a vector series,
// with the item in *item; 0 (and null) otherwise.
int walk_six_current_series(ItemRecord **item);
// The type code (as stored) of the first member of PARTITION; 0 when none.
int partition_first_type(void);
}
