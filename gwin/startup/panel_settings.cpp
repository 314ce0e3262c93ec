// The panel layer's start-up settings.
#include "gwin/startup/panel_settings.h"

#include <string>

#include "kernel/state/settings.h"
#include "kernel/state/startup.h"

// Keeps the panel layer's settings in one function-local static, which holds the defaults of
// PanelSettings until GUI_startup has GUI_startup_settings fill it.
PanelSettings &panel_settings() {
    static PanelSettings s;
    return s;
}

extern "C" {

void GUI_startup_settings(void) {
    // A fresh record is filled and stored whole at the end, so calling again drops the earlier
    // values.
    PanelSettings s;
    s.tab_spaces = setting_int_or("TAB_SPACES", 0);
    s.dispatch_before_popup = read_switch("PATCH3983", kOnWhenY);
    s.list_font_width = setting_int_or("LIST_FONT_WIDTH", 10);
    s.tree_uid = read_switch("TREEVIEW_UID", kOnWhenY);
    s.tree_drag_drop = read_switch("TREEVIEW_DRAGNDROP", kOnWhenY);
    s.tree_right_click = read_switch("TREEVIEW_RIGHTCLICK", kOnWhenY);
    s.tree_icons = read_switch("TREEVIEW_ICONS", kOnWhenY);
    const std::string separator = setting_text_or("MULTI_COLUMN_LIST_SEPARATOR", ",", kSettingValueMax);
    // An empty text has no first character, so the comma stays; of a longer value only the first
    // character counts.
    if (!separator.empty()) s.list_separator = separator[0];
    panel_settings() = s;
}

void GUI_startup(int *status) {
    *status = 0;
    GUI_startup_settings();
}

}  // extern "C"
