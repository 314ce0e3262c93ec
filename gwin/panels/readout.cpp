// The read-out slots, the values written into their controls, and the
// read-out of one pointer move.
#include "gwin/panels/readout.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "gwin/gdi_drawing.h"
#include "gwin/graphics_start.h"
#include "gwin/input/input_services.h"
#include "gwin/keys/key_handlers.h"
#include "gwin/panels/panel_table.h"
#include "gwin/rubber/rubber_band.h"
#include "kernel/state/flags.h"
#include "kernel/state/startup.h"
#include "kernel/messages/messages.h"

namespace {

// Keeps the table that binds panel controls to pointer read-outs and writes the values into those
// controls as the pointer moves. GUI_readout_statement changes the bindings, and
// GUI_readout_pointer_move turns window pixels into world coordinates and sends text through
// GUI_set_control_text, which picks the shell call by control kind. Unless the status bar is asked
// for, a slot 4 that is on takes the move alone, so slots 1 to 3 write only while it is off.
struct Readouts {
    ReadoutSlot slots[5];  // 1..4 used
};

Readouts &readouts() {
    static Readouts r;
    return r;
}

bool same_control(const ReadoutSlot &s, int panel, int button) { return s.panel == panel && s.button == button; }

}  // namespace

ReadoutSlot GUI_readout_slot(int n) { return n >= 1 && n <= 4 ? readouts().slots[n] : ReadoutSlot(); }

void GUI_set_readout_slot(int kind, int panel, int button) {
    if (kind < 1) kind = 1;
    Readouts &r = readouts();
    // Kind 2 binds slot 2, while kind 103 binds slot 4 and passes hook number 3 to
    // GIF_initializeHook.
    const int n = kind <= 3 ? kind : 4;
    // Two slots naming one control would overwrite each other's text, so the other slots let go of
    // it; their on flag is left as it was.
    for (int i = 1; i <= 4; ++i)
        if (i != n && same_control(r.slots[i], panel, button)) r.slots[i].panel = r.slots[i].button = 0;
    r.slots[n] = ReadoutSlot{1, panel, button};
    if (n == 4) GIF_initializeHook(kind - 100, "");
}

void GUI_clear_readouts() { readouts() = Readouts(); }

void GUI_readouts_forget_panel(int panel) {
    for (int i = 1; i <= 3; ++i) {
        ReadoutSlot &s = readouts().slots[i];
        if (s.panel == panel) s.panel = s.button = 0;
    }
}

void GUI_readout_statement(int on, int panel, int button, int kind) {
    if (kind <= 0) kind = 1;
    if (on != 1) {
        GUI_clear_readouts();
        return;
    }
    // The check comes before any change, so a refused panel leaves the earlier bindings in force.
    if (!GUI_panel_exists(panel)) {
        print_message_cont_by_value(3, 58);
        set_iferr(3);
        const int group = 1, number = 1;
        print_error_with_input(group, number);
        return;
    }
    // STATUSBAR_COORDINATES is taken again here, so a start-up file that
    // sets it and then binds a read-out gets the status-bar pane.
    graphics_start_state().statusbar_coordinates = read_switch("STATUSBAR_COORDINATES", kOnWhenY);
    GUI_set_readout_slot(kind, panel, button);
}

int GUI_set_control_text(int panel, int button, const std::string &text) {
    const int kind = GUI_get_button_kind(panel, button);
    PanelShell &shell = gwin_panel_shell();
    switch (kind) {
    case 5: case 6: case 11: case 111: case 127: case 211: case 311:
        shell.set_control_window_text(panel, button, text);
        return 0;
    case 220: {
        // A static field shows "&" only when it is doubled; the doubled
        // text is held to 255 characters.
        std::string doubled;
        // The length is tested before a character is added, so a doubled "&" is never cut in half
        // at the limit; "A&B" becomes "A&&B".
        for (char c : text) {
            const size_t need = c == '&' ? 2 : 1;
            if (doubled.size() + need > 255) break;
            doubled.append(need, c);
        }
        shell.set_control_window_text(panel, button, doubled);
        return 0;
    }
    case 10: case 110: case 210: case 310: case 410: case 510: case 610: case 710:
        // atoi stops at the first character that is not part of an integer, so " 12.70" sets the
        // slider to 12.
        shell.set_slider(panel, button, -1, -1, std::atoi(text.c_str()), 1);
        return 0;
    default: return -1;
    }
}

int GUI_show_coordinates(const double pointer[3], const double reference[3], int slot) {
    const ReadoutSlot &coordinates = readouts().slots[1];
    const ReadoutSlot s = GUI_readout_slot(slot);
    char text[200];
    switch (slot) {
    case 1:
        std::snprintf(text, sizeof text, "%6.2f,%6.2f,%6.2f", pointer[0], pointer[1], pointer[2]);
        break;
    case 2:
    case 3: {
        // A distance or angle sharing the coordinates' control is skipped.
        if (coordinates.on && same_control(coordinates, s.panel, s.button)) return 0;
        const double dx = pointer[0] - reference[0], dy = pointer[1] - reference[1], dz = pointer[2] - reference[2];
        double value = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (slot == 3) {
            // The angle is measured in the xy plane only; atan2 yields -180 to 180, so dx 0 with
            // dy -2 gives -90, which becomes 270. A move along z alone gives 0.
            value = (dx == 0 && dy == 0) ? 0.0 : std::atan2(dy, dx) * 180.0 / M_PI;
            if (value < 0) value += 360.0;
        }
        std::snprintf(text, sizeof text, "%6.2f", value);
        break;
    }
    default: return 0;
    }
    return GUI_set_control_text(s.panel, s.button, text);
}

int GUI_readout_active() {
    for (int i = 1; i <= 4; ++i)
        if (readouts().slots[i].on) return 1;
    return 0;
}

void GUI_readout_pointer_move(int x, int y, int ex, int ey, int status_bar) {
    if (!GUI_readout_active()) return;
    double p[3];
    GUI_window_to_world(x, y, p);
    // The status bar is served before the drawing-area test, so it also follows the pointer
    // outside that area.
    if (status_bar) {
        gwin_panel_shell().show_status_coordinates(p[0], p[1], p[2]);
        return;
    }
    int xmin = 0, ymin = 0, ymax = 0, xmax = 0, planes = 0, colours = 0;
    GIF2_drawing_area(&xmin, &ymin, &ymax, &xmax, &planes, &colours);
    if (x < xmin || x > xmax || y < ymin || y > ymax) return;
    const ReadoutSlot &hook = readouts().slots[4];
    if (hook.on) {
        char t1[132] = {}, t2[132] = {}, t3[132] = {};
        if (GIF2_call_hook(x, y, t1, t2, t3, 0) >= 0) {
            // The last byte is forced to zero so that the text ends inside the buffer; a negative
            // result from the hook leaves the control's text alone.
            t3[131] = 0;
            GUI_set_control_text(hook.panel, hook.button, t3);
        }
        return;
    }
    double e[3];
    GUI_window_to_world(ex, ey, e);
    for (int slot = 1; slot <= 3; ++slot)
        if (readouts().slots[slot].on) GUI_show_coordinates(p, e, slot);
}
