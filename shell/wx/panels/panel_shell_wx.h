// The panel shell of the windowed program: panels shown as bars of the
// main frame on the toolkit's dock manager. Docking dialog bars dock on
// their side and float; fixed dialog bars dock but never float; a kind -23
// panel sits in the frame itself. Their controls are the toolkit's
// widgets: push and image buttons, check boxes (three-state ones cycling
// unchecked, checked, indeterminate), hyperlinks, labels, edits, combo
// boxes, radio groups, group boxes, progress bars, sliders, colour boxes
// and colour buttons (the colour dialog), list boxes and list controls
// filled from list files. Every bar and control takes a command id from
// the pool and is entered in the bar registry; bars report their place
// into the panel's record whenever it changes.
//
// Toolbar panels (kinds -2..-5 docked on their side, -14 fixed at the top)
// are toolbars of the dock manager holding bar buttons ("icon#caption",
// which run their command text), separators and hosted controls; the
// status-bar panel (-6) puts its controls into panes of the status bar.
//
// Edits, combo boxes and spin controls are made by value_controls_wx.cpp,
// grids by panel_grids_wx.cpp, tree views by panel_trees_wx.cpp, rich
// edits by rich_edit_wx.cpp. What has no widget yet (tab and page bars'
// styles, multicolumn combos and list windows)
// stays a record of the headless panel shell, as in the text-only mode.
#pragma once

#include <wx/gdicmn.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "gwin/panels/headless_panels.h"
#include "shell/core/controls/control_events.h"
#include "shell/core/bars/bar_states.h"
#include "shell/core/bars/panel_bars.h"
#include "shell/core/bars/toolbar_layout.h"
#include "shell/core/bars/toolbar_rules.h"

class CMainFrame;
class wxWindow;
class wxControl;
class wxScrolledWindow;

class WxPanelShell : public PanelShell {
public:
    WxPanelShell() = default;
    ~WxPanelShell() override;
    // The frame the bars dock on (null: none; everything stays records).
    void attach(CMainFrame *frame);
    // The frame goes: its windows are destroyed with it.
    void detach();
    // Reports every bar whose place changed since its last report.
    void report_placements();
    // Paints the dialog, tab and page bars with a theme's background.
    void theme_changed(uint32_t background);
    // Tab (backwards: Shift+Tab) on a control of a toolbar or of the status
    // bar: the focus goes round that bar's tab list. False when the focus
    // is on none of them (the key goes on as usual).
    bool tab_key(bool backwards);

    // What the bars and controls look like now (probes of the test support,
    // shell/wx/testing).
    struct ControlView {
        wxWindow *window = nullptr;
        int kind = 0, command_id = 0;
    };
    ControlView control_view(int panel, int button) const;
    wxWindow *bar_window(int panel) const;
    // The pages of a tab or page bar (null: the panel has none).
    class wxBookCtrlBase *pages(int panel) const;
    HeadlessPanelShell &records() { return records_; }
    // The edge the toolbars docked on a side reach (screen coordinates;
    // side kAlignTop ...), -1 when none is docked there.
    int toolbars_edge_of(int side) const;

    void main_client_size(int *width, int *height) override;
    WindowHandle create_panel_bar(const PanelRequest &r) override;
    WindowHandle create_container_page(const PanelRequest &r) override;
    WindowHandle create_panel_window(const PanelRequest &r) override;
    WindowHandle create_coloured_panel(WindowHandle panel_window, const PanelRequest &r) override;
    WindowHandle create_dialog_panel(const PanelRequest &r) override;
    void dock_panel_window(WindowHandle panel_window, const PanelRequest &r) override;
    void set_panel_docking(int panel, int sides) override;
    WindowHandle create_tab_strip(WindowHandle window, int width, int height) override;
    void show_window(WindowHandle window, int show) override;
    void show_panel_bar(int panel) override;
    void show_bar_by_kind(int kind_or_panel, int show) override;
    void notify_panel(WindowHandle window, const std::string &message, int wparam) override;
    int clear_bar_controls(int panel, WindowHandle window) override;
    int destroy_panel_bar(int panel, WindowHandle window) override;
    void apply_layout(int panel, WindowHandle window, const std::string &layout) override;

    ControlMade make_control(const ControlRequest &r) override;
    int remove_control(int panel, int button) override;
    void destroy_control(WindowHandle control) override;
    void set_control_font(int panel, int button, WindowHandle font) override;
    void set_control_command(WindowHandle panel_window, int panel, int button, const std::string &command) override;
    void set_control_window_text(int panel, int button, const std::string &text) override;
    std::string control_window_text(int panel, int button) override;
    int slider_position(int panel, int button) override;
    void set_slider(int panel, int button, int minimum, int maximum, int position, int step) override;
    void set_control_colours(int panel, int button, int64_t text_rgb, int64_t back_rgb) override;
    void set_button_colour(int panel, int button, uint32_t rgb) override;
    void set_control_selection(int kind, int panel, int button, int index) override;
    int trigger_control(int panel, int button) override;
    int enable_control(int panel, int button, int value) override;
    void select_inner_entry(int restriction, int panel, int index) override;
    void focus_control(WindowHandle panel_window, int panel, int button) override;
    void lock_toolbar(int panel, WindowHandle window, int value) override;
    void place_control(int panel, WindowHandle control, const int position[4]) override;

    WindowHandle create_plugin_control(const PluginControlRequest &r) override;
    int override_control(int panel, int button, WindowHandle window) override;
    void show_status_coordinates(double x, double y, double z) override;

    WindowHandle make_list(const ListRequest &r, WindowHandle *inner) override;
    void list_add(int list, int row, const std::vector<std::string> &columns) override;
    void list_change(int list, int row, const std::vector<std::string> &columns) override;
    void list_delete_item(int list, int item) override;
    void list_destroy(int list) override;
    void list_select_item(int list, int item) override;
    void list_set_extent(WindowHandle window, int pixels) override;
    std::string dump_control(int panel, int button) override;
    std::string dump_list_bar(int list) override;
    void fill_list_control(int panel, int button, const std::string &file, char separator) override;
    void control_list_delete(int panel, int button, int item) override;
    void control_list_change(int panel, int button, int row, const std::vector<std::string> &columns) override;

    WindowHandle create_grid(const GridRequest &r) override;
    void grid_add_column(int id, int column, const std::string &title, int type, int size, int read_only,
                         int align) override;
    void grid_add_row(int id, int row, const std::string &title, int header, int size) override;
    void grid_delete_column(int id, int column) override;
    void grid_delete_row(int id, int row) override;
    void grid_remove(int id) override;
    std::string grid_cell(int id, int column, int row, char cell_separator, char line_separator) override;
    void grid_set_cell(int id, int column, int row, const std::string &text,
                       const std::vector<std::string> &options) override;
    void add_tree_node(WindowHandle tree, WindowHandle panel_window, const TreeNodeRecord &node) override;
    void delete_tree_node(WindowHandle tree, int number) override;
    int find_tree_node(WindowHandle tree, int mode, const std::string &key) override;
    void set_tree_node(WindowHandle tree, int number, TreeAttribute attribute, const std::string &value) override;
    void select_tree_node(WindowHandle tree, int number, int quiet) override;
    void enable_tree_node(WindowHandle tree, int number, int enable) override;
    int put_rich_text(int panel, int button, const std::string &file, int append) override;
    int bar_states(int window, int *ids, int capacity) override;

private:
    struct Bar;
    struct Control;
    Bar *bar_of(int panel);
    Bar *bar_of_window(WindowHandle window);
    Control *control_of(int panel, int button);
    // The control's panel-level operations reach only controls of panels
    // whose bar the dispatch rule finds here.
    Control *dispatched(int panel, int button);
    void destroy_one(std::pair<int, int> key);
    void report(Bar &bar, bool always);
    // Docks or floats the bar's pane by its plan (or places a kind -23
    // panel in the frame) and reports its place.
    void add_pane(Bar &bar, const PanelRequest &r);
    // A panel defined without a size grows to hold its controls.
    void refit(int panel);
    void fill_from_list_file(Control &c, const std::string &file, char separator);
    // A toolbar's pane takes the size of its tools.
    void fit_toolbar(Bar &b);
    // A fly-out's buttons in their rows or columns; the size they take, or
    // 0 by 0 when the bar keeps one line.
    wxSize place_in_lines(Bar &b);
    // A tab bar's tabs in its family's look, each page's tab in its colours.
    void restyle_tabs(Bar &owner);
    // Carries out a toolbar's lock step (ToolbarLock::Step).
    void apply_lock(Bar &b, int step);
    std::vector<DockedToolbar> docked_toolbars() const;
    // A toolbar's geometry into its panel's record (position codes, its
    // reported position, size and locked flag), when it changed or always.
    void report_toolbar(Bar &b, bool always);
    void report_all_toolbars();
    // A docked toolbar's reported position follows it; a floating one
    // keeps the one reported last.
    void update_reported_position(Bar &b);
    // A double click on a docked, unlocked toolbar floats it at the edge of
    // its dock area.
    void float_from_dock(int panel);
    // What the bar-state query sees of a bar.
    BarView view_of(const Bar &b) const;
    // A toolbar panel in the frame of graphics window r.gwindow, on its
    // side around the window's view; with no such frame nothing is made
    // and no id taken (an "(E) " line, no window).
    WindowHandle create_frame_toolbar(const PanelRequest &r);
    // A frame toolbar's reported position: from the corner of its frame's
    // client area.
    void update_frame_toolbar_position(Bar &b);
public:
    // The frame of graphics window n goes: its toolbars are taken down.
    void frame_closing(int window);
private:

    // A bar button's drop-down arrow: a choice queues its command, run by
    // run_queued once the menu has closed.
    wxControl *with_drop_down(Bar &b, wxWindow *button_window, int button, const std::vector<ControlMenuItem> &items);
    void run_queued();
    QueuedCommand queued_;

    // The last bar button pressed on a toolbar: a fly-out opens beside it.
    struct Press {
        bool known = false;
        int left = 0, top = 0, right = 0, bottom = 0;  // screen coordinates
        int side = 0;                                   // its toolbar's side bit
    } last_press_;

    CMainFrame *frame_ = nullptr;
    HeadlessPanelShell records_;
    std::map<int, std::unique_ptr<Bar>> bars_;
    std::map<std::pair<int, int>, std::unique_ptr<Control>> controls_;
};

// The windowed program's panel shell (made on first use).
WxPanelShell &wx_panel_shell();
// Called by the main frame: as it closes, and on its timer.
void wx_panels_frame_closing();
void wx_panels_report_placements();
// Called by the main frame when its theme changes: the bars' backgrounds.
void wx_panels_theme_changed();
bool wx_panels_tab_key(bool backwards);
