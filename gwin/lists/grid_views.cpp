// The grid-view operations: the panel's window and the default control
// font added to the statement's values, option variables read into
// choices, everything else handed to the shell as it is.
#include "gwin/lists/grid_views.h"

#include <vector>

#include "gwin/panels/panel_internal.h"
#include "gwin/panels/panel_table.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"

namespace {
constexpr size_t kCellTextMax = 4095;
constexpr int kOptionItemsMax = 64;
}  // namespace

// Two failures return -1. A panel without a window reports message (3,58) and sets the error flag
// to 3; a shell that makes no grid gives -1 with neither of these added here.
int GUI_create_grid(int id, int panel, int x, int y, int width, int height, int style, int align, int mode,
                    int sort, const std::string &file) {
    // The window is asked for only once the panel number is known to be valid, so a bad number and
    // a panel without a window end in the same error path.
    const WindowHandle parent = GUI_valid_panel(panel) ? GUI_panel_window(panel) : kNoWindow;
    if (parent == kNoWindow) {
        print_message_by_value(3, 58);
        set_iferr(3);
        return -1;
    }
    GridRequest r;
    r.id = id;
    r.panel = panel;
    r.parent = parent;
    r.x = x;
    r.y = y;
    r.width = width;
    r.height = height;
    r.style = style;
    r.align = align;
    r.mode = mode;
    r.sort = sort;
    r.file = file;
    r.font = gwin_panel_default_font();
    return gwin_panel_shell().create_grid(r) == kNoWindow ? -1 : 0;
}

void GUI_grid_op(int id) { gwin_panel_shell().grid_remove(id); }

void GUI_set_grid_cell(int id, int column, const std::string &title, int type, int size, int read_only, int align) {
    gwin_panel_shell().grid_add_column(id, column, title, type, size, read_only, align);
}

void GUI_set_grid_cell_value(int id, int row, const std::string &title, int header, int size) {
    gwin_panel_shell().grid_add_row(id, row, title, header, size);
}

void GUI_grid_column_op(int id, int column) { gwin_panel_shell().grid_delete_column(id, column); }

void GUI_grid_row_op(int id, int row) { gwin_panel_shell().grid_delete_row(id, row); }

std::string GUI_get_grid_cell(int id, int column, int row, char cell_separator, char line_separator) {
    std::string text = gwin_panel_shell().grid_cell(id, column, row, cell_separator, line_separator);
    // The cut is silent: a whole row of 5000 characters comes back as its first 4095, so the last
    // cells and separators can be missing.
    if (text.size() > kCellTextMax) text.resize(kCellTextMax);
    return text;
}

void GUI_set_grid_column_options(int id, int column, int row, const std::string &text,
                                 const std::string &options_variable) {
    std::vector<std::string> options;
    // An empty variable name skips the read. A failed read drops whatever was already collected,
    // so the shell gets either the complete choices or none, and the cell text is set in both
    // cases.
    if (!options_variable.empty() && !gwin_read_option_variable(options_variable, kOptionItemsMax, &options))
        options.clear();
    gwin_panel_shell().grid_set_cell(id, column, row, text, options);
}
