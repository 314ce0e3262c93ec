// The PULL drag over the dynamic view's drag modes: mode 4 follows the
// pointer, mode 5 follows it along the pull direction.
#include "commands/model/pull_drag.h"

#include <cmath>
#include <cstring>

#include "cmdlang/coordinate_input.h"
#include "cmdlang/message_lines.h"
#include "commands/model/pull_params.h"
#include "commands/model/transforms.h"
#include "graphics/pen_state.h"
#include "graphics/redraw.h"
#include "graphics/views/dynamic_view.h"
#include "graphics/views/view_points.h"

namespace {

double g_reference[3];  // the depth at which pixels become model points
double g_direction[3];  // unit direction of a directed pull

// A pixel (y downward) as a model point at the reference's depth.
bool model_point(int x, int y, double out[3]) {
    return window_to_world_point(x, window_extent().ymax - y, g_reference, out);
}

// The partition items moved by the vector; the window shows them moved.
void shift_items(const double by[3]) {
    TransformParams &p = transform_params();
    std::memset(p.saved_current, 0, sizeof p.saved_current);
    std::memcpy(p.point, by, sizeof p.point);
    transform_items(2);
    const int clear = 1;
    redraw_screen(&clear);
}

// The move of the pointer from (x - dx, y - dy) to (x, y) in the model;
// false when either pixel has no model point.
bool model_move(int x, int y, int dx, int dy, double move[3]) {
    double from[3], to[3];
    if (!model_point(x - dx, y - dy, from) || !model_point(x, y, to)) return false;
    for (int k = 0; k < 3; ++k) move[k] = to[k] - from[k];
    return true;
}

void follow(int x, int y, int dx, int dy) {
    double move[3];
    if (model_move(x, y, dx, dy, move)) shift_items(move);
}

void follow_along(int x, int y, int dx, int dy) {
    double move[3];
    if (!model_move(x, y, dx, dy, move)) return;
    const double along = move[0] * g_direction[0] + move[1] * g_direction[1] + move[2] * g_direction[2];
    const double by[3] = {along * g_direction[0], along * g_direction[1], along * g_direction[2]};
    shift_items(by);
}

}  // namespace

int pull_drag() {
    const PullParams &p = pull_params();
    if (p.rotate) {
        cmd_report_line("The rotating pull is not available", kSeverityError, 0, 0, 1, 0);
        return 0;
    }
    int record[1] = {4};
    DragHandlers handlers;
    if (p.direction) {
        double length = 0;
        for (int k = 0; k < 3; ++k) {
            g_direction[k] = p.direction_points[1][k] - p.direction_points[0][k];
            length += g_direction[k] * g_direction[k];
        }
        length = std::sqrt(length);
        if (length < 1e-12) {
            cmd_report_line("parameter out of range", kSeverityError, 0, 0, 1, 0);
            return 0;
        }
        for (double &c : g_direction) c /= length;
        record[0] = 5;
        handlers.second = follow_along;
    } else {
        handlers.first = follow;
    }
    smt_vec_get_cc(g_reference);
    drag_handlers() = handlers;
    dynamic_view(record);
    drag_handlers() = DragHandlers();
    return 1;
}
