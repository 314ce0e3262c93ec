// Grid views of the headless panel shell: column and row titles and the
// cell texts of each grid, so that a grid statement's fill and fetch can be
// followed without a screen; every call is logged as the other calls are.
#include <algorithm>
#include <string>

#include "gwin/panels/headless_panels.h"

namespace {

std::string n(long long v) { return std::to_string(v); }

// Moves the cells after number `gone` of one axis (0 columns, 1 rows) up by
// one and drops those of `gone` itself.
template <typename Map>
void close_gap(Map *cells, int axis, int gone) {
    Map moved;
    for (const auto &entry : *cells) {
        auto key = entry.first;
        int &place = axis == 0 ? key.first : key.second;
        if (place == gone) continue;
        if (place > gone) --place;
        moved[key] = entry.second;
    }
    cells->swap(moved);
}

void set_title(std::vector<std::string> *titles, int number, const std::string &title) {
    if (number < 1) return;
    if (titles->size() < size_t(number)) titles->resize(size_t(number));
    (*titles)[size_t(number - 1)] = title;
}

void drop_title(std::vector<std::string> *titles, int number) {
    if (number >= 1 && size_t(number) <= titles->size()) titles->erase(titles->begin() + (number - 1));
}

}  // namespace

HeadlessPanelShell::Grid *HeadlessPanelShell::find_grid(int id) {
    auto it = grids_.find(id);
    return it == grids_.end() ? nullptr : &it->second;
}

WindowHandle HeadlessPanelShell::create_grid(const GridRequest &r) {
    log("create_grid id=" + n(r.id) + " panel=" + n(r.panel) + " at " + n(r.x) + "," + n(r.y) + " " + n(r.width) +
        "x" + n(r.height) + " style=" + n(r.style) + " align=" + n(r.align) + " mode=" + n(r.mode) +
        " sort=" + n(r.sort) + (r.file.empty() ? "" : " " + r.file));
    Grid g;
    g.request = r;
    grids_[r.id] = g;
    return next();
}

void HeadlessPanelShell::grid_add_column(int id, int column, const std::string &title, int type, int size,
                                         int read_only, int align) {
    log("grid_add_column id=" + n(id) + " " + n(column) + " '" + title + "' type=" + n(type) + " size=" + n(size) +
        " readonly=" + n(read_only) + " align=" + n(align));
    if (Grid *g = find_grid(id)) set_title(&g->column_titles, column, title);
}

void HeadlessPanelShell::grid_add_row(int id, int row, const std::string &title, int header, int size) {
    log("grid_add_row id=" + n(id) + " " + n(row) + " '" + title + "' header=" + n(header) + " size=" + n(size));
    if (Grid *g = find_grid(id)) set_title(&g->row_titles, row, title);
}

void HeadlessPanelShell::grid_delete_column(int id, int column) {
    log("grid_delete_column id=" + n(id) + " " + n(column));
    if (Grid *g = find_grid(id)) {
        drop_title(&g->column_titles, column);
        close_gap(&g->cells, 0, column);
        close_gap(&g->options, 0, column);
    }
}

void HeadlessPanelShell::grid_delete_row(int id, int row) {
    log("grid_delete_row id=" + n(id) + " " + n(row));
    if (Grid *g = find_grid(id)) {
        drop_title(&g->row_titles, row);
        close_gap(&g->cells, 1, row);
        close_gap(&g->options, 1, row);
    }
}

void HeadlessPanelShell::grid_remove(int id) {
    log("grid_remove id=" + n(id));
    grids_.erase(id);
}

std::string HeadlessPanelShell::grid_cell(int id, int column, int row, char cell_separator, char line_separator) {
    const Grid *g = find_grid(id);
    if (!g) return std::string();
    auto cell = [g](int c, int r) {
        auto it = g->cells.find({c, r});
        return it == g->cells.end() ? std::string() : it->second;
    };
    const int columns = int(g->column_titles.size()), rows = int(g->row_titles.size());
    auto whole_row = [&](int r) {
        std::string text;
        for (int c = 1; c <= columns; ++c) text += (c > 1 ? std::string(1, cell_separator) : "") + cell(c, r);
        return text;
    };
    if (column > 0 && row > 0) return cell(column, row);
    std::string text;
    for (int r = 1; r <= rows; ++r) {
        if (row > 0 && r != row) continue;
        // A column's cells are joined as a row's are; rows by the line separator.
        if (row <= 0 && r > 1) text += column > 0 ? cell_separator : line_separator;
        text += column > 0 ? cell(column, r) : whole_row(r);
    }
    return text;
}

void HeadlessPanelShell::grid_set_cell(int id, int column, int row, const std::string &text,
                                       const std::vector<std::string> &options) {
    log("grid_set_cell id=" + n(id) + " " + n(column) + "," + n(row) + " '" + text + "'" +
        (options.empty() ? "" : " options=" + n(long(options.size()))));
    Grid *g = find_grid(id);
    if (!g || column < 1 || row < 1) return;
    g->cells[{column, row}] = text;
    if (options.empty()) g->options.erase({column, row});
    else g->options[{column, row}] = options;
}
