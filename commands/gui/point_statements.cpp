// The actions of SERIES, EMBRACE, SLIDE and WHERE over the point list the
// grammar gathers.
#include "commands/gui/point_statements.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "graphics/labels.h"
#include "graphics/opengl/ogl_pipeline.h"
#include "graphics/picking/command_input.h"
#include "graphics/picking/point_slide.h"
#include "graphics/redraw/redraw.h"
#include "graphics/views/vane.h"
#include "graphics/views/view_operations.h"
#include "graphics/views/view_points.h"
#include "gwin/glwindow/gl_child_window.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

// Most points that gst_slide hands to the picking operation; further list entries are ignored.
const int kSlideMost = 200;

// The stem of a name and its numeric suffix (-1 when it has none).
int split_suffix(const std::string &name, std::string *stem) {
    // Walks back over the trailing digits but keeps the first character in the stem, so the stem
    // is not empty for a non-empty name: "P10" gives "P" and 10, "12" gives "1" and 2, and "A"
    // gives "A" and -1.
    size_t end = name.size();
    while (end > 1 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
    *stem = name.substr(0, end);
    return end == name.size() ? -1 : std::atoi(name.c_str() + end);
}

// The element count of a point array (0 when it is none).
int element_count(const std::string &name) {
    const int length = int(name.size()), first = 1;
    double p[3];
    int level = 0, count = 0, status = 0;
    keppar(name.c_str(), &length, &first, p, &level, &count, &status);
    // A name that is no array counts as 0 elements, which makes the loop in
    // gst_point_list_add_elements add nothing.
    return status == 1 ? 0 : count;
}

void echo(const double p[3]) {
    // The suppression test sits here, so gst_embrace can echo both corners without asking first.
    if (messages_are_suppressed()) return;
    print_message_by_value(13, 22);
    print_point(p);
    message_flush();
}

// EMBRACE "c": the first corner is the current point, the second is drawn
// from it with a box band. true with both corners.
bool rectangle_from_current(double first[3], double second[3]) {
    const DisplayHooks &h = display_hooks();
    if (!h.rubber_second_point) return false;
    double current[3];
    smt_vec_get_cc(current);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    convertwc2sc(current, &x1, &y1);
    if (h.rubber_second_point(1, x1, y1, &x2, &y2) != 0) return false;
    if (!window_to_world_point(x2, y2, current, second)) return false;
    // The first corner is written last, so a missing hook, an ended input or a failed conversion
    // returns false with the caller's first corner unchanged.
    std::memcpy(first, current, sizeof current);
    return true;
}

// The label text of a list entry: the name, with the element in brackets.
std::string label_of(const VariableSlot &slot) {
    // Index 0 marks a plain variable and elements count from 1: {"A", 0} is labelled A and {"A",
    // 3} is labelled A[3]. A longer text is cut to fit the buffer.
    if (slot.index == 0) return slot.name;
    char text[160];
    std::snprintf(text, sizeof text, "%s[%d]", slot.name.c_str(), slot.index);
    return text;
}

void label(const VariableSlot &slot) {
    double p[3];
    // An entry whose point cannot be read is passed over without a label, and the rest of the list
    // goes on.
    if (hst_get_pnt(slot.name.c_str(), slot.index, p) != 0) return;
    const std::string text = label_of(slot);
    const int length = int(text.size());
    draw_point_label(p, text.c_str(), &length);
}

// Every point variable, then every element of every point array.
std::vector<VariableSlot> all_point_variables() {
    std::vector<VariableSlot> all;
    char name[80];
    int length = 0, level = 0, count = 0;
    double p[3];
    // One rewind comes before both walks; each walk then runs until its iterator returns non-zero.
    var_rewind_all();
    while (var_iter_pnt(name, &length, p, &level) == 0) all.push_back({std::string(name, size_t(length)), 0});
    while (var_iter_pnt_array(name, &length, &count, &level) == 0)
        for (int i = 1; i <= count; ++i) all.push_back({std::string(name, size_t(length)), i});
    return all;
}

}  // namespace

std::vector<VariableSlot> &point_list() {
    static std::vector<VariableSlot> list;
    return list;
}

void gst_point_list_reset(void) { point_list().clear(); }

void gst_point_list_add(const char *name, int index) { point_list().push_back({name, index}); }

void gst_point_list_add_elements(const char *name, int first, int last) {
    // The array's length is looked up only for an open end. A first below 1 is raised to 1, so
    // 0..3 adds elements 1, 2 and 3, while 5..3 adds none.
    if (last < 1) last = element_count(name);
    for (int i = first < 1 ? 1 : first; i <= last; ++i) point_list().push_back({name, i});
}

void gst_point_list_add_names(const char *from, const char *to) {
    std::string stem_from, stem_to;
    const int a = split_suffix(from, &stem_from), b = split_suffix(to, &stem_to);
    // A range needs a number on both names and the same stem. Otherwise only the first name enters
    // the list: P1 to Q4 adds just P1.
    if (a < 0 || b < 0 || stem_from != stem_to) {
        point_list().push_back({from, 0});
        return;
    }
    // Both ends are included, and a descending pair such as P4 to P1 adds nothing.
    for (int i = a; i <= b; ++i) point_list().push_back({stem_from + std::to_string(i), 0});
}

VariableSlot next_point_name(const VariableSlot &slot) {
    // The element index is raised without a look at the array's size, so the result may name an
    // element that does not exist yet.
    if (slot.index > 0) return {slot.name, slot.index + 1};
    std::string stem;
    const int suffix = split_suffix(slot.name, &stem);
    return {stem + std::to_string(suffix < 0 ? 1 : suffix + 1), 0};
}

void gst_series(void) {
    CursorParams &p = cursor_params();
    // A copy, so stepping through the names below leaves the statement's own point variable as it
    // was given.
    VariableSlot current = p.point.name.empty() ? VariableSlot{"P1", 0} : p.point;
    DisplayHooks &h = display_hooks();
    if (!h.input_point_or_item) {
        display_service_missing("input_point_or_item");
        set_iferr(3);
        return;
    }
    // "g" digitises on the tablet; "j" and "l" click in the window.
    const int window = p.mode == 1 ? 0 : 1;
    int pen_word = 0;
    get_current_pen_word(&pen_word);
    for (;;) {
        int end = 0;
        double point[3] = {0, 0, 0};
        h.input_point_or_item(0, &pen_word, window, p.mode, &end, point);
        // The end is tested before storing, so the point of the ending call is dropped and current
        // stays on the first name not yet filled.
        if (end) break;
        hst_set_pnt(current.name.c_str(), current.index, point);
        current = next_point_name(current);
    }
    int end = 0;
    double unused[3] = {0, 0, 0};
    h.input_point_or_item(2, &pen_word, window, p.mode, &end, unused);
    if (p.xyz[0].name.empty()) return;
    std::string stem;
    // current is already one past the last stored name, hence the minus one below. Three clicks
    // from P1 leave P4 and store 3; two clicks from P5 leave P7 and store 6, the last name's
    // number and not the number of clicks.
    const int number = current.index > 0 ? current.index : split_suffix(current.name, &stem);
    hst_set_num(p.xyz[0].name.c_str(), p.xyz[0].index, double(number - 1));
}

void gst_embrace_corner(const char *name, int index) {
    CursorParams &p = cursor_params();
    // Only the first two corners are kept; further ones raise the count but do not write to xyz.
    if (p.points < 2) p.xyz[p.points] = VariableSlot{name, index};
    ++p.points;
}

void gst_embrace(void) {
    CursorParams &p = cursor_params();
    const VariableSlot first = p.xyz[0].name.empty() ? VariableSlot{"P1", 0} : p.xyz[0];
    const VariableSlot second = p.xyz[1].name.empty() ? next_point_name(first) : p.xyz[1];
    double a[3], b[3];
    hst_get_pnt(first.name.c_str(), first.index, a);
    hst_get_pnt(second.name.c_str(), second.index, b);
    // Cleared after the two lookups, so that an error status they may set for an undefined
    // variable is not taken for the outcome of the input.
    set_iferr(0);
    if (p.curcor) {
        if (!rectangle_from_current(a, b)) {
            if (!messages_are_suppressed()) print_message_by_value(5, 64);
            set_ifyes(0);
            set_iferr(3);
            return;
        }
        set_ifyes(1);
        echo(a);
        echo(b);
    } else {
        const int box = 0;
        read_window_rectangle(box, a, b);
        // The rectangle input reports through the yes flag; any value but 1 leaves here with both
        // point variables unchanged.
        if (get_ifyes() != 1) return;
    }
    hst_set_pnt(first.name.c_str(), first.index, a);
    hst_set_pnt(second.name.c_str(), second.index, b);
}

void gst_slide(const char *name, int index) {
    std::vector<double> points;
    for (const VariableSlot &slot : point_list()) {
        // The limit counts points actually read, three numbers each, so entries skipped by the
        // failed lookup below do not use up places.
        if (int(points.size()) / 3 >= kSlideMost) break;
        double q[3];
        if (hst_get_pnt(slot.name.c_str(), slot.index, q) != 0) continue;
        points.insert(points.end(), q, q + 3);
    }
    double picked[3] = {0, 0, 0};
    if (name && *name) hst_get_pnt(name, index, picked);
    const int count = int(points.size()) / 3;
    set_iferr(0);
    slide_one_of_points(points.data(), &count, picked);
    // The variable is written only after a successful slide and only when a name was given; a
    // cancelled one keeps its old value.
    if (get_ifyes() == 1 && name && *name) hst_set_pnt(name, index, picked);
}

void gst_where(int all) {
    const bool everything = all || point_list().empty();
    // The conditional yields a temporary vector, a copy when the list is used, and the loop keeps
    // it alive until it ends.
    for (const VariableSlot &slot : everything ? all_point_variables() : point_list()) label(slot);
    // An OpenGL window shows its own picture, which the flush below does
    // not renew: it is drawn again from its lists with the labels.
    if (GIF2_opengl_window_ready() && GIF2_is_opengl_active()) OGL_redisplay();
    DisplayState &d = display_state();
    // The vane belongs to the full set only: naming single points leaves it out even when its
    // switch is on.
    if (everything && d.vane_switch) {
        int pen = 0;
        get_current_pen_word(&pen);
        draw_vane(&pen);
    }
    // The flush reaches the screen even while a plot file holds it back.
    const int screen = d.screen_output;
    d.screen_output = 1;
    set_refresh_pending(1);
    display_flush(1);
    // The saved value goes back after the flush, so output held back for a plot file is held back
    // again from here on.
    d.screen_output = screen;
}
