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
