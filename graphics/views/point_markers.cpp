// Point-variable markers and numbered points.
#include "graphics/views/point_markers.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_hooks.h"
#include "cmdlang/variables/variable_store.h"
#include "graphics/primitives/cursor_cross.h"
#include "graphics/display_state.h"
#include "graphics/labels.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/styles/line_styles.h"
#include "graphics/viewports/viewports.h"
#include "kernel/geometry/constants.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/variable_state.h"
#include "model/geometry/service_hooks.h"

namespace {

// The single settings record of the process. point_display_settings hands it out by reference, so
// a change takes effect at the next draw of the markers and does not redraw by itself.
PointDisplaySettings g_settings;

// Both switches have to be on: the screen output and the display of point variables. A plot alone
// does not bring the markers up.
bool markers_shown_on_screen() { return display_state().screen_output && point_variables_shown(); }

// The length goes to draw_point_label by address, so it needs a local variable that lives through
// the call.
void label(const double point[3], const std::string &text) {
    const int length = int(text.size());
    draw_point_label(point, text.c_str(), &length);
}

// Every marker in the loaded viewport.
void draw_markers() {
    if (g_settings.centre_marker) {
        double current[3];
        smt_vec_get_cc(current);
        // A negated character code makes the label a letter instead of a number; zero and positive
        // values are left for numbers such as the origin's 0.
        const int c = -'C';
        draw_number_label(current, c);
    }
    const double origin[3] = {0, 0, 0};
    draw_number_label(origin, 0);
    // The walk over the variables keeps its position inside the variable store, so it is rewound
    // before the first read. The array walk further down relies on this same rewind.
    var_rewind_all();
    char name[24];
    int name_length = 0, level = 0, status = 0;
    double point[3];
    for (;;) {
        var_next_pnt(name, &name_length, point, &level, &status);
        if (status != 0) break;
        // A point without a value carries the undefined mark in its x coordinate. It is passed
        // over, and the walk goes on to the next variable.
        if (point[0] == undefined_point_value()) continue;
        label(point, std::string(name, size_t(name_length)));
    }
    // Names and sizes are collected first, and the elements are read only when the walk has ended,
    // so no keppar call comes between two steps of the walk.
    std::vector<std::pair<std::string, int>> arrays;
    for (;;) {
        int count = 0;
        var_next_pnt_array(name, &name_length, &count, &level, &status);
        if (status != 0) break;
        arrays.push_back({std::string(name, size_t(name_length)), count});
    }
    for (const auto &a : arrays) {
        const int length = int(a.first.size());
        for (int i = 1; i <= a.second; ++i) {
            // keppar writes a count of its own. It gets a local one, so the loop limit a.second
            // stays untouched. Elements count from 1, and one that cannot be read is skipped
            // without ending the array.
            int count = 0, element_status = 0;
            keppar(a.first.c_str(), &length, &i, point, &level, &count, &element_status);
            if (element_status != 0) continue;
            // Room for the longest label: 24 characters of name, two brackets, ten digits and the
            // terminator make 37. Element 3 of an array A is written as A[3].
            char text[48];
            std::snprintf(text, sizeof text, "%s[%d]", a.first.c_str(), i);
            label(point, text);
        }
    }
}

// Runs draw for the current viewport, or for every visible one.
template <typename Draw>
void in_viewports(bool all, Draw draw) {
    // With viewports off there is nothing to step through, so a request for all of them also draws
    // just once.
    if (!all || !display_state().viewports_on) {
        draw();
        return;
    }
    // Stepping through the viewports changes which one is loaded. The present one is noted here
    // and selected again after the loop, so the caller goes on in the viewport it started from.
    int current = 1;
    get_current_viewport(&current);
    int more = 1, n = 0;
    for (;;) {
        next_viewport(&more, &n);
        if (!more) break;
        draw();
    }
    int status = 0;
    select_viewport(current, 0, 0, &status);
}

// The label redraw of the variable services: thin lines and buffered
// polylines while a changed label is drawn again.
void label_redraw(int on) {
    // The thin-line setting is kept from the call with on set to the call with 0, so the two calls
    // must come as a pair. A second switch-on in between would save the forced 1 in place of the
    // user's setting.
    static int saved_thin = 0;
    if (on) {
        saved_thin = style_state().thin_lines;
        style_state().thin_lines = 1;
        const int buffer = 1;
        set_polyline_buffering(buffer);
    } else {
        set_polyline_buffering(0);
        style_state().thin_lines = saved_thin;
    }
}

void store_failed(const std::string &name) {
    print_message_by_value(1, 72);
    message_text_out_separated(name.c_str(), int(name.size()));
    message_flush();
}

void number_refused(int n) {
    print_message_by_value(3, 53);
    print_integer(n);
    message_flush();
}

}  // namespace

PointDisplaySettings &point_display_settings() { return g_settings; }

extern "C" {

void display_point_variables(int all) {
    DisplayState &d = display_state();
    if (d.graphics_output_off && !d.plot_active) return;
    if (!markers_shown_on_screen() || !d.markers_stale) return;
    in_viewports(all != 0, draw_markers);
    // Cleared only after drawing, so further calls return early until the flag is set again.
    d.markers_stale = 0;
    set_polyline_buffering(0);
    if (d.screen_output || is_flashing()) {
        const int flush = 0;
        display_flush(flush);
    }
}

void set_point_variable_marked(const char *name, const int *length, const double point[3], int *status) {
    // The length is held to 0..16: a negative one gives an empty name, and 20 gives the first 16
    // characters. The copy also supplies the terminator that a counted name may lack.
    const std::string text(name, size_t(*length < 0 ? 0 : (*length > 16 ? 16 : *length)));
    const int n = int(text.size());
    // Stale markers are left alone here, because the next display_point_variables draws them all
    // from the stored values, the new one included.
    if (markers_shown_on_screen() && !display_state().markers_stale) {
        const int saved_thin = style_state().thin_lines;
        style_state().thin_lines = 1;
        curoff();
        in_viewports(true, [&] {
            double old[3];
            int level = 0, read = 0;
            // This reads the position still in the store, which is where the old marker stands. It
            // therefore has to run before modpva overwrites the value at the end.
            keppts(text.c_str(), &n, old, &level, &read);
            if (read == 0) {
                PenState &p = pen_state();
                const int word = p.highlight_word;
                // Drawing the old label once more in highlight mode takes it off the screen. The
                // former mode returns before the new label is drawn, or that one would not appear
                // as a normal marker. A variable that cannot be read has no old label to remove.
                p.highlight_word = 1;
                label(old, text);
                p.highlight_word = word;
            }
            label(point, text);
        });
        style_state().thin_lines = saved_thin;
    }
    modpva(text.c_str(), &n, point, status);
    if (*status != 0) store_failed(text);
}

int check_point_number(const int *n, double point[3]) {
    int highest = 0;
    get_highest_numbered_vars(nullptr, nullptr, &highest);
    if (*n > highest) {
        number_refused(*n);
        return 1;
    }
    // Numbered points are ordinary point variables with a built name: number 12 is looked up as
    // P12.
    const std::string name = "P" + std::to_string(*n);
    const int length = int(name.size());
    int level = 0, status = 0;
    keppts(name.c_str(), &length, point, &level, &status);
    if (status == 1) {
        store_failed(name);
        return 1;
    }
    return 0;
}

int draw_numbered_point(const int *n, const double point[3]) {
    int highest = 0;
    get_highest_numbered_vars(nullptr, nullptr, &highest);
    // Only numbers up to the highest existing one pass, so this call changes points but cannot
    // extend the numbering.
    if (*n < 1 || *n > highest) {
        number_refused(*n);
        return 1;
    }
    const std::string name = "P" + std::to_string(*n);
    const int length = int(name.size());
    int status = 0;
    set_point_variable_marked(name.c_str(), &length, point, &status);
    // The store's status is reduced to 0 or 1; set_point_variable_marked has already printed the
    // message by then.
    return status == 0 ? 0 : 1;
}

}  // extern "C"

void mark_all_point_variables() {
    const int all = 1;
    display_point_variables(all);
}

// Has to run before the model services and the variable store can reach these functions through
// their hooks.
void attach_point_markers() {
    model_service_hooks().display_point_variables = [](int mode) { display_point_variables(mode); };
    variable_hooks().set_label_redraw = label_redraw;
}
