// Grid views of panels: thin operations that add the panel's window and
// the default control font to the grid statement's values and hand them to
// the shell's grid calls. The shell owns the grids and their cells.
#pragma once

#include <string>

// Makes grid view id in the panel at x, y with the size; style,
// alignment, mode, sort and file go to the shell unchanged. 0 made; -1 when
// the panel has no window (message (3,58)) or the shell made none.
int GUI_create_grid(int id, int panel, int x, int y, int width, int height, int style, int align, int mode,
                    int sort, const std::string &file);
// Removes grid view id.
void GUI_grid_op(int id);
// Adds column number column with its title, cell type, size, read-only
// flag and alignment.
void GUI_set_grid_cell(int id, int column, const std::string &title, int type, int size, int read_only, int align);
// Adds row number row with its title, header flag and size.
void GUI_set_grid_cell_value(int id, int row, const std::string &title, int header, int size);
// Removes a column, or a row.
void GUI_grid_column_op(int id, int column);
void GUI_grid_row_op(int id, int row);
// The text of (column, row) (-1: the whole row or column, cells and lines
// joined by the two separators), at most 4095 characters.
std::string GUI_get_grid_cell(int id, int column, int row, char cell_separator, char line_separator);
// The cell (column, row) receives the text; with an options variable named
// its elements 1, 2 ... (at most 64, up to the first empty one) become the
// cell's choices.
void GUI_set_grid_column_options(int id, int column, int row, const std::string &text,
                                 const std::string &options_variable);
