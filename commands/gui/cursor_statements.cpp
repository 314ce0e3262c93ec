// The actions of CURSOR, SCURSOR, DCURSOR, UNCURSOR, POPOSITION and SNAP:
// the variables named by the statement are read, the display's input
// operations give the position, and the results are written back.
#include "commands/gui/cursor_statements.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/grammar/expression_services.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/variable_exports.h"
#include "graphics/picking/command_input.h"
#include "graphics/picking/point_input.h"
#include "graphics/picking/snap_settings.h"
#include "graphics/views/view_operations.h"
#include "graphics/window_layer.h"
#include "graphics/viewports/viewports.h"
#include "gwin/menus/menu_layer.h"
#include "kernel/state/flags.h"
#include "kernel/state/journal_values.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

// The slot's name, or the default when none was given.
std::string name_or(const VariableSlot &slot, const char *fallback) {
    return slot.name.empty() ? fallback : slot.name;
}

double read_number(const VariableSlot &slot) {
    double v = 0;
    hst_get_num(slot.name.c_str(), slot.index, &v);
    return v;
}

void write_number(const VariableSlot &slot, double v) {
    if (!slot.name.empty()) hst_set_num(slot.name.c_str(), slot.index, v);
}

// The two numeric slots of SCURSOR and DCURSOR with their defaults.
void default_xy(CursorParams &p) {
    p.xyz[0].name = name_or(p.xyz[0], "X");
    p.xyz[1].name = name_or(p.xyz[1], "Y");
}

// One position as SCURSOR (mode 1, 2) or DCURSOR (mode 0) reads it.
void cursor_position(int mode) {
    CursorParams &p = cursor_params();
    default_xy(p);
    double x = read_number(p.xyz[0]), y = read_number(p.xyz[1]);
    double point[3] = {0, 0, 0};
    if (mode == 2) hst_get_pnt(p.point.name.c_str(), p.point.index, point);
    set_iferr(0);
    read_cursor_position(mode, &x, &y, point);
    // A cancel leaves the variables alone; a position outside the page
    // still gives its window coordinates.
    if (get_iferr() == 3) return;
    write_number(p.xyz[0], x);
    write_number(p.xyz[1], y);
    if (mode == 2 && get_ifyes() == 1) hst_set_pnt(p.point.name.c_str(), p.point.index, point);
}

void refuse(const char *text) { cmd_report_line(text, kSeverityError, 1, 1, 1, 0); }

// The pop-up pixel of a locator position: replayed, the present cursor
// state once after UNCURSOR, else a click; recorded while a journal
// records. false when no position was given.
bool locator_pixel(int *px, int *py) {
    double record[3] = {0, 0, 0};
    if (journal_read_value(kJournalKeyPixel, record, 3)) {
        *px = int(record[1]);
        *py = int(record[2]);
        return true;
    }
    int key = ' ';
    if (!take_current_cursor_state(px, py)) {
        int button = 0;
        if (wait_for_click(&key, px, py, &button) != 1) return false;
    }
    record[0] = key;
    record[1] = *px;
    record[2] = *py;
    journal_write_value(kJournalKeyPixel, record, 3);
    return true;
}

}  // namespace

CursorParams &cursor_params() {
    static CursorParams p;
    return p;
}

void gst_cursor_reset(void) { cursor_params() = CursorParams(); }

void gst_cursor_add_number(const char *name, int index) {
    CursorParams &p = cursor_params();
    if (p.numbers < 3) p.xyz[p.numbers] = VariableSlot{name, index};
    ++p.numbers;
}

void gst_cursor_add_point(const char *name, int index) {
    CursorParams &p = cursor_params();
    p.point = VariableSlot{name, index};
    ++p.points;
}

void gst_cursor_add_numbered_point(int n) { gst_cursor_add_point(("P" + std::to_string(n)).c_str(), 0); }

void gst_cursor_input(void) {
    CursorParams &p = cursor_params();
    double point[3] = {0, 0, 0};
    if (!p.point.name.empty()) {
        hst_get_pnt(p.point.name.c_str(), p.point.index, point);
    } else {
        static const char *const kDefaults[3] = {"X", "Y", "Z"};
        for (int k = 0; k < 3; ++k) {
            p.xyz[k].name = name_or(p.xyz[k], kDefaults[k]);
            point[k] = read_number(p.xyz[k]);
        }
    }
    set_iferr(0);
    input_point_echo(&p.mode, point);
    if (get_ifyes() != 1) return;
    if (!p.point.name.empty()) hst_set_pnt(p.point.name.c_str(), p.point.index, point);
    for (int k = 0; k < 3; ++k) write_number(p.xyz[k], point[k]);
}

void gst_scursor(void) { cursor_position(cursor_params().point.name.empty() ? 1 : 2); }

void gst_dcursor(void) { cursor_position(0); }

void gst_uncursor(void) { use_current_cursor_state(); }

void gst_cursor_query(void) {
    // The ten slots of the windows' work planes (their rotated views): the
    // view switched on or off, or none, and the two axes of the plane.
    begin_paged_output(1);
    const std::string heading = "Window  View  x axis / y axis";
    message_line_out(heading.c_str(), int(heading.size()));
    for (int n = 1; n <= 10 && !paged_output_stopped(); ++n) {
        const ViewportWorkPlane &p = viewport_work_plane_entry(n);
        char head[16];
        std::snprintf(head, sizeof head, "%6d  %-4s", n, !p.defined ? "none" : p.input_flag == 0 ? "on" : "off");
        std::string line = head;
        if (p.defined) {
            char x[200], y[200];
            format_point(x, p.axes);
            format_point(y, p.axes + 3);
            line += std::string("  ") + x + " / " + y;
        }
        message_line_out(line.c_str(), int(line.size()));
    }
    begin_paged_output(0);
}

void gst_cursor_mode(double n) {
    const WindowLayerHooks &w = window_layer_hooks();
    if (!w.palette_size) return;  // the graphics layer is not up
    const int pen = int(n);
    set_cursor_pen(&pen);
}

void gst_cursor_switch(int on) { set_refresh_mode(on); }

void gst_cursor_shape(double n) {
    const int shape = int(n);
    if (!check_range_message(shape, 0, 10)) return;
    const WindowLayerHooks &w = window_layer_hooks();
    if (w.set_cursor_shape) w.set_cursor_shape(shape);
}

void gst_cursor_camera(double, const char *) {
    show_message_box("CURSOR: this option is not yet implemented\nin this version 11.5.0. W/NT \n\n");
}

void gst_poposition(int kind, double a, double b, const double point[3]) {
    int page[4];
    get_live_pixel_rectangle(page);
    int px = 0, py = 0;
    if (kind == 3) {
        if (a < 0 || a > 1 || b < 0 || b > 1) {
            refuse("parameter out of range");
            return;
        }
        px = page[0] + int(std::lround((page[1] - page[0]) * a));
        py = page[2] + int(std::lround((page[3] - page[2]) * b));
    } else if (kind == 2) {
        double p[3] = {0, 0, 0};
        if (point) {
            for (int k = 0; k < 3; ++k) p[k] = point[k];
        } else {
            smt_vec_get_cc(p);
        }
        convertwc2sc(p, &px, &py);
        if (px < page[0] || px > page[1] || py < page[2] || py > page[3]) return;
    } else if (!locator_pixel(&px, &py)) {
        return;
    }
    GUI_set_next_popup_position(px, py);
}

SnapParams &snap_params() {
    static SnapParams p;
    return p;
}

void gst_snap_reset(void) { snap_params() = SnapParams(); }

void gst_snap_apply(void) {
    const SnapParams &p = snap_params();
    // on/off: the marker follows the snapped point; m=: the value the
    // marker is drawn with (its pen); shape=: the marker's kind; lock: the
    // pointer is taken to the snapped point too.
    set_snap_cursor(p.on);
    set_snap_marker_size(p.mode);
    set_snap_marker_kind(p.shape);
    set_move_mouse(p.lock);
}
