// The PULL drag over the dynamic view's drag modes: mode 4 follows the
// pointer, mode 5 follows it along the pull direction, mode 6 turns the
// items with the pointer about the rotation centre.
#include "commands/model/transforms/pull_drag.h"

#include <cmath>
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/messages/message_lines.h"
#include "commands/model/transforms/pull_params.h"
#include "commands/model/transforms/transforms.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/views/dynamic_view.h"
#include "graphics/views/view_operations.h"
#include "graphics/views/view_points.h"

namespace {

double g_reference[3];  // the depth at which pixels become model points
double g_direction[3];  // unit direction of a directed pull
double g_axis[3];       // a turning pull: the axis towards the viewer
int g_centre_x, g_centre_up;  // the centre's pixel, y upward as the turn's steps give it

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
    redraw_screen(1);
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

// The items turn about the axis through the centre by the angle the
// pointer turned about the centre's pixel (x, y upward).
void turn(int x, int y, int dx, int dy) {
    const double before = std::atan2(y - dy - g_centre_up, x - dx - g_centre_x);
    const double after = std::atan2(y - g_centre_up, x - g_centre_x);
    TransformParams &p = transform_params();
    for (int k = 0; k < 3; ++k) p.second[k] = p.point[k] + g_axis[k];
    p.factor = (after - before) * 180.0 / M_PI;
    transform_items(9);
    redraw_screen(1);
}

// Sets up the turn about the centre: its pixel and the axis through it
// towards the viewer (screen right across screen up). False when pixels
// near the centre cannot be taken back into the model.
bool set_up_turn(const double centre[3]) {
    int px = 0, py = 0;
    convertwc2sc(centre, &px, &py);
    const WindowExtent &e = window_extent();
    const int y = e.ymax - py;
    double at[3], right[3], up[3];
    if (!model_point(px, y, at) || !model_point(px + 1, y, right) || !model_point(px, y - 1, up)) return false;
    double r[3], u[3];
    for (int k = 0; k < 3; ++k) {
        r[k] = right[k] - at[k];
        u[k] = up[k] - at[k];
    }
    const double n[3] = {r[1] * u[2] - r[2] * u[1], r[2] * u[0] - r[0] * u[2], r[0] * u[1] - r[1] * u[0]};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (length == 0) return false;
    for (int k = 0; k < 3; ++k) g_axis[k] = n[k] / length;
    g_centre_x = px;
    g_centre_up = (e.ymax - e.ymin) - y;
    std::memcpy(transform_params().point, centre, sizeof transform_params().point);
    return true;
}

}  // namespace

int pull_drag() {
    const PullParams &p = pull_params();
    int record[1] = {4};
    DragHandlers handlers;
    smt_vec_get_cc(g_reference);
    if (p.rotate) {
        if (!set_up_turn(p.centre_given ? p.centre : g_reference)) {
            cmd_report_line("The rotation centre has no place in the view", kSeverityError, 0, 0, 1, 0);
            return 0;
        }
        record[0] = 6;
        handlers.third = turn;
    } else if (p.direction) {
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
    drag_handlers() = handlers;
    dynamic_view(record);
    drag_handlers() = DragHandlers();
    return 1;
}
