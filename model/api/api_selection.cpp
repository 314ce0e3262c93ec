// The by-reference wrappers over the editing routines that take a selection
// mode (mode, n, name): layer, fill, hatch, series flag, pens, submodel
// flag, render value, submodel texts, attributes, transformations,
// duplication, boxes and the instance mode. Each dereferences its arguments
// and turns a failing routine into its error flag.
#include "model/api/api_selection.h"

#include "model/api/api_error_flag.h"
#include "model/geometry/item_bbox.h"
#include "model/edit/item_edit.h"
#include "model/edit/item_transform.h"
#include "model/edit/items_set.h"

extern "C" {

// The setters without an error flag give the caller no sign of whether an item was changed. The
// layer number passes unchanged, and the subtraction happens in items_set_layer: 1 is stored as 0,
// 256 as 255.
void set_items_layer_ref(const int *mode, const int *n, const char *name, const int *layer) {
    items_set_layer(*mode, *n, name, *layer);
}

// Both mode and n are dereferenced even for modes that ignore n, such as 3, so neither may be
// null. The name goes on as a pointer with n as its length: mode 7 with n 4 reads four characters
// of it.
int set_items_fill_ref(const int *mode, const int *n, const char *name, const int fill[2], int *error) {
    return flag_result(items_set_fill(*mode, *n, name, fill), error);
}

void set_items_hatch_ref(const int *mode, const int *n, const char *name, const int *hatch) {
    items_set_hatch(*mode, *n, name, *hatch);
}

void set_items_series_flag_ref(const int *mode, const int *n, const char *name, const int *flag) {
    items_set_series_flag(*mode, *n, name, *flag);
}

// A mask of 5 (bits 0 and 2) takes pen and thickness from pen_word and leaves the dash of each
// item alone.
void set_items_pen_ref(const int *mode, const int *n, const char *name, const int *pen_word, const int *mask) {
    items_set_pens(*mode, *n, name, *pen_word, *mask);
}

void set_items_submodel_flag_ref(const int *mode, const int *n, const char *name, const int *flag) {
    items_set_submodel_flag(*mode, *n, name, *flag);
}

int set_items_render_ref(const int *mode, const int *n, const char *name, const int *render, int *error) {
    return flag_result(items_set_render(*mode, *n, name, *render), error);
}

// The running number is passed as a pointer, unlike number_flag, so items_set_text works on the
// caller's own variable.
int set_items_text_ref(const int *mode, const int *n, const char *name, const int *text_length, const char *text,
                       const int *number_flag, int *number, int *error) {
    return flag_result(items_set_text(*mode, *n, name, *text_length, text, *number_flag, number), error);
}

// The values are untyped here; kind and count alone tell the routine how to read them, so they
// must match what the pointer refers to.
int items_set_attribute_ref(const int *mode, const int *n, const char *name, const int *slot, const int *kind,
                            const int *count, const void *values, int *error) {
    return flag_result(items_set_attribute(*mode, *n, name, *slot, *kind, *count, values), error);
}

// The records must be an array of at least *count entries; the wrapper does not check this.
int trans_items_ref(const int *mode, const int *n, const char *name, const ItemTransform *records, const int *count,
                    const int *flag, int *error) {
    return flag_result(items_transform(*mode, *n, name, records, *count, *flag), error);
}

int trans_items_scalar_ref(const int *mode, const int *n, const char *name, const double *value,
                           const int *integer, int *error) {
    return flag_result(items_transform_scalar(*mode, *n, name, *value, *integer), error);
}

// trans_shifit and trans_swivit take pointers themselves, so here and in the next wrapper nothing
// is dereferenced and only the error flag is added.
int trans_shifit_ref(const int *mode, const int *n, ItemList **list, const double shift[3], const int *check,
                     int *error) {
    return flag_result(trans_shifit(mode, n, list, shift, check), error);
}

int trans_swivit_ref(const int *mode, const int *n, ItemList **list, const double point[3], const double matrix[9],
                     const int *check, int *error) {
    return flag_result(trans_swivit(mode, n, list, point, matrix, check), error);
}

// The two id pointers go straight to item_duplic, so what they hold after a failure is decided
// there and not here.
int item_duplic_ref(const int *mode, const int *n, const char *name, int *first_id, int *last_id, int *error) {
    return flag_result(item_duplic(*mode, *n, name, first_id, last_id), error);
}

int items_bbox_ref(const int *mode, const int *n, const char *name, double min[3], double max[3], int *error) {
    return flag_result(items_bbox(*mode, *n, name, min, max), error);
}

int set_instance_mode_ref(const int *selector, const int *mode, int *error) {
    return flag_result(instance_mode_set(*selector, *mode), error);
}

}  // extern "C"
