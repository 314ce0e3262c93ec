// The program's menus as the toolkit layer shows them, built from the
// kernel's menu entries (five words each over one text pool): the menus of
// the menu bar and a run-time popup menu with their items, separators,
// titles and nested submenus; the label syntax of an item (accelerator
// text after "^", an image file after the last "@", a check state after the
// last "#"); the check states kept by command id, whose "on" and "off" flip
// and whose other texts name string variables. Nothing here knows the
// toolkit.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gwin/menus/menu_entries.h"

// Most top-level menus (with the submenus beneath them) of the menu bar,
// and most submenus of a popup menu.
constexpr int kMenuBarSlots = 64;
constexpr int kPopupSubmenusMax = 17;
// Longest label and command text of a popup entry.
constexpr int kPopupLabelMax = 131, kPopupCommandMax = 1023;
// The command id of a popup menu's title line.
constexpr int kPopupTitleId = 3135;
// The code of a menu-bar entry naming its popup as the window list.
constexpr int kWindowListCode = 999;
// The message shown when a menu holds more menus than it may.
extern const char *const kTooManyMenus;      // "Too many options in the menu bar"
extern const char *const kMenuErrorCaption;  // "Velko Error Message"

// An item's label taken apart.
struct MenuLabel {
    std::string caption;      // the text shown
    std::string accelerator;  // shown right-aligned ("" none)
    std::string icon;         // the image file ("" none)
    std::string check;        // lower-cased check state: "on", "off" or a variable name ("" none)
};
// "^" starts the accelerator text; with an "@" the text after the last
// one is the image file (and a "#" stays in the caption); without one the
// text after the last "#" is the check state.
MenuLabel parse_menu_label(const std::string &label);

struct MenuNode {
    enum class Kind { kItem, kSeparator, kSubmenu, kTitle };
    Kind kind = Kind::kItem;
    std::string label;             // as the entry gave it (items: parse_menu_label)
    std::string command;           // an item's command text
    bool runs = false;             // the command text is registered (chosen: it runs)
    bool enabled = true;
    bool window_list = false;      // a top-level menu that lists the graphics windows
    std::vector<MenuNode> children;
};

struct MenuBuild {
    std::vector<MenuNode> menus;  // top-level menus (a popup: one root)
    bool too_many = false;        // building stopped at the limit; what was built is kept
};

// The menu bar's menus from the entries: code 0 opens a top-level menu at
// depth 0, ends a submenu deeper down, or (directly after one opened)
// adds its label as an item and a separator unless the next code is 0;
// codes from 1 are command items, -888 greyed items, -999 an item between
// separators (a separator alone without a label), 999 names the current
// top-level menu as the window list, any other code below 1 opens a
// submenu. Top-level menus and the submenus beneath them take slots of
// kMenuBarSlots (menus_already of them are taken by the bar as it is); a
// top-level menu finding none stops the build.
MenuBuild build_menu_bar_model(const MenuEntrySet &entries, int menus_already);
// A popup menu from the entries: the first kind-0 entry is its title
// (a title line and a separator, unless ignore_title); later kind-0
// entries end the submenu open (their label is not shown); positive kinds
// are items, -888 greyed items, -999 without a label a separator, other
// negative kinds open submenus numbered from 1; a kind-0 entry after the
// 17th submenu stops the build. Entries whose label or command is too long
// are left out.
MenuBuild build_popup_model(const MenuEntrySet &entries, bool ignore_title);

// The check states of menu items by command id.
class MenuToggles {
public:
    // Reads and writes string variable name (index 0: the variable itself,
    // else that element).
    using Reader = std::function<std::string(const std::string &name, int index)>;
    using Writer = std::function<void(const std::string &name, int index, const std::string &value)>;
    void set(int id, const std::string &state) { states_[id] = state; }
    void forget(int id) { states_.erase(id); }
    bool has(int id) const { return states_.count(id) != 0; }
    // 1 checked, 0 unchecked, -1 leave the mark as it is (a variable whose
    // value is neither "on" nor "off" sets nothing); -2 not a toggle.
    int mark(int id, const Reader &read) const;
    // The item was chosen: "on" and "off" flip; a variable is set to "off"
    // when it holds "on", else to "on".
    void flip(int id, const Reader &read, const Writer &write);
    void clear() { states_.clear(); }

private:
    std::map<int, std::string> states_;
};

// "name" or "name[index]" taken apart (index 0 without brackets); false
// when the brackets do not hold a number.
bool parse_indexed_name(const std::string &text, std::string *name, int *index);
