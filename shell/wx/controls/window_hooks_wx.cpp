// Hooks pushed onto windows, and their removal when a window goes.
#include "shell/wx/controls/window_hooks_wx.h"

#include <wx/window.h>

namespace {

HookChainMap &hook_map() {
    static HookChainMap map;
    return map;
}

// The window's own handler for its destruction: the hooks have seen the
// event (they skip it on) and leave now, before the window is gone.
void unhook_all(wxWindowDestroyEvent &e) {
    e.Skip();
    auto *window = dynamic_cast<wxWindow *>(e.GetEventObject());
    if (!window || e.GetWindow() != window) return;
    for (HookLink *h : hook_map().leave_all(window)) window->RemoveEventHandler(static_cast<WindowHook *>(h));
    window->Unbind(wxEVT_DESTROY, &unhook_all);
}

}  // namespace

WindowHook::~WindowHook() { HookWindow(nullptr); }

wxWindow *WindowHook::hooked() const { return static_cast<wxWindow *>(const_cast<void *>(window())); }

int WindowHook::HookWindow(wxWindow *target) {
    if (wxWindow *old = hooked()) {
        const bool last = hook_map().leave(this);
        old->RemoveEventHandler(this);
        if (last) old->Unbind(wxEVT_DESTROY, &unhook_all);
    }
    if (!target) return 1;
    if (hook_map().join(this, target)) target->Bind(wxEVT_DESTROY, &unhook_all);
    target->PushEventHandler(this);
    return 1;
}
