// The exports through which plug-ins put controls of their own into a
// panel's dialog bar, remove them, and take over an existing button's
// control (linked into the panel's keyboard order by the windows of the
// controls before and after it).
#include <cstdint>

#include "gwin/panels/control_classes.h"
#include "gwin/panels/panel_internal.h"
#include "gwin/public/velko_gwin.h"
#include "gwin/panels/panel_table.h"
#include "kernel/messages/output.h"

namespace {

intptr_t handle_value(WindowHandle window) { return static_cast<intptr_t>(window); }

}  // namespace

extern "C" {

void create_dll_control(const char *class_name, const char *text, const int *code, const int *id, const int *panel,
                        const int *second, const int *style, const int *x, const int *y, const int *width,
                        const int *height, intptr_t *window) {
    if (*panel <= 0 || *second <= 0 || !GUI_valid_panel(*panel)) return;
    // A window of a named class: one a plug-in registered.
    if (*code == 99 && !gwin_control_class(class_name ? class_name : "")) {
        vel_printf("(E) A control of the window class %s cannot be made: no plug-in registered that class.\n",
                   class_name ? class_name : "");
        return;
    }
    PluginControlRequest r;
    r.class_name = class_name ? class_name : "";
    r.text = text ? text : "";
    r.code = *code;
    r.id = *id;
    r.panel = *panel;
    r.second = *second;
    r.style = *code == 81 ? 0x50200003u : static_cast<uint32_t>(*style);
    r.x = *x;
    r.y = *y;
    r.width = *width;
    r.height = *height;
    r.parent = GUI_panel_window(*panel);
    r.panel_kind = GUI_panel_word(*panel, kPwKind);
    const WindowHandle made = gwin_panel_shell().create_plugin_control(r);
    if (made != kNoWindow) *window = handle_value(made);
}

void destroy_dll_control(const int *first, const int *second, const intptr_t *window) {
    if (*first <= 0 || *second <= 0 || !window || *window == 0) return;
    gwin_panel_shell().destroy_control(static_cast<WindowHandle>(*window));
}

int GUI_overrideControl(const int *panel, const int *button, const intptr_t *window, intptr_t *previous,
                        intptr_t *next) {
    const int p = *panel, b = *button;
    const WindowHandle own = static_cast<WindowHandle>(*window);
    gwin_panel_shell().override_control(p, b, own);
    ControlMade made;
    made.window = own;
    gwin_panel_record_control(p, b, made);
    const int highest = GUI_panel_highest_button(p);
    // The control before it, wrapping round to the highest button's.
    WindowHandle before = kNoWindow;
    for (int k = b - 1; k >= 1 && before == kNoWindow; --k) before = GUI_get_button_window(p, k);
    if (before == kNoWindow) before = GUI_get_button_window(p, highest);
    // The control after it, wrapping round to button 1's.
    WindowHandle after = kNoWindow;
    int stopped = b + 1;
    for (; stopped <= highest; ++stopped) {
        after = GUI_get_button_window(p, stopped);
        if (after != kNoWindow) break;
    }
    if (after == kNoWindow) after = GUI_get_button_window(p, 1);
    *previous = handle_value(before);
    *next = handle_value(after);
    return stopped;
}

}  // extern "C"
