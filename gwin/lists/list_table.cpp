// The list table, list files read into list windows, and the operations
// of the list statements on them.
#include "gwin/lists/list_table.h"
#include "gwin/public/velko_gwin.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "gwin/gdi_drawing.h"
#include "gwin/panels/panel_table.h"
#include "gwin/startup/panel_settings.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/messages/output.h"

namespace {

// One slot of the list table. columns decides how text is treated later: 0 is a plain list whose
// lines stay whole, a positive value is the number of header titles and makes each line split into
// fields.
struct ListEntry {
    WindowHandle window = kNoWindow;
    WindowHandle parent = kNoWindow;
    int columns = 0;
    std::string file;  // callback file, at most 95 characters
    int file_set = 0;
};

ListEntry g_lists[kListIds];

// The range check the list operations share: a number outside 0..kListIds-1 gives a null pointer.
// A non-null entry does not mean that a window exists; has_window tests that.
ListEntry *entry(int list) { return list >= 0 && list < kListIds ? &g_lists[list] : nullptr; }

// A tab at position p becomes spaces up to the next multiple of the tab
// width (at least one).
std::string expand_tabs(const std::string &line, int width) {
    // A width of 0 or less keeps the tabs and also keeps the modulo below from dividing by zero.
    if (width <= 0) return line;
    std::string out;
    for (char c : line) {
        if (c != '\t') {
            out += c;
            continue;
        }
        // The position is counted in the expanded text. With width 4, a tab after "ab" adds two
        // spaces, and a tab at position 4 adds four, because the loop runs once before it tests.
        do out += ' ';
        while (out.size() % size_t(width) != 0);
    }
    return out;
}

// The lines of a list file (each cut at kListItemMax characters, its line
// end removed); false with the error line when it cannot be opened.
bool read_lines(const std::string &file, std::vector<std::string> *lines) {
    const std::string path = velko::layer_host_path(file);
    std::ifstream in(path);
    if (!in) {
        vel_printf("\n Error in opening %s\n", file.c_str());
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        // getline leaves the carriage return of a CR LF file in place. It goes before the length
        // cut, so it never counts towards the limit.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > size_t(kListItemMax)) line.resize(size_t(kListItemMax));
        lines->push_back(line);
    }
    // A file whose only line is empty has no lines.
    if (lines->size() == 1 && lines->front().empty()) lines->clear();
    return true;
}

// The text is cut before it is split, so kListItemMax limits the whole row and not a single field.
// In a plain list a separator stays in the text as an ordinary character.
std::vector<std::string> row_of(const ListEntry &e, const std::string &text) {
    const std::string cut = text.substr(0, size_t(kListItemMax));
    return e.columns > 0 ? GUI_split_fields(cut, GUI_list_separator()) : std::vector<std::string>{cut};
}

}  // namespace

char GUI_list_separator() { return panel_settings().list_separator; }

// Gives one field more than there are separators, so the result is never empty: with ';' the text
// "a;b;" becomes "a", "b" and an empty field, and an empty text becomes one empty field. Each
// field is cut at 255 characters.
std::vector<std::string> GUI_split_fields(const std::string &text, char sep) {
    std::vector<std::string> fields;
    size_t at = 0;
    for (;;) {
        const size_t next = text.find(sep, at);
        fields.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at).substr(0, 255));
        if (next == std::string::npos) break;
        at = next + 1;
    }
    return fields;
}

// Clears the table only; the shell is not called, so no window is destroyed here.
void GUI_reset_lists() {
    for (ListEntry &e : g_lists) e = ListEntry();
}

WindowHandle GUI_list_window(int list) {
    const ListEntry *e = entry(list);
    return e ? e->window : kNoWindow;
}

// The file is read and the parent checked before the shell makes a window, and the entry is
// written only after that. A failure at any of these steps therefore leaves the table as it was.
WindowHandle GUI_build_list(WindowHandle parent, int list, int x, int y, int width, int height,
                            const std::string &title, const std::string &file, int header) {
    ListEntry *e = entry(list);
    if (!e) return kNoWindow;
    std::vector<std::string> lines;
    if (!read_lines(file, &lines)) {
        // The file is opened twice (to count, then to read): both say so.
        vel_printf("\n Error in opening %s\n", file.c_str());
        return kNoWindow;
    }
    ListRequest r;
    r.list = list;
    r.panel = GUI_find_panel_by_window(parent);
    if (parent != kNoWindow && r.panel < 0) return kNoWindow;
    r.x = x;
    r.y = y;
    r.width = width;
    r.height = height;
    r.title = title;
    r.header = header;
    const char sep = GUI_list_separator();
    // A header asked for on an empty file yields no titles, so columns becomes 0 and the list is
    // handled as a plain one.
    if (header && !lines.empty()) r.titles = GUI_split_fields(lines[0], sep);
    WindowHandle inner = kNoWindow;
    const WindowHandle window = gwin_panel_shell().make_list(r, &inner);
    if (window == kNoWindow) return kNoWindow;
    e->window = window;
    e->parent = parent;
    e->columns = int(r.titles.size());
    const int tabs = panel_settings().tab_spaces;
    size_t longest = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line = expand_tabs(lines[i], tabs);
        longest = std::max(longest, line.size());
        if (e->columns == 0) {
            gwin_panel_shell().list_add(list, -1, {line});
        } else if (i > 0 && !(line.size() > 0 && line[0] == '#')) {
            gwin_panel_shell().list_add(list, int(i), GUI_split_fields(line, sep));
        }
    }
    // A plain list gets a horizontal extent one character wider than its longest expanded line: 40
    // characters at a font width of 8 give 328.
    if (e->columns == 0)
        gwin_panel_shell().list_set_extent(inner != kNoWindow ? inner : window,
                                           int(longest + 1) * panel_settings().list_font_width);
    gwin_panel_shell().show_window(window, 1);
    return window;
}

int GUI_create_list(int list, int x, int y, int columns, int rows, const std::string &file, const std::string &title,
                    int in_panel, int panel, int header) {
    if (!entry(list)) return -1;
    // The size arrives in characters and rows: 40 columns and 10 rows make 380 by 150.
    const int width = 9 * columns + 20, height = 15 * rows;
    WindowHandle parent = kNoWindow;
    int *slots = nullptr;
    if (in_panel) {
        slots = GUI_panel_lists(panel);
        parent = GUI_panel_window(panel);
        if (!slots || parent == kNoWindow) return -1;
        int free_slot = -1;
        for (int s = 0; s < 4 && free_slot < 0; ++s)
            if (slots[s] < 0) free_slot = s;
        // A full panel refuses the list before any window is made.
        if (free_slot < 0) {
            vel_printf("\nToo many lists in a panel.\n");
            return -1;
        }
        // Inside a panel the position is given in the panel's units; width and height are not
        // scaled by them.
        const int unit = GUI_panel_word(panel, kPwUnit);
        x *= unit;
        y *= unit;
        if (GUI_build_list(parent, list, x, y, width, height, title, file, header) == kNoWindow) return -1;
        // The slot is taken only after the list was built, so a failed build does not use up one
        // of the panel's four places.
        slots[free_slot] = list;
        return 0;
    }
    int xmin = 0, ymin = 0, ymax = 0, xmax = 0, planes = 0, colours = 0;
    GIF2_drawing_area(&xmin, &ymin, &ymax, &xmax, &planes, &colours);
    // Outside a panel y counts upwards from the bottom of the drawing area: with ymax 700, a y of
    // 100 is passed on as 600.
    return GUI_build_list(kNoWindow, list, x, ymax - y, width, height, title, file, header) == kNoWindow ? -1 : 0;
}

void GUI_list_add_line(int list, int row, const std::string &text) {
    if (const ListEntry *e = entry(list)) gwin_panel_shell().list_add(list, row, row_of(*e, text));
}

void GUI_list_change_line(int list, int row, const std::string &text) {
    if (const ListEntry *e = entry(list)) gwin_panel_shell().list_change(list, row, row_of(*e, text));
}

void GUI_reload_list(int list, const std::string &file) {
    ListEntry *e = entry(list);
    if (!e) return;
    char buffer[kFullPathBuffer];
    const char *expanded = envchar_expand_path(file.c_str(), buffer);
    std::vector<std::string> lines;
    if (!read_lines(expanded ? expanded : file, &lines)) {
        // When the file cannot be read, a plain list still gets the deletion that precedes a
        // refill, while a list with columns keeps its rows.
        if (e->columns == 0) gwin_panel_shell().list_delete_item(list, 0);
        return;
    }
    gwin_panel_shell().list_delete_item(list, 0);
    const char sep = GUI_list_separator();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (e->columns == 0) {
            gwin_panel_shell().list_add(list, -1, {lines[i]});
        } else if (i == 0) {
            // The header line only renews the column count and is not added as a row. The split
            // gives at least one field, so the count stays positive and the loop cannot change to
            // plain handling halfway.
            e->columns = int(GUI_split_fields(lines[0], sep).size());
        } else if (lines[i].empty() || lines[i][0] != '#') {
            gwin_panel_shell().list_add(list, -1, GUI_split_fields(lines[i], sep));
        }
    }
}

namespace {

// The first length characters of a text given with its length (up to a
// terminator inside them).
std::string counted_text(const char *text, int length) {
    // The text needs no terminator, since strnlen never looks beyond length. A null text or a
    // length of 0 or less gives an empty string.
    return text && length > 0 ? std::string(text, strnlen(text, size_t(length))) : std::string();
}

bool has_window(int list) {
    const ListEntry *e = entry(list);
    return e && e->window != kNoWindow;
}

}  // namespace

void GUI_list_add_text(int list, const char *text, int length, int row, int *status) {
    *status = has_window(list) ? 0 : -1;
    if (*status == 0) GUI_list_add_line(list, row, counted_text(text, length));
}

void GUI_list_reload_text(int list, const char *text, int length, int *status) {
    *status = has_window(list) ? 0 : -1;
    // A status of 0 says only that the list has a window; a file that cannot be opened is reported
    // by the printed message alone.
    if (*status == 0) GUI_reload_list(list, counted_text(text, length));
}

// The result tells where the list stood: panel 3, slot 2 gives 14, so dividing by 4 returns the
// panel and the remainder the slot. -1 covers a bad number and also a list that was in no panel,
// even though its window was destroyed.
int GUI_delete_list(int list) {
    ListEntry *e = entry(list);
    if (!e) return -1;
    // The stored name remains, but with the flag cleared GUI_write_list_file writes nothing until
    // a file is set again.
    e->file_set = 0;
    if (e->window != kNoWindow) gwin_panel_shell().list_destroy(list);
    e->window = e->parent = kNoWindow;
    for (int panel = 0; panel < kPanelIds; ++panel) {
        for (int s = 0; s < 4; ++s)
            if (GUI_panel_list_in_slot(panel, s) == list) {
                if (GUI_panel_word(panel, kPwShown)) gwin_panel_shell().show_window(GUI_panel_window(panel), 1);
                GUI_panel_lists(panel)[s] = -1;
                return panel * 4 + s;
            }
    }
    return -1;
}

void GUI_list_delete_item(int list, int item) {
    if (entry(list)) gwin_panel_shell().list_delete_item(list, item);
}

void GUI_list_select_item(int list, int item) {
    if (entry(list)) gwin_panel_shell().list_select_item(list, item);
}

void GUI_set_list_file(int list, const std::string &name) {
    // Only the number is checked, so the file may be set before the list has a window, and
    // GUI_build_list leaves it in place.
    if (ListEntry *e = entry(list)) {
        e->file = name.substr(0, 95);
        e->file_set = 1;
    }
}

void GUI_write_list_file(int list, const std::string &text) {
    const ListEntry *e = entry(list);
    if (e && e->file_set) GUI_write_text_file(e->file, text);
}

void GUI_write_control_dump(int panel, int button, const std::string &file) {
    GUI_write_text_file(file, gwin_panel_shell().dump_control(panel, button).substr(0, 4095));
}

void GUI_write_list_bar_dump(int list_number, const std::string &file) {
    // Callers count list bars from 1, the shell from 0.
    GUI_write_text_file(file, gwin_panel_shell().dump_list_bar(list_number - 1).substr(0, 4095));
}

extern "C" {

// The caller's numbers start at 1, so 1 reads entry 0. A number out of range sets both results to
// 0; n is read unchecked and must not be null.
void get_list_handle(const int *n, std::intptr_t *window, std::intptr_t *parent) {
    const ListEntry *e = entry(*n - 1);
    *window = e ? std::intptr_t(e->window) : 0;
    *parent = e ? std::intptr_t(e->parent) : 0;
}
}
