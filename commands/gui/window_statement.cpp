// WINDOW's parameter block and action, and WCURSOR.
#include "commands/gui/window_statement.h"

#include <cstring>

#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/numbered_variables.h"
#include "commands/gui/viewport_worker.h"
#include "graphics/viewports/viewports.h"
#include "gwin/window_statements.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

// Collects a WINDOW statement piece by piece in this one static block, which gst_window_apply
// turns into a WindowRequest. gst_window_reset has to run before each statement, since the setters
// only overwrite or extend the block and applying it leaves it filled. An out-of-range number
// leaves the earlier value standing and does not stop a later apply. gst_wcursor works without the
// block.
WindowParams g_params;

struct NamedArea {
    const char *name;
    double f[4];
};

// In x start, x end, y start, y end order with y upward, the quarters run counterclockwise from
// the upper left: q1 is x 0..0.5, y 0.5..1.
const NamedArea kAreas[] = {
    {"q1", {0, 0.5, 0.5, 1}}, {"q2", {0, 0.5, 0, 0.5}}, {"q3", {0.5, 1, 0, 0.5}},
    {"q4", {0.5, 1, 0.5, 1}}, {"h1", {0, 0.5, 0, 1}},   {"h2", {0.5, 1, 0, 1}},
    {"t1", {0, 1, 0.5, 1}},   {"t2", {0, 1, 0, 0.5}},   {"f", {0, 1, 0, 1}},
};

// Writes n into the variable, then takes it as the viewport number.
void store_and_take(const char *name, int index, int n) {
    // The variable is written before the range check, so it receives n even when the block refuses
    // it.
    const double value = n;
    var_store_num_list(name, index, 1, &value);
    gst_window_set_viewport(n);
}

int pen_in_range(int pen) {
    if (pen >= 1 && pen <= 255) return 1;
    cmd_error("parameter out of range");
    return 0;
}

}  // namespace

void gst_window_reset(void) { g_params = WindowParams(); }

void gst_window_set_viewport(int n) {
    if (check_range_message(n, 1, 10)) g_params.viewport = n;
}

void gst_window_first_free(const char *name, int index) { store_and_take(name, index, first_free_viewport()); }

void gst_window_picked(const char *name, int index) {
    int n = 0, in_title = 0, cancelled = 0;
    pick_viewport(&n, &in_title, &cancelled);
    store_and_take(name, index, n);
}

void gst_window_current(const char *name, int index) {
    int n = 0;
    get_current_viewport(&n);
    store_and_take(name, index, n);
}

void gst_window_set_flag(char letter) {
    switch (letter) {
    case 'a': g_params.a = 1; break;
    case 'd': g_params.d = 1; break;
    case 'h': g_params.h = 1; break;
    case 'e': g_params.e = 1; break;
    case 'm': g_params.m = 1; break;
    case 'v': g_params.v = 1; break;
    default: break;
    }
}

void gst_window_set_switch(char letter, int sign) {
    // A sign of 0 counts as on, because 0 in the block means the switch was not given.
    const int value = sign < 0 ? -1 : 1;
    if (letter == 'i') g_params.i = value;
    if (letter == 'o') g_params.o = value;
    if (letter == 'p') g_params.p = value;
}

void gst_window_set_frame_pen(int pen) {
    if (pen_in_range(pen)) g_params.framePen = pen;
}

void gst_window_set_background_pen(int pen) {
    if (pen_in_range(pen)) g_params.backgroundPen = pen;
}

void gst_window_add_title(const std::string &text) {
    // Texts join without a separator: "ab" then "cd" gives "abcd".
    g_params.title += text;
    g_params.titleGiven = 1;
}

void gst_window_set_fractions(const double f[4]) {
    // The negated test also refuses NaN, and all four are checked before the copy, so the block
    // never holds a partly replaced area.
    for (int k = 0; k < 4; ++k)
        if (!(f[k] >= 0.0 && f[k] <= 1.0)) {
            cmd_error("parameter out of range");
            return;
        }
    std::memcpy(g_params.fractions, f, sizeof g_params.fractions);
    g_params.fractionState = 1;
}

int gst_window_set_area(const char *name) {
    for (const NamedArea &a : kAreas)
        if (std::strcmp(a.name, name) == 0) {
            gst_window_set_fractions(a.f);
            return 1;
        }
    return 0;
}

void gst_window_set_interactive(void) { g_params.fractionState = -1; }

void gst_window_list(void) { list_viewports(); }

void gst_window_apply(void) {
    if (!gst_window_mode_allows()) return;
    WindowParams &p = g_params;
    // With none of these given, the request selects its viewport. h and the title are not tested,
    // so a title alone also selects.
    if (!p.fractionState && !p.d && !p.m && !p.e && !p.v && !p.p && !p.i && !p.o && !p.framePen &&
        !p.backgroundPen)
        p.a = 1;
    WindowRequest r;
    r.viewport = p.viewport;
    r.area_state = p.fractionState;
    std::memcpy(r.fractions, p.fractions, sizeof r.fractions);
    r.remove = p.d;
    r.select = p.a;
    r.move = p.m;
    r.front = p.e;
    r.back = p.h;
    r.redraw = p.v;
    r.p = p.p;
    r.i = p.i;
    r.o = p.o;
    r.frame_pen = p.framePen;
    r.background_pen = p.backgroundPen;
    r.title = p.title;
    // titleGiven separates an empty title from none: "abc" gives 3, a single empty text gives -1,
    // no text gives 0.
    r.title_length = p.title.empty() ? (p.titleGiven ? -1 : 0) : int(p.title.size());
    window_viewport_worker(r);
}

void gst_wcursor(const char *name, int index) {
    int n = 0, in_title = 0, cancelled = 0;
    pick_viewport(&n, &in_title, &cancelled);
    if (!messages_are_suppressed()) {
        print_message_by_value(3, 51);
        print_integer(n);
    }
    if (name && *name) {
        const double values[2] = {double(n), double(in_title)};
        var_store_num_list(name, index, 2, values);
    }
}
