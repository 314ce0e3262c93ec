// The installed panel shell, and the refusals of every operation a shell
// does not provide: an "(E) " line naming what is missing, nothing made.
#include "gwin/panels/panel_shell.h"

#include "kernel/messages/output.h"

namespace {

// The line is all a refusal leaves behind: no error flag is set here, so a caller learns of it
// from the return value, where there is one.
void missing(const char *what) { vel_printf("(E) The application shell is not available: %s.\n", what); }

PanelShell g_no_panel_shell;
// Not owned. Null stands for "none installed" and makes gwin_panel_shell answer with the refusing
// object above.
PanelShell *g_panel_shell = nullptr;

}  // namespace

// Both sizes are written even on refusal because GUI_place_panel compares against them straight
// away. With a 0 by 0 area a panel at x 10 of width 200 counts as clipped (210 > 0) and moves to x
// -200.
void PanelShell::main_client_size(int *width, int *height) {
    missing("the main window");
    *width = *height = 0;
}
// Silent on purpose of the protocol: kNoWindow here is an ordinary answer, "no bar of that kind".
// GUI_create_panel then tries create_panel_window, which prints the refusal, so a line here would
// report one failure twice.
WindowHandle PanelShell::create_panel_bar(const PanelRequest &) { return kNoWindow; }
WindowHandle PanelShell::create_container_page(const PanelRequest &) {
    missing("panel pages");
    return kNoWindow;
}
WindowHandle PanelShell::create_panel_window(const PanelRequest &) {
    missing("panels");
    return kNoWindow;
}
WindowHandle PanelShell::create_coloured_panel(WindowHandle, const PanelRequest &) {
    missing("coloured panels");
    return kNoWindow;
}
WindowHandle PanelShell::create_dialog_panel(const PanelRequest &) {
    missing("dialog panels");
    return kNoWindow;
}
// Reached only after create_panel_window gave a window, so a shell that overrides that one but not
// this prints the line and the panel still keeps its window.
void PanelShell::dock_panel_window(WindowHandle, const PanelRequest &) { missing("panel bars"); }
void PanelShell::set_panel_docking(int, int) { missing("panel bars"); }
WindowHandle PanelShell::create_tab_strip(WindowHandle, int, int) {
    missing("tab strips");
    return kNoWindow;
}
void PanelShell::show_window(WindowHandle, int) { missing("panels"); }
void PanelShell::show_panel_bar(int) { missing("panel bars"); }
void PanelShell::show_bar_by_kind(int, int) { missing("panel bars"); }
// Prints nothing, since no panel waits for an answer: one GUI_destroy_panel sends two of these
// messages, one from GUI_clear_panel and one of its own.
void PanelShell::notify_panel(WindowHandle, const std::string &, int) {}
// The 0 tells GUI_clear_panel that the controls still stand, so it hands each recorded one to
// destroy_control itself.
int PanelShell::clear_bar_controls(int, WindowHandle) {
    missing("panel bars");
    return 0;
}
// With 0 GUI_destroy_panel forgets the window handle, so the panel counts as gone after a refusal
// too.
int PanelShell::destroy_panel_bar(int, WindowHandle) {
    missing("panel bars");
    return 0;
}
void PanelShell::apply_layout(int, WindowHandle, const std::string &) { missing("bar layouts"); }
// The default ControlMade holds kNoWindow and no members, so recording it leaves the button slot
// without any window.
ControlMade PanelShell::make_control(const ControlRequest &) {
    missing("panel controls");
    return ControlMade();
}
int PanelShell::remove_control(int, int) {
    missing("panel controls");
    return 0;
}
void PanelShell::destroy_control(WindowHandle) { missing("panel controls"); }
void PanelShell::set_control_font(int, int, WindowHandle) { missing("panel controls"); }
void PanelShell::set_control_command(WindowHandle, int, int, const std::string &) { missing("panel controls"); }
void PanelShell::set_control_window_text(int, int, const std::string &) { missing("panel controls"); }
// An empty string can also be the real text of a control; only the printed line tells the two
// apart. The same holds for the 0 of slider_position.
std::string PanelShell::control_window_text(int, int) {
    missing("panel controls");
    return std::string();
}
int PanelShell::slider_position(int, int) {
    missing("panel controls");
    return 0;
}
void PanelShell::set_slider(int, int, int, int, int, int) { missing("panel controls"); }
void PanelShell::set_control_colours(int, int, int64_t, int64_t) { missing("panel controls"); }
void PanelShell::set_button_colour(int, int, uint32_t) { missing("panel controls"); }
void PanelShell::set_control_selection(int, int, int, int) { missing("panel controls"); }
// -1 rather than 0, so that the refusal stays apart from an ordinary result of 0.
int PanelShell::trigger_control(int, int) {
    missing("panel controls");
    return -1;
}
int PanelShell::enable_control(int, int, int) {
    missing("panel controls");
    return -1;
}
void PanelShell::select_inner_entry(int, int, int) { missing("panel bars"); }
void PanelShell::focus_control(WindowHandle, int, int) { missing("panel controls"); }
void PanelShell::lock_toolbar(int, WindowHandle, int) { missing("toolbars"); }
void PanelShell::place_control(int, WindowHandle, const int *) { missing("panel controls"); }
void PanelShell::show_status_coordinates(double, double, double) {}
// The inner handle is written before returning, so the caller never reads an unset one. The
// pointer is written through without a test and must not be null, also for a list inside a panel.
WindowHandle PanelShell::make_list(const ListRequest &, WindowHandle *inner) {
    missing("lists");
    *inner = kNoWindow;
    return kNoWindow;
}
void PanelShell::list_add(int, int, const std::vector<std::string> &) { missing("lists"); }
void PanelShell::list_change(int, int, const std::vector<std::string> &) { missing("lists"); }
void PanelShell::list_delete_item(int, int) { missing("lists"); }
void PanelShell::list_destroy(int) { missing("lists"); }
void PanelShell::list_select_item(int, int) { missing("lists"); }
void PanelShell::list_set_extent(WindowHandle, int) {}
std::string PanelShell::dump_control(int, int) {
    missing("panel controls");
    return std::string();
}
std::string PanelShell::dump_list_bar(int) {
    missing("lists");
    return std::string();
}
void PanelShell::fill_list_control(int, int, const std::string &, char) { missing("lists"); }
void PanelShell::control_list_delete(int, int, int) { missing("lists"); }
void PanelShell::control_list_change(int, int, int, const std::vector<std::string> &) { missing("lists"); }

WindowHandle PanelShell::create_plugin_control(const PluginControlRequest &) {
    missing("plug-in controls");
    return kNoWindow;
}
int PanelShell::override_control(int, int, WindowHandle) {
    missing("plug-in controls");
    return 0;
}

WindowHandle PanelShell::create_grid(const GridRequest &) {
    missing("grid views");
    return kNoWindow;
}
void PanelShell::grid_add_column(int, int, const std::string &, int, int, int, int) { missing("grid views"); }
void PanelShell::grid_add_row(int, int, const std::string &, int, int) { missing("grid views"); }
void PanelShell::grid_delete_column(int, int) { missing("grid views"); }
void PanelShell::grid_delete_row(int, int) { missing("grid views"); }
void PanelShell::grid_remove(int) { missing("grid views"); }
std::string PanelShell::grid_cell(int, int, int, char, char) {
    missing("grid views");
    return std::string();
}
void PanelShell::grid_set_cell(int, int, int, const std::string &, const std::vector<std::string> &) {
    missing("grid views");
}

void PanelShell::add_tree_node(WindowHandle, WindowHandle, const TreeNodeRecord &) { missing("tree views"); }
void PanelShell::delete_tree_node(WindowHandle, int) { missing("tree views"); }
int PanelShell::find_tree_node(WindowHandle, int, const std::string &) {
    missing("tree views");
    return 0;
}
void PanelShell::set_tree_node(WindowHandle, int, TreeAttribute, const std::string &) { missing("tree views"); }
void PanelShell::select_tree_node(WindowHandle, int, int) { missing("tree views"); }
void PanelShell::enable_tree_node(WindowHandle, int, int) { missing("tree views"); }
// -1 means there are no bars to ask about, while 0 would be a valid count of none; ids is left
// untouched.
int PanelShell::bar_states(int, int *, int) {
    missing("control bars");
    return -1;
}
int PanelShell::put_rich_text(int, int, const std::string &, int) {
    missing("rich-text controls");
    return -1;
}

// The choice is made at each call, so a newly installed shell serves from the next call on. A
// function that keeps the reference, as GUI_create_panel does, stays with the shell it started
// with.
PanelShell &gwin_panel_shell() { return g_panel_shell ? *g_panel_shell : g_no_panel_shell; }

// Only the pointer is stored: the shell must live as long as it is installed, and null is to be
// installed before it is destroyed. Windows recorded from the previous shell are not touched.
void gwin_set_panel_shell(PanelShell *shell) { g_panel_shell = shell; }
