// The by-reference wrappers whose routines live in layers that the model
// library reaches only through api_service_hooks(): punching, the
// hidden-line computations, the partition action on a list, clipping a
// segment against the window, and the empty export inqpro.
#pragma once

struct ItemList;

extern "C" {
// Punching of the items of an index (mode 3..7, 7 by name): three result
// lists.
int punch_lists_ref(const int *mode, const int *count, const int *name_length, const char *name, const int *value1,
                    const int *value2, const int *value3, const int *value4, ItemList **list1, ItemList **list2,
                    ItemList **list3, int *error);
// punch_lists_ref by value, for the program's own calls.
int punch_lists(int mode, int count, int name_length, const char *name, int value1, int value2, int value3,
                int value4, ItemList **list1, ItemList **list2, ItemList **list3, int *error);
// Hidden-line computation of a set of items, and over a list.
int hidden_line_items_ref(const int *first, const int *second, ItemList **list, void *record1, void *record2,
                          void *data, const int *length, const int *third, const int *fourth, const double *value,
                          int *out1, int *out2, int *error);
int hidden_line_list_ref(const int *first, const int *second, ItemList **list, void *record, const int *flag,
                         void *data, const int *integer, const double *value, int *out1, int *out2, int *error);
// The hidden-line drawing of the HIDE action (selection 3, 4, 5 or 7 with the
// index name, kind 5 and name length 0 from the display statements; the
// pen-given flag and pen word for hidden parts, the polygon option, the
// window split into tiles x by tiles y, approximation count and chord
// precision in pixels): *count the bytes the engine obtained, *seconds the
// time it took. The error flag is set when the engine fails.
int hidden_line_ref(const int *kind, const int *name_length, const char *name, const int *pen_given,
                    const int *pen_word, const int *alg, const int *tiles_x, const int *tiles_y, const int *app,
                    const double *pix, int *count, double *seconds, int *error);
// hidden_line_ref by value, for the program's own calls.
int run_hidden_line(int kind, int name_length, const char *name, int pen_given, int pen_word, int alg, int tiles_x,
                    int tiles_y, int app, double pix, int *count, double *seconds, int *error);
// The shaded drawing of the SHADE action, same conventions: the lighting
// mode word lets the edges be drawn over the shading, the perspective flag
// with shaded faces chooses the polygon visibility.
int shade_ref(const int *kind, const int *name_length, const char *name, const int *lighting, const int *perspective,
              const int *alg, const int *app, const double *pix, int *count, double *seconds, int *error);
// shade_ref by value, for the program's own calls.
int run_shade(int kind, int name_length, const char *name, int lighting, int perspective, int alg, int app,
              double pix, int *count, double *seconds, int *error);
// A partition statement's action code applied to the items of a list.
int item_paerbu_ref(const int *action, ItemList **list, const char *name, const int *length, int *error);
// The segment start..end (view axes) clipped against the view window: 1
// with the visible part in out1, out2; 0 and error flag 1 when no part is
// visible or the window is not there. Contract chosen where callers were
// written apart: the window's routine clips the infinite line through a
// point along a direction; this wrapper takes two ends and keeps the part
// of that line between them.
int segment_clip_ref(const double start[3], const double end[3], double out1[3], double out2[3], int *error);
// The empty export: whatever it is handed, it does nothing.
void inqpro(...);
// Hands the value to inqpro; error flag 0.
int inqpro_ref(const int *value, int *error);
}
