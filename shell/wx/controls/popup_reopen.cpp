// The right press that opens a shown popup again.
#include "shell/wx/controls/popup_reopen.h"

#include <dlfcn.h>

#include <wx/menu.h>

namespace {

using Callback = void (*)();
using Connect = unsigned long (*)(void *instance, const char *signal, Callback handler, void *data, void *destroy,
                                  int flags);
using Disconnect = void (*)(void *instance, unsigned long id);
using GetButton = int (*)(const void *event, unsigned *button);
using GetRoot = int (*)(const void *event, double *x, double *y);

// The GTK functions are looked up by name in the running process, so this code needs no GTK
// headers; the set counts as loaded only when all four are found.
struct PressCalls {
    Connect connect = nullptr;
    Disconnect disconnect = nullptr;
    GetButton button = nullptr;
    GetRoot root = nullptr;
    bool load() {
        connect = reinterpret_cast<Connect>(dlsym(RTLD_DEFAULT, "g_signal_connect_data"));
        disconnect = reinterpret_cast<Disconnect>(dlsym(RTLD_DEFAULT, "g_signal_handler_disconnect"));
        button = reinterpret_cast<GetButton>(dlsym(RTLD_DEFAULT, "gdk_event_get_button"));
        root = reinterpret_cast<GetRoot>(dlsym(RTLD_DEFAULT, "gdk_event_get_root_coords"));
        return connect && disconnect && button && root;
    }
};

// The lookup runs once, on first use. Null means a function was missing, so callers test the
// result before using it.
const PressCalls *calls() {
    static PressCalls c;
    static const bool loaded = c.load();
    return loaded ? &c : nullptr;
}

// The menu's "button-press-event": noted, then left to the menu (which
// closes on a press outside it).
int on_press(void *, const void *event, void *data) {
    const PressCalls *c = calls();
    unsigned button = 0;
    double x = 0, y = 0;
    if (c && c->button(event, &button) && c->root(event, &x, &y))
        static_cast<PopupReopenWatch *>(data)->pressed(button, x, y);
    // Zero tells GTK the press is not handled; another value would end the signal before the
    // menu's own handler could close it.
    return 0;
}

}  // namespace

PopupReopenWatch::PopupReopenWatch(wxMenu &menu) {
    const PressCalls *c = calls();
    widget_ = menu.m_menu;
    if (!c || !widget_) return;
    // GTK keeps this object's address as the handler's data, which is why the class cannot be
    // copied. The destructor disconnects from the same widget, so the menu must outlive the watch.
    handler_ = c->connect(widget_, "button-press-event", reinterpret_cast<Callback>(&on_press), this, nullptr, 0);
}

PopupReopenWatch::~PopupReopenWatch() {
    if (handler_ && calls()) calls()->disconnect(widget_, handler_);
}

void PopupReopenWatch::pressed(unsigned button, double x_root, double y_root) {
    // Each press replaces the one before, so a left press after a right one clears the flag.
    right_ = button == 3;
    at_ = wxPoint(int(x_root), int(y_root));
}

bool PopupReopenWatch::take_right_press(wxPoint *screen) {
    if (!right_) return false;
    // Clearing the flag lets one press reopen the popup only once.
    right_ = false;
    *screen = at_;
    return true;
}
