// GUI_define_panel, the default position of a panel, and the CLICK worker.
#include "gwin/panels/panel_workers.h"

#include "gwin/gdi_drawing.h"
#include "gwin/glwindow/window_services.h"
#include "gwin/lists/list_table.h"
#include "gwin/palette.h"
#include "gwin/panels/panel_table.h"
#include "gwin/window_table.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"

namespace {

// The last position of each panel, kept between statements.
struct LastPosition {
    int x = 0, y = 0;
};
// Static storage starts every entry at 0,0. Deleting a panel through GUI_define_panel leaves its
// entry alone, so a panel defined again without a position reopens where it was last placed.
LastPosition g_last[kPanelIds];


// Both ends are excluded: exactly 0 or 1 counts as a pixel coordinate, not as a share of the
// client area.
bool fraction(double v) { return v > 0.0 && v < 1.0; }

}  // namespace

// Turns px, py into client pixels measured from the top left. An unknown mode returns early and
// leaves *x and *y as the caller set them.
void GUI_panel_position_by_mode(int mode, double px, double py, int *x, int *y) {
    int width = 0, height = 0;
    gwin_panel_shell().main_client_size(&width, &height);
    // The client rectangle's left and top are 0: its extent is right - left
    // + 1 = width and bottom - top + 1 = height.
    const int left = 0, top = 0;
    switch (mode) {
    case 0: {
        int xmin = 0, ymin = 0, ymax = 0, xmax = 0, planes = 0, colours = 0;
        // Here y counts upwards from the bottom of the drawing area, so it is flipped against
        // ymax.
        GIF2_drawing_area(&xmin, &ymin, &ymax, &xmax, &planes, &colours);
        *x = int(px);
        *y = ymax - int(py);
        break;
    }
    case 1:
    // Percentages, with y counted from the bottom. In a client area of 1000 by 800, px 25 and py
    // 75 give x = int(250.25) = 250 and y = int(800 - 600.75) + 1 = 200.
    case 11:
        *x = int(float(width - left + 1) * float(px) / 100.0f);
        *y = int(float(height) - float(height - top + 1) * float(py) / 100.0f) - top + 1;
        if (mode == 11) {
            int a = 0, b = 0;
            GIF2_frame_border(&a, &b);
            *y += 2 + GIF2_caption_height();
        }
        break;
    case 2:
        *x = int(px);
        *y = height - int(py);
        break;
    case 3:
    case 4:
        *x = int(px);
        *y = int(py);
        break;
    default: return;
    }
    // Mode 4 differs from mode 3 only here: its negative coordinates pass through, while the other
    // modes are held at 0 or more.
    if (mode != 4) {
        if (*x < 0) *x = 0;
        if (*y < 0) *y = 0;
    }
}

// Gives 1 with the position in *x and *y, or 0 after a message when the position is refused. With
// no position given, a negative kind gets -1,-1 and other kinds get the remembered place; neither
// case changes what is remembered.
int GUI_set_panel_position(int panel, int kind, int position_given, const double position[2], int gwindow,
                           int *x, int *y) {
    LastPosition *last = GUI_valid_panel(panel) ? &g_last[panel] : nullptr;
    if (!position_given) {
        if (kind < 0) {
            *x = *y = -1;
        } else if (last) {
            *x = last->x;
            *y = last->y;
        }
        return 1;
    }
    // Negative kinds take shares only when both values are fractions: (0.5, 0.25) becomes 50 and
    // 25 percent, but (0.5, 1) is truncated to pixel 0,1.
    if (kind < 0) {
        if (fraction(position[0]) && fraction(position[1])) {
            GUI_panel_position_by_mode(11, position[0] * 100, position[1] * 100, x, y);
        } else {
            *x = int(position[0]);
            *y = int(position[1]);
            // A toolbar at x -2 or -3 opens as a fly-out at the button
            // pressed last: those two are places, not coordinates.
            const bool flyout = kind <= -2 && kind >= -5 && (*x == -2 || *x == -3);
            // Graphics window -999 also keeps negative coordinates.
            if (gwindow != -999 && !flyout) {
                if (*x < 0) *x = 0;
                if (*y < 0) *y = 0;
            }
        }
    } else {
        if (position[1] < 0.0 || position[1] > 1.0) {
            print_message_by_value(1, 1);
            return 0;
        }
        GUI_panel_position_by_mode(1, position[0] * 100, position[1] * 100, x, y);
    }
    // Stored after the clamping above but before GUI_place_panel clips, so this can differ from
    // the x and y words of the record.
    if (last) *last = LastPosition{*x, *y};
    return 1;
}

// Gives 1 when the panel was made or, with v.on 0, deleted; 0 when the id, the position or the
// window creation fails. The position is settled before the table is touched, so a refused
// position leaves the slots and record as they were.
int GUI_define_panel(const PanelStatementValues &v) {
    if (!GUI_valid_panel(v.panel)) return 0;
    if (v.on == 0) {
        GUI_delete_panel(v.panel);
        return 1;
    }
    int x = 0, y = 0;
    if (!GUI_set_panel_position(v.panel, v.kind, v.position_given, v.position, v.gwindow, &x, &y)) return 0;
    int gwindow = v.gwindow;
    // An unknown graphics window is reported but doesn't stop the definition: the panel goes on
    // with -1. The value -999 skips the lookup only when v.may_float is set.
    if (gwindow != -1 && !(gwindow == -999 && v.may_float) && gwin_window_record(gwindow).id == -1) {
        print_message_by_value(3, 21);
        set_iferr(3);
        gwindow = -1;
    }
    for (int b = 1; b <= kPanelButtons; ++b) {
        ButtonSlot *slot = GUI_button_slot(v.panel, b);
        slot->kind = 0;
        for (int i = 0; i < 2; ++i) {
            slot->hint[i].clear();
            slot->hint_set[i] = 0;
        }
    }
    int *lists = GUI_panel_lists(v.panel);
    for (int s = 0; s < 4; ++s) lists[s] = -1;
    // These words are set before GUI_place_panel, so anything reading the record during creation
    // finds them; the others wait for its results.
    GUI_set_panel_word(v.panel, kPwKind, v.kind);
    GUI_set_panel_word(v.panel, kPwGwindow, gwindow);
    GUI_set_panel_word(v.panel, kPwShown, 1);
    GUI_set_panel_word(v.panel, kPwLoaded, 0);
    GUI_set_panel_word(v.panel, kPwDockRestriction, v.dock_restriction);
    PanelRequest r;
    r.panel = v.panel;
    r.kind = v.kind;
    r.x = x;
    r.y = y;
    r.title = v.title;
    r.gwindow = gwindow;
    r.container = v.container;
    r.colour1 = v.colour1;
    r.colour2 = v.colour2;
    r.option = v.tab_style;
    r.option2 = v.page_of;
    r.option3 = v.auto_hide;
    r.outer_width = v.vertical_columns;
    r.outer_height = v.horizontal_columns;
    PanelPlacement p;
    p.unit = v.unit;
    p.columns = v.columns;
    p.rows = v.rows;
    p.visible_columns = v.visible_columns;
    p.visible_rows = v.visible_rows;
    p.bare = v.bare;
    p.dock_restriction = v.dock_restriction;
    // On failure all the words go back to 0, including those set above, so no half-filled record
    // remains.
    if (GUI_place_panel(r, p) == kNoWindow) {
        for (int w = 0; w < kPanelWords; ++w) GUI_set_panel_word(v.panel, w, 0);
        print_message_by_value(1, 1);
        return 0;
    }
    GUI_set_panel_word(v.panel, kPwKind, r.kind);  // -11 may have become -21
    GUI_set_panel_word(v.panel, kPwOwner, v.owner);
    GUI_set_panel_word(v.panel, kPwUnit, v.unit);
    // Position and size come from r, not from the local x and y, because GUI_place_panel clips and
    // computes them in the request.
    GUI_set_panel_word(v.panel, kPwX, r.x);
    GUI_set_panel_word(v.panel, kPwY, r.y);
    GUI_set_panel_word(v.panel, kPwWidth, r.width);
    GUI_set_panel_word(v.panel, kPwHeight, r.height);
    GUI_set_panel_word(v.panel, kPwOn, v.on);
    GUI_set_panel_word(v.panel, kPwPlace1, v.mode);
    GUI_set_panel_word(v.panel, kPwPlace2, v.pin);
    GUI_set_panel_word(v.panel, kPwPlace3, v.attachment);
    return 1;
}

// Gives -1 when the panel can't be operated or the kind isn't handled; otherwise 0 or, for kinds 1
// and 4, the shell's answer.
int GUI_operate_control(int panel, int button, int toggle, int back_colour, int colour) {
    const int restriction = GUI_panel_word(panel, kPwDockRestriction);
    // A panel without a dock restriction must also have a non-zero loaded word, which
    // GUI_define_panel sets to 0.
    if (!GUI_panel_exists(panel) || (!GUI_panel_has_dock_restriction(panel) && GUI_panel_word(panel, kPwLoaded) == 0)) {
        print_message_by_value(3, 21);
        set_iferr(3);
        return -1;
    }
    PanelShell &shell = gwin_panel_shell();
    // Entries count from 0, so button 3 selects entry 2. This returns before the kind is looked
    // up.
    if (restriction == 1 || restriction == 2) {
        shell.select_inner_entry(restriction, panel, button - 1);
        return 0;
    }
    const int kind = GUI_get_button_kind(panel, button);
    switch (kind) {
    case 1:
    case 4:
        // A back colour other than -1 makes the call a colour request, which must not press the
        // button.
        if (back_colour != -1) return 0;
        if (kind == 4 && GUI_panel_is_docking(panel)) return shell.enable_control(panel, button, -999);
        return shell.trigger_control(panel, button);
    case 5: case 6: case 12: case 501:
        // Colour -1 is handed on as -1 rather than looked up in the palette.
        shell.set_control_colours(panel, button, colour == -1 ? int64_t(-1) : int64_t(palette_pixel(colour)),
                                  int64_t(palette_pixel(back_colour)));
        return 0;
    case 7: case 9: case 17: case 27: case 29: case 37: case 39: case 47: case 57: case 67: case 77: case 127:
        // Toggle -1 means no change. Others count from 1: toggle 1 selects 0.
        if (toggle == -1) return 0;
        if (GUI_get_button_window(panel, button) == kNoWindow) return -1;
        shell.set_control_selection(kind, panel, button, toggle - 1);
        return 0;
    case 8:
    case 18:
        // The toggle is ignored for these kinds; the selection sent is always -1.
        shell.set_control_selection(kind, panel, button, -1);
        return 0;
    case 500:
        shell.set_button_colour(panel, button, palette_pixel(back_colour));
        return 0;
    default: return -1;
    }
}
