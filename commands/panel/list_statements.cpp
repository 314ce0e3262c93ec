// LIST and GRIDVIEW: setters that check their ranges, and the statement
// ends that drive the list table and the grid views of the panel layer.
#include "commands/panel/list_statements.h"

#include <cmath>
#include <vector>

#include "cmdlang/variables/variable_exports.h"
#include "commands/panel/panel_params.h"
#include "gwin/gdi_drawing.h"
#include "gwin/lists/grid_views.h"
#include "gwin/lists/list_table.h"
#include "gwin/panels/control_ops.h"
#include "gwin/panels/panel_table.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/state/settings.h"

namespace {

constexpr size_t kTextMax = 131;
constexpr int kListWindows = 10;

// A numbered message of the list statements, with IF-error 3.
void list_failure(int group, int number) {
    print_message_by_value(group, number);
    set_iferr(3);
}

// A position that selects, deletes or changes an item: -1, -2 or above 0.
bool item_position(int position) { return position == -1 || position == -2 || position > 0; }

// LIST with a panel id: the list button of that panel. Only the first
// step that applies runs.
void apply_panel_list(const ListParams &p) {
    if (p.button == 0) {
        panel_error_line("Parameter B not specified !");
        return;
    }
    if (p.off) {
        GUI_delete_button(p.panel, p.button);
    } else if (!p.dump.empty()) {
        GUI_write_control_dump(p.panel, p.button, p.dump);
    } else if (!p.file.empty()) {
        GUI_fill_list_control(p.panel, p.button, panel_full_name(p.file));
    } else if (item_position(p.position)) {
        if (p.remove) GUI_control_list_delete(p.panel, p.button, p.position);
        else if (!p.add.empty()) GUI_control_list_change(p.panel, p.button, p.position, p.add);
        else {
            int status = 0;
            GUI_select_combo_item(p.panel, p.button, p.position, &status);
        }
    } else if (!p.callback.empty()) {
        GUI_set_button_file(p.panel, p.button, panel_full_name(p.callback));
    }
}

// The list window's position on the display area for the j fractions.
void window_position(const double j[2], int *x, int *y) {
    int xmin = 0, ymin = 0, ymax = 0, xmax = 0, planes = 0, colours = 0;
    GIF2_drawing_area(&xmin, &ymin, &ymax, &xmax, &planes, &colours);
    *x = int(std::lround(j[0] * (xmax - xmin))) + xmin;
    *y = int(std::lround(j[1] * (ymax - ymin))) + ymin;
}

// LIST on list window p.window: add, delete, close, reload or open.
void apply_list_window(const ListParams &p) {
    const int list = p.window - 1;
    const bool open = list_window_is_open(list) != 0;
    if (!p.callback.empty()) {
        if (open) GUI_set_list_file(list, panel_full_name(p.callback));
        else list_failure(3, 56);
    }
    if (p.parent != 0 && !GUI_panel_exists(p.parent)) {
        list_failure(3, 21);
        return;
    }
    const int action = p.off ? 0 : p.remove ? 2 : !p.add.empty() ? 1 : 0;
    if (action == 1 && open) {
        int status = 0;
        GUI_list_add_text(list, p.add.c_str(), int(p.add.size()), p.position, &status);
        if (status != 0) list_failure(3, 61);
        return;
    }
    if (action == 2 && open) {
        GUI_list_delete_item(list, p.position);
        return;
    }
    if (p.off) {
        if (!open) {
            list_failure(3, 56);
            return;
        }
        GUI_delete_list(list);
        return;
    }
    if (p.file.empty()) {
        if (open && !p.callback.empty()) return;  // only the callback file was given
        list_failure(3, 56);
        return;
    }
    const std::string file = panel_full_name(p.file);
    if (open) {
        int status = 0;
        GUI_list_reload_text(list, file.c_str(), int(file.size()), &status);
        return;
    }
    int x = p.x, y = p.y;
    if (p.parent == 0) window_position(p.j, &x, &y);
    if (GUI_create_list(list, x, y, p.visible_columns, p.visible_rows, file, p.title, p.parent != 0, p.parent,
                        p.type) != 0)
        list_failure(1, 89);
}

// The pieces of a fetched grid text between either separator; empty
// pieces kept.
std::vector<std::string> grid_pieces(const std::string &text, char cell, char line) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == cell || c == line) pieces.emplace_back();
        else pieces.back() += c;
    }
    return pieces;
}

char separator_setting(const char *name, const char *fallback) {
    const std::string value = setting_text_or(name, fallback, 131);
    return value.empty() ? fallback[0] : value[0];
}

void grid_fetch(const GridViewParams &p) {
    const char cell = separator_setting("GRIDVIEW_CELL_SEPARATOR", ",");
    const char line = separator_setting("GRIDVIEW_LINE_SEPARATOR", ";");
    const std::string text = GUI_get_grid_cell(p.id, p.column, p.row, cell, line);
    if (p.fetch_name.empty()) return;
    if (p.column != -1 && p.row != -1) {
        hst_set_str(p.fetch_name.c_str(), p.fetch_index, text.substr(0, kTextMax + 1).c_str());
        return;
    }
    int index = p.fetch_index;
    for (const std::string &piece : grid_pieces(text, cell, line)) {
        if (!piece.empty()) hst_set_str(p.fetch_name.c_str(), index, piece.substr(0, kTextMax).c_str());
        ++index;
    }
}

}  // namespace

ListParams &list_params() {
    static ListParams p;
    return p;
}

GridViewParams &gridview_params() {
    static GridViewParams p;
    return p;
}

void list_params_reset(void) { list_params() = ListParams(); }

int list_params_set_window(int value) { return panel_store_in(&list_params().window, value, 1, 10, "parameter out of range"); }
int list_params_set_panel(int value) { return panel_store_in(&list_params().panel, value, 1, 96, "parameter out of range"); }
int list_params_set_button(int value) {
    return panel_store_in(&list_params().button, value, 1, 128, "parameter out of range");
}
int list_params_set_rows(int value) { return panel_store_in(&list_params().rows, value, 1, 1024, "parameter out of range"); }
int list_params_set_columns(int value) {
    return panel_store_in(&list_params().columns, value, 1, 132, "parameter out of range");
}
int list_params_set_vr(int value) {
    return panel_store_in(&list_params().visible_rows, value, 1, 132, "parameter out of range");
}
int list_params_set_vc(int value) {
    return panel_store_in(&list_params().visible_columns, value, 1, 132, "parameter out of range");
}

int list_params_set_j(double x, double y) {
    if (x < 0 || x > 1 || y < 0 || y > 1) return panel_refuse("Bad list position");
    list_params().j[0] = x;
    list_params().j[1] = y;
    return 1;
}

int list_params_set_mode(int value) { return panel_store_in(&list_params().mode, value, 0, 1, "Bad list mode"); }
int list_params_set_pin(int value) { return panel_store_in(&list_params().pin, value, 0, 1, "Bad list pin"); }
int list_params_set_pan(int value) { return panel_store_in(&list_params().parent, value, 1, 96, "Bad list pan"); }
int list_params_set_type(int value) { return panel_store_in(&list_params().type, value, 0, 1, "Bad list type"); }

void list_params_set_bx(int value) {
    if (value >= 0 && value <= 4096) list_params().x = value;
}
void list_params_set_by(int value) {
    if (value >= 0 && value <= 4096) list_params().y = value;
}

void list_params_set_text(std::string *field, const char *text) { *field = std::string(text).substr(0, kTextMax); }

void list_params_apply(void) {
    const ListParams &p = list_params();
    if (p.panel != 0) {
        apply_panel_list(p);
        return;
    }
    if (p.button != 0) {
        panel_error_line("Parameter P not specified !");
        return;
    }
    if (p.window == 0) {
        panel_error_line("Parameter w not specified !");
        return;
    }
    if (!p.dump.empty()) {
        list_window_dump(p.window, p.dump);
        return;
    }
    if (!p.off) {
        if (item_position(p.position) && p.add.empty() && !p.remove) {
            list_window_select(p.window, p.position);
            return;
        }
        if (p.position < 0) {
            panel_error_line("Parameter position is negative !");
            return;
        }
    }
    apply_list_window(p);
}

int list_window_is_open(int index) {
    return index >= 0 && index < kListWindows && GUI_list_window(index) != kNoWindow ? 1 : 0;
}

void list_window_dump(int window, const std::string &file) {
    if (!list_window_is_open(window - 1)) {
        list_failure(3, 56);
        return;
    }
    GUI_write_list_bar_dump(window, file);
}

void list_window_select(int window, int position) { GUI_list_select_item(window - 1, position); }

void gridview_params_reset(void) { gridview_params() = GridViewParams(); }

int gridview_params_set_panel(int value) { return panel_store_in(&gridview_params().panel, value, 1, 96, "Bad panel id."); }
int gridview_params_set_style(int value) {
    return panel_store_in(&gridview_params().style, value, 1, 6, "Bad grid view style.");
}
int gridview_params_set_align(int value) {
    return panel_store_in(&gridview_params().align, value, 1, 3, "Bad grid view alignment.");
}
int gridview_params_set_mode(int value) { return panel_store_in(&gridview_params().mode, value, 1, 3, "Bad grid view mode."); }
int gridview_params_set_type(int value) { return panel_store_in(&gridview_params().type, value, 1, 5, "Bad grid view type."); }

int gridview_params_set_sort(const char *word) {
    const std::string w = word;
    const char *const names[] = {"none", "column", "row", "all"};
    for (int k = 0; k < 4; ++k) {
        const std::string name = names[k];
        if (!w.empty() && w.size() <= name.size() && name.compare(0, w.size(), w) == 0) {
            gridview_params().sort = k;
            return 1;
        }
    }
    return 0;
}

void gridview_params_set_file(const char *name) { gridview_params().file = panel_full_name(name).substr(0, kTextMax); }

void gridview_params_set_fetch(const char *name, int index) {
    gridview_params().fetch_name = name;
    gridview_params().fetch_index = index;
    gridview_params().operation = 5;
}

void gridview_params_apply(void) {
    const GridViewParams &p = gridview_params();
    switch (p.operation) {
        case 1:
            GUI_create_grid(p.id, p.panel, p.x, p.y, p.width, p.height, p.style, p.align, p.mode, p.sort, p.file);
            break;
        case 0: GUI_grid_op(p.id); break;
        case 2:
            if (p.column != 0) GUI_set_grid_cell(p.id, p.column, p.title, p.type, p.size, p.read_only, p.align);
            else if (p.row != 0) GUI_set_grid_cell_value(p.id, p.row, p.title, p.header, p.size);
            break;
        case 3:
            if (p.column != 0) GUI_grid_column_op(p.id, p.column);
            else if (p.row != 0) GUI_grid_row_op(p.id, p.row);
            break;
        case 4: GUI_set_grid_column_options(p.id, p.column, p.row, p.text, p.options_name); break;
        case 5: grid_fetch(p); break;
        default: break;
    }
}
