// Style sheets on tab bars' notebooks.
#include "shell/wx/frame/tab_looks.h"

#include <dlfcn.h>

#include <map>

#include <wx/window.h>

namespace {

// GTK entry points called through pointers found at run time, so this code needs no GTK header or
// link dependency of its own. The typedefs must match the C signatures by hand, since the casts in
// resolve() switch off the compiler's check. One missing symbol makes resolve() fail as a whole,
// so a resolved table has no null entry.
struct SheetCalls {
    using New = void *(*)();
    using Load = int (*)(void *provider, const char *data, long length, void **error);
    using Context = void *(*)(void *widget);
    using Add = void (*)(void *context, void *provider, unsigned priority);
    using Remove = void (*)(void *context, void *provider);
    using Unref = void (*)(void *object);
    New create = nullptr;
    Load load = nullptr;
    Context context = nullptr;
    Add add = nullptr;
    Remove remove = nullptr;
    Unref unref = nullptr;
    bool resolve() {
        create = reinterpret_cast<New>(dlsym(RTLD_DEFAULT, "gtk_css_provider_new"));
        load = reinterpret_cast<Load>(dlsym(RTLD_DEFAULT, "gtk_css_provider_load_from_data"));
        context = reinterpret_cast<Context>(dlsym(RTLD_DEFAULT, "gtk_widget_get_style_context"));
        add = reinterpret_cast<Add>(dlsym(RTLD_DEFAULT, "gtk_style_context_add_provider"));
        remove = reinterpret_cast<Remove>(dlsym(RTLD_DEFAULT, "gtk_style_context_remove_provider"));
        unref = reinterpret_cast<Unref>(dlsym(RTLD_DEFAULT, "g_object_unref"));
        return create && load && context && add && remove && unref;
    }
};

// The lookup runs once, on the first call, and its result is kept for the life of the program.
// Null means at least one symbol was not found, so callers test the result before using it.
const SheetCalls *calls() {
    static SheetCalls c;
    static const bool resolved = c.resolve();
    return resolved ? &c : nullptr;
}

// Above the desktop's theme and the program's settings.
constexpr unsigned kApplicationPriority = 800;

// Each book's sheet, to be taken off when it changes.
std::map<wxWindow *, void *> &sheets() {
    // Each entry owns the one reference that create() returned. The key is a bare pointer, so an
    // entry has to go with its book, or a later book at the same address would inherit it.
    static std::map<wxWindow *, void *> held;
    return held;
}

}  // namespace

// Counts from 1: a scrolling notebook gives 2, as its back arrow is node 1. A null book, a book
// without a widget or a missing GTK function gives 1.
int first_tab_node(wxWindow *book) {
    using Scrollable = int (*)(void *notebook);
    static const auto scrollable = reinterpret_cast<Scrollable>(dlsym(RTLD_DEFAULT, "gtk_notebook_get_scrollable"));
    void *widget = book ? book->GetHandle() : nullptr;
    return scrollable && widget && scrollable(widget) ? 2 : 1;
}

// Uses the pointer only as a key and gives up the map's reference; it does not detach the sheet
// from the widget.
void forget_tab_style_sheet(wxWindow *book) {
    // The widget's style context keeps its own hold on the sheet while
    // the widget lives.
    const auto it = sheets().find(book);
    if (it == sheets().end()) return;
    if (const SheetCalls *c = calls()) c->unref(it->second);
    sheets().erase(it);
}

void set_tab_style_sheet(wxWindow *book, const std::string &css) {
    const SheetCalls *c = calls();
    void *widget = book ? book->GetHandle() : nullptr;
    const auto old = sheets().find(book);
    // Detaching has to come before the forget call below, which drops our reference and erases the
    // entry that old points to.
    if (c && widget && old != sheets().end()) c->remove(c->context(widget), old->second);
    forget_tab_style_sheet(book);
    // An empty sheet ends here, with the former one already taken off.
    if (!c || !widget || css.empty()) return;
    void *provider = c->create();
    if (!provider) return;
    // The length -1 tells GTK that the text ends at its null byte. A sheet that fails to load is
    // released at once and never enters the map.
    if (!c->load(provider, css.c_str(), -1, nullptr)) {
        c->unref(provider);
        return;
    }
    // The style context takes a reference of its own here; the one from create() passes to the
    // map.
    c->add(c->context(widget), provider, kApplicationPriority);
    sheets()[book] = provider;
    book->Refresh();
}
