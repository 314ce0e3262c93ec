// The input services of the graphics windows: band kind and following,
// finishing a poll, the snap cursor, poll switches, hint and status texts,
// the dynamic-input parameters and the hook library's start.
#include "gwin/input/input_services.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "cmdlang/input/interp_hooks.h"
#include "graphics/picking/point_input.h"
#include "graphics/projection/view_projection.h"
#include "gwin/dyninput/dynamic_input.h"
#include "gwin/gdi_drawing.h"
#include "gwin/graphics_start.h"
#include "gwin/input/event_store.h"
#include "gwin/input/input_state.h"
#include "gwin/input/poll_wait.h"
#include "gwin/input/input_services_internal.h"
#include "gwin/rubber/rubber_band.h"
#include "kernel/messages/output.h"

namespace gwin_internal {
// Keeps the interactive figures and settings of the graphics windows in step with the input state.
// The band and the snap cursor are XOR figures: drawing one again in the same place removes it, so
// each erase repeats the last drawing, and the shown marks in the input state and g_snap must
// match the screen. Requests choose a band kind, the pointer moves the band, and finishing a poll
// erases it, records the event and leaves an answer. Many functions take y upward and turn it over
// with ymax, since the drawing itself has y downward.
int g_overlays_hidden = 0;
}
using gwin_internal::g_overlays_hidden;

namespace {

DynamicInputParameters g_dyn;
SnapCursorState g_snap;

// The program's own coordinate library: the distance and the angle from the
// last point (three decimals), and the world point.
int own_dyn_hook(double x, double y, double z, double distance, double angle, double, char *text1, char *text2,
                 char *text3, int) {
    // Each text needs room for 132 bytes, the closing zero included; a longer result is cut. A
    // distance of 12.5 is written as 12.500.
    std::snprintf(text1, 132, "%.3f", distance);
    std::snprintf(text2, 132, "%.3f", angle);
    std::snprintf(text3, 132, "%.3f,%.3f,%.3f", x, y, z);
    return 1;
}

int own_initialize(int, const char *) { return 1; }

CoordinateHookLibrary &library() {
    // Made on first use and handed out by reference, so functions replaced through
    // coordinate_hook_library() serve all later calls.
    static CoordinateHookLibrary l{own_dyn_hook, own_initialize};
    return l;
}

// Kind 1 circle, 2 square, 3 circle with cross, 4 square with cross; a
// second drawing at the same place erases it.
void draw_snap(const SnapCursorState &s) {
    // x_size is not a length but the x of a second point level with the centre, the radius away
    // from it. Other kinds draw nothing.
    switch (s.kind) {
        case 1: GIF2_marker_circle(s.x, s.y, s.x_size, s.y, 0); break;
        case 2: GIF2_marker_square(s.x, s.y, s.x_size, s.y, 0); break;
        case 3: GIF2_marker_circle(s.x, s.y, s.x_size, s.y, 1); break;
        case 4: GIF2_marker_square(s.x, s.y, s.x_size, s.y, 1); break;
        default: break;
    }
}

void erase_shown_band() {
    GraphicsInputState &s = graphics_input_state();
    if (!s.band_shown) return;
    // Must come before the position is cleared, as the band can be removed only where it was
    // drawn.
    GIF2_draw_band(s.last_x, s.last_y, 0);
    s.band_shown = 0;
    // Zero means "no position" to the input poll's drag, which then takes the previous move as its
    // reference.
    s.last_x = s.last_y = 0;
}

}  // namespace

// The same call takes the figures off and puts them back. It leaves the shown marks alone, so
// calls must come in pairs with no change to the figures between them.
void toggle_overlays() {
    const GraphicsInputState &s = graphics_input_state();
    if (s.band_shown) GIF2_draw_band(s.last_x, s.last_y, 0);
    if (g_snap.drawn) draw_snap(g_snap);
}

DynamicInputParameters &dynamic_input_parameters() { return g_dyn; }
SnapCursorState &snap_cursor_state() { return g_snap; }

void gwin_overlays_hide() {
    // Counts the nesting: for hide, hide, show, show the first and the last call draw, the middle
    // two do not.
    if (g_overlays_hidden++ == 0) toggle_overlays();
}

void gwin_overlays_show() {
    // The test for more than 0 makes a show without a hide do nothing, so the count cannot go
    // negative.
    if (g_overlays_hidden > 0 && --g_overlays_hidden == 0) toggle_overlays();
}

CoordinateHookLibrary &coordinate_hook_library() { return library(); }

int gwin_rubber_second_point(int mode, int x1, int y1, int *x2, int *y2) {
    int xmin, ymin, ymax, xmax, planes, colours;
    GIF2_drawing_area(&xmin, &ymin, &ymax, &xmax, &planes, &colours);
    PointerEventRecord &e = pointer_event_record();
    e.anchor_x = x1;
    // Turns y over: with ymax 600, a y1 of 100 becomes 500, and an answer at 450 goes back to the
    // caller as 150. The anchor is set before the wait because the band starts from it.
    e.anchor_y = ymax - y1;
    GIF2_set_band_kind(mode == 1 ? kBandBox : kBandLine);
    int key = 0, px = 0, py = 0;
    const int given = gwin_input_point(&key, &px, &py);
    // Erased while its kind is still set, since erasing means drawing the same band once more.
    // Both steps come before the cancel test, so no band is left after a cancel either.
    erase_shown_band();
    GIF2_set_band_kind(kBandNone);
    // The cancel key, and the cancel button as at a single point.
    const InputAnswer &a = input_answer();
    if (!given || is_cancel_answer(key, a.kind == 1 ? a.code : 0)) return 1;
    *x2 = px;
    *y2 = ymax - py;
    return 0;
}

extern "C" {

int GIF2_finish_poll(int code, int mn, int bn, const char *text, int length, int ln, int rn) {
    GraphicsInputState &s = graphics_input_state();
    // Read before the reset below, as the result depends on whether an input was running on entry.
    const int was_active = s.input_active;
    erase_shown_band();
    int x = 0, y = 0;
    GIF2_cursor_in_window(&x, &y);
    GUI_record_button_event(x, y, code);
    const int values[5] = {ln, rn, mn, bn, 5};
    // Index 1 to 5 picks the value in the order of the array. This and the recorded event happen
    // even when no input is running.
    for (int which = 1; which <= 5; ++which) set_polling_value(&which, &values[which - 1]);
    set_polling_text(text ? text : "", &length);
    if (s.pick_mode) {
        const int shape = 0, poll_code = 68;
        GUI_set_poll_cursor(shape, poll_code);
    }
    // The answer is set after the reset, so that it stands for the waiting input.
    GIF2_reset_input_state();
    if (!was_active) return 0;
    set_input_answer(1, x, y, code, "");
    return 1;
}

void GIF2_follow_pointer(void) {
    GraphicsInputState &s = graphics_input_state();
    if (s.last_move_x < 0) return;  // the pointer has not been over the window
    const int x = s.last_move_x, y = s.last_move_y;
    // The old band has to go first, because erasing needs its old position.
    erase_shown_band();
    GIF2_draw_band(x, y, 0);
    s.band_shown = 1;
    GIF2_dynamic_input_move(x, y);
}

void GIF2_erase_band(void) {
    if (graphics_input_state().input_active) erase_shown_band();
}

void GIF2_set_band_kind(int n) {
    RubberBandFlags &f = rubber_band_flags();
    const int cross = f.pointer_cross, kind = f.cross_kind;
    // Clears every shape, then puts back the two cross settings, which do not belong to the band
    // kind.
    f = RubberBandFlags();
    f.pointer_cross = cross;
    f.cross_kind = kind;
    switch (n) {
        case kBandBox: f.box = 1; break;
        case kBandCircle: f.circle = 1; break;
        case kBandLine: f.line = 1; break;
        case kBandHorizontal: f.horizontal = 1; break;
        case kBandVertical: f.vertical = 1; break;
        case kBandLineThrough: f.line_through = 1; break;
        case kBandPlane: f.plane = 1; break;
        case kBandPlaneLine: f.plane = f.line = 1; break;
        case kBandPlaneBox: f.plane = f.box = 1; break;
        case kBandCircleInView: f.circle = 1; f.plane = is_3d_view() ? 1 : 0; break;
        case kBandOrthogonal: f.orthogonal = 1; break;
        default: break;
    }
    // Also true for the plane line, the plane box and the circle in view, which set the same
    // flags; the plane alone, horizontal, vertical, line-through and orthogonal kinds leave it
    // false.
    graphics_input_state().two_point_band = f.box || f.line || f.circle;
}

void GIF2_set_pointer_cross(int on) { rubber_band_flags().pointer_cross = on ? 1 : 0; }

void GIF2_draw_snap_cursor(int x, int y, int colour, int kind) {
    // The cursor on show is erased with the pen it was drawn with before a
    // new colour makes a new pen.
    if (g_snap.drawn) draw_snap(g_snap);
    // The colour starts at -1, so the first cursor in a palette colour makes its pen; later ones
    // in the same colour use it again.
    if (colour != g_snap.colour) {
        GIF2_make_marker_pen(colour);
        g_snap.colour = colour;
    }
    int xmin, ymin, ymax, xmax, planes, colours;
    GIF2_drawing_area(&xmin, &ymin, &ymax, &xmax, &planes, &colours);
    g_snap.kind = kind;
    g_snap.x = x;
    g_snap.y = ymax - y;
    // For x 200 and a radius of 8 this is 208, the point on the rim that draw_snap expects.
    g_snap.x_size = x + graphics_start_state().snap_cursor_radius;
    draw_snap(g_snap);
    g_snap.drawn = 1;
}

void GIF2_erase_snap_cursor(void) {
    // Without this test an erase with no cursor on show would draw one. Kind, place and colour are
    // kept.
    if (!g_snap.drawn) return;
    draw_snap(g_snap);
    g_snap.drawn = 0;
}

void GIF2_set_ctrl_pan(int value) { graphics_input_state().ctrl_pan = value; }
void GIF2_set_shift_zoom(int value) { graphics_input_state().shift_zoom = value; }
void GIF2_set_ctrl_shift_spin(int value) { graphics_input_state().ctrl_shift_spin = value; }
void GIF2_set_exit_on_activation(int value) { graphics_input_state().exit_on_activation = value; }
void GIF2_set_pending_focus_moves(int value) { graphics_input_state().pending_focus_moves = value; }

void GIF2_set_hint_text(const char *text) {
    std::string &hint = graphics_start_state().hint_text;
    hint.assign(text ? text : "");
    // The text is cut before it is stored, and it is stored even when the status bar does not show
    // it.
    if (hint.size() > 132) hint.resize(132);
    if (graphics_start_state().polling_hint_in_statusbar && !GIF2_dynamic_input_open())
        hook_shell_show_prompt(hint.c_str());
}

int GIF2_hints_shown(void) { return graphics_start_state().polling_hint_in_statusbar; }

void GIF2_show_status_text(const char *text) { hook_shell_show_prompt(text ? text : ""); }

void GIF2_set_dynainput_fields(int n) { g_dyn.fields = n; }
void GIF2_set_dynainput_width1(int w) { g_dyn.width1 = w; }
void GIF2_set_dynainput_width2(int w) { g_dyn.width2 = w; }

void GIF2_set_dynainput_background(int red, int green, int blue) {
    g_dyn.background[0] = red;
    g_dyn.background[1] = green;
    g_dyn.background[2] = blue;
}

void GIF2_set_dynainput_text_colour(int red, int green, int blue) {
    g_dyn.text_colour[0] = red;
    g_dyn.text_colour[1] = green;
    g_dyn.text_colour[2] = blue;
}

void GIF2_set_dynainput_hook_value(double value) { g_dyn.hook_value = value; }

void GIF2_place_near_cursor(int *x, int *y) {
    int xmin, ymin, ymax, xmax, planes, colours;
    GIF2_drawing_area(&xmin, &ymin, &ymax, &xmax, &planes, &colours);
    const DynamicInputBox &box = dynamic_input_box();
    const int given_x = *x, given_y = *y;
    *x = given_x + 20;
    *y = given_y + 20;
    // With xmax 800, a box 100 wide and the pointer at 700, 820 reaches past 798, so x goes from
    // 720 to 580: the box then ends at 680, 20 pixels left of the pointer. Height is judged
    // separately in the same way.
    if (given_x + box.box_width + 20 >= xmax - 2) *x -= box.box_width + 40;
    if (given_y + box.box_height + 20 >= ymax - 2) *y -= box.box_height + 40;
}

void GIF2_dynamic_input_focus(int x, int y) {
    if (x != -1) {
        g_dyn.anchor_x = x;
        g_dyn.anchor_y = y;
    }
    if (g_dyn.fields == 1) {
        g_dyn.current_field = 1;
    } else if (g_dyn.fields == 2) {
        // Switches between 1 and 2, and a focus of 0 goes to field 1. With no fields the focus
        // stays as it is, though the anchor may still move.
        g_dyn.current_field = g_dyn.current_field == 1 ? 2 : 1;
    }
}

int GIF_initializeHook(int code, const char *text) {
    // A replaced library may lack this function, so it is tested before the call. A null text is
    // passed on as an empty one.
    if (!library().initialize) {
        vel_printf("(E) The coordinate hook library is not loaded\n");
        return -1;
    }
    return library().initialize(code, text ? text : "");
}

}  // extern "C"
