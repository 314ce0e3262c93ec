// The input request of the point-input statements: the rubber band each
// stage shows, the clicks made model points (on the request's plane or at
// the current point's depth) and stored into the named point variables,
// the right button's cancel and restart, the typed answer and the
// time-out.
#include "graphics/picking/point_request.h"

#include <cmath>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/variables/variable_exports.h"
#include "graphics/picking/pick_front.h"
#include "graphics/picking/pick_state.h"
#include "graphics/picking/point_input.h"
#include "graphics/redraw/redraw.h"
#include "graphics/projection/view_projection.h"
#include "graphics/viewports/viewport_view_block.h"
#include "graphics/views/view_points.h"
#include "graphics/window_layer.h"
#include "kernel/messages/output.h"

namespace {

const int kDrawingModeInput = 999;

InputRequest g_request;
int g_stage = 0;

bool two_points(int kind) { return kind == 2 || kind == 3 || kind == 6; }

void set_band(int kind) {
    if (window_layer_hooks().set_band_kind) window_layer_hooks().set_band_kind(kind);
}

// The band of the first wait: the one-point kinds show theirs at once.
int first_band(const InputRequest &r) {
    switch (r.kind) {
        case 1: return r.band_style ? 8 : 3;
        case 4: case 5: case 11: return r.kind;
        case 10: return 3;
        default: return r.band_style ? 7 : 0;
    }
}

// The band from the first point to the pointer while the second waits, in
// the window layer's kinds: a line (with the plane: 8) for kind 2, a box (9)
// for kind 3, the line through both for kind 6.
int second_band(const InputRequest &r) {
    if (r.kind == 2) return r.band_style ? 8 : 3;
    if (r.kind == 3) return r.band_style ? 9 : 1;
    return 6;
}

bool plane_given(const double plane[6]) {
    for (int i = 0; i < 6; ++i)
        if (plane[i] != 0.0) return true;
    return false;
}

// The clicked pixel as a model point: on the plane, else at the depth of
// the current point.
bool click_point(int px, int py, double out[3]) {
    if (plane_given(g_request.plane)) return pixel_on_plane(px, py, g_request.plane, out);
    double current[3];
    smt_vec_get_cc(current);
    return window_to_world_point(px, py, current, out);
}

void store(const std::string &name, const double p[3]) {
    if (!name.empty()) hst_set_pnt(name.c_str(), 0, p);
}

void show_prompt() {
    if (!g_request.prompt.empty()) message_line_out(g_request.prompt.c_str(), int(g_request.prompt.size()));
}

int finish(int result) {
    disarm_pick_front();
    set_band(0);
    g_stage = 0;
    return result;
}

}  // namespace

InputRequest &input_request() { return g_request; }
int input_stage() { return g_stage; }

bool pixel_on_plane(int px, int py, const double plane[6], double out[3]) {
    // Two points of the pixel's ray: at the depth of the plane's origin and
    // one unit of depth further.
    double near_point[3], v[3], far_point[3];
    if (!window_to_world_point(px, py, plane, near_point)) return false;
    world_to_view(plane, v);
    v[1] += 1.0;
    double deeper[3];
    view_to_world(v, deeper);
    if (!window_to_world_point(px, py, deeper, far_point)) return false;
    const double *n = plane + 3;
    double ray[3], to_origin[3];
    for (int k = 0; k < 3; ++k) ray[k] = far_point[k] - near_point[k], to_origin[k] = plane[k] - near_point[k];
    const double along = ray[0] * n[0] + ray[1] * n[1] + ray[2] * n[2];
    const double length = std::sqrt(ray[0] * ray[0] + ray[1] * ray[1] + ray[2] * ray[2]);
    if (std::fabs(along) <= 1e-12 * length) return false;
    const double t = (to_origin[0] * n[0] + to_origin[1] * n[1] + to_origin[2] * n[2]) / along;
    for (int k = 0; k < 3; ++k) out[k] = near_point[k] + t * ray[k];
    return true;
}

int arm_point_input() {
    const InputRequest &r = g_request;
    const WindowLayerHooks &w = window_layer_hooks();
    const int pick_mode = r.preselect ? (r.snap ? 3 : 1) : (r.snap ? 2 : 0);
    set_band(first_band(r));
    view_block().drawing_mode = kDrawingModeInput;
    g_stage = 1;
    show_prompt();
    while (g_stage > 0) {
        arm_pick_mode(pick_mode, snap_mask());
        if (r.time_out_ms > 0 && w.start_input_time_out) w.start_input_time_out(r.time_out_ms);
        int key = 0, px = 0, py = 0, button = 0;
        const int waited = wait_for_click(&key, &px, &py, &button);
        if (r.time_out_ms > 0 && w.start_input_time_out) w.start_input_time_out(0);
        if (waited != 1) return finish(waited);
        char text[256] = {};
        const int typed = w.answer_text ? w.answer_text(text, int(sizeof text)) : -1;
        double p[3];
        const bool converted = click_point(px, py, p);
        if (typed >= 0) {
            // A typed answer: the pointer's point and the text end the request.
            if (converted) store(r.first_name, p);
            if (!r.text_name.empty()) hst_set_str(r.text_name.c_str(), 0, text);
            const int flush = 0;
            display_flush(flush);
            return finish(1);
        }
        if (button == kCancelButton && g_stage == 1) return finish(0);
        if (button == kCancelButton && g_stage == 2) {
            // The right button at the second point starts the pair again
            // from the clicked point.
            if (converted) store(r.first_name, p);
            show_prompt();
            continue;
        }
        // A point that cannot be converted leaves its variable unchanged.
        if (converted) store(g_stage == 1 ? r.first_name : r.second_name, p);
        if (g_stage == 1 && two_points(r.kind)) {
            g_stage = 2;
            set_band(second_band(r));
            view_block().drawing_mode = kDrawingModeInput;
            show_prompt();
            continue;
        }
        return finish(1);
    }
    return finish(0);
}
