// The pick worker of SELECT, NEAREST, IDENTIFY, INCLUDE and EXCLUDE: the
// one block the pick statements fill (SelectionParams), the choice of the
// item nearest to the pick point among the types asked for, and the result
// step that puts the picked item into the partition or the buffer and into
// the statement's variables. SELECT all and SELECT off, the selection
// tolerance and the list of layers that picking skips live here as well.
#pragma once

#include <string>
#include <vector>

#include "model/api/api_inquiry.h"  // item_defining_points

struct ItemRecord;

// Type slots: 1..27 are item type codes; 28 and 29 are the two extra pick
// kinds (a vertex, a line end), which make the picked point of a vector
// series its defining point nearest to the pick point.
const int kPickSlots = 30;

struct SelectionParams {
    int sign = 0;                      // -1, 0, +1
    int types_given = 0;
    unsigned char types[kPickSlots] = {};  // slot k (1..29)
    int point_given = 0;
    double point[3] = {0, 0, 0};
    int highlight = 0;
    int result_mode = 0;               // 0 none, 1 buffer, 2 append
    int tolerance = 0;                 // "tolerance" of NEAREST
    int vertex_face = 0, vertex_solid = 0, vertex_object = 0;  // vf, vs, vu (+1) / uf (-1)
    int shape_modes[4] = {};           // edges, faces, vertices, loops of the shape layer
    std::string pick_file;             // completed with ".pfi"
    std::string model_name;            // completed with ".mod", lower-cased
    std::string point_target, number_target, text_target;
    int selecting = 0;                 // a pick statement runs (point input keeps the current point)
    int any_type_when_none = 0;        // no submodel found: every type (a point given, no type named)
};

// The one block; cleared by selection_params_clear at each pick statement.
SelectionParams &selection_params();
void selection_params_clear();

// What the last pick found.
struct PickResult {
    int found = 0;
    int id = 0;
    double point[3] = {0, 0, 0};   // the nearest point of the item (its defining point for 28, 29 and vertices)
    double distance = 0.0;
};
const PickResult &last_pick_result();

// The selection tolerance, kept as the picks' aperture (pick_aperture): a
// positive value is a distance in model units; a negative value -f the
// fraction f of the width of the current window. Default -0.025.
// t 0 is refused (IF-error 3, message (14,3)); with percent set and t > 0
// the stored value is t x -0.01. Returns 1 stored, 0 refused.
int set_selection_tolerance(double t, int percent);
// The tolerance in model units as the pick uses it; a fraction is taken
// of the model's largest extent while no window is mapped.
double selection_tolerance_model(void);

extern "C" {
// Picks one item with the type slots of selection_params(): at the block's
// point when one was given (it becomes the current point), otherwise at a
// point digitised through the display's point input. The item nearest to
// the point within the selection tolerance (any distance with the nearest
// flag) among the items of the workspace whose layer picking does not skip
// is taken. mode: 1 select, 2 include, 3 exclude, 4 identify (EXCLUDE picks
// among the partition items, INCLUDE among the others). *status 0 when an
// item was picked (last_pick_result() holds it); 1 nothing within reach
// (message (1,47) unless suppressed, IfYesFlag -1); 2 no point (the point
// input failed and said so). Failures set IF-error 3. Returns 1 on a pick.
int pick_items(int nearest, int mode, int interactive, int *status);
// The result step of a pick (mode as pick_items): select makes the picked
// item the partition (partitions on, the partition's earlier items back to
// the foreground), include adds it, exclude returns it to the foreground,
// identify prints its description. With result mode 1 or 2 the item goes
// to the buffer instead (mode 1 first returns the earlier buffer to the
// foreground). Then the targets: the point variable the picked point, the
// number variable the item id, the text variable its description. A pick
// file is not available: "(E) " line, IF-error 3. Returns 1 done, 0 failed.
int select_store_result(int mode);
// SELECT all: partitions on, every foreground item into the partition, the
// partition active. SELECT off: the partition's items back to the
// foreground, the partition inactive. 1 done, 0 failed (IF-error 3).
int select_all(void);
int select_off(void);
}
