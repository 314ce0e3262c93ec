// GLWndProc: paint and size of the OpenGL child; everything else as in the
// GDI procedure with the child's differences.
#include "gwin/glwindow/gl_window_procedure.h"

#include "graphics/opengl/ogl_viewing.h"
#include "graphics/window_layer.h"
#include "gwin/dyninput/dynamic_input.h"
#include "gwin/glwindow/gl_child_window.h"
#include "gwin/graphics_start.h"
#include "gwin/input/input_state.h"
#include "gwin/input/window_procedure.h"
#include "gwin/keys/key_handlers.h"
#include "gwin/rubber/rubber_band.h"
#include "gwin/window_table.h"
#include "kernel/messages/output.h"

namespace {

// Repaints from the renderer's display lists; the picture reaches the
// window through the child's present hook. The paint right after a size
// change only validates.
void paint(int window) {
    ResizeState &r = resize_state();
    if (graphics_start_state().event_debug)
        vel_printf("(GLWndProc) WM_PAINT - handle = %d - resizeFlag = %d\n", window, r.resize_flag);
    if (r.resize_flag) {
        r.resize_flag = 0;
        return;
    }
    if (dynamic_input_box().focus) return;
    GraphicsInputState &s = graphics_input_state();
    if (s.band_shown) {
        GIF2_draw_band(s.last_x, s.last_y, 0);
        s.band_shown = 0;
        s.last_x = s.last_y = 0;
    }
    // The vane drawn last sets the view of the picture again, not the view
    // as it stands now (which the next redraw shows).
    OGL_setWMPaintMode(1);
    GIF2_restoreImageOpenGL(gl_child_state().gl_window);
    OGL_setWMPaintMode(0);
}

}  // namespace

int GLWndProc(int window, const GwinEvent &e) {
    switch (e.kind) {
        case GwinEventKind::kPaint: paint(window); return 0;
        case GwinEventKind::kSize: GIF2_opengl_resize(window, e.x, e.y, e.button); return 0;
        case GwinEventKind::kTimer:
        case GwinEventKind::kAnswer:
            // Timers and the posted answer are addressed to the graphics
            // window itself.
            return GWndProc(window, e);
        default: return gwin_window_procedure(window, e, 1);
    }
}

int gwin_window_event(int window, const GwinEvent &e) {
    const GlChildState &c = gl_child_state();
    const bool child_serves = c.gl_window != kNoWindow && c.last_status == 1 && c.last_active == window &&
                              gwin_window_record(window).opengl == 1;
    return child_serves ? GLWndProc(window, e) : GWndProc(window, e);
}
