// Typed-character echo, the view-drag refresh hold, the resize bookkeeping,
// the prompt text and the coordinate hook library's call.
#include "gwin/keys/key_handlers.h"

#include <cmath>
#include <cstring>
#include <string>

#include "cmdlang/input/interp_hooks.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/viewports/viewports.h"
#include "graphics/window_layer.h"
#include "gwin/graphics_start.h"
#include "gwin/graphics_targets.h"
#include "gwin/input/event_store.h"
#include "gwin/input/input_services.h"
#include "gwin/keys/key_handlers_internal.h"
#include "gwin/rubber/rubber_band.h"
#include "gwin/window_table.h"
#include "kernel/messages/output.h"
#include "kernel/geometry/vectors.h"

namespace gwin_internal {
std::string g_command_echo;
std::string g_last_prompt;
PendingPage g_pending[kGraphicsWindows + 1];
}  // namespace gwin_internal
using gwin_internal::g_command_echo;
using gwin_internal::g_last_prompt;
using gwin_internal::g_pending;
using gwin_internal::PendingPage;

namespace {

ResizeState g_resize;

void trace_size(const char *procedure, int window) {
    if (graphics_start_state().event_debug)
        vel_printf("(%s) WM_SIZE - handle = %d - resizeFlag = %d\n", procedure, window, g_resize.resize_flag);
}

}  // namespace

ResizeState &resize_state() { return g_resize; }

namespace {


// The pipeline's reaction to a new window size: the current window's bitmap
// is made anew at that size, the page follows the new extent and the
// picture is drawn again (the window kept its first size before, and a
// larger frame showed a strip of nothing). Another window keeps its
// picture on the bottom edge of a bitmap of the new size, and its page
// follows when it becomes current.
void window_resized(int window, int width, int height) {
    if (window < 1 || window > kGraphicsWindows) return;
    int w = 0, h = 0;
    if (!gwin_window_size(window, &w, &h)) return;
    PendingPage &p = g_pending[window];
    if (!p.pending) {
        // The extent the drawing area had at the old size.
        const int extent[4] = {0, w - 1, 2, h - 3};
        std::memcpy(p.page, extent, sizeof extent);
    }
    const bool current = window == GIF2_get_current_window() && window == gwin_current();
    if (!gwin_resize_window(window, width, height, current ? 0 : 1) && !p.pending) return;
    p.pending = true;
    if (current) GIF2_apply_pending_size(window);
}

}  // namespace

extern "C" void GIF2_apply_pending_size(int window) {
    if (window < 1 || window > kGraphicsWindows || !g_pending[window].pending) return;
    if (window != GIF2_get_current_window() || window != gwin_current()) return;
    PendingPage p = g_pending[window];
    g_pending[window] = PendingPage();
    resize_page(p.page);
}

namespace {
}  // namespace

extern "C" {

void GIF2_command_input_char(int c) {
    if (c == 10) g_command_echo.clear();
    else g_command_echo += char(c);
    hook_set_command_edit_text(g_command_echo.c_str());
}

void GIF2_clear_command_line(const char *) { GIF2_command_input_char(10); }

void GIF2_hold_refresh(void) {
    if (!g_resize.hold_begun) {
        if (!redraw_state().refresh_hold) {
            gwin_settle_window();
            redraw_state().refresh_hold = 1;
            g_resize.held_here = 1;
        }
        g_resize.hold_begun = 1;
    }
}

void GIF2_release_refresh(void) {
    if (g_resize.held_here) {
        g_resize.held_here = 0;
        redraw_state().refresh_hold = 0;
    }
    g_resize.hold_begun = 0;
}

void GIF2_gdi_resize(int window, int width, int height, int minimised, int flag) {
    trace_size("GWndProc", window);
    if (width == 0 || height == 0) return;
    const int single_frame = GIF2_get_windowing_mode() == kModeSingleFrame;
    if (minimised) {
        if (single_frame) g_resize.resize_counter = 0;
        return;
    }
    if (!g_resize.restore_from_icon && !GIF2_get_creating_window()) {
        window_resized(window, width, height);
        if (flag) g_resize.resize_flag = 1;
        if (single_frame) ++g_resize.resize_counter;
    }
}

void GIF2_opengl_resize(int window, int width, int height, int minimised) {
    trace_size("GLWndProc", window);
    const int single_frame = GIF2_get_windowing_mode() == kModeSingleFrame;
    const bool drawing_here = window_layer_words().opengl_window && GIF2_current_opengl() &&
                              GIF2_get_opengl_window() == GIF2_get_current_window();
    if (!drawing_here) {
        if (single_frame) g_resize.resize_counter = 0;
        return;
    }
    if (width == 0 || height == 0) return;
    if (minimised) {
        if (single_frame) g_resize.resize_counter = 0;
        return;
    }
    if (!g_resize.restore_from_icon && single_frame) ++g_resize.resize_counter;
}

void GIF2_show_prompt(const char *text) {
    if (!text) text = "";
    if (graphics_start_state().polling_hint_in_statusbar) hook_shell_show_prompt(text);
    if (text != g_last_prompt.c_str()) g_last_prompt = text;
}

int GIF2_call_hook(int x, int y, char *text1, char *text2, char *text3, int flag) {
    const CoordinateHookLibrary &library = coordinate_hook_library();
    if (!library.dyn_hook) {
        vel_printf("(E) The coordinate hook library is not loaded\n");
        return -1;
    }
    double p[3], q[3];
    GUI_window_to_world(x, y, p);
    GUI_window_to_world(pointer_event_record().anchor_x, pointer_event_record().anchor_y, q);
    const double d = dist3d(p, q);
    // The direction in the view plane: pixels run right and down.
    const double dx = x - pointer_event_record().anchor_x, dy = pointer_event_record().anchor_y - y;
    const double a = (dx == 0 && dy == 0) ? 0.0 : std::atan2(dy, dx) * 180.0 / M_PI;
    return library.dyn_hook(p[0], p[1], p[2], d, a, dynamic_input_parameters().hook_value, text1, text2, text3,
                            flag);
}

int GIF2_grey_close_item(WindowHandle) { return 0; }

}  // extern "C"
