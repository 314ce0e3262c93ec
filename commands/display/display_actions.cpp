// The final actions of the display statements.
#include "commands/display/display_actions.h"

#include <climits>
#include <cstring>
#include <string>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/numbered_variables.h"
#include "cmdlang/messages/print_text.h"
#include "commands/display/display_params.h"
#include "commands/display/joystick.h"
#include "commands/display/layer_change.h"
#include "commands/display/picture_runs.h"
#include "commands/display/view_orthos.h"
#include "commands/display/view_requests.h"
#include "graphics/graphics_startup.h"
#include "graphics/projection/view_parameters.h"
#include "kernel/state/flags.h"
#include "kernel/text/int_operand.h"
#include "model/store/layer_state.h"

namespace {

void orthos_call(int kind, int mode, int number) { orthos(kind, mode, number); }

// The statistics of HIDE and SHADE into the variable named: consecutive
// elements of an array, V n .. V n+3, or the one variable.
void store_statistics(const HideShadeOptions &o, const PictureStatistics &s) {
    // Both the flag and a non-empty name are needed; with either one missing, no variable is
    // touched.
    if (!o.statistics || !o.statistics_name[0]) return;
    var_store_num_list(o.statistics_name, o.statistics_index, 4, s.values);
}

}  // namespace

void dsp_show(void) {
    const ShowFitSelection &s = show_fit_selection();
    // The first match wins: a non-zero number beats background, and background beats partition.
    // Number 0 counts as not given, so a request with nothing set ends in mode 0.
    if (s.number != 0) orthos_call(0, 1, s.number);
    else if (s.background) orthos_call(0, 2, 0);
    else if (s.partition) orthos_call(0, 3, 0);
    else orthos_call(0, 0, 0);
}

void dsp_fit(void) {
    const ShowFitSelection &s = show_fit_selection();
    // Both the precedence and the mode numbers differ from dsp_show. With background and partition
    // both set, this gives 2 for the partition, while dsp_show passes 2 for the background. "All"
    // counts only when neither of them is set.
    const int mode = s.partition ? 2 : s.background ? 1 : s.all ? 3 : 0;
    view_args_clear();
    view_set_parameter(1, mode, nullptr);
}

void dsp_view_direction(int code) {
    // The orthographic view kinds of PLANIMETRIC, UNDERNEATH, EAST, WEST,
    // NORTH and SOUTH.
    static const int kinds[7] = {0, 6, 3, 2, 5, 1, 4};
    // The code indexes the table directly and so must lie within 0 to 6; code 3, EAST, gives kind
    // 2.
    const ViewDirectionArgs &a = view_direction_args();
    if (a.given) view_args_set(a.kind, a.value);
    else view_args_clear();
    orthos_call(kinds[code], 0, 0);
}

void dsp_isometric(int quadrant) {
    // The quadrant is passed on as the mode. A refused one returns before the view arguments are
    // cleared, so they stay as they were.
    if (quadrant < 1 || quadrant > 4) {
        display_refusal("");
        return;
    }
    view_args_clear();
    orthos_call(7, quadrant, 0);
}

void dsp_orthogonal(void) {
    view_args_clear();
    orthos_call(8, 0, 0);
}

void dsp_perspective(void) { orthos_call(9, 0, 0); }

void dsp_view_value(int code, double value, int mode) {
    // The view-parameter kinds of ANGLE, DEPTH, SCOPE, VISTA, ZOOM,
    // SCREENSIZE and ELEVATION.
    static const int kinds[8] = {0, 2, 8, 4, 7, 5, 6, 3};
    int parameter_mode = 0;
    // DEPTH and VISTA accept only mode 1 and turn any other into 0, ZOOM passes its mode through,
    // and the remaining codes ignore it. Mode 2 thus becomes 0 for VISTA but stays 2 for ZOOM.
    if (code == 2 || code == 4) parameter_mode = mode == 1 ? 1 : 0;
    else if (code == 5) parameter_mode = mode;
    view_args_clear();
    view_set_parameter(kinds[code], parameter_mode, &value);
}

namespace {

// EYE and FOCUS: a point given relative to the current point moves the old
// eye or focus by the same displacement; the current point is restored.
void eye_or_focus(int kind, const double point[3]) {
    const EyeFocusSave &save = eye_focus_save();
    double p[3] = {point[0], point[1], point[2]};
    // The point arrives with the current point already added, so that is subtracted to get the
    // displacement. With the old eye at (0,0,10), the current point at (1,1,0) and the point at
    // (3,1,0), the new eye is (2,0,10).
    if (coord_get_mode() != 0)
        for (int k = 0; k < 3; ++k) p[k] = save.previous[k] + (point[k] - save.current[k]);
    smt_vec_set_cc(save.current);
    view_args_clear();
    view_set_parameter(kind, 0, p);
}

}  // namespace

void dsp_set_eye(const double point[3]) { eye_or_focus(10, point); }

void dsp_set_focus(const double point[3]) { eye_or_focus(9, point); }

void dsp_spin(void) { view_interactive(3, spin_object()); }

void dsp_scroll(void) { view_interactive(2, 0); }

void dsp_magnify(void) { view_interactive(1, 0); }

void dsp_magnify_speed(double speed) {
    // A number beyond every integer is refused with the range message.
    int n = 0;
    // The speed is set only when the check succeeds, so a refused number never reaches
    // set_magnify_speed.
    if (check_int_operand(speed, -INT_MAX, INT_MAX, &n)) set_magnify_speed(&n);
}

void dsp_joystick(void) { joystick_view(); }

void dsp_zoom_window(int kind) {
    ZoomWindowRequest &r = zoom_window_request();
    int mode = 0;
    // Background wins over partition for kind 1, kind 2 looks at background alone, and any other
    // kind only at whether offsets were given.
    if (kind == 1) mode = r.background ? 1 : r.partition ? 2 : 0;
    else if (kind == 2) mode = r.background ? 1 : 0;
    else mode = r.offsets_given ? 1 : 0;
    if (kind == 1 && mode == 1) cmd_print_text("Background ...");
    if (kind == 1 && mode == 2) cmd_print_text("Partition ...");
    if (kind == 2 && mode == 1) cmd_print_text("Background ...");
    // Window number 0 stands for not given and prints nothing.
    if (r.input_window) cmd_print_text(("I=" + std::to_string(r.input_window) + " has been specified").c_str());
    if (r.output_window) cmd_print_text(("O=" + std::to_string(r.output_window) + " has been specified").c_str());
    view_zoom_window(kind, mode, r.input_window, r.output_window, r.horizontal, r.vertical);
    // The request is shared state, so it is reset once its values have been passed on; otherwise
    // the next zoom would inherit its windows and offsets.
    r = ZoomWindowRequest();
}

void dsp_box(int cube, int kind, const double *data) { view_box_request(kind, cube, data); }

void dsp_box_points(int cube, const double first[3], const double second[3]) {
    const double data[6] = {first[0], first[1], first[2], second[0], second[1], second[2]};
    view_box_request(5, cube, data);
}

void dsp_box_cloth(int cube, int cloth) {
    // The cast turns a negative number into a huge one, so a single comparison refuses both ends:
    // -1 fails like 5, and 0 to 4 pass.
    if (static_cast<unsigned>(cloth) > 4u) {
        display_refusal("");
        return;
    }
    // The cloth number travels in the first of the six box values, and the other five are zero.
    const double data[6] = {static_cast<double>(cloth), 0, 0, 0, 0, 0};
    view_box_request(7, cube, data);
}

void dsp_layers(int action, int target) { layer_state_change(action, target, layer_selection()); }

void dsp_order_switch(int on) { set_memory_traversal(on ? 1 : 0); }

void dsp_order_apply(void) {
    const DisplayOrderList &list = display_order_list();
    // Without a given list the layer order is not set at all.
    if (list.given) set_layer_order(list.layers);
}

void dsp_rotated_apply(void) {
    RotatedViewRequest &r = rotated_view_request();
    view_set_rotated(r.window, r.off, r.x_axis, r.y_axis);
    // Reset only after the call above has read the window, the switch and both axes through this
    // reference.
    r = RotatedViewRequest();
    coord_set_first_flag(0);
}

void dsp_hide(void) {
    const HideShadeOptions &o = hide_shade_options();
    const PictureStatistics s = hidden_line_run(o);
    // An error sets the flag but does not stop the statistics from being stored.
    if (s.error) set_iferr(3);
    store_statistics(o, s);
}

void dsp_shade(void) {
    const HideShadeOptions &o = hide_shade_options();
    const PictureStatistics s = shade_run(o, view_state().is_3d);
    if (s.error) set_iferr(3);
    store_statistics(o, s);
}
