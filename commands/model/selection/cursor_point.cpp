// The current point and the point-input routines over the coordinate
// input, the display's flush and its point-input and ray-pick services.
#include "commands/model/selection/cursor_point.h"

#include <cctype>
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/functions/value_hooks.h"
#include "commands/model/selection/pick_items.h"
#include "graphics/picking/pick_front.h"
#include "graphics/picking/pick_state.h"
#include "graphics/picking/point_input.h"
#include "graphics/redraw/redraw.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"

namespace {

// Kinds of interactive point input of the display (value hooks).
const int kDigitisedPoint = 3, kCommandPoint = 4, kLatchedPick = 5;

}  // namespace

PointPickHooks &point_pick_hooks() {
    static PointPickHooks hooks;
    return hooks;
}

extern "C" {

void cursor_get_point(double point[3]) { smt_vec_get_cc(point); }

void cursor_set_point(const double point[3]) {
    smt_vec_set_cc(point);
    set_cursor_point(point);
    const int echo = 0;
    display_flush(echo);
}

int point_input_command(double point[3]) {
    if (!messages_are_suppressed()) print_message_by_value(12, 19);
    return vh_qualified_point(kCommandPoint, 0, point);
}

int point_digitise_selecting(double point[3]) {
    if (!selection_params().selecting) return vh_qualified_point(kDigitisedPoint, 0, point);
    // The item under the pointer is shown pre-selected while the click waits.
    arm_pick_mode(kPickPreselect, 0);
    // The pick statement's own current point and result survive the input.
    const int last_result = get_ifyes();
    double current[3];
    smt_vec_get_cc(current);
    set_ifyes(1);
    const int given = vh_qualified_point(kDigitisedPoint, 0, point);
    smt_vec_set_cc(current);
    set_ifyes(last_result > 0 ? 1 : 0);
    return given;
}

int pick_mode_of_qualifier(int qualifier) {
    static const char kQualifiers[] = "XETNL$DCPGS";
    const int c = std::toupper(qualifier & 0xff);
    const char *at = c ? std::strchr(kQualifiers, c) : nullptr;
    if (!at) return int(snap_mask());
    const int k = int(at - kQualifiers) + 1;
    return (1 << (k - 1)) + (k < 9 ? 8192 : 0);
}

void point_pick_qualified(int qualifier, int interactive, double point[3], int *status) {
    *status = 0;
    const int mode = pick_mode_of_qualifier(qualifier);
    if (interactive && !point_digitise_selecting(point)) {
        set_ifyes(0);
        return;
    }
    int found = 1;
    if (point_pick_hooks().pick_by_raytrace) {
        point_pick_hooks().pick_by_raytrace(point, mode, interactive, &found);
    } else {
        cmd_report_line("Picking items at a point is not available", kSeverityError, 0, 0, 1, 0);
    }
    if (found == 0) {
        set_ifyes(1);
        *status = 1;
        return;
    }
    smt_vec_get_cc(point);
    set_ifyes(0);
}

int cursor_qualified_point(int kind, int latch, double point[3]) {
    if (kind != kLatchedPick) return interactive_point(kind, point);
    // The pointer is snapped as it moves while the point is awaited.
    arm_pick_front(unsigned(pick_mode_of_qualifier(latch)));
    int status = 0;
    point_pick_qualified(latch, 1, point, &status);
    return status;
}

}  // extern "C"
