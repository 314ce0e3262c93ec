// The GWINDOW parameter block, its setters and action, and the windowing-
// mode check of WINDOW.
#include "gwin/window_statements.h"

#include <string>

#include "cmdlang/messages/message_lines.h"
#include "graphics/redraw/redraw.h"
#include "gwin/graphics_targets.h"
#include "gwin/window_table.h"
#include "kernel/messages/output.h"

namespace {

GwindowParams g_params;

constexpr size_t kTitleMax = 133;

}  // namespace


void gst_gwindow_reset(void) { g_params = GwindowParams(); }

void gst_gwindow_set_id(int id) { g_params.id = id; }

void gst_gwindow_set_position(int x, int y) {
    g_params.x = x;
    g_params.y = y;
    g_params.changed = 1;
}

void gst_gwindow_set_width(int width) {
    g_params.width = width;
    g_params.changed = 1;
}

void gst_gwindow_set_height(int height) {
    g_params.height = height;
    g_params.changed = 1;
}

void gst_gwindow_set_title(const std::string &title) {
    g_params.title = title.substr(0, kTitleMax);
    g_params.changed = 1;
}

void gst_gwindow_set_prog_id(const std::string &prog_id) {
    g_params.progId = prog_id;
    g_params.changed = 1;
}

void gst_gwindow_set_background(int background) {
    g_params.background = background;
    g_params.changed = 1;
}

void gst_gwindow_set_stack(int stack) {
    g_params.stack = stack;
    g_params.changed = 1;
}

void gst_gwindow_set_delete(void) {
    g_params.deleteRequested = 1;
    g_params.changed = 1;
}

int gst_gwindow_set_arrange(int mode) {
    if (mode < 1 || mode > 8) {
        cmd_error("parameter out of range");
        return 0;
    }
    g_params.arrangeMode = mode;
    return 1;
}

void gst_gwindow_float(int flag) { GIF2_float_window(g_params.id, flag); }

int gst_gwindow_apply(void) {
    const GwindowParams &p = g_params;
    if (GIF2_get_windowing_mode() == kModeSingleFrame) return vel_printf("(W) GWINDOW not allowed in SDI mode\n");
    if (p.deleteRequested) return GIF2_delete_window(p.id);
    if (p.arrangeMode) {
        GIF2_window_arrange(p.id, p.arrangeMode);
        return 1;
    }
    // A window number that is not in use yet is made, as the Window menu's
    // new window is: GWINDOW 2 alone answered nothing and made nothing.
    const bool known = p.id < 1 || p.id > kGraphicsWindows || GIF2_get_window_handle_if_used(p.id) != kNoWindow;
    if (!p.changed && known) return GIF2_activate_window(p.id);
    // A new window without title= has the default title (an empty one only
    // leaves an existing window's title as it is).
    const std::string title = !p.title.empty() || known ? p.title : "Graphic Window " + std::to_string(p.id);
    const int made = GIF2_create_window(p.id, p.x, p.y, p.width, p.height, title, p.background, p.progId);
    // A new window shows its background (and the model) at once, not only
    // after its frame is first resized.
    if (made == 1 && !known && p.progId.empty() && GIF2_get_current_window() == p.id) {
        redraw_screen(1);
    }
    return made;
}

int gst_window_mode_allows(void) {
    if (GIF2_get_windowing_mode() == kModeSingleFrame) return 1;
    vel_printf("(W) WINDOW not allowed in MDI or TDI mode\n");
    return 0;
}
