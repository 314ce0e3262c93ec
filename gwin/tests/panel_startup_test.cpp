// The panel layer's start-up settings (yes/no switches by their first
// letter, the list separator's first character, defaults when unset) and
// the help call's file and its answer without a help viewer.
#include <gtest/gtest.h>

#include "gwin/startup/panel_settings.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"

namespace {

TEST(PanelStartup, SettingsAreReadWithTheirDefaults) {
    settings_reset();
    int status = -1;
    GUI_startup(&status);
    EXPECT_EQ(status, 0);
    const PanelSettings &d = panel_settings();
    EXPECT_EQ(d.tab_spaces, 0);
    EXPECT_EQ(d.list_font_width, 10);
    EXPECT_EQ(d.list_separator, ',');
    EXPECT_EQ(d.tree_icons + d.tree_uid + d.tree_drag_drop + d.tree_right_click + d.dispatch_before_popup, 0);

    for (const char *s : {"TREEVIEW_ICONS=Yes", "TREEVIEW_UID=y", "TREEVIEW_DRAGNDROP=no", "TREEVIEW_RIGHTCLICK=1",
                          "PATCH3983=YES", "MULTI_COLUMN_LIST_SEPARATOR=;|", "TAB_SPACES=4", "LIST_FONT_WIDTH=7"})
        vel_putenv(s);
    GUI_startup(&status);
    const PanelSettings &s = panel_settings();
    EXPECT_EQ(s.tree_icons, 1);
    EXPECT_EQ(s.tree_uid, 1);
    EXPECT_EQ(s.tree_drag_drop, 0);
    EXPECT_EQ(s.tree_right_click, 0);  // only y or Y turns a switch on
    EXPECT_EQ(s.dispatch_before_popup, 1);
    EXPECT_EQ(s.list_separator, ';');
    EXPECT_EQ(s.tab_spaces, 4);
    EXPECT_EQ(s.list_font_width, 7);
    settings_reset();
    GUI_startup_settings();
}

}  // namespace
