// The panel layer's settings read once at start-up (GUI_startup_settings):
// list and grid shaping, the popup switch and the optional fields of tree
// definition lines. Values last for the run. The digit timer's period
// (DIGIT_TIME_OUT) is the graphics start's (graphics_start_state()).
#pragma once

struct PanelSettings {
    int tab_spaces = 0;           // TAB_SPACES: tab width of shown list files; 0 keeps tabs
    int dispatch_before_popup = 0;  // PATCH3983: a popup first handles the queued window events
    int list_font_width = 10;     // LIST_FONT_WIDTH: pixels per character of a list's extent
    int tree_uid = 0;             // TREEVIEW_UID: tree lines carry a node UID
    int tree_drag_drop = 0;       // TREEVIEW_DRAGNDROP: ... a drag-and-drop command file
    int tree_right_click = 0;     // TREEVIEW_RIGHTCLICK: ... a context menu
    int tree_icons = 0;           // TREEVIEW_ICONS: ... an icon
    char list_separator = ',';    // MULTI_COLUMN_LIST_SEPARATOR's first character
};

PanelSettings &panel_settings();

extern "C" {
// Reads the settings above (yes/no settings are on when their value begins
// with y or Y; numbers read with atoi) and resets the layer's start state.
void GUI_startup_settings(void);
// The panel layer's start: *status := 0 and the settings read. The
// text-only mode reads them too: its tree views and lists parse their
// definition files as the windowed program does.
void GUI_startup(int *status);
}
