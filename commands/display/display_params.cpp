// The display statements' state blocks, their resets and the range-checked
// setters of the option rules.
#include "commands/display/display_params.h"

#include <cstdio>
#include <cstring>

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/messages/message_lines.h"
#include "graphics/system_inquiries.h"
#include "graphics/projection/view_projection.h"
#include "kernel/state/current_attributes.h"
#include "kernel/messages/messages.h"

// One block exists for the whole program, built on the first call, and the accessors below follow
// the same pattern. The setters write into these blocks as option rules are reduced, and a value
// stays after the statement until something resets it. Callers must therefore bind the result to a
// reference, as a copy would lose their changes.
ShowFitSelection &show_fit_selection() {
    static ShowFitSelection block;
    return block;
}
ViewDirectionArgs &view_direction_args() {
    static ViewDirectionArgs block;
    return block;
}
LayerSelection &layer_selection() {
    static LayerSelection block;
    return block;
}
DisplayOrderList &display_order_list() {
    static DisplayOrderList block;
    return block;
}
RotatedViewRequest &rotated_view_request() {
    static RotatedViewRequest block;
    return block;
}
ZoomWindowRequest &zoom_window_request() {
    static ZoomWindowRequest block;
    return block;
}
HideShadeOptions &hide_shade_options() {
    static HideShadeOptions block;
    return block;
}
EyeFocusSave &eye_focus_save() {
    static EyeFocusSave block;
    return block;
}
int &spin_object() {
    static int object = 0;
    return object;
}

namespace {

void out_of_range() { display_refusal("parameter out of range"); }

// Pen, thickness and dash numbers: 0..255 (a negative number is refused
// as a large one would be).
bool pen_number(int n) {
    if (static_cast<unsigned>(n) <= 255u) return true;
    out_of_range();
    return false;
}

// Both ends of a layer range in 0..256; each failing end prints the range
// message once (a single layer is one end).
bool layer_numbers(int first, int last) {
    // The two ends are tested into separate variables so that a failing first end does not keep
    // the second from printing its own message.
    const bool first_ok = check_range_message(first, 0, 256) != 0;
    const bool last_ok = last == first ? first_ok : check_range_message(last, 0, 256) != 0;
    return first_ok && last_ok;
}

}  // namespace

void display_refusal(const char *text) { cmd_report_line(text, kSeverityError, 1, 1, 1, 0); }

// Assigning a fresh object restores the defaults written in the struct, so a field added there is
// reset without a change here. Command words without a case leave the blocks alone.
void display_blocks_reset(int command) {
    switch (command) {
        case CMD_SHOW: case CMD_FIT: show_fit_selection() = ShowFitSelection(); break;
        case CMD_SEE: case CMD_IGNORE: case CMD_TREAT: case CMD_UNTREAT: layer_selection() = LayerSelection(); break;
        case CMD_DISORDER: display_order_list() = DisplayOrderList(); break;
        case CMD_ROTATEDVIEW: rotated_view_request() = RotatedViewRequest(); break;
        case CMD_BLOWUP: case CMD_SHRINK: case CMD_PAN: zoom_window_request() = ZoomWindowRequest(); break;
        case CMD_SPIN: spin_object() = 0; break;
        case CMD_HIDE:
        case CMD_SHADE: {
            HideShadeOptions &o = hide_shade_options();
            // The defaults come first, because the current approximation then replaces the zero
            // they put in app; in the other order it would be wiped.
            o = HideShadeOptions();
            int app = 0;
            o.app = get_current_approximation(&app);
            break;
        }
        case CMD_EYE:
        case CMD_FOCUS: {
            // This block is filled rather than cleared: the values in force before the statement
            // changes anything are what it has to hold.
            EyeFocusSave &save = eye_focus_save();
            smt_vec_get_cc(save.current);
            if (command == CMD_EYE) get_eye_point(save.previous);
            else get_focus_point(save.previous);
            break;
        }
        default: break;
    }
}

void dsp_view_args_clear(void) { view_direction_args() = ViewDirectionArgs(); }

// slot must be 0 or 1. Only the first double is written, so readers have to look at kind before
// using the other two.
void dsp_view_arg_number(int slot, double number) {
    ViewDirectionArgs &a = view_direction_args();
    a.given = 1;
    a.kind[slot] = 1;
    a.value[slot][0] = number;
}

void dsp_view_arg_point(int slot, const double point[3]) {
    ViewDirectionArgs &a = view_direction_args();
    a.given = 1;
    a.kind[slot] = 3;
    std::memcpy(a.value[slot], point, sizeof a.value[slot]);
}

// Marks add up over several calls, and overlapping ranges do no harm. 3 to 5 marks entries 3, 4
// and 5, while 5 to 3 passes the check and marks nothing. The check admits 0, which sets the same
// entry as dsp_layer_select_display.
void dsp_layer_select_range(int first, int last) {
    if (!layer_numbers(first, last)) return;
    for (int n = first; n <= last; ++n) layer_selection().marked[n] = 1;
}

// Counting starts at 1 so that choosing all layers does not also ask for the immediate drawing
// held in entry 0.
void dsp_layer_select_all(void) {
    for (int n = 1; n < kLayerSelectionSize; ++n) layer_selection().marked[n] = 1;
}

void dsp_layer_select_display(void) { layer_selection().marked[0] = 1; }

// Layers are kept in the order given, duplicates included: 5 to 7 followed by 2 leaves 5, 6, 7, 2
// and a count of 4. Once 257 entries are held, further ones are dropped without a message.
void dsp_order_add_range(int first, int last) {
    if (!layer_numbers(first, last)) return;
    DisplayOrderList &list = display_order_list();
    for (int n = first; n <= last && list.count < kLayerSelectionSize; ++n) list.layers[list.count++] = n;
    list.given = 1;
}

// The separate flag lets an axis point at the origin be told from an axis that was not given.
void dsp_rotated_axis(int axis, const double point[3]) {
    RotatedViewRequest &r = rotated_view_request();
    std::memcpy(axis == 0 ? r.x_axis : r.y_axis, point, 3 * sizeof(double));
    (axis == 0 ? r.x_given : r.y_given) = 1;
}

void dsp_rotated_window(int window) {
    if (check_range_message(window, 1, 10)) rotated_view_request().window = window;
}

void dsp_set_input_window(int window) {
    if (window < 1 || window > 10) return out_of_range();
    zoom_window_request().input_window = window;
}

void dsp_set_output_window(int window) {
    if (window < 1 || window > 10) return out_of_range();
    zoom_window_request().output_window = window;
}

// The sign is stored as it arrives, so a move to the left has to be passed as a negative offset.
// One flag serves both directions: when only one is given, the other counts as 0.
void dsp_set_pan_horizontal(double offset) {
    zoom_window_request().horizontal = offset;
    zoom_window_request().offsets_given = 1;
}

void dsp_set_pan_vertical(double offset) {
    zoom_window_request().vertical = offset;
    zoom_window_request().offsets_given = 1;
}

// A typed 0 is stored as 1, so this setter never puts back the block's default of 0.
// dsp_hide_thick does the same, whereas dsp_hide_dash keeps 0.
void dsp_hide_pen(int pen) {
    if (pen_number(pen)) hide_shade_options().pen = pen == 0 ? 1 : pen;
}

void dsp_hide_thick(int thick) {
    if (pen_number(thick)) hide_shade_options().thick = thick == 0 ? 1 : thick;
}

void dsp_hide_dash(int dash) {
    if (pen_number(dash)) hide_shade_options().dash = dash;
}

// There is no upper limit; a refused count leaves the earlier one, which is 1 after a reset.
void dsp_hide_tiles(int axis, int tiles) {
    if (tiles <= 0) return out_of_range();
    (axis == 0 ? hide_shade_options().tiles_x : hide_shade_options().tiles_y) = tiles;
}

// A negative value is replaced by 0.25 instead of being refused, and 0 is kept as 0.
void dsp_hide_pix(double pix) { hide_shade_options().pix = pix < 0.0 ? 0.25 : pix; }

// 0 is accepted. After a refusal the approximation loaded by display_blocks_reset, or an earlier
// accepted one, stays in force.
void dsp_hide_app(int app) {
    if (app < 0) {
        display_refusal("");
        return;
    }
    hide_shade_options().app = app;
}

// A name longer than 31 characters is cut to fit the block, always with its terminator.
void dsp_hide_statistics(const char *name, int index) {
    HideShadeOptions &o = hide_shade_options();
    o.statistics = 1;
    std::snprintf(o.statistics_name, sizeof o.statistics_name, "%s", name);
    o.statistics_index = index;
}
