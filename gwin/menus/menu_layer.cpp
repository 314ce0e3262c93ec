// Load buffers of menu files, the menu bar and popup menus.
#include "gwin/menus/menu_layer.h"

#include <cstring>
#include <vector>

#include "cmdlang/input/input_levels.h"
#include "gwin/input/input_state.h"
#include "gwin/input/poll_wait.h"
#include "gwin/menus/menu_layer_internal.h"
#include "gwin/public/velko_gwin.h"
#include "gwin/startup/panel_settings.h"
#include "gwin/window_table.h"
#include "kernel/file_layer/menu_files.h"
#include "kernel/messages/output.h"

// Loads menu rows into two shared buffers and turns them into a menu bar or a popup. A begin call
// clears the usage counts, GUI_menu_file_row passes rows on to GUI_add_menu_entry, and a closing
// row then calls GUI_end_menu_file, which hands a bar's set to the build hook and a popup's set to
// GUI_show_popup. Both kinds of load use the one state g, so a bar and a popup cannot be loaded
// side by side. An entry set only points into the buffers and is valid until they are cleared or
// freed.
MenuBarHooks &menu_bar_hooks() {
    static MenuBarHooks h;
    return h;
}

namespace gwin_internal {
MenuState g_menu_state;
}

namespace {

// 0xC0000 bytes make 196608 words, room for 39321 entries of five words.
constexpr int kMenuEntryWordsMax = kMenuEntryBufferBytes / 4;

gwin_internal::MenuState &g = gwin_internal::g_menu_state;

int make_buffers() {
    // With the full size reserved up front, the inserts in GUI_add_menu_entry, which refuses what
    // would not fit, do not move the storage.
    if (g.pool.capacity() < size_t(kMenuTextPoolBytes)) g.pool.reserve(size_t(kMenuTextPoolBytes));
    if (g.words.capacity() < size_t(kMenuEntryWordsMax)) g.words.reserve(size_t(kMenuEntryWordsMax));
    g.pool.clear();
    g.words.clear();
    return 1;
}

void clear_counters() {
    g.c.words_used = g.c.text_used = g.c.entries = 0;
    g.pool.clear();
    g.words.clear();
}

void free_buffers() {
    // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
    std::vector<char>().swap(g.pool);
    std::vector<int32_t>().swap(g.words);
}

int32_t entry_value(int value, int type) {
    switch (type) {
    case 3: return kMenuValueChained;
    case 4: return -value;
    case 1:
    case 9: return 0;
    case -1: return kMenuValueMinusOne;
    default: return value;
    }
}

}  // namespace

MenuEntrySet gwin_internal::entries_of(int count) {
    MenuEntrySet e;
    e.count = count;
    e.text_pool = g.pool.data();
    e.words = g.words.data();
    return e;
}
using gwin_internal::entries_of;

extern "C" {

int GUI_begin_bar_menu(int level) {
    g.c.bar_menu = 1;
    g.c.bar_level = level;
    g.c.closings_expected = level;
    g.c.loading = 1;
    if (menu_bar_hooks().begin) menu_bar_hooks().begin(level);
    const int made = make_buffers();
    // Resets just the usage counts and the buffers; the bar flag, level and expected closings set
    // above stay.
    clear_counters();
    return made;
}

int GUI_begin_popup_menu(void) {
    g.c.bar_menu = 0;
    g.c.bar_level = 0;
    g.c.closings_expected = 1;
    g.c.loading = 1;
    const int made = make_buffers();
    clear_counters();
    return made;
}

void GUI_add_menu_entry(int level, int value, int type, const char *text, const char *command) {
    // The bar's own menu files are handed over together, each an input
    // level of its own: the first runs on top, at the level of the bar's
    // first entry, the later ones each one level lower (or, handed over one
    // by one, on the same level). Their closing lines but the last are no
    // entries of the bar; a popup a menu file opens runs above them all.
    if (g.c.bar_menu && g.c.files_level < 0) g.c.files_level = level;
    // With bar level 3 and a first entry at level 5, levels 3 to 5 count as the bar's own files;
    // level 6 is outside.
    const bool files_level = level <= g.c.files_level && level > g.c.files_level - g.c.bar_level;
    if (type == 9 && files_level && g.c.bar_menu && g.c.closings_expected > 1) return;
    const size_t text_length = text ? std::strlen(text) : 0;
    const size_t command_length = command ? std::strlen(command) : 0;
    // The pool would pass its end as well as the entry buffer: the texts
    // never run past what was allocated for them.
    if (g.c.words_used + kMenuEntryWords > kMenuEntryWordsMax ||
        size_t(g.c.text_used) + text_length + command_length > size_t(kMenuTextPoolBytes)) {
        vel_printf("Warning. Buffer iptr exceeded during popup/barmenu loading.\n");
        return;
    }
    int32_t w[kMenuEntryWords] = {entry_value(value, type), 0, 0, 0, 0};
    if (text_length) {
        w[kMenuEntryTextPosition] = g.c.text_used;
        w[kMenuEntryTextLength] = int32_t(text_length);
        g.pool.insert(g.pool.end(), text, text + text_length);
        g.c.text_used += int(text_length);
    }
    if (command_length) {
        // Text "Open" and command "FIL" in an empty pool give the words value, 0, 4, 5, 3: the
        // command position is one higher so that 0 can mean no command.
        w[kMenuEntryCommandPosition] = g.c.text_used + 1;
        w[kMenuEntryCommandLength] = int32_t(command_length);
        g.pool.insert(g.pool.end(), command, command + command_length);
        g.c.text_used += int(command_length);
    }
    g.words.insert(g.words.end(), w, w + kMenuEntryWords);
    g.c.words_used += kMenuEntryWords;
    ++g.c.entries;
}

void GUI_end_menu_file(int) {
    if (g.c.bar_menu) {
        // With three closings expected, the first two return here and the third builds the bar;
        // its closing row is the last entry stored, which count leaves out.
        if (--g.c.closings_expected > 0) return;
        const int count = g.c.entries > 0 ? g.c.entries - 1 : 0;
        const int level = g.c.bar_level;
        if (menu_bar_hooks().build) menu_bar_hooks().build(level, entries_of(count));
        else vel_printf("(E) The menu bar cannot be built: its builder is not available.\n");
        // Comes after the build, whose entry set points into the buffers. files_level goes back to
        // -1, so the next bar takes its level from its own first entry.
        g.c = MenuLoadCounters();
        free_buffers();
        return;
    }
    const int count = g.c.entries > 0 ? g.c.entries - 1 : 0;
    g.c.loading = 0;
    const MenuEntrySet e = entries_of(count);
    GUI_show_popup(&e);
}

int GUI_make_menubar(int append, const MenuEntrySet *entries) {
    g.menus_in_bar = gwin_shell().make_menubar(append, *entries);
    g.bar = gwin_shell().menubar_handle();
    return 1;
}

int GUI_menubar_menu_count(void) { return g.menus_in_bar; }

void GUI_delete_menus(void) {
    gwin_shell().delete_menus();
    g.menus_in_bar = 0;
}

void GUI_delete_menubar(void) {
    GUI_delete_menus();
    g.bar = kNoWindow;
}

int GUI_show_popup(const MenuEntrySet *entries) {
    if (panel_settings().dispatch_before_popup) gwin_dispatch_events();
    GraphicsInputState &s = graphics_input_state();
    int x = 0, y = 0;
    // -1 in both coordinates means no press is waiting; a press is used up here even when a set
    // position replaces it below.
    if (s.popup_press_x != -1 || s.popup_press_y != -1) {
        x = s.popup_press_x;
        y = s.popup_press_y;
        s.popup_press_x = s.popup_press_y = -1;
    } else {
        GIF2_cursor_in_window(&x, &y);
    }
    if (g.next_set) {
        int width = 0, height = 0;
        gwin_shell().client_size(GIF2_get_current_handle(), &width, &height);
        x = g.next_x;
        // Turns y around: 100 up from the bottom of an area 600 high becomes 500 down from the
        // top.
        y = height - g.next_y;
        g.next_set = 0;
    }
    return gwin_shell().show_popup_menu(*entries, x, y);
}

void GUI_set_next_popup_position(int x, int y) {
    g.next_x = x;
    g.next_y = y;
    g.next_set = 1;
}

void *GUI_getMenubarHandle(void **handle) {
    void *h = reinterpret_cast<void *>(gwin_shell().menubar_handle());
    if (handle) *handle = h;
    return h;
}

void GUI_set_menubar_item_state(int state, int menu_position, int item_position) {
    gwin_shell().set_menubar_item_state(state, menu_position, item_position);
}

int GUI_shell_menus(void) { return 1; }

int GUI_menu_file_row(int kind, int number, const char *text, const char *command) {
    if (!g.c.loading) GUI_begin_popup_menu();
    GUI_add_menu_entry(cmd_get_level(), number, kind, text, command);
    // The closing row has to be stored first, because GUI_end_menu_file takes one entry off the
    // count.
    if (kind == kMenuClosingRow) GUI_end_menu_file(0);
    return 1;
}

int GUI_popup_housekeeping(int, int, int) { return 0; }

}  // extern "C"
