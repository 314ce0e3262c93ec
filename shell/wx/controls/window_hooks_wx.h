// Window hooks on the toolkit's event handler chain: a hook is an event
// handler pushed onto a window, so the hook joined last sees the window's
// events first and passes them on by skipping them. A hook may leave from
// the middle of the chain; when the window goes, every hook still on it
// leaves before the window is destroyed.
#pragma once

#include <wx/event.h>

#include "shell/core/controls/hook_chain.h"

class wxWindow;

class WindowHook : public wxEvtHandler, public HookLink {
public:
    WindowHook() = default;
    ~WindowHook() override;
    WindowHook(const WindowHook &) = delete;
    WindowHook &operator=(const WindowHook &) = delete;
    // Joins the window's chain (null: leaves the chain it is in). Always 1.
    int HookWindow(wxWindow *window);
    wxWindow *hooked() const;
};
