// The panel table: up to 98 panels (ids 0..97) of up to 128 numbered
// controls ("buttons" whatever their kind), their records, the creation
// and destruction of a panel's window through the panel shell, the
// creation of one control by its kind, single buttons added and removed
// with the panel's command table, and the read-only queries other parts
// and plug-ins use. Every entry checks the panel id and the button number
// before it indexes the table; an id outside the table is "no panel".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gwin/panels/panel_shell.h"

constexpr int kPanelIds = 98;      // panel ids 0..97
constexpr int kPanelButtons = 128;  // button numbers 1..128
constexpr int kTabPanel = 96;       // the panel that gets a tab strip
constexpr int kPanelTextMax = 131;  // control texts, tooltips, option items
constexpr int kHintTextMax = 135;
constexpr int kFontFaceMax = 95;
constexpr int kButtonFileMax = 95;

// Words of a PanelRecord (17 signed 32-bit words per panel id).
enum PanelWord {
    kPwWindow = 0,  // non-zero while the panel has a window
    kPwOwner = 1,
    kPwUnit = 2,  // grid unit in pixels
    kPwX = 3,
    kPwY = 4,
    kPwWidth = 5,
    kPwHeight = 6,
    kPwOn = 7,
    kPwPlace1 = 8,
    kPwPlace2 = 9,
    kPwPlace3 = 10,
    kPwKind = 11,
    kPwGwindow = 12,
    kPwShown = 13,
    kPwDockState = 14,
    kPwDockRestriction = 15,
    kPwLoaded = 16,
    kPanelWords = 17
};

struct ButtonSlot {
    int kind = 0;  // 0: no button
    WindowHandle window = kNoWindow;
    std::vector<WindowHandle> members;  // single radio buttons, in order (at most 64)
    std::string hint[2];                // at most kHintTextMax characters each
    int hint_set[2] = {0, 0};
    std::string tooltip;  // at most kPanelTextMax characters
    std::string file;     // callback file, at most kButtonFileMax characters
};

// The font a definition's font entry asks for; the next control made takes
// it and clears it.
struct PendingControlFont {
    std::string face;  // empty: none pending
    int height = 0, weight = 400, italic = 0;
};

// The inputs of placing a panel (GUI_place_panel) besides the request's
// pass-through values: grid unit, columns, rows, visible columns and rows.
struct PanelPlacement {
    int unit = 1, columns = 0, rows = 0, visible_columns = 0, visible_rows = 0;
    int bare = 0;              // 0 a control bar, 1 a coloured panel window, other a dialog panel
    int dock_restriction = -1;  // >= 0: allowed sides restriction + 1
};

// --- state ---
// Empties the whole table (GUI start-up): no panels, no buttons, no lists
// in panels, nothing pending.
void GUI_reset_panels();
// 1 when the id lies in the table.
int GUI_valid_panel(int panel);
// A panel's record word (0 for an id outside the table).
int GUI_panel_word(int panel, int word);
void GUI_set_panel_word(int panel, int word, int value);
// The panel's window; kNoWindow when it has none or the id is outside.
WindowHandle GUI_panel_window(int panel);
// A button's slot; null when the panel or button is outside the table.
ButtonSlot *GUI_button_slot(int panel, int button);
// The four list slots of a panel (-1 free); null outside the table.
int *GUI_panel_lists(int panel);
// The list in one of those slots, for reading (-1 free or outside).
int GUI_panel_list_in_slot(int panel, int slot);
// The highest button number created in the panel (0 none).
int GUI_panel_highest_button(int panel);
// The panel's command table: each button's command (";" for an empty one),
// empty for a button without an entry.
std::string GUI_button_command(int panel, int button);
PendingControlFont &GUI_pending_font();
// The drop-down menu the next bar button made takes (and clears).
std::vector<ControlMenuItem> &GUI_pending_menu();
// The font handles made for the panel's controls.
const std::vector<WindowHandle> &GUI_panel_fonts(int panel);

// --- panels ---
// Computes window and client sizes from the grid, clips the position to
// the main window's client area and creates the panel (GUI_create_panel).
// r.panel, r.kind, r.x, r.y and the pass-through values come in; r.kind
// may come back changed (-11 with a scroll bar becomes -21).
WindowHandle GUI_place_panel(PanelRequest &r, const PanelPlacement &p);
// Creates the panel's window by the creation path the modes choose; clip
// flags 1 (x clipped), 2 (y clipped) or 3 move it by the scroll thumb and
// the frames. The window, or kNoWindow.
WindowHandle GUI_create_panel(PanelRequest &r, int clip, int bare, int dock_restriction);
// Empties the panel's bar: its fonts, and the controls of buttons 1..128.
void GUI_clear_panel(int panel);
// Clears the panel and destroys its bar; the shell's answer.
int GUI_destroy_panel(int panel);
// Deletes the panel's lists, destroys it, frees its command table, takes
// it from the read-outs and zeroes its record.
void GUI_delete_panel(int panel);
// Destroys every panel, frees the command tables, clears their read-outs;
// records and lists are kept (graphics shut-down).
void GUI_delete_all_panels();
// Deletes the panel's lists, clears it and frees its command table; the
// record stays.
void GUI_unload_panel(int panel);
// Docking kinds only: the shell shows the bar again.
void GUI_show_panel(int panel);
// Shown flag and the bar shown or hidden; hiding a panel without a window
// prints message (3,21) and sets IF-error 3.
void GUI_set_panel_visible(int panel, int flag);

// --- controls ---
// Makes the control of a button by its kind in the panel's window; the
// control window, or kNoWindow when none was made (the kind makes nothing,
// an option list failed, the shell refused).
WindowHandle GUI_create_button(int panel, int x, int y, int width, int height, int kind, const std::string &text,
                               int button, int text_colour, int back_colour);
// Adds one button from a description text "id,x,y,w,h,bg,fg,kind,label:command"
// (button -1: the id field); position[0] != -1 moves the new control.
void GUI_add_button(int panel, int button, const std::string &description, const int position[4]);
// Removes a button and rebuilds the command table without it.
void GUI_remove_button(int panel, int button);
// Deletes one control through the shell and releases its slot's windows.
void GUI_delete_button(int panel, int button);
// Gives the shell a button's command when the panel's kind passes texts.
void GUI_set_button_text(int panel, int button, int ordinal, const std::string &text);
// Makes the panel's command table from the commands of included buttons
// (button, command) in order; an empty command is kept as ";".
void GUI_set_command_table(int panel, const std::vector<std::pair<int, std::string>> &entries);

// --- queries ---
int GUI_get_button_kind(int panel, int button);
WindowHandle GUI_get_button_window(int panel, int button);
// Button 0: the inner window of a panel with a dock restriction; a
// negative button 0; a radio group -9; otherwise the control window.
std::intptr_t GUI_get_button_handle(int panel, int button);
// The member windows of a radio group (kinds 9, 29, 39); another kind
// prints "(E) Button %d is not a Radio button." and gives none.
std::vector<WindowHandle> GUI_get_radio_handles(int panel, int button);
int GUI_find_panel_by_window(WindowHandle window);
int GUI_panel_exists(int panel);
int GUI_panel_is_docking(int panel);
int GUI_panel_is_status_bar(int panel);
int GUI_panel_has_dock_restriction(int panel);
// Kind, graphics window, x, y, width, height and dock state into out[7];
// 0 no panel, 1 shown, 2 hidden.
int GUI_get_panel_info(int panel, int out[7]);

// --- callback files and hints ---
// Writes the text as the whole of the user's file (a name of the file
// layer): the old file is replaced only when every byte was written. A file
// that cannot be made prints " Error in opening NAME"; a write that cannot
// finish is reported by the file layer's message; both set IF-error 1.
void GUI_write_text_file(const std::string &file, const std::string &text);
void GUI_set_button_file(int panel, int button, const std::string &name);
void GUI_write_button_file(int panel, int button, const std::string &text);
// Hint 1 (which 1) or 2 followed by a line feed; 0 when that hint is empty.
int GUI_get_button_hint(int which, int panel, int button, std::string *text);
int GUI_button_has_hint(int panel, int button);

// --- shell call-backs ---
// 555555 leaves kind, graphics window or dock state as they are.
void GUI_update_panel_geometry(int panel, int kind, int gwindow, int x, int y, int width, int height, int dock);
void GUI_panel_bar_closed(int panel);

extern "C" {
// Plug-in exports: the panel window (button < 0) or GUI_get_button_handle.
void get_panel_handle(const int *panel, const int *button, std::intptr_t *handle);
// The radio group's member windows (at most 64); count 0 for button <= 0.
void get_radio_handles(const int *panel, const int *button, int *count, std::intptr_t *handles);
}
