// Lists: up to 10 list windows (ids 0..9) that show the lines of a text
// file, inside a panel (at most four a panel) or as list bars of their
// own, with columns split at the separator character when the file has a
// header line. The shell owns the windows; this table keeps each id's
// window, column count and callback file.
#pragma once

#include <string>
#include <vector>

#include "gwin/panels/panel_shell.h"

constexpr int kListIds = 10;
constexpr int kListItemMax = 132;

// Every list forgotten (GUI start-up).
void GUI_reset_lists();
WindowHandle GUI_list_window(int list);
// Makes a list of visible columns x rows characters at (x, y) from a file:
// in a panel (in_panel 1; x, y in grid units of the panel) or as a list
// bar (y measured up from the bottom of the current graphics window). 0
// done, -1 failed; a fifth list in one panel is refused and its window
// destroyed again.
int GUI_create_list(int list, int x, int y, int columns, int rows, const std::string &file, const std::string &title,
                    int in_panel, int panel, int header);
// Reads the file and has the shell make and fill the list; the window, or
// kNoWindow.
WindowHandle GUI_build_list(WindowHandle parent, int list, int x, int y, int width, int height,
                            const std::string &title, const std::string &file, int header);
// Adds (row -1: at the end) or changes a row; a multi-column list splits
// the text at the separator. Texts are cut at kListItemMax characters.
void GUI_list_add_line(int list, int row, const std::string &text);
void GUI_list_change_line(int list, int row, const std::string &text);
// Empties the list and fills it from the file again; a file that cannot
// be read empties a single-column list and keeps a multi-column one.
void GUI_reload_list(int list, const std::string &file);
// The command forms: the text (length characters, cut at kListItemMax)
// added as above, and the file name (length characters) reloaded. Status
// 0 done, -1 when the list has no window.
void GUI_list_add_text(int list, const char *text, int length, int row, int *status);
void GUI_list_reload_text(int list, const char *text, int length, int *status);
// Destroys the list; the slot position (panel x 4 + slot) of the panel
// that held it, -1 when none did.
int GUI_delete_list(int list);
void GUI_list_delete_item(int list, int item);
void GUI_list_select_item(int list, int item);
void GUI_set_list_file(int list, const std::string &name);
void GUI_write_list_file(int list, const std::string &text);
// The shell's dump of a control or list bar written into a file.
void GUI_write_control_dump(int panel, int button, const std::string &file);
void GUI_write_list_bar_dump(int list_number, const std::string &file);
// The separator of multi-column lists: the first character of
// MULTI_COLUMN_LIST_SEPARATOR as read at start-up (panel_settings()), a
// comma by default.
char GUI_list_separator();
// The fields of a text between separators, empty ones kept (each at most
// 255 characters).
std::vector<std::string> GUI_split_fields(const std::string &text, char separator);

extern "C" {
// Plug-in export: the window of list n - 1 and its parent (the panel's
// window, none for a list bar).
void get_list_handle(const int *n, std::intptr_t *window, std::intptr_t *parent);
}
