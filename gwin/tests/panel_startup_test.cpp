// The panel layer's start-up settings (yes/no switches by their first
// letter, the list separator's first character, defaults when unset) and
// the help call's file and its answer without a help viewer.
#include <gtest/gtest.h>

#include "gwin/startup/help_files.h"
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

TEST(HelpCall, TheHelpFileIsWorkedOutAsNamed) {
    struct Case {
        const char *directory, *file, *want;
        int html;
    } const cases[] = {
        {"/opt/velko/help/", "", "/opt/velko/help/velko.hlp", 0},
        {"/opt/velko/help/manual.chm", "", "/opt/velko/help/manual.chm", 1},
        {"/opt/velko/help/manual.HLP", "", "/opt/velko/help/manual.HLP", 0},
        {"/opt/velko/help/", "other.chm", "other.chm", 1},
    };
    for (const Case &c : cases) {
        const HelpRequest r = help_request(c.directory, "lines", c.file);
        EXPECT_EQ(r.file, c.want) << c.directory << " " << c.file;
        EXPECT_EQ(r.html, c.html) << c.directory << " " << c.file;
        EXPECT_EQ(r.topic, "lines");
    }
    // At most 95 characters of the directory are used.
    const std::string long_directory(120, 'd');
    EXPECT_EQ(help_request(long_directory, "", "").file, std::string(95, 'd') + "velko.hlp");
}

TEST(HelpCall, ShowingHelpSaysThereIsNoViewer) {
    OutputCapture out;
    EXPECT_EQ(GUI_show_help("/h/", 3, "", ""), 1);
    EXPECT_EQ(GUI_show_help("", 0, "arcs", "velko.hlp"), 1);
    EXPECT_EQ(out.lines(),
              (std::vector<std::string>{
                  "(E) There is no help viewer on this platform: the help file /h/velko.hlp cannot be shown.",
                  "(E) There is no help viewer on this platform: the help file velko.hlp (topic arcs) cannot be shown."}));
}

}  // namespace
