// The menu bar's arrow keys, seen through the GTK library the toolkit
// already runs on (looked up at run time; where it is not there the arrows
// stay inside the open menu).
#include "shell/wx/controls/menu_bar_keys.h"

#include <dlfcn.h>

#include <wx/menu.h>

#include "shell/wx/controls/menu_bar_wx.h"

namespace {

// The head of a toolkit key event, as the key snooper receives it.
struct KeyEventHead {
    int type;
    void *window;
    signed char send_event;
    unsigned time;
    unsigned state;
    unsigned keyval;
};
constexpr int kKeyPress = 8;
constexpr unsigned kLeftKey = 0xff51, kRightKey = 0xff53, kPadLeftKey = 0xff96, kPadRightKey = 0xff98;

using KeySnooper = int (*)(void *widget, KeyEventHead *event, void *data);

struct MenuShellCalls {
    using Widget = void *(*)(void *);
    using Install = unsigned (*)(KeySnooper, void *);
    using Remove = void (*)(unsigned);
    Widget selected = nullptr, submenu = nullptr;
    Install install = nullptr;
    Remove remove = nullptr;

    bool load() {
        selected = reinterpret_cast<Widget>(dlsym(RTLD_DEFAULT, "gtk_menu_shell_get_selected_item"));
        submenu = reinterpret_cast<Widget>(dlsym(RTLD_DEFAULT, "gtk_menu_item_get_submenu"));
        install = reinterpret_cast<Install>(dlsym(RTLD_DEFAULT, "gtk_key_snooper_install"));
        remove = reinterpret_cast<Remove>(dlsym(RTLD_DEFAULT, "gtk_key_snooper_remove"));
        return selected && submenu && install && remove;
    }
};

const MenuShellCalls *calls() {
    static MenuShellCalls c;
    static const bool loaded = c.load();
    return loaded ? &c : nullptr;
}

CEnhancedMenuBar *g_bar = nullptr;
unsigned g_snooper = 0;

int arrow_snooper(void *, KeyEventHead *event, void *) {
    const MenuShellCalls *c = calls();
    if (!c || !g_bar || !event || event->type != kKeyPress || !g_bar->takes_keys()) return 0;
    wxMenu *menu = g_bar->open_menu_menu();
    if (!menu || !menu->m_menu) return 0;
    const bool left = event->keyval == kLeftKey || event->keyval == kPadLeftKey;
    const bool right = event->keyval == kRightKey || event->keyval == kPadRightKey;
    if (!left && !right) return 0;
    // Inside a submenu the keys stay the toolkit's (Left closes it).
    if (g_bar->menus_up() > 1) return 0;
    if (right) {
        void *item = c->selected(menu->m_menu);
        if (item && c->submenu(item)) return 0;  // Right opens the item's submenu
    }
    g_bar->move_to_next(left ? -1 : 1);
    return 1;
}

}  // namespace

void watch_menu_bar_keys(CEnhancedMenuBar *bar) {
    g_bar = bar;
    const MenuShellCalls *c = calls();
    if (c && !g_snooper) g_snooper = c->install(arrow_snooper, nullptr);
}

void unwatch_menu_bar_keys() {
    const MenuShellCalls *c = calls();
    if (c && g_snooper) c->remove(g_snooper);
    g_snooper = 0;
    g_bar = nullptr;
}
