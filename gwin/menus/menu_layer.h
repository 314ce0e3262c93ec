// The program's own menus: the entries of menu files collected into load
// buffers (one text pool, five words per entry), handed as a finished set to
// the menu-bar builder or shown at once as a popup menu; the menu bar made
// and removed in the shell; popup menus placed where the user asked for them.
// The shell owns the real menus.
#pragma once

#include <cstdint>

#include "gwin/menus/menu_entries.h"
#include "gwin/shell_interface.h"

// Sizes of the load buffers.
constexpr int kMenuTextPoolBytes = 0x214000;
constexpr int kMenuEntryBufferBytes = 0xC0000;
// Popup handles the shell may use while it builds a bar.
constexpr int kMenuBarPopupsMax = 512;

// The builder of the menu bar from a finished set of entries (the menu-bar
// statements). Empty: loading for the bar starts, but the finished set is
// refused with an "(E) " line.
struct MenuBarHooks {
    // Loading of the bar's menu files starts at that level.
    void (*begin)(int level) = nullptr;
    // The entries of every menu file of the bar are loaded.
    void (*build)(int level, const MenuEntrySet &entries) = nullptr;
};
MenuBarHooks &menu_bar_hooks();

// What the load counters hold (tests and the builder).
struct MenuLoadCounters {
    int words_used = 0;
    int text_used = 0;
    int entries = 0;
    int bar_menu = 0;
    int bar_level = 0;
    int closings_expected = 0;
    int loading = 0;  // a begin was seen and its end is not yet reached
    int files_level = -1;  // input level of the bar's own menu files (-1: no entry yet)
};

extern "C" {
// Starts loading menu files for the menu bar: the bar flag set, the level
// remembered and as many closing lines expected, the builder told, the
// buffers made when missing and the counters cleared. 1 when both buffers
// exist.
int GUI_begin_bar_menu(int level);
// The same for a popup menu (bar flag cleared, one closing line).
int GUI_begin_popup_menu(void);
// Appends one entry. Word 0 is the value rewritten by the type: 3 gives
// -999, 4 gives -value, 1 and 9 give 0, -1 gives -888, others keep it. A
// type-9 entry at the level of the bar's own menu files (the level of the
// load's first entry) is skipped while a bar is loaded and more than one
// closing line is still expected. An entry whose words or texts would pass
// the end of a buffer is dropped with the warning "Warning. Buffer iptr
// exceeded during popup/barmenu loading.".
void GUI_add_menu_entry(int level, int value, int type, const char *text, const char *command);
// Closes the current menu file: for a bar, at its last expected closing line
// the set (without that closing line) goes to the builder and the buffers
// are freed; for a popup, the closing line is discounted and the popup is
// shown at once.
void GUI_end_menu_file(int menu_number);
// Creates the menus of the bar in the shell; returns 1. The number of menus
// the shell answers is kept (GUI_menubar_menu_count).
int GUI_make_menubar(int append, const MenuEntrySet *entries);
int GUI_menubar_menu_count(void);
// Removes the bar's menus in the shell; the second also forgets the bar's
// handle.
void GUI_delete_menus(void);
void GUI_delete_menubar(void);
// Shows a popup menu of the entries: with PATCH3983 on, the queued window
// events are handled first; then at the position set for the next popup
// (once), else at the last right-button press in a graphics window (then
// forgotten), else at the pointer's last position. 1 when the shell showed
// it.
int GUI_show_popup(const MenuEntrySet *entries);
// The position of the next popup, given by the command language with y
// measured up from the bottom of the drawing area; used once.
void GUI_set_next_popup_position(int x, int y);
// Plug-in export: the menu bar's handle into *handle, also returned.
void *GUI_getMenubarHandle(void **handle);
// Disables (0) or enables (1) a menu of the bar (every menu for position 0)
// or one item of it.
void GUI_set_menubar_item_state(int state, int menu_position, int item_position);
// 1: the menus are the shell's.
int GUI_shell_menus(void);
// A row of a menu file from the command language (MenuRowKind: 1 text, 2
// command, 3 chained, 4 file, 9 closing): the entry of the current level;
// a row arriving while nothing is loading begins a popup. 1 taken.
int GUI_menu_file_row(int kind, int number, const char *text, const char *command);
// Popup housekeeping of the graphics windows and the command loop (withdraw,
// show again, pending?): the shell's popups are modal, so nothing is ever
// pending: 0.
int GUI_popup_housekeeping(int mode, int x, int y);
}
