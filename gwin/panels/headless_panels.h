// The panel shell of the program while it has no widgets of its own: panel
// bars, windows, controls and lists are records with handles, texts,
// values and colours, tree views as TreeModel records, so that the panel
// layer runs whole without a screen.
// Every call is also written to a log (one line of text each) that tests
// compare, which makes this the recording shell of the panel tests too.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gwin/panels/panel_shell.h"
#include "gwin/trees/tree_model.h"

class HeadlessPanelShell : public PanelShell {
public:
    struct Control {
        ControlRequest request;
        WindowHandle window = kNoWindow;
        std::vector<WindowHandle> members;
        std::string window_text;
        std::string command;
        int slider[4] = {0, 0, 0, 1};  // minimum, maximum, position, step
        int selection = -1;             // 0-based selected item
        int enabled = 1;
        int64_t text_rgb = -1, back_rgb = -1;
        WindowHandle font = kNoWindow;
    };
    struct List {
        ListRequest request;
        WindowHandle window = kNoWindow, inner = kNoWindow;
        std::vector<std::vector<std::string>> rows;
        int selected = 0;  // 1-based, 0 none
        int extent = 0;
    };

    struct Grid {
        GridRequest request;
        std::vector<std::string> column_titles, row_titles;
        std::map<std::pair<int, int>, std::string> cells;  // (column, row) from 1
        std::map<std::pair<int, int>, std::vector<std::string>> options;
    };

    std::vector<std::string> calls;  // the log
    int main_width = 1000, main_height = 700;
    int bars_made = 0;       // 0: no control bars (the layer docks bare windows)
    int refuse_controls = 0;  // 1: the factory makes nothing
    int shell_destroys = 0;   // the answer of clear_bar_controls / remove_control

    // What the tests read back (test support, gwin/testing/headless_probes.cpp):
    // the control of a button and a list, null when none is recorded, and
    // the calls whose text begins with the prefix.
    const Control *control(int panel, int button) const;
    const List *list(int id) const;
    std::vector<std::string> calls_of(const std::string &prefix) const;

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
    // A list control's items are its request's items.
    void control_list_delete(int panel, int button, int item) override;
    void control_list_change(int panel, int button, int row, const std::vector<std::string> &columns) override;
    // Plug-in controls are handles; the status bar (-6) and fixed dialog
    // bars (-14) take none and are named, overriding works on the dialog
    // bars (-14, -5..-2) only.
    WindowHandle create_plugin_control(const PluginControlRequest &r) override;
    int override_control(int panel, int button, WindowHandle window) override;
    // Grid views keep their titles and cells (headless_grids.cpp).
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
    // The grid view of that id, null when none is recorded (test support).
    const Grid *grid(int id) const;
    // Tree views keep their nodes as a tree control does (TreeModel).
    void add_tree_node(WindowHandle tree, WindowHandle panel_window, const TreeNodeRecord &node) override;
    void delete_tree_node(WindowHandle tree, int number) override;
    int find_tree_node(WindowHandle tree, int mode, const std::string &key) override;
    void set_tree_node(WindowHandle tree, int number, TreeAttribute attribute, const std::string &value) override;
    void select_tree_node(WindowHandle tree, int number, int quiet) override;
    void enable_tree_node(WindowHandle tree, int number, int enable) override;
    // The file's text becomes (or, appending, extends) the control's text.
    int put_rich_text(int panel, int button, const std::string &file, int append) override;
    // The text-only program has no control bars: none are reported.
    int bar_states(int window, int *ids, int capacity) override;
    // The nodes of a tree view, null before its first node (test support).
    const TreeModel *tree(WindowHandle window) const;

private:
    WindowHandle next() { return WindowHandle(++last_); }
    void log(const std::string &call) { calls.push_back(call); }
    Grid *find_grid(int id);
    Control *find(int panel, int button);
    List *find_list(int id);
    WindowHandle panel_window(const std::string &what, const PanelRequest &r);

    std::uintptr_t last_ = 50000;
    std::map<std::pair<int, int>, Control> controls_;
    std::map<int, List> lists_;
    std::map<int, Grid> grids_;
    std::map<WindowHandle, TreeModel> trees_;
};
