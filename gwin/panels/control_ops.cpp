// Fetch, freeze, enable, lock, colour, focus, select and place controls.
#include "gwin/panels/control_ops.h"

#include <cstdio>

#include "gwin/lists/list_table.h"
#include "gwin/palette.h"
#include "gwin/panels/panel_table.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "gwin/input/poll_wait.h"
#include "gwin/trees/tree_views.h"
#include "gwin/window_table.h"

namespace {

void (*g_menubar_freeze)(int, int, int) = nullptr;

void freeze_menubar(int enable, int menu, int item) {
    if (g_menubar_freeze) g_menubar_freeze(enable, menu, item);
    else vel_printf("(E) The menu bar is not available.\n");
}

// The panel's window, or message (3,21) and IF-error 3.
bool panel_or_message(int panel) {
    if (GUI_panel_exists(panel)) return true;
    print_message_by_value(3, 21);
    set_iferr(3);
    return false;
}

// The panel exists (else the message) and the button has a control.
bool control_or_message(int panel, int button) {
    return panel_or_message(panel) && GUI_get_button_window(panel, button) != kNoWindow;
}

}  // namespace

void gwin_set_menubar_freeze(void (*freeze)(int enable, int menu, int item)) { g_menubar_freeze = freeze; }

void GUI_fetch_control_text(int panel, int button, std::string *text, int *status) {
    *status = 0;
    text->clear();
    if (!GUI_panel_exists(panel)) {
        print_message_by_value(3, 58);
        set_iferr(3);
        return;
    }
    switch (GUI_get_button_kind(panel, button)) {
    case 6: case 11: case 111: case 127: case 211: case 311:
        *text = gwin_panel_shell().control_window_text(panel, button).substr(0, 132);
        return;
    case 10:
    case 110: *text = std::to_string(gwin_panel_shell().slider_position(panel, button)); return;
    default:
        *status = -1;
        print_message_by_value(3, 63);
        set_iferr(3);
    }
}

void GUI_enable_control(int panel, int button, int node, int enable) {
    if (node != -1) GUI_enable_tree_node(panel, button, node, enable);
    else gwin_panel_shell().enable_control(panel, button, enable);
}

namespace {

// Every button of the panel; with a node, the node in each tree view
// among them (the other buttons have no nodes).
void enable_all_buttons(int panel, int node, int enable) {
    for (int b = 1; b <= kPanelButtons; ++b)
        if (node == -1 || GUI_get_button_kind(panel, b) == kTreeViewKind) GUI_enable_control(panel, b, node, enable);
}

}  // namespace

void GUI_freeze_controls(int freeze, int all, int menubar, int panel, int button, int node) {
    const int enable = !freeze;
    if (all) {
        freeze_menubar(enable, 0, 0);
        for (int p = 1; p < kPanelIds; ++p)
            if (GUI_panel_exists(p)) enable_all_buttons(p, node, enable);
        return;
    }
    if (menubar) {
        freeze_menubar(enable, panel, button);  // menu and item of the bar
        return;
    }
    if (panel < 1 || !panel_or_message(panel)) return;
    if (button == -1) {
        enable_all_buttons(panel, node, enable);
    } else {
        GUI_enable_control(panel, button, node, enable);
    }
}

void GUI_lock_toolbar(int panel) {
    if (panel_or_message(panel)) gwin_panel_shell().lock_toolbar(panel, GUI_panel_window(panel), 1);
}

void GUI_unlock_toolbar(int panel) {
    if (panel_or_message(panel)) gwin_panel_shell().lock_toolbar(panel, GUI_panel_window(panel), 0);
}

void GUI_set_control_colours(int panel, int button, int text_colour, int back_colour) {
    if (!panel_or_message(panel)) return;
    gwin_panel_shell().set_control_colours(panel, button, int64_t(palette_pixel(text_colour)),
                                           back_colour == -1 ? int64_t(-1) : int64_t(palette_pixel(back_colour)));
}

void GUI_focus_control(int panel, int button) {
    if (panel_or_message(panel)) gwin_panel_shell().focus_control(GUI_panel_window(panel), panel, button);
}

void GUI_select_combo_item(int panel, int button, int item, int *status) {
    if (GUI_get_button_window(panel, button) == kNoWindow) {
        *status = -1;
        return;
    }
    gwin_panel_shell().set_control_selection(27, panel, button, item - 1);
    *status = 0;
}

void GUI_place_control(int panel, int button, const int position[4]) {
    if (panel_or_message(panel))
        gwin_panel_shell().place_control(panel, GUI_get_button_window(panel, button), position);
}

void GUI_set_theme(int theme) {
    const int current = GIF2_get_current_window();
    gwin_shell().set_theme(theme);
    gwin_dispatch_events();
    if (current > 0) GIF2_set_window_active(current);
}

void GUI_show_panel_pumped(int kind, int show) {
    gwin_panel_shell().show_bar_by_kind(kind, show);
    gwin_dispatch_events();
}

void GUI_fill_list_control(int panel, int button, const std::string &file) {
    if (control_or_message(panel, button))
        gwin_panel_shell().fill_list_control(panel, button, file, GUI_list_separator());
}

void GUI_control_list_delete(int panel, int button, int item) {
    if (control_or_message(panel, button)) gwin_panel_shell().control_list_delete(panel, button, item);
}

void GUI_control_list_change(int panel, int button, int row, const std::string &text) {
    if (control_or_message(panel, button))
        gwin_panel_shell().control_list_change(panel, button, row, GUI_split_fields(text, GUI_list_separator()));
}
