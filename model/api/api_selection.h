// The by-reference wrappers over the editing routines that take a selection
// mode: mode 1 the last n items and those after them, 2 the items after the
// chain mark, 3 PARTITION, 4 BACKGROUND, 5 FOREGROUND (PARTITION when it
// has none), 6 FOREGROUND, 7 the named index of name (n characters), 8 the
// current item of traversal slot n, 9 the chain from its first item not in
// the BUFFER index, 10 the current item and those after it, 14 the item of
// id n (layer, fill, hatch, pen and render setters only). Only items on
// layers shown change, except under mode 14 and for attributes. Functions
// with an error flag set it to 1 when the routine failed.
#pragma once

struct ItemList;
struct ItemTransform;

extern "C" {
// Layer := *layer - 1 (1..256, ensured by the callers).
void set_items_layer_ref(const int *mode, const int *n, const char *name, const int *layer);
// edit_fill of each item; the first failure ends the walk.
int set_items_fill_ref(const int *mode, const int *n, const char *name, const int fill[2], int *error);
// The hatch number of the types that have one.
void set_items_hatch_ref(const int *mode, const int *n, const char *name, const int *hatch);
// The flag of vector series.
void set_items_series_flag_ref(const int *mode, const int *n, const char *name, const int *flag);
// The components of the pen words that the mask selects (bit 0 pen, 1 dash,
// 2 thickness).
void set_items_pen_ref(const int *mode, const int *n, const char *name, const int *pen_word, const int *mask);
// Bit 1 of the second flag word of submodels.
void set_items_submodel_flag_ref(const int *mode, const int *n, const char *name, const int *flag);
// edit_rend of each item; fails at once while the render count is 0.
int set_items_render_ref(const int *mode, const int *n, const char *name, const int *render, int *error);
// Name text and running number of submodels (items_set_text).
int set_items_text_ref(const int *mode, const int *n, const char *name, const int *text_length, const char *text,
                       const int *number_flag, int *number, int *error);
// Attribute slot *slot of every chosen item, whatever its layer.
int items_set_attribute_ref(const int *mode, const int *n, const char *name, const int *slot, const int *kind,
                            const int *count, const void *values, int *error);
// trans_item of each chosen item with the *count records, or with a scalar.
int trans_items_ref(const int *mode, const int *n, const char *name, const ItemTransform *records, const int *count,
                    const int *flag, int *error);
int trans_items_scalar_ref(const int *mode, const int *n, const char *name, const double *value,
                           const int *integer, int *error);
// Shift and turn of a list or of selection mode 1..10 and 14.
int trans_shifit_ref(const int *mode, const int *n, ItemList **list, const double shift[3], const int *check,
                     int *error);
int trans_swivit_ref(const int *mode, const int *n, ItemList **list, const double point[3], const double matrix[9],
                     const int *check, int *error);
// Copies of the chosen items at the chain tail; the first and last new ids.
int item_duplic_ref(const int *mode, const int *n, const char *name, int *first_id, int *last_id, int *error);
// The box of the chosen items (minimum and maximum corner).
int items_bbox_ref(const int *mode, const int *n, const char *name, double min[3], double max[3], int *error);
// The mode of a solid instance chosen by selector.
int set_instance_mode_ref(const int *selector, const int *mode, int *error);
}
