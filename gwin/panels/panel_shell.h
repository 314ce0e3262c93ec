// The application shell as the panel layer sees it: the bars and windows
// that hold panels, the control factory, the operations on single controls
// and the list windows. The shell owns every window and control; the panel
// layer decides what to ask for and keeps only handles, numbers and texts.
//
// One panel shell is installed at a time (the headless one of the program,
// or a test's). Every operation of this base class fails visibly with an
// "(E) " line and answers "nothing made" or -1, so a shell that lacks an
// operation says so instead of pretending it worked.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gwin/shell_interface.h"
#include "gwin/trees/tree_node.h"

// What the panel layer asks for when it makes a panel's window.
struct PanelRequest {
    int panel = 0;
    int kind = 0;              // panel kind: -5..-2, -14 toolbars; -6 status bar; -7..-11, -17..-23 dialog bars; -37..-40 fixed bars
    int x = 0, y = 0;          // position after the clipping adjustment
    int width = 0, height = 0;  // window size
    int client_width = 0, client_height = 0;
    int outer_width = 0, outer_height = 0;  // passed through for docking bars
    int horizontal_scroll = 0, vertical_scroll = 0;
    int gwindow = 0;                        // graphics window the panel belongs to
    int container = 0;                      // > 0: a page of a container bar (1 tab bar, else page bar)
    std::string title, name;
    int option = 0, option2 = 0, option3 = 0;  // option words, passed through unchanged
    uint32_t colour1 = 0, colour2 = 0;      // 0x00RRGGBB (coloured dialogs)
};

// What the control factory is asked to make for one button.
// One entry of a toolbar button's drop-down menu: its label, the command a
// choice runs, and the entries of its own submenu.
struct ControlMenuItem {
    std::string label, command;
    std::vector<ControlMenuItem> submenu;
    std::string image;  // the entry's picture file; empty: none
};

struct ControlRequest {
    int panel = 0, button = 0;
    int kind = 0;                     // the kind the shell makes (7/17 made as 27, 9/39 as 29)
    WindowHandle parent = kNoWindow;  // the panel's window
    int panel_kind = 0;               // kind of the panel (toolbars, status bar ...)
    int x = 0, y = 0, width = 0, height = 0;
    std::string text;                 // caption, control name, file or graphics-window id
    uint32_t style = 0;
    int colours_given = 0;            // 1: text_rgb and back_rgb apply; 0: system colours
    uint32_t text_rgb = 0, back_rgb = 0;
    std::string tooltip;              // tool tip and status tip
    WindowHandle font = kNoWindow;    // the font the control is given
    bool own_font = false;            // the font was given for this control (not the panel's default)
    int input_limit = 0;              // edit fields: most characters typed
    std::vector<std::string> items;   // option lists: items in order
    std::vector<std::string> images;  // image numbers of image combo boxes
    int selection = 0;                // 1-based preselected item
    int layout_rows = 0, layout_columns = 0;  // radio groups
    int values[3] = {0, 0, 0};        // spin controls: the three integers
    char separator = ',';             // list boxes and list controls
    std::vector<ControlMenuItem> menu;  // a bar button: its drop-down menu (none: no arrow)
};

// What the factory made: the control window, and the single radio buttons
// of a radio group.
struct ControlMade {
    WindowHandle window = kNoWindow;
    std::vector<WindowHandle> members;
};

// A list window asked for: inside a panel, or as a list bar of its own.
struct ListRequest {
    int list = 0, panel = -1;  // panel -1: a list bar
    int x = 0, y = 0, width = 0, height = 0;
    std::string title;
    int header = 0;
    std::vector<std::string> titles;  // column titles; empty: one column
    WindowHandle font = kNoWindow;
};

// A grid view asked for inside a panel.
struct GridRequest {
    int id = 0, panel = 0;
    WindowHandle parent = kNoWindow;  // the panel's window
    int x = 0, y = 0, width = 0, height = 0;
    int style = 0, align = 0, mode = 0, sort = 0;  // passed through unchanged
    std::string file;
    WindowHandle font = kNoWindow;
};

// A control a plug-in asks for in a panel's dialog bar: code 80 a push
// button, 81 a drop-down combo box, 99 a window of the class with the
// style.
struct PluginControlRequest {
    std::string class_name, text;
    int code = 0, id = 0, panel = 0, second = 0;
    uint32_t style = 0;
    int x = 0, y = 0, width = 0, height = 0;
    WindowHandle parent = kNoWindow;  // the panel's window
    int panel_kind = 0;
};

class PanelShell {
public:
    virtual ~PanelShell() = default;

    // --- panels ---
    // Width and height of the main window's client area.
    virtual void main_client_size(int *width, int *height);
    // The control bar of the request's kind; kNoWindow when the shell has
    // no bar of that kind (the layer then makes a bare panel window and
    // docks it).
    virtual WindowHandle create_panel_bar(const PanelRequest &r);
    // A page of a tab bar (container 1) or of a page bar (other values).
    virtual WindowHandle create_container_page(const PanelRequest &r);
    // A bare panel window, child of the main window.
    virtual WindowHandle create_panel_window(const PanelRequest &r);
    // Wraps a bare panel window in a dialog in colours 1 and 2.
    virtual WindowHandle create_coloured_panel(WindowHandle panel_window, const PanelRequest &r);
    // A dialog-type panel made directly.
    virtual WindowHandle create_dialog_panel(const PanelRequest &r);
    // Makes a control bar for a bare panel window and docks it.
    virtual void dock_panel_window(WindowHandle panel_window, const PanelRequest &r);
    // The sides a panel's bar may dock to.
    virtual void set_panel_docking(int panel, int sides);
    // The tab strip of the tab panel, at 0, 0 inside the window.
    virtual WindowHandle create_tab_strip(WindowHandle window, int width, int height);
    // Shows (1) or hides (0) a window; shown without activation when asked.
    virtual void show_window(WindowHandle window, int show);
    // Shows a docking bar again; shows or hides the bar of a panel or of a
    // bar kind (-1 command window, -2 message window).
    virtual void show_panel_bar(int panel);
    virtual void show_bar_by_kind(int kind_or_panel, int show);
    static constexpr int kCommandBarPanel = -1, kMessageBarPanel = -2;
    // A registered message ("VELKO_PANEL_OFF" ...) sent to a panel window
    // for the plug-in controls living in it.
    virtual void notify_panel(WindowHandle window, const std::string &message, int wparam);
    // Removes every control of the panel's bar: 1 when the shell destroyed
    // the controls itself.
    virtual int clear_bar_controls(int panel, WindowHandle window);
    // Closes and destroys the panel's bar: 0 or 1 when the layer must also
    // forget the window, another value when the shell handled it all.
    virtual int destroy_panel_bar(int panel, WindowHandle window);
    virtual void apply_layout(int panel, WindowHandle window, const std::string &layout);

    // --- controls ---
    virtual ControlMade make_control(const ControlRequest &r);
    // Removes one control from its panel's bar: 1 when the shell destroyed it.
    virtual int remove_control(int panel, int button);
    virtual void destroy_control(WindowHandle control);
    virtual void set_control_font(int panel, int button, WindowHandle font);
    // The command a control runs when it is worked (";" keeps the command
    // it had); the control is recorded under its panel window and button.
    virtual void set_control_command(WindowHandle panel_window, int panel, int button, const std::string &command);
    virtual void set_control_window_text(int panel, int button, const std::string &text);
    virtual std::string control_window_text(int panel, int button);
    virtual int slider_position(int panel, int button);
    virtual void set_slider(int panel, int button, int minimum, int maximum, int position, int step);
    // -1 leaves a colour as it is.
    virtual void set_control_colours(int panel, int button, int64_t text_rgb, int64_t back_rgb);
    virtual void set_button_colour(int panel, int button, uint32_t rgb);
    // Selects item index (0-based) of a list-like control; -1 for check boxes.
    virtual void set_control_selection(int kind, int panel, int button, int index);
    virtual int trigger_control(int panel, int button);
    // value 1 enable, 0 disable; -999 triggers a toolbar button.
    virtual int enable_control(int panel, int button, int value);
    virtual void select_inner_entry(int restriction, int panel, int index);
    virtual void focus_control(WindowHandle panel_window, int panel, int button);
    virtual void lock_toolbar(int panel, WindowHandle window, int value);
    virtual void place_control(int panel, WindowHandle control, const int position[4]);

    // --- plug-in controls ---
    // Makes the control, placed and shown; kNoWindow when the panel's bar
    // takes no plug-in controls (toolbars, the status bar, tab bars, fixed
    // dialog bars: the shell names the bar in a line of its own).
    virtual WindowHandle create_plugin_control(const PluginControlRequest &r);
    // Puts the window in place of the control of (panel, button): 1 done, 0
    // when the panel is not a dialog bar (the shell says so in a warning).
    virtual int override_control(int panel, int button, WindowHandle window);

    // --- the main window ---
    virtual void show_status_coordinates(double x, double y, double z);

    // --- lists ---
    // A list inside a panel, or a list bar (whose inner list window is
    // written to *inner); kNoWindow when none was made.
    virtual WindowHandle make_list(const ListRequest &r, WindowHandle *inner);
    // Adds a row (row -1: at the end) or changes one.
    virtual void list_add(int list, int row, const std::vector<std::string> &columns);
    virtual void list_change(int list, int row, const std::vector<std::string> &columns);
    // Deletes item number item (from 1); 0 empties the list.
    virtual void list_delete_item(int list, int item);
    virtual void list_destroy(int list);
    virtual void list_select_item(int list, int item);
    virtual void list_set_extent(WindowHandle window, int pixels);
    virtual std::string dump_control(int panel, int button);
    virtual std::string dump_list_bar(int list);
    virtual void fill_list_control(int panel, int button, const std::string &file, char separator);
    // The list control of a panel button: item number item (from 1)
    // deleted, 0 empties it; row number row (from 1) changed.
    virtual void control_list_delete(int panel, int button, int item);
    virtual void control_list_change(int panel, int button, int row, const std::vector<std::string> &columns);

    // --- grid views (cells numbered from 1) ---
    // A grid view in the panel's window; kNoWindow when none was made.
    virtual WindowHandle create_grid(const GridRequest &r);
    // Adds column (or row) number n with its title and properties.
    virtual void grid_add_column(int id, int column, const std::string &title, int type, int size, int read_only,
                                 int align);
    virtual void grid_add_row(int id, int row, const std::string &title, int header, int size);
    // Removes a column or a row; the ones after it move up by one.
    virtual void grid_delete_column(int id, int column);
    virtual void grid_delete_row(int id, int row);
    // Removes the grid view.
    virtual void grid_remove(int id);
    // The text of a cell; column -1 the whole row and row -1 the whole
    // column (cells joined by the cell separator), both -1 every row (rows
    // joined by the line separator).
    virtual std::string grid_cell(int id, int column, int row, char cell_separator, char line_separator);
    // The text of a cell, with the choices of a drop-down cell (none: a
    // plain cell).
    virtual void grid_set_cell(int id, int column, int row, const std::string &text,
                               const std::vector<std::string> &options);

    // --- tree views ---
    // Adds a node to the tree view (a node number it has already is
    // ignored; the label splits at "#" into the shown label and extra text).
    virtual void add_tree_node(WindowHandle tree, WindowHandle panel_window, const TreeNodeRecord &node);
    // Removes the node of that number with the nodes under it.
    virtual void delete_tree_node(WindowHandle tree, int number);
    // The number of the node the key finds (mode TreeSearchMode; a path
    // holds labels from the top level down), 0 when none matches.
    virtual int find_tree_node(WindowHandle tree, int mode, const std::string &key);
    // Sets one attribute of a node found before.
    virtual void set_tree_node(WindowHandle tree, int number, TreeAttribute attribute, const std::string &value);
    // Selects the node: its expansion toggles, every closed node above it
    // opens, it is scrolled into view and, unless quiet, chosen as a click
    // would choose it (its event, command and empty line).
    virtual void select_tree_node(WindowHandle tree, int number, int quiet);
    // Enables (1) or disables (any other value) the node and every node
    // under it; a disabled node cannot be chosen.
    virtual void enable_tree_node(WindowHandle tree, int number, int enable);
    // Puts the rich text of a file into the rich-text control of (panel,
    // button), after its text when append is 1: 0 done, -1 not.
    virtual int put_rich_text(int panel, int button, const std::string &file, int append);

    // --- the bar layout query ---
    // The control bars of a frame (window 0 the main frame, n the frame of
    // graphics window n), in the order they lie: each bar's place is written
    // into its panel's record and its panel number into ids (at most
    // capacity). The count; -1 when the shell has no bars.
    virtual int bar_states(int window, int *ids, int capacity);
};

// The installed panel shell (never null: the refusing base class until one
// is installed).
PanelShell &gwin_panel_shell();
// Installs a panel shell (null: back to none); the caller keeps ownership.
void gwin_set_panel_shell(PanelShell *shell);
