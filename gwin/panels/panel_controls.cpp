// Making one control by its button kind: the option lists some kinds take
// their items from (a file of lines or a string-array variable, "&"
// marking the preselected item), the colours, styles and fonts, and the
// request handed to the shell's control factory.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

#include "cmdlang/variables/variable_exports.h"
#include "gwin/graphics_start.h"
#include "gwin/lists/list_table.h"
#include "gwin/palette.h"
#include "gwin/panels/panel_internal.h"
#include "gwin/panels/panel_table.h"
#include "gwin/trees/tree_views.h"
#include "gwin/window_table.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/messages/output.h"

namespace {

struct OptionList {
    std::vector<std::string> items;
    int selection = 1;  // 1-based
};


// Takes one item: at most kPanelTextMax characters; a leading "&" marks
// the preselected item and is dropped.
void take_item(OptionList *list, std::string item) {
    if (!item.empty() && item[0] == '&') {
        item.erase(0, 1);
        list->selection = int(list->items.size()) + 1;
    }
    if (item.size() > size_t(kPanelTextMax)) item.resize(size_t(kPanelTextMax));
    list->items.push_back(item);
}

// The lines of a file (".dat" when the name has none), at most 64.
bool read_file_list(const std::string &text, OptionList *list) {
    char name[kFileNameMax + 1];
    std::string given = text.substr(0, size_t(kFileNameMax));
    efname(name, given.c_str(), ".dat");
    const std::string path = velko::layer_host_path(name);
    std::ifstream in(path);
    if (!in) {
        vel_printf("\n Error in opening %s\n", path.c_str());
        return false;
    }
    std::string line;
    while (list->items.size() < 64 && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        take_item(list, line);
    }
    return true;
}

// Elements 1, 2 ... of a string-array variable up to its size and the
// maximum; an empty element ends the list.
bool read_variable_list(const std::string &name, int maximum, OptionList *list) {
    const int length = int(name.size());
    for (int index = 1; index <= maximum; ++index) {
        char text[kPanelTextMax + 2] = {};
        int text_length = 0, level = 0, count = 0, status = 0;
        kepsar(name.c_str(), &length, &index, text, &text_length, &level, &count, &status);
        if (status == -1) break;  // past the array's size
        if (status != 0) return false;
        if (text_length <= 0) break;
        take_item(list, std::string(text, size_t(std::min(text_length, kPanelTextMax))));
        if (index >= count) break;
    }
    return true;
}

bool option_list(int kind, const std::string &text, int maximum, OptionList *list) {
    const bool ok = (kind == 7 || kind == 17 || kind == 9) ? read_file_list(text, list)
                                                          : read_variable_list(text, maximum, list);
    if (!ok) vel_printf("\n Error in reading options ...\n");
    return ok;
}

bool is_slider(int kind) { return kind % 100 == 10 && kind <= 710; }

// Splits "a#b" at the first "#"; *rest is empty without one.
std::string before_hash(const std::string &text, std::string *rest) {
    const size_t hash = text.find('#');
    *rest = hash == std::string::npos ? std::string() : text.substr(hash + 1);
    return text.substr(0, hash);
}

}  // namespace

int gwin_is_separator_text(const std::string &text) {
    std::string lower = text;
    for (char &c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower == "separator";
}

int gwin_read_option_variable(const std::string &name, int maximum, std::vector<std::string> *items) {
    OptionList list;
    if (!read_variable_list(name, maximum, &list)) return 0;
    *items = list.items;
    return 1;
}

WindowHandle GUI_create_button(int panel, int x, int y, int width, int height, int kind, const std::string &text,
                               int button, int text_colour, int back_colour) {
    if (!GUI_valid_panel(panel) || button < 1 || button > kPanelButtons) return kNoWindow;
    ControlRequest r;
    r.panel = panel;
    r.button = button;
    r.kind = kind;
    r.parent = GUI_panel_window(panel);
    r.panel_kind = GUI_panel_word(panel, kPwKind);
    r.x = x;
    r.y = y;
    r.width = width;
    r.height = height;
    r.text = text.substr(0, size_t(kPanelTextMax));
    r.style = 0x54000000;
    r.tooltip = GUI_button_slot(panel, button)->tooltip;
    // The pair most definition lines carry, background 0 and text 1 (the
    // graphics window's black and white), asks for nothing special: the
    // control keeps the desktop's colours, as one with equal indices does,
    // and an edit field or a tree does not come out white on black.
    const bool default_pair = back_colour == 0 && text_colour == 1;
    if (!default_pair && (text_colour != back_colour || kind == 6)) {
        r.colours_given = 1;
        r.text_rgb = palette_pixel(text_colour);
        r.back_rgb = palette_pixel(back_colour);
    }
    std::string rest;
    OptionList list;
    int slider[4] = {0, 0, 0, 0};
    switch (kind) {
    case 1: case 5: case 16: case 320: case 501: case kTreeViewKind: break;
    case 12: r.style |= 0x00800000; break;  // bordered
    case 120: r.style |= 7; break;
    case 220: r.style |= 9; break;
    case 505: case 506: r.separator = GUI_list_separator(); break;
    case 502: {
        // The text is the number of the graphics window the host holds.
        const int window = std::atoi(r.text.c_str());
        if (window < 2 || window > kWindowTableSize || GIF2_get_window_handle_if_used(window) != kNoWindow) {
            vel_printf("(E) A graphics window in a panel needs the number of a free graphics window (2 to %d): %s\n",
                       kWindowTableSize, r.text.c_str());
            return kNoWindow;
        }
        r.values[0] = window;
        break;
    }
    case 4:
        if (gwin_is_separator_text(r.text)) r.text = "separator";
        break;
    case 6:
        r.text = before_hash(r.text, &rest);
        r.input_limit = rest.empty() ? 132 : std::atoi(rest.c_str());
        break;
    case 8: r.style |= 3; break;
    case 18: break;
    case 7: case 17: case 27: case 127:
        if (!option_list(kind, text, kind == 127 ? 256 : 64, &list)) return kNoWindow;
        r.kind = kind == 127 ? 127 : 27;
        r.style = 0x54200003;
        break;
    case 9: case 29: case 39:
        if (!option_list(kind, text, 64, &list)) return kNoWindow;
        r.kind = 29;
        r.layout_rows = kind == 39 ? 1 : int(list.items.size());
        r.layout_columns = kind == 39 ? int(list.items.size()) : 1;
        break;
    case 11: case 111: case 211: case 311: {
        int values[3] = {0, 0, 100};
        std::string field = text;
        for (int i = 0; i < 3 && !field.empty(); ++i) {
            std::string next = before_hash(field, &rest);
            if (!next.empty()) values[i] = std::atoi(next.c_str());
            field = rest;
        }
        std::copy(values, values + 3, r.values);
        break;
    }
    case 37: case 47: case 57: case 67: case 77: {
        const std::string items = before_hash(text, &rest);
        const bool has_items = kind != 77, has_images = kind != 67;
        OptionList images;
        bool ok = true;
        if (has_items) ok = read_variable_list(items, 256, &list);
        if (ok && has_images) ok = read_variable_list(kind == 77 ? items : rest, 256, &images);
        if (!ok) {
            vel_printf(kind == 67 ? "\n Error in reading options ...\n" : "\n Error in reading images ...\n");
            return kNoWindow;
        }
        r.images = images.items;
        break;
    }
    case 500:
        if (GUI_panel_is_status_bar(panel)) {
            vel_printf("(W)The Color Picker button is not allowed in the status bar\n");
            return kNoWindow;
        }
        break;
    default:
        if (is_slider(kind)) {
            OptionList values;
            if (!option_list(kind, text, 4, &values)) return kNoWindow;
            for (size_t i = 0; i < 4 && i < values.items.size(); ++i) slider[i] = std::atoi(values.items[i].c_str());
            break;
        }
        return kNoWindow;  // 2, 3, 13-15, 19 ... make nothing
    }
    // ActiveX controls have no Linux equivalent: none is made.
    if (kind == 320) {
        vel_printf("(E) ActiveX controls are not available on this platform\n");
        return kNoWindow;
    }
    r.items = list.items;
    r.selection = list.items.empty() ? 0 : list.selection;
    // The pending font goes to this control only; otherwise the default.
    PendingControlFont &pending = GUI_pending_font();
    if (!pending.face.empty()) {
        r.font = GIF2_control_font(pending.face, pending.height, pending.weight, pending.italic, 0);
        gwin_panel_add_font(panel, r.font);
        r.own_font = true;
        pending = PendingControlFont();
    } else {
        r.font = gwin_panel_default_font();
    }
    // So does a pending drop-down menu, to a bar button only.
    if (kind == 4) r.menu = std::move(GUI_pending_menu());
    GUI_pending_menu().clear();
    const ControlMade made = gwin_panel_shell().make_control(r);
    if (made.window == kNoWindow) return kNoWindow;
    // The host's window becomes the graphics window, in the control's
    // background colour.
    if (kind == 502 && !GIF2_attach_panel_window(r.values[0], x, y, width, height, made.window, back_colour)) {
        gwin_panel_shell().destroy_control(made.window);
        return kNoWindow;
    }
    gwin_panel_record_control(panel, button, made);
    if (is_slider(kind)) gwin_panel_shell().set_slider(panel, button, slider[0], slider[1], slider[2], slider[3]);
    // A tree view is filled from its definition file (nothing when a line
    // of it is bad; the control stays, empty).
    if (kind == kTreeViewKind && !r.text.empty()) gwin_load_tree_file(made.window, r.parent, r.text);
    // An ActiveX control's window is recorded but reports no control.
    return kind == 320 ? kNoWindow : made.window;
}
