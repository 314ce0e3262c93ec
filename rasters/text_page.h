// A text file shown as a page in the graphics window instead of the
// model: its lines in the page pen, the fields of its markup in their
// colours. The page is drawn when it is shown and by every redraw of a
// viewport while it stays shown; a reset of the viewports ends it.
#pragma once

#include <string>

// Shows the file (host path; name as typed for messages) from its row and
// column first_row, first_column (1, 1 the top-left; held to the page's
// rows and longest line). False with an "(E) " line when it cannot be read
// (a page shown before stays).
bool text_page_show(const std::string &host_path, const std::string &name, int first_row = 1, int first_column = 1);
// Ends the page (its fields are dropped).
void text_page_close();
// 1 while a page is shown.
int text_page_shown();
// Draws the page into viewport n (its area of the last area redraw), or
// into the whole drawing area for n 0.
void redraw_text_page(int n);
// The field that covers the cell (row, column) of the shown page: its
// text (at most size - 1 characters) and four numbers, row, first
// column, length and colour; 0 when there is none.
int text_page_find_field(int row, int column, char *text, int size, double values[4]);
// The field under a cell picked with the cursor, answered as by
// text_page_find_field; the field picked is highlighted (its cells
// inverted) and the one picked before is shown plain again. -1 when no
// position was given (the input cancelled: IF-error 3).
int text_page_pick_field(char *text, int size, double values[4]);
// The cell under a pixel of the page (y upward); false outside the page.
bool text_page_cell_at(int px, int py, int *row, int *column);
