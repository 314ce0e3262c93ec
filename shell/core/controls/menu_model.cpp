// Menus of the menu bar and popup menus from the kernel's entries.
#include "shell/core/controls/menu_model.h"

#include <cctype>
#include <cstdlib>

const char *const kTooManyMenus = "Too many options in the menu bar";
const char *const kMenuErrorCaption = "Velko Error Message";

namespace {

std::string lower(std::string s) {
    for (char &c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

MenuNode item(const std::string &label, const std::string &command, bool runs, bool enabled) {
    MenuNode n;
    n.label = label;
    n.command = command;
    n.runs = runs;
    n.enabled = enabled;
    return n;
}

MenuNode separator() {
    MenuNode n;
    n.kind = MenuNode::Kind::kSeparator;
    return n;
}

MenuNode submenu(const std::string &label) {
    MenuNode n;
    n.kind = MenuNode::Kind::kSubmenu;
    n.label = label;
    return n;
}

// The menu at the end of the path of child indexes from the top-level
// menu menus[path[0]].
MenuNode *at(std::vector<MenuNode> &menus, const std::vector<size_t> &path) {
    if (path.empty()) return nullptr;
    MenuNode *n = &menus[path[0]];
    for (size_t i = 1; i < path.size(); ++i) n = &n->children[path[i]];
    return n;
}

void open_child(std::vector<MenuNode> &menus, std::vector<size_t> &path, MenuNode child) {
    MenuNode *parent = at(menus, path);
    parent->children.push_back(std::move(child));
    path.push_back(parent->children.size() - 1);
}

}  // namespace

MenuLabel parse_menu_label(const std::string &label) {
    MenuLabel l;
    std::string text = label;
    const size_t at_sign = text.rfind('@');
    if (at_sign != std::string::npos) {
        l.icon = text.substr(at_sign + 1);
        text.erase(at_sign);
    } else {
        const size_t hash = text.rfind('#');
        if (hash != std::string::npos) {
            l.check = lower(text.substr(hash + 1));
            text.erase(hash);
        }
    }
    const size_t caret = text.find('^');
    if (caret != std::string::npos) {
        l.accelerator = text.substr(caret + 1);
        // Further carets are tabs as well: the shown text has none.
        for (char &c : l.accelerator)
            if (c == '^') c = ' ';
        text.erase(caret);
    }
    l.caption = text;
    return l;
}

MenuBuild build_menu_bar_model(const MenuEntrySet &entries, int menus_already) {
    MenuBuild b;
    bool slots[kMenuBarSlots] = {};
    for (int i = 0; i < menus_already && i < kMenuBarSlots; ++i) slots[i] = true;
    int current = -1;            // slot of the menu being filled
    std::vector<size_t> path;    // that menu: top-level index, then child indexes
    bool opened = false;         // the previous entry opened a submenu
    for (int e = 0; e < entries.count; ++e) {
        const int code = entries.value(e);
        const std::string label = entries.text(e), command = entries.command(e);
        const bool just_opened = opened;
        opened = false;
        if (code == 0) {
            if (path.size() <= 1) {
                int free_slot = -1;
                for (int s = 0; s < kMenuBarSlots && free_slot < 0; ++s)
                    if (!slots[s]) free_slot = s;
                if (free_slot < 0) {
                    b.too_many = true;
                    return b;
                }
                slots[free_slot] = true;
                current = free_slot;
                b.menus.push_back(submenu(label));
                path.assign(1, b.menus.size() - 1);
            } else if (!just_opened) {
                path.pop_back();
                --current;
            } else if (!label.empty() && label != " ") {
                MenuNode *menu = at(b.menus, path);
                menu->children.push_back(item(label, "", false, true));
                if (e + 1 < entries.count && entries.value(e + 1) != 0) menu->children.push_back(separator());
            }
            continue;
        }
        // Entries before the first top-level menu have no menu to go into.
        MenuNode *menu = at(b.menus, path);
        if (!menu) continue;
        if (code == kWindowListCode) {
            b.menus[path[0]].window_list = true;
        } else if (code == kMenuValueMinusOne) {
            menu->children.push_back(item(label, "", false, false));
        } else if (code == kMenuValueChained) {
            menu->children.push_back(separator());
            if (!label.empty()) {
                menu->children.push_back(item(label, command, true, true));
                menu->children.push_back(separator());
            }
        } else if (code >= 1) {
            menu->children.push_back(item(label, command, !command.empty(), true));
        } else {
            // A submenu takes the slot after the current one; the table
            // holds the nesting.
            if (current + 1 >= kMenuBarSlots) {
                b.too_many = true;
                return b;
            }
            slots[++current] = true;
            open_child(b.menus, path, submenu(label));
            opened = true;
        }
    }
    return b;
}

MenuBuild build_popup_model(const MenuEntrySet &entries, bool ignore_title) {
    MenuBuild b;
    b.menus.push_back(submenu(""));
    std::vector<size_t> path(1, 0);
    int number = -1, remembered = 0;
    bool opened = false;
    for (int e = 0; e < entries.count; ++e) {
        const int kind = entries.value(e);
        const std::string label = entries.text(e), command = entries.command(e);
        if (int(label.size()) > kPopupLabelMax || int(command.size()) > kPopupCommandMax) continue;
        MenuNode *menu = at(b.menus, path);
        if (kind == 0) {
            if (number >= kPopupSubmenusMax) {
                b.too_many = true;
                return b;
            }
            if (number == -1) {
                number = 0;
                if (!ignore_title) {
                    MenuNode title = item(label, "", false, false);
                    title.kind = MenuNode::Kind::kTitle;
                    menu->children.push_back(title);
                    menu->children.push_back(separator());
                }
            } else if (!opened) {
                remembered = number;
                number = 0;
                if (path.size() > 1) path.pop_back();
            }
            continue;
        }
        if (kind > 0 || kind == kMenuValueMinusOne) {
            // Every command item runs its text, an empty one too (a line end).
            menu->children.push_back(item(label, command, true, kind > 0));
            opened = false;
        } else if (kind == kMenuValueChained) {
            if (label.empty()) menu->children.push_back(separator());
            opened = false;
        } else {
            number = remembered + 1;
            open_child(b.menus, path, submenu(label));
            opened = true;
        }
    }
    return b;
}

int MenuToggles::mark(int id, const Reader &read) const {
    const auto s = states_.find(id);
    if (s == states_.end()) return -2;
    if (s->second == "on") return 1;
    if (s->second == "off") return 0;
    std::string name;
    int index = 0;
    if (!parse_indexed_name(s->second, &name, &index)) return -1;
    return read(name, index) == "on" ? 1 : -1;
}

void MenuToggles::flip(int id, const Reader &read, const Writer &write) {
    const auto s = states_.find(id);
    if (s == states_.end()) return;
    if (s->second == "on" || s->second == "off") {
        s->second = s->second == "on" ? "off" : "on";
        return;
    }
    std::string name;
    int index = 0;
    if (!parse_indexed_name(s->second, &name, &index)) return;
    write(name, index, read(name, index) == "on" ? "off" : "on");
}

bool parse_indexed_name(const std::string &text, std::string *name, int *index) {
    const size_t open = text.find('[');
    *index = 0;
    if (open == std::string::npos) {
        *name = text;
        return !text.empty();
    }
    const size_t close = text.find(']', open);
    if (close == std::string::npos || close == open + 1) return false;
    const std::string digits = text.substr(open + 1, close - open - 1);
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    *name = text.substr(0, open);
    *index = std::atoi(digits.c_str());
    return !name->empty();
}
