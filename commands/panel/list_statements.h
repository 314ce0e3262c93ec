// LIST and GRIDVIEW: their records, range-checked setters and statement
// ends. LIST drives the list windows 1..10 (free-standing lists of a text
// file) and the list buttons of panels; GRIDVIEW makes, fills, reads and
// removes the grid views of panels.
#pragma once

#include <string>

struct ListParams {
    int window = 0, panel = 0, button = 0, off = 0;
    int rows = 1024, columns = 132, visible_rows = 24, visible_columns = 80;
    std::string file, title, callback, dump, add;
    double j[2] = {0, 0};
    int ok = 0, position = 0, remove = 0, mode = 1, pin = 1, parent = 0, x = 0, y = 0, type = 0;
};

struct GridViewParams {
    int operation = -1;  // -1 none, 0 off, 1 on, 2 add, 3 delete, 4 set, 5 fetch
    int id = 0, panel = 0, x = 0, y = 0, width = 0, height = 0, style = 0, align = 0, mode = 0;
    int column = 0, row = 0, size = 0, type = 0, header = 0, sort = 0, read_only = 0;
    std::string file, title, text;
    std::string fetch_name, options_name;
    int fetch_index = 0, options_index = 0;
};

ListParams &list_params();
GridViewParams &gridview_params();

// LIST. Each setter checks its range, stores and returns 1, or prints its
// refusal and returns 0 (the field keeps its value).
void list_params_reset(void);
int list_params_set_window(int value);   // 1..10
int list_params_set_panel(int value);    // 1..96
int list_params_set_button(int value);   // 1..128
int list_params_set_rows(int value);     // 1..1024
int list_params_set_columns(int value);  // 1..132
int list_params_set_vr(int value);       // 1..132
int list_params_set_vc(int value);       // 1..132
int list_params_set_j(double x, double y);  // both 0..1, else "Bad list position"
int list_params_set_mode(int value);     // 0 or 1, else "Bad list mode"
int list_params_set_pin(int value);      // 0 or 1, else "Bad list pin"
int list_params_set_pan(int value);      // 1..96, else "Bad list pan"
int list_params_set_type(int value);     // 0 or 1, else "Bad list type"
// 0..4096; other values are ignored without a message.
void list_params_set_bx(int value);
void list_params_set_by(int value);
// Texts are cut to 131 characters.
void list_params_set_text(std::string *field, const char *text);
// Applies the record to a panel's list button or to a list window.
void list_params_apply(void);

// The list windows 1..10 (index 0..9): open while their list exists.
int list_window_is_open(int index);
// Writes the open window's contents to the file; message (3,56) when it is
// closed.
void list_window_dump(int window, const std::string &file);
// Selects the item at the position of window's list.
void list_window_select(int window, int position);

// GRIDVIEW.
void gridview_params_reset(void);
int gridview_params_set_panel(int value);  // 1..96, else "Bad panel id."
int gridview_params_set_style(int value);  // 1..6, else "Bad grid view style."
int gridview_params_set_align(int value);  // 1..3, else "Bad grid view alignment."
int gridview_params_set_mode(int value);   // 1..3, else "Bad grid view mode."
int gridview_params_set_type(int value);   // 1..5, else "Bad grid view type."
// "sort=": a word beginning none, column, row or all (0..3); 0 when it is
// none of them.
int gridview_params_set_sort(const char *word);
// "file=": expanded to a full file name.
void gridview_params_set_file(const char *name);
// "fetch=": the string variable the cell text goes to; operation 5.
void gridview_params_set_fetch(const char *name, int index);
// The statement end by its operation.
void gridview_params_apply(void);
