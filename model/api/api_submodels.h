// Submodel routines of the by-reference interface: renaming the file that
// chosen submodels refer to, expanding a submodel into its items, loading a
// model file's items into auxiliary chain A, and what picking reads of the
// items in the model chain or in chain A (a submodel's placement, the pick
// record of an arc or a bend).
#pragma once

struct PickRecord;

extern "C" {
// Every submodel among the items of the selection (mode, n, name) that
// refers to the old file name (old_length bytes, a trailing blank dropped)
// is made to refer to the new one. The three further words are not used.
// 1 done (also when no submodel matched); 0 when a block cannot grow.
int submodels_rename_file(int mode, int n, const char *name, const char *old_name, int old_length,
                          const char *new_name, int new_length, int further1, int further2, int further3);
// As submodels_rename_file, with whole_selection non-zero every submodel of
// the selection (the old name not looked at), and with any_case non-zero
// the old name compared without regard to case; *count receives the number
// of items changed.
int submodels_replace(int mode, int n, const char *name, const char *old_name, int old_length, const char *new_name,
                       int new_length, int whole_selection, int any_case, int *count);
// By reference: the result is always 0; success shows only as error flag 0.
int submodels_rename_file_ref(const int *mode, const int *n, const char *name, const char *old_name,
                              const int *old_length, const char *new_name, const int *new_length, const int *further1,
                              const int *further2, const int *further3, int *error);

// Replaces the submodel item of the id by the items of its model file,
// placed by the submodel and with its layer and pen word as overrides (as
// addmod's expanding form merges them): *first and *last receive the first
// and last new id, and the submodel item is deleted. The size flag is not
// used (the file is read whole). 0 with message (16, 19) when no submodel
// has the id; 0 when the merge fails (the submodel stays).
int submodel_expand(int id, int size_flag, int *first, int *last);
int submodel_expand_ref(const int *id, const int *size_flag, int *first, int *last, int *error);

// Loads the items of a model file (length bytes; with length 0 the name
// ends at a comma) and appends them to auxiliary chain A, placed by the
// origin, the scale factors (scale_flag) and the axis matrix (axes_flag,
// rows), on the layer (1-based) when it is 1 or more. With bit 0 of flags
// set, each submodel among them is replaced by its own file's items, placed
// by it and their pens edited by its pen word, submodels nested in those likewise (16 levels at most, where a
// submodel item stays; one whose file cannot be read gives no items).
// References of generic dimensions among them are cleared (chain A items
// have no ids). *result receives the number of items loaded. 0 when the
// file cannot be read or an item cannot be placed (nothing is appended).
int submodel_load_aux(const double origin[3], const double scale[3], const double axes[9], int layer,
                      int scale_flag, int axes_flag, int flags, int length, const char *name, int *result);
// By reference: auxiliary chain A is emptied first, then loaded.
int submodel_load_aux_ref(const double origin[3], const double scale[3], const double axes[9], const int *layer,
                          const int *scale_flag, const int *axes_flag, const int *flags, const int *length,
                          const char *name, int *result, int *error);

// The placement of the submodel of the plain id (model chain, then
// auxiliary chain A): its file name with a blank written after it and the
// length, its origin, its flag (bit 1 of its second flag word), its scale
// factors divided by the smallest absolute factor, its scale flag, its
// axes flag and axis matrix (rows; the identity without axes). Returns the
// smallest absolute scale factor (1 without scaling); 0 with message
// (16, 18) when the id is absent or no submodel.
double inq_submodel_placement(int id, char *name, int *length, double origin[3], int *flag, double scale[3],
                              int *scale_flag, int *axes_flag, double axes[9]);

// The pick record of the arc or bend of the plain id (model chain, then
// auxiliary chain A), as pick_record_of_item gives it. 1 done; 0 with
// message (16, 18) when no item has the id, 0 for another type.
int pick_arc_bend_record(int id, PickRecord *record);

// The two by-reference forms picking calls: the face data of a picked
// submodel (inq_submodel_placement; its result, error flag 1 when it is 0)
// and the edge data of a picked arc or bend (pick_arc_bend_record).
double pick_face_data_ref(const int *id, char *name, int *length, double origin[3], int *flag, double scale[3],
                          int *scale_flag, int *axes_flag, double axes[9], int *error);
int pick_edge_data_ref(const int *id, PickRecord *record, int *error);
}
