// PANEL, PBUTTON and LOCK: setters and the statement ends, handing the
// checked records to the panel workers.
#include "commands/panel/panel_params.h"

#include "cmdlang/messages/message_lines.h"
#include "gwin/panels/control_ops.h"
#include "gwin/panels/panel_table.h"
#include "gwin/panels/panel_workers.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/messages/messages.h"

namespace {

// Longest panel title kept, in characters.
constexpr int kTitleMax = 131;
// Highest panel and button numbers the setters accept; the lock statement uses the same panel
// bound.
constexpr int kPanelsMax = 96, kButtonsMax = 127;

// As panel_store_in with the common range message naming the bounds.
int store_ranged(int *field, int value, int low, int high) {
    // The check comes before the store, so a refused value leaves the field as it was.
    if (!check_range_message(value, low, high)) return 0;
    *field = value;
    return 1;
}

// The pins a statement may give. The gaps are refused too: -1, -12, -13, -15 and -16, for example.
// 0 and 1 are short forms that panel_params_set_pin replaces.
bool panel_pin_allowed(int pin) {
    return (pin >= -40 && pin <= -37) || (pin >= -23 && pin <= -17) || pin == -14 || (pin >= -11 && pin <= -2) ||
           pin == 0 || pin == 1;
}

// A colour of three percentages as the panel layer takes it (0xRRGGBB of
// percentages); each part is held to 0..100 so that it stays in its byte.
// Not given: 0 (black), the panel layer's own default.
unsigned packed_percentages(const int rgb[3]) {
    // All three parts must be negative to count as not given; a single negative part is just
    // raised to 0 below.
    if (rgb[0] < 0 && rgb[1] < 0 && rgb[2] < 0) return 0;
    unsigned packed = 0;
    // The first part ends in the highest byte: {100, 50, 0} packs to 0x643200, and {120, -1, 50}
    // is held to {100, 0, 50} and packs to 0x640032. Without the clamp a negative part would set
    // bits in the bytes of its neighbours.
    for (int k = 0; k < 3; ++k) packed = packed << 8 | unsigned(rgb[k] < 0 ? 0 : rgb[k] > 100 ? 100 : rgb[k]);
    return packed;
}

}  // namespace

// BAR and NOTIFY report through this as well, so a change to the severity or the flags reaches
// their messages too.
void panel_error_line(const char *text) { cmd_report_line(text, kSeverityError, 1, 0, 1, 0); }

// Returning 0 lets a setter print its refusal and fail in one return statement.
int panel_refuse(const char *text) {
    panel_error_line(text);
    return 0;
}

// Both bounds are inclusive, and a refused value leaves the field untouched.
int panel_store_in(int *field, int value, int low, int high, const char *refusal) {
    if (value < low || value > high) return panel_refuse(refusal);
    *field = value;
    return 1;
}

std::string panel_full_name(const std::string &name) {
    // An empty name stays empty, so it is not expanded into a path.
    if (name.empty()) return name;
    char out[kFullPathBuffer] = {};
    int length = 0;
    mf_full_path(name.c_str(), out, &length);
    // When the expansion reports no length, the name is kept as it was given.
    return length > 0 ? std::string(out, size_t(length)) : name;
}

PanelParams &panel_params() {
    static PanelParams p;
    return p;
}

ButtonParams &button_params() {
    static ButtonParams p;
    return p;
}

LockParams &lock_params() {
    static LockParams p;
    return p;
}

// Options a statement does not name keep what the record holds, so without this reset an earlier
// "open" or "off" would steer the next panel_params_apply.
void panel_params_reset(void) { panel_params() = PanelParams(); }

// 0 cannot be stored here; panel_params_apply reads it as an id that was not supplied.
int panel_params_set_panel(int v) { return panel_store_in(&panel_params().panel, v, 1, kPanelsMax, "Bad panel identifier"); }
int panel_params_set_unit(int v) { return panel_store_in(&panel_params().unit, v, 1, 64, "Bad panel unit"); }
int panel_params_set_row(int v) { return panel_store_in(&panel_params().rows, v, 1, 4096, "Bad panel row"); }
int panel_params_set_columns(int v) { return panel_store_in(&panel_params().columns, v, 1, 4096, "Bad panel column"); }
int panel_params_set_vr(int v) { return panel_store_in(&panel_params().visible_rows, v, 1, 1023, "Bad panel vr"); }
int panel_params_set_vc(int v) { return panel_store_in(&panel_params().visible_columns, v, 1, 1024, "Bad panel vc"); }
// The lower bound is the smallest int, so in effect only modes above 15 are refused here. The
// tighter limit for page containers waits for the statement end, when both mode and container are
// known.
int panel_params_set_mode(int v) { return panel_store_in(&panel_params().mode, v, -2147483647 - 1, 15, "Bad panel mode"); }
int panel_params_set_dock(int v) { return panel_store_in(&panel_params().dock, v, 0, 1, "Dock value is incorrect."); }
int panel_params_set_window(int v) { return panel_store_in(&panel_params().window, v, 1, 16, "Bad gwindow identifier"); }

int panel_params_set_pin(int v) {
    if (!panel_pin_allowed(v)) return panel_refuse("Bad panel pin");
    // Both replacements are themselves allowed pins, so the record holds the long form: 0 is
    // stored as -11 and 1 as -23.
    panel_params().pin = v == 0 ? -11 : v == 1 ? -23 : v;
    return 1;
}

int panel_params_set_att(int v) {
    if (v != -1 && v != -999) return panel_refuse("Bad panel att value");
    panel_params().att = v;
    return 1;
}

void panel_params_set_title(const char *title) { panel_params().title = std::string(title).substr(0, kTitleMax); }

void panel_params_set_colour(int which, const double rgb[3]) {
    // Fractions are dropped, so 33.9 becomes 33. The range is not checked here; packed_percentages
    // holds each part to 0..100 at the statement end.
    for (int k = 0; k < 3; ++k) panel_params().colours[which][k] = int(rgb[k]);
}

void panel_params_apply(void) {
    const PanelParams &p = panel_params();
    if (p.panel == 0) {
        panel_error_line("Panel id not supplied");
        return;
    }
    // A value of 0 or more means the statement shows or hides a panel. It returns before the
    // checks below, so the other options of the statement have no effect.
    if (p.open >= 0) {
        GUI_set_panel_visible(p.panel, p.open);
        return;
    }
    // Removing needs a panel that exists and defining needs one that does not; both cases are
    // settled before any values are handed over.
    const bool exists = GUI_panel_exists(p.panel) != 0;
    if (p.off && !exists) {
        print_message_by_value(3, 21);
        return;
    }
    if (!p.off && exists) {
        print_message_by_value(3, 28);
        print_message_cont_by_value(9, 11);
        return;
    }
    if (p.container == 2 && p.mode > 6) {
        panel_error_line("Page container mode incorrect, only [1..6]");
        return;
    }
    // 0 means the panel is no page of another; otherwise the panel it belongs to must already
    // exist.
    if (p.page_of != 0 && !GUI_panel_exists(p.page_of)) {
        print_message_by_value(3, 21);
        return;
    }
    PanelStatementValues v;
    v.panel = p.panel;
    v.owner = p.name;
    v.unit = p.unit;
    v.rows = p.rows;
    v.columns = p.columns;
    v.visible_rows = p.visible_rows;
    v.visible_columns = p.visible_columns;
    v.mode = p.mode;
    v.pin = p.pin;
    // The pin goes into two fields, already in its long form: a pin given as 1 arrives as -23 in
    // both.
    v.kind = p.pin;
    v.position_given = p.j_given;
    v.position[0] = p.j[0];
    v.position[1] = p.j[1];
    v.attachment = p.att;
    for (int k = 0; k < 4; ++k) v.frame[k] = p.offsets[k];
    v.on = p.off ? 0 : 1;
    v.title = p.title;
    v.tab_style = p.tab_style;
    v.container = p.container;
    v.page_of = p.page_of;
    v.dock_restriction = p.dock;
    v.auto_hide = p.auto_hide;
    v.gwindow = p.window;
    v.topmost = p.topmost;
    v.colour1 = packed_percentages(p.colours[0]);
    v.colour2 = packed_percentages(p.colours[1]);
    GUI_define_panel(v);
}

void button_params_reset(void) { button_params() = ButtonParams(); }

int button_params_set_panel(int v) { return store_ranged(&button_params().panel, v, 1, kPanelsMax); }
// 0 passes this range check, but button_params_apply then reports it as a button id not supplied.
int button_params_set_button(int v) { return store_ranged(&button_params().button, v, 0, kButtonsMax); }

int button_params_set_layout(const int layout[4]) {
    ButtonParams &b = button_params();
    // The description has to be stored before the layout; otherwise the layout is refused and the
    // record keeps its old one.
    if (b.description.empty()) return panel_refuse("Button description not supplied");
    for (int k = 0; k < 4; ++k) b.layout[k] = layout[k];
    return 1;
}

void button_params_apply(void) {
    const ButtonParams &b = button_params();
    if (b.panel == 0) {
        panel_error_line("Panel id not supplied");
    } else if (b.button <= 0) {
        panel_error_line("Button id not supplied");
    } else if (b.remove) {
        // Removal is tested before the description, so a statement giving both removes the button
        // and adds nothing.
        GUI_remove_button(b.panel, b.button);
    } else if (!b.description.empty()) {
        GUI_add_button(b.panel, b.button, b.description, b.layout);
    } else {
        // Reached when the ids are good but there is neither a removal nor a description.
        panel_error_line("Action (add|delete) not supplied");
    }
}

void lock_params_reset(void) { lock_params() = LockParams(); }

void lock_params_apply(void) {
    const LockParams &l = lock_params();
    // The lock indexes the panel table: an id outside it is refused here.
    if (!check_range_message(l.panel, 1, kPanelsMax)) return;
    if (l.off) GUI_unlock_toolbar(l.panel);
    else GUI_lock_toolbar(l.panel);
}
