// The punch worker's dispatch, the punch (mode 1), the polygon boolean
// (mode 3) and the setters of the block; see polygon_punch.h. The cutting
// shapes are in punch_shapes.cpp, eject in eject.cpp.
#include "commands/creation/regions/polygon_punch.h"

#include <vector>

#include "commands/creation/commit.h"
#include "commands/creation/regions/boundary_trace.h"
#include "commands/creation/regions/punch_internal.h"
#include "graphics/display_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/viewports/viewports.h"
#include "kernel/containers/arrays.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/state/pen_word.h"
#include "model/api/api_draw.h"
#include "model/api/api_model_ops.h"
#include "model/api/api_services.h"
#include "model/store/item_list.h"
#include "model/store/item_record.h"
#include "model/store/list_commit.h"
#include "model/store/model_stack.h"
#include "model/index/partition_actions.h"
#include "model/index/partitions.h"
#include "model/public/velko_api.h"
#include "model/index/traversal.h"

namespace {

// Dispatches the punch, eject and boolean runs from one parameter block that keeps its values
// between calls. Setters fill the block first, then punch_by_mode records the current viewport,
// checks the mode and the working set, and hands over to the run. A punch goes from cutting
// polygon to lists of cut, replacement and removed items, and only then changes the model; the
// boolean goes from two item ids to lists of items to remove and to add. Results travel back
// through the IF flags, since the runs return nothing.
int g_start_viewport = 0;

void message(int group, int number) {
    if (!messages_are_suppressed()) print_message_by_value(group, number);
}

void error_with_input() {
    const int group = 1, number = 1;
    print_error_with_input(group, number);
}

// Does nothing when the viewport is already current, so a failure that never left the starting
// viewport causes no new selection.
void select(int viewport) {
    int now = 0;
    get_current_viewport(&now);
    if (now == viewport) return;
    int no = 0, status = 0;
    select_viewport(viewport, no, no, &status);
}

void success_ending() {
    creation_note_change();
    set_ifyes(1);
}

// Needs g_start_viewport, which punch_by_mode fills before any run; a failure met after a viewport
// change goes back to that one.
void failure_ending() {
    set_iferr(3);
    select(g_start_viewport);
    set_ifyes(0);
}

void redraw_all() {
    if (display_state().graphics_output_off) return;
    redraw_screen(1);
}

// Takes the addresses of the list pointers so that each is null afterwards; punch_run can
// therefore free the same lists again further down.
void free_lists(std::initializer_list<ItemList **> lists) {
    for (ItemList **l : lists) {
        if (*l) list_delete(*l);
        *l = nullptr;
    }
}

// The working set: PARTITION with partitions on, else FOREGROUND falling
// back to PARTITION. False (message, IF-error 3) when it is empty.
bool working_set(int *kind) {
    *kind = active_stack()->partitions_on ? 3 : 5;
    std::vector<ItemRecord *> items;
    // The items gathered here only answer whether the set is empty; the caller gets just the kind
    // number.
    traversal_items(active_stack(), *kind, 0, 0, "", &items);
    if (!items.empty()) return true;
    message(2, 61);
    set_iferr(3);
    return false;
}

// The pen of the punched pieces: nothing given (all -1), colour 0 the
// pen word 0, else the given parts in range with the current ones in
// their place. False when no pen is given.
bool punch_pen_setup(int *pen_word) {
    const PolygonPunchParams &p = polygon_punch_params();
    if (p.colour == -1 && p.dash == -1 && p.thickness == -1) return false;
    // Colour 0 decides alone, whatever dash and thickness hold.
    if (p.colour == 0) {
        *pen_word = 0;
        return true;
    }
    int colour = p.colour, dash = p.dash, thickness = p.thickness - 1;
    if (colour < 1 || colour > 255) get_current_colour(&colour);
    // A dash out of range becomes 0 rather than a current value. Colour 4 with dash and thickness
    // -1 gives colour 4, dash 0 and the current thickness; a given thickness of 5 is packed as 4.
    if (dash < 0 || dash > 255) dash = 0;
    if (p.thickness < 0 || p.thickness > 255) get_current_thickness(&thickness);
    *pen_word = pack_pen_word(colour, dash, thickness);
    return true;
}

// The cutting polygon of the kind; false when the call ends (after its
// messages and flags).
bool cutting_polygon(std::vector<PointPen> *polygon) {
    PolygonPunchParams &p = polygon_punch_params();
    if (p.kind == 8 || p.kind < 0) return punch_polygon_add(polygon);
    if (p.kind == 6) {
        BoundaryTraceRequest request;
        for (int k = 0; k < 3; ++k) request.seed[k] = p.a[k];
        BoundaryTraceResult trace;
        // A failed trace ends with IF-yes 0 only; no message or IF-error is added here.
        if (boundary_trace(request, &trace) != 0) {
            set_ifyes(0);
            return false;
        }
        *polygon = trace.vertices;
        return true;
    }
    // Kind 0, the block's default, is no shape and comes back as -2. An abandoned shape (-1) fails
    // without a message from here.
    const int status = punch_shape_polygon(p.kind, p.a, p.b, polygon);
    if (status == -2) {
        error_with_input();
        failure_ending();
    } else if (status == -3) {
        message(4, 1);
        failure_ending();
    } else if (status != 0) {
        failure_ending();
    }
    return status == 0;
}

void punch_run(int kind) {
    std::vector<PointPen> polygon;
    // A vertex that leaves the polygon open also returns here, with no message and no success or
    // failure ending, so the definition can go on.
    if (!cutting_polygon(&polygon) || polygon.empty()) return;
    int pen_word = 0;
    const int pen_given = punch_pen_setup(&pen_word) ? 1 : 0;
    int array = point_pen_array(polygon);
    ItemList *cut = nullptr, *replacements = nullptr, *removed = nullptr;
    int error = 0;
    if (array)
        punch_lists(kind, 0, 0, "", array, int(polygon.size()), pen_given, pen_word, &cut, &replacements, &removed,
                    &error);
    kernel_array_free(array);
    if (!array || error) {
        free_lists({&cut, &replacements, &removed});
        message(3, 16);
        failure_ending();
        return;
    }
    // Replacements are matched to cut items one for one, so lists of different length cannot be
    // used. The new records are released before their list goes; after this only a non-empty
    // removed list keeps the punch alive.
    if (list_length(cut) != list_length(replacements)) {
        for (int k = 0; k < list_length(replacements); ++k) item_record_release(list_item_at(replacements, k), 0);
        free_lists({&cut, &replacements});
    }
    // Nothing has been changed in the model up to this point, so a polygon that cuts nothing ends
    // as a plain failure.
    if (list_length(cut) == 0 && list_length(removed) == 0) {
        free_lists({&cut, &replacements, &removed});
        message(3, 16);
        failure_ending();
        return;
    }
    if (removed) item_paerbu(kActionDelete, removed, "", 0);
    int status = 0;
    if (list_length(cut) > 0) replace_items_ref(&cut, &replacements, &status);
    // The punched items keep the ids of those they replace: the display
    // lists kept under those ids show the items before the punch.
    if (status == 0 && replacements) list_invalidate_display(replacements);
    free_lists({&cut, &replacements, &removed});
    redraw_all();
    if (status != 0) {
        failure_ending();
        return;
    }
    success_ending();
}

void boolean_run() {
    const PolygonPunchParams &p = polygon_punch_params();
    if (p.operation < 0 || p.operation > 2) {
        error_with_input();
        failure_ending();
        return;
    }
    // Also catches a block in which neither id was set, as both are then -1.
    if (p.first_id == p.second_id) {
        message(16, 81);
        failure_ending();
        return;
    }
    ItemList *remove = nullptr, *made = nullptr;
    int error = 0;
    // The ids are passed negated: operands 12 and 15 go in as -12 and -15.
    polygon_operation_items(-p.first_id, -p.second_id, p.operation, &remove, &made, &error);
    if (error) {
        free_lists({&remove, &made});
        set_ifyes(0);
        return;
    }
    if (remove) item_paerbu(kActionDelete, remove, "", 0);
    bool committed = true;
    if (list_length(made) > 0) {
        int failed = 0;
        parlst(&made, &failed);
        if (failed) {
            // Items that could not be added to the model are still held by this list, so their
            // records are released before the list is deleted.
            for (int k = 0; k < list_length(made); ++k) item_record_release(list_item_at(made, k), 0);
            committed = false;
        }
    }
    free_lists({&remove, &made});
    redraw_all();
    if (!committed) {
        failure_ending();
        return;
    }
    success_ending();
}

}  // namespace

// Every caller gets a reference to the same object, so a change made through it is seen by the
// next run, and values stay until something resets them.
PolygonPunchParams &polygon_punch_params() {
    static PolygonPunchParams p;
    return p;
}

void punch_by_mode(int mode, int sub) {
    const int flush = 1;
    get_current_viewport(&g_start_viewport);
    // These calls leave the IF flags as they were. Mode 1 with sub 0 ends here, which is what
    // makes the execute hook of the punch definition do nothing.
    if (mode < 1 || mode > 3 || (mode == 1 && sub <= 0)) {
        display_flush(flush);
        return;
    }
    // Starting and cancelling touch only the stored vertices and the current point, so they come
    // before the working set test and work on an empty model too.
    if (mode == 1 && (sub == 1 || sub == 2)) {
        if (sub == 1) punch_polygon_start();
        else punch_polygon_cancel();
        display_flush(flush);
        return;
    }
    int kind = 5;
    // The boolean names its operands by id and needs no working set.
    if (mode != 3 && !working_set(&kind)) {
        display_flush(flush);
        return;
    }
    // With graphics output off redraw_all returns at once, so the partition's display is
    // invalidated here, before the run.
    if (display_state().graphics_output_off) partition_invalidate_display();
    switch (mode) {
        case 1: punch_run(kind); break;
        case 2: eject_run(kind); break;
        default: boolean_run(); break;
    }
    display_flush(flush);
}

extern "C" {

// Both pointers are read without a test and must not be null.
void punch(int *mode, int *sub) { punch_by_mode(*mode, *sub); }

void set_polygon_id(int which, int id) {
    if (which == 1) polygon_punch_params().first_id = id;
    else if (which == 2) polygon_punch_params().second_id = id;
}

// The parameter is unsigned, so a negative argument wraps to a large number and is ignored like
// any other value above 2.
void set_polygon_operation(unsigned op) {
    if (op <= 2) polygon_punch_params().operation = int(op);
}

void smt_pol_reset(void) {
    polygon_punch_params() = PolygonPunchParams{};
    polygon_punch_params().colour = polygon_punch_params().dash = polygon_punch_params().thickness = 0;
}

// Ids 12, 15 and 20 given in turn leave 12 and 20: once the first is set, each later id overwrites
// the second.
void smt_pol_set_id(int id) {
    if (id <= 0) return;
    PolygonPunchParams &p = polygon_punch_params();
    if (p.first_id < 0) p.first_id = id;
    else p.second_id = id;
}

void smt_pol_set_operation(int n) { polygon_punch_params().operation = n - 1; }

void smt_pol_punch(void) { punch_by_mode(3, 0); }

}  // extern "C"

// Operation 1 is stored as 0, the union. Success is read from the IF-yes flag, cleared beforehand
// so that an earlier 1 is not taken for this result. Equal ids, such as 12 and 12, are refused by
// boolean_run and give 0 with the model error code set.
int polygon_punch_items(int first_id, int second_id, int operation) {
    smt_pol_reset();
    smt_pol_set_id(first_id);
    smt_pol_set_id(second_id);
    smt_pol_set_operation(operation);
    set_ifyes(0);
    smt_pol_punch();
    if (get_ifyes() == 1) return 1;
    set_model_error_code(1);
    return 0;
}
