// The services that the by-reference item interface takes from the display
// layer above the model: the current view for the view getters, drawing an
// item, highlight drawing, and polygon operations between items. The
// display layer fills its entries when it starts; an empty entry means the
// service is not there, and the export that needs it fails with a message.
#pragma once

#include <vector>

#include <cstdint>

struct ItemRecord;
struct ItemList;

// The view values the plug-in getters copy out.
struct ApiViewValues {
    double eye[3];
    double focus[3];
    double origin[3];
    double rotation[9];  // row by row
    double view_angle;   // radians
};

struct ApiDisplayHooks {
    // Fills the current view; 1 done.
    int (*view_values)(ApiViewValues *out) = nullptr;
    // The code of the current coordinate unit.
    int (*unit_code)() = nullptr;
    // Draws one item with the item drawing and its three further words;
    // returns what it returns (null when the item was not drawn).
    void *(*draw_item)(ItemRecord *item, int *first, int *second, int *third) = nullptr;
    // Drops the display lists of an object id and of its sub-objects (id *
    // 100000 + k), and marks the object's cached text lists invalid.
    void (*display_object_drop)(int id) = nullptr;
    void (*text_object_forget)(int id) = nullptr;
    // 1 while the window layer's pending-switch flag is set.
    int (*window_switch_pending)() = nullptr;
    // Switches highlight drawing on (1) or off (0).
    void (*set_highlight)(int on) = nullptr;
    // The evaluator of a generic dimension of a measuring kind (1 distance,
    // 2 angle, 3 radius, 14 projection): the two ends of its dimension line
    // or arc; 1 done.
    int (*gdim_evaluate)(ItemRecord *gdim, int kind, double points[6]) = nullptr;
    // Polygon operation between two items; 1 done, the result lists filled.
    int (*polygon_operation)(ItemRecord *first, ItemRecord *second, int operation, ItemList **result1,
                             ItemList **result2) = nullptr;
};

ApiDisplayHooks &api_display_hooks();

// The solid commands' calculations over an item source (five integers: a
// traversal kind or a named index, or point variables by first number and
// count) and the projection of items onto the working plane. Each returns
// 1 when done.
struct AdvancedOperationHooks {
    int (*area_calc)(const int source[5], const char *name, double unit_factor, double accuracy, double values[2],
                     int *found) = nullptr;
    int (*length_calc)(const int source[5], const char *name, double *length, int *found) = nullptr;
    int (*volu_calc)(int kind, int count, const char *name, double unit_factor, double accuracy, double values[2],
                     int *found) = nullptr;
    int (*items_project)(int kind, int length, const char *name) = nullptr;
    // Mass properties: selector says which of the six quantities; the mass,
    // two further values, the centre of gravity, the moments and the
    // products of inertia.
    int (*mass_props_calc)(int kind, int count, const char *name, const int selector[6], double unit_factor,
                           double density, double accuracy, double *mass, double further[2], double centre[3],
                           double moments[3], double products[3], int *found) = nullptr;
};

AdvancedOperationHooks &advanced_operation_hooks();

// The second layer mask that give_ivisf copies (8 words of 32 bits), kept
// beside the mask of the layer test; every layer is shown at start.
void set_second_layer_mask(const int mask[8]);

// The services of the hidden-line and polygon layer and of the display that
// the by-reference wrappers reach: punching the items of an index, the two
// hidden-line computations, and clipping a line against the view window. Each returns 1 when done; an
// empty entry makes its wrapper print which service is missing and fail.
struct ApiServiceHooks {
    int (*punch_index_items)(int mode, int count, int name_length, const char *name, const int values[4],
                             ItemList **list1, ItemList **list2, ItemList **list3) = nullptr;
    int (*hidden_line_items)(int first, int second, ItemList *list, void *record1, void *record2, void *data,
                             int length, int third, int fourth, double value, int *out1, int *out2) = nullptr;
    int (*hidden_line_list)(int first, int second, ItemList *list, void *record, int flag, void *data, int integer,
                            double value, int *out1, int *out2) = nullptr;
    // The hidden-line drawing of the HIDE action and the shaded drawing of
    // SHADE (selection, index name, their switches, tiles, approximation and
    // precision; the bytes used and the seconds taken come back). 1 done.
    int (*hidden_line_run)(int selection, int name_length, const char *name, int draw_hidden, int hidden_pen,
                           int polygon, int columns, int rows, int approx_count, double precision,
                           uint32_t *bytes_used, double *seconds) = nullptr;
    int (*shade_run)(int selection, int name_length, const char *name, int draw_edges, int second_flag, int polygon,
                     int approx_count, double precision, uint32_t *bytes_used, double *seconds) = nullptr;
    // The infinite line through p along d (view axes) clipped against the
    // window: 1 and its two visible ends, 0 when nothing is visible.
    int (*line_clip)(const double p[3], const double d[3], double end1[3], double end2[3]) = nullptr;
    // The description values of a shape for value code 38 (a curve's 7 or a
    // surface's 14 values) and 39..41 (a curve's arrays), at most 14 values;
    // *count receives their number.
    int (*shape_description_values)(int shape_id, int code, double values[14], int *count) = nullptr;
    // The description text of a shape (a curve's or a surface's kind and
    // parameters as the shape layer words them), at most 1024 characters,
    // not terminated; 1 when there is one.
    int (*shape_description_text)(int shape_id, char *text, int *length) = nullptr;
    // The characteristic points of a curve shape (a B-spline's poles, a
    // circle's start, middle and end, an ellipse's centre, axis directions,
    // start and end, a line's ends), as triples; 1 when there are some.
    int (*shape_curve_points)(int shape_id, std::vector<double> *points) = nullptr;
};

ApiServiceHooks &api_service_hooks();
