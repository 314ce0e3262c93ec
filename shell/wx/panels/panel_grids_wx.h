// The grids of panels as the toolkit's grid windows. Each grid keeps its
// cells in a GridModel (shell/core/controls/grid_model.h) that every statement reads
// and writes; the window shows the model's cells and tells it what the user
// did: a click or a drag posts the selection (WT 14), a finished edit the
// cell's value (WT 15), each followed by an empty command line.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gwin/panels/panel_shell.h"
#include "shell/core/controls/grid_model.h"

class wxGrid;
class wxWindow;

class WxPanelGrids {
public:
    // A grid of the request in the panel's window; false when none is made.
    bool create(const GridRequest &r, wxWindow *parent);
    bool has(int id) const { return grids_.count(id) != 0; }
    void add_column(int id, int column, const std::string &title, int type, int size, int read_only, int align);
    void add_row(int id, int row, const std::string &title, int header, int size);
    void delete_column(int id, int column);
    void delete_row(int id, int row);
    void remove(int id);
    std::string cell(int id, int column, int row, char cell_separator, char line_separator) const;
    void set_cell(int id, int column, int row, const std::string &text, const std::vector<std::string> &options);

    // What is shown (tests of the window).
    wxGrid *grid(int id) const;

private:
    struct View;
    View *view(int id) const;
    void show_cell(View &v, int row, int column);
    void post_selection(int id);
    std::map<int, std::unique_ptr<View>> grids_;
};

// The windowed program's grids (made on first use).
WxPanelGrids &wx_panel_grids();
