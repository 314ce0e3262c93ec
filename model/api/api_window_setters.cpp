// The setters of the window state of the by-reference interface: raising
// the graphics or the dialogue window, the dialogue area's size, the
// alternate locator area and the mouse cursor, and the paged listings of
// the dash and font tables. They reach the window layer through
// settings_display_hooks(); without windows they do nothing.
#include "kernel/messages/messages.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "model/api/api_settings.h"
#include "model/geometry/service_hooks.h"

namespace {

bool windows_present() {
    SettingsDisplayHooks &h = settings_display_hooks();
    return h.windows_present && h.windows_present();
}

// One table listed between the start and the end of paged output.
void paged(void (*listing)(), const char *what) {
    if (!listing) {
        service_missing(what);
        return;
    }
    begin_paged_output(1);
    listing();
    begin_paged_output(0);
}

}  // namespace

extern "C" {

void window_switch(const int *code, int *value) {
    SettingsDisplayHooks &h = settings_display_hooks();
    if (h.window_setting_switch && h.window_setting_switch()) return;
    if (*code < 1 || *code > 4 || !windows_present()) return;
    if (*code == 4) {
        if (*value <= 1) {
            print_message_by_value(1, 2);
        } else if (!h.dialogue_lines_set) {
            service_missing("the size of the dialogue area");
        } else {
            h.dialogue_lines_set(*value);
        }
        return;
    }
    // The hidden flag of the dialogue window: code 1 toggles it, 2 clears
    // it, 3 sets it; the window layer shows or hides the message window by
    // it when the window is raised.
    int &hidden = kernel_flags().dialogue_hidden;
    hidden = *code == 1 ? !hidden : *code == 3;
    static const int kWindowValue[4] = {0, -1, 1, 0};
    *value = kWindowValue[*code];
    if (h.raise_window) h.raise_window(*value);
    if (h.pending_switch_clear) h.pending_switch_clear();
}

void locator_area_set(const int *xmin, const int *xmax, const int *ymin, const int *ymax, int *error) {
    SettingsDisplayHooks &h = settings_display_hooks();
    *error = h.locator_area_set && h.locator_area_set(*xmin, *xmax, *ymin, *ymax) ? 0 : 1;
}

void cursor_position_set(int x, int y) {
    if (!windows_present()) return;
    SettingsDisplayHooks &h = settings_display_hooks();
    if (h.set_cursor_position)
        h.set_cursor_position(x, y);
    else
        service_missing("moving the mouse cursor");
}

void list_dash_table_paged(void) { paged(settings_display_hooks().list_dash_table, "the dash table listing"); }

void list_font_table_paged(void) { paged(settings_display_hooks().list_font_table, "the font table listing"); }

}  // extern "C"
