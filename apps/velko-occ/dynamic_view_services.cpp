// The dynamic view's services from the graphics windows.
#include "apps/velko-occ/dynamic_view_services.h"

#include "graphics/display_hooks.h"
#include "graphics/views/dynamic_view.h"
#include "gwin/input/event_store.h"
#include "gwin/input/input_polls.h"
#include "gwin/input/input_state.h"
#include "gwin/input/poll_wait.h"

namespace {

// The next event the window's input poll reports: a pass that took only
// events it does not report (a button pressed, not yet released) leaves its
// outputs as they were, and what is left in the queues goes to the window
// procedures before the next wait. 0 when nothing can arrive any more.
int read_locator(int *x, int *y, int *code) {
    constexpr int kNothing = -9999;
    for (;;) {
        if (!gwin_wait_for_event(-1)) return 0;
        int px = *x, py = *y, c = kNothing, key = 0;
        GIF2_input_poll(&px, &py, &c, &key);
        if (c != kNothing) {
            *x = px;
            *y = py;
            *code = c;
            return 1;
        }
        gwin_dispatch_events();
    }
}

// The mouse view operations are the window procedures' own drag and wheel
// services, looked up when they are used.
void pan(int x0, int y0, int x1, int y1) {
    if (gwin_input_hooks().pan_view) gwin_input_hooks().pan_view(x0, y0, x1, y1);
    else display_service_missing("mouse pan");
}

void zoom(int x, int y, int n, int direction) {
    if (gwin_input_hooks().zoom_at) gwin_input_hooks().zoom_at(x, y, n, direction);
    else display_service_missing("mouse zoom");
}

void orbit(int dx, int dy) {
    if (gwin_input_hooks().spin_view) gwin_input_hooks().spin_view(dx, dy);
    else display_service_missing("mouse orbit");
}

}  // namespace

void attach_dynamic_view_services() {
    DynamicViewHooks &h = dynamic_view_hooks();
    h.read_locator = read_locator;
    h.pan = pan;
    h.zoom = zoom;
    h.orbit = orbit;
    h.stop_poll_timer = [] { GIF2_set_poll_timer(0, 0); };
    h.set_event_code = GUI_set_event_code;
    h.last_pointer = [](int *x, int *y) {
        *x = pointer_event_record().x;
        *y = pointer_event_record().y;
    };
    h.record_button_event = GUI_record_button_event;
}
