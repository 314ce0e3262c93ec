// The menu bar's keyboard state handled through the GTK library the toolkit
// already runs on (looked up at run time; where it is not there nothing
// happens).
#include "shell/wx/menu_bar_keys.h"

#include <dlfcn.h>

#include <wx/frame.h>
#include <wx/menu.h>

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
constexpr unsigned kEscapeKey = 0xff1b;

using KeySnooper = int (*)(void *widget, KeyEventHead *event, void *data);

struct MenuShellCalls {
    using TypeOf = unsigned long (*)();
    using IsA = int (*)(void *, unsigned long);
    using Widget = void *(*)(void *);
    using Flag = int (*)(void *);
    using Act = void (*)(void *);
    using ForAll = void (*)(void *, void (*)(void *, void *), void *);
    using Install = unsigned (*)(KeySnooper, void *);
    using Remove = void (*)(unsigned);
    IsA is_a = nullptr;
    unsigned long menu_shell = 0, container = 0, menu_item = 0;
    Widget selected = nullptr, submenu = nullptr;
    Flag visible = nullptr;
    Act cancel = nullptr;
    ForAll for_all = nullptr;
    Install install = nullptr;
    Remove remove = nullptr;

    bool load() {
        auto type_of = [](const char *name) {
            auto f = reinterpret_cast<TypeOf>(dlsym(RTLD_DEFAULT, name));
            return f ? f() : 0UL;
        };
        is_a = reinterpret_cast<IsA>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
        selected = reinterpret_cast<Widget>(dlsym(RTLD_DEFAULT, "gtk_menu_shell_get_selected_item"));
        submenu = reinterpret_cast<Widget>(dlsym(RTLD_DEFAULT, "gtk_menu_item_get_submenu"));
        visible = reinterpret_cast<Flag>(dlsym(RTLD_DEFAULT, "gtk_widget_get_visible"));
        cancel = reinterpret_cast<Act>(dlsym(RTLD_DEFAULT, "gtk_menu_shell_cancel"));
        for_all = reinterpret_cast<ForAll>(dlsym(RTLD_DEFAULT, "gtk_container_forall"));
        install = reinterpret_cast<Install>(dlsym(RTLD_DEFAULT, "gtk_key_snooper_install"));
        remove = reinterpret_cast<Remove>(dlsym(RTLD_DEFAULT, "gtk_key_snooper_remove"));
        menu_shell = type_of("gtk_menu_shell_get_type");
        container = type_of("gtk_container_get_type");
        menu_item = type_of("gtk_menu_item_get_type");
        return is_a && selected && submenu && visible && cancel && for_all && menu_shell && container && menu_item;
    }
};

const MenuShellCalls *calls() {
    static MenuShellCalls c;
    static const bool loaded = c.load();
    return loaded ? &c : nullptr;
}

// The bar's menu shell: the bar's own widget, or the first one inside it
// (a dockable bar wraps it).
void *menu_shell_in(const MenuShellCalls &c, void *widget) {
    if (!widget) return nullptr;
    if (c.is_a(widget, c.menu_shell)) return widget;
    if (!c.is_a(widget, c.container)) return nullptr;
    struct Search {
        const MenuShellCalls *c;
        void *found;
    } search{&c, nullptr};
    c.for_all(
        widget,
        [](void *child, void *data) {
            auto *s = static_cast<Search *>(data);
            if (!s->found) s->found = menu_shell_in(*s->c, child);
        },
        &search);
    return search.found;
}

void *bar_shell(const MenuShellCalls &c, wxMenuBar *bar) { return bar ? menu_shell_in(c, bar->GetHandle()) : nullptr; }

wxFrame *g_frame = nullptr;
unsigned g_snooper = 0;

// Esc while the bar is active (one of its titles selected, whatever menu
// holds the keys) closes all of the bar's menus and is used up; every
// other key, and Esc in a popup menu, goes on as usual.
int escape_snooper(void *, KeyEventHead *event, void *) {
    const MenuShellCalls *c = calls();
    if (!c || !g_frame || !event || event->type != kKeyPress || event->keyval != kEscapeKey) return 0;
    void *shell = bar_shell(*c, g_frame->GetMenuBar());
    if (!shell || !c->selected(shell)) return 0;
    c->cancel(shell);
    return 1;
}

}  // namespace

bool release_menu_bar_keyboard(wxMenuBar *bar) {
    const MenuShellCalls *c = calls();
    if (!c) return false;
    void *shell = bar_shell(*c, bar);
    if (!shell) return false;
    void *title = c->selected(shell);
    if (!title) return false;
    if (c->is_a(title, c->menu_item)) {
        void *menu = c->submenu(title);
        if (menu && c->visible(menu)) return false;  // a menu of the bar is open
    }
    c->cancel(shell);
    return true;
}

void watch_menu_bar_keyboard(wxFrame *frame) {
    g_frame = frame;
    const MenuShellCalls *c = calls();
    if (c && c->install && !g_snooper) g_snooper = c->install(escape_snooper, nullptr);
    frame->Bind(wxEVT_MENU_CLOSE, [frame](wxMenuEvent &event) {
        event.Skip();
        // The bar takes up its keyboard navigation only after the menu's
        // close has been handled: look once the events queued by it are
        // done.
        frame->CallAfter([frame] { release_menu_bar_keyboard(frame->GetMenuBar()); });
    });
}

void unwatch_menu_bar_keyboard() {
    const MenuShellCalls *c = calls();
    if (c && c->remove && g_snooper) c->remove(g_snooper);
    g_snooper = 0;
    g_frame = nullptr;
}
