// The shared OpenGL child window: creation, the GDI/OpenGL switch of the
// current window, and the copy of its pictures into the window surfaces.
#include "gwin/glwindow/gl_child_window.h"

#include <cairo.h>

#include <cstring>

#include "graphics/opengl/grove.h"
#include "graphics/opengl/ogl_context.h"
#include "graphics/opengl/opengl_window.h"
#include "graphics/primitives/cursor_cross.h"
#include "graphics/redraw/redraw.h"
#include "graphics/window_layer.h"
#include "gwin/gdi_drawing.h"
#include "gwin/glwindow/gl_child_window_internal.h"
#include "gwin/input/input_state.h"
#include "gwin/input/input_services.h"
#include "gwin/target_surfaces.h"
#include "gwin/window_table.h"
#include "kernel/messages/output.h"
#include "kernel/state/startup.h"

namespace gwin_internal {
// Moves one OpenGL rendering context between the graphics windows and copies its finished pictures
// into the surfaces of the window it serves. GIF_silentGwind makes the context through maker(),
// notes the served window in g_child and installs present as the renderer's hook, which leads to
// GIF2_present_opengl_picture. When the context cannot be made or OpenGL is switched off,
// back_to_gdi undoes the hook, the context and the window's record. The flags in g_child, the
// window table and the window layer's opengl_window word describe the same state and have to
// change together.
GlContextMaker g_gl_context_maker = nullptr;
}
using gwin_internal::g_gl_context_maker;

namespace {

GlChildState g_child;

int renderer_context() { return ogl_offscreen_window_open(); }

GlContextMaker maker() { return g_gl_context_maker ? g_gl_context_maker : renderer_context; }

bool tracing() { return read_switch("DEBUG_GLSILENTGWIND", kOnWhenY) != 0; }

// Needs a local bool named trace where it is used. The arguments are not evaluated while tracing
// is off, so they must have no side effects that the code relies on.
#define GL_TRACE(...)                                   \
    do {                                                \
        if (trace) vel_printf(__VA_ARGS__);             \
    } while (0)

void present(const uint8_t *rgba, int width, int height) { GIF2_present_opengl_picture(rgba, width, height); }

void redraw_whole_model() {
    const int kind = 9;
    redraw_items(kind, 0, 0, 0, "", 0);
}

// Gives up OpenGL in the current window: the context freed, its pictures no
// longer copied, the window's record a GDI window again.
void back_to_gdi(int window) {
    // The hook goes first, so that no picture is handed over while the context closes. g_child is
    // not touched here; callers set its flags themselves.
    ogl_context_set_present(nullptr);
    ogl_window_close();
    GIF2_set_window_opengl(window, 0, kNoWindow);
    window_layer_words().opengl_window = 0;
}

// Copies one surface's rows from the picture (row 0 at the bottom, drawn at
// device row ymax).
void copy_into(cairo_surface_t *s, const uint8_t *rgba, int width, int height, int ymax) {
    if (!s) return;
    // Pending Cairo drawing has to land before the pixels are written directly, and the mark_dirty
    // at the end tells Cairo that they changed.
    cairo_surface_flush(s);
    unsigned char *data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const int sw = cairo_image_surface_get_width(s), sh = cairo_image_surface_get_height(s);
    for (int r = 0; r < height; ++r) {
        // Turns the picture upside down, as its first row is the bottom one. With ymax 477 and 476
        // rows, row 0 goes to device row 477 and row 475 to device row 2. Rows that fall outside
        // the surface are skipped.
        const int row = ymax - r;
        if (row < 0 || row >= sh) continue;
        uint32_t *out = reinterpret_cast<uint32_t *>(data + size_t(row) * size_t(stride));
        const uint8_t *in = rgba + size_t(r) * size_t(width) * 4;
        // Copies the columns that picture and surface share. Bytes 255, 128, 0 and any alpha
        // become 0xFF8000; the alpha is dropped.
        for (int x = 0; x < width && x < sw; ++x)
            out[x] = (uint32_t(in[4 * x]) << 16) | (uint32_t(in[4 * x + 1]) << 8) | uint32_t(in[4 * x + 2]);
    }
    cairo_surface_mark_dirty(s);
}

}  // namespace

GlChildState &gl_child_state() { return g_child; }

// The child handle in gl_window is kept, so the next switch to OpenGL goes straight to the maker
// for a new context.
void gl_child_window_deleted(int id) {
    if (g_child.last_active != id) return;
    if (g_child.last_status == 1) {
        ogl_context_set_present(nullptr);
        ogl_window_close();
    }
    g_child.last_status = 0;
    g_child.opengl_on = 0;
    g_child.last_active = -1;
}

extern "C" {

// The arguments are unused, since the maker works for the current window. The handle is cleared
// first, so that a failure leaves no child behind.
int GIF2_create_opengl_window(WindowHandle, int, int, int, int, int) {
    g_child.gl_window = kNoWindow;
    if (maker()()) {
        g_child.gl_window = kOpenGlChildWindow;
        return 0;
    }
    gwin_shell().error_box("Can't create the GL window !", "Velko Error Message");
    gwin_shell().beep_information();
    return 1;
}

void GIF2_set_opengl_window(WindowHandle window) { g_child.gl_window = window; }

int GIF2_opengl_window_ready(void) { return g_child.gl_window != kNoWindow; }

// opengl_on is one flag for the one child, so it counts just while the window that holds the child
// is current.
int GIF2_is_opengl_active(void) {
    return GIF2_get_opengl_window() == GIF2_get_current_window() ? g_child.opengl_on : 0;
}

// Returns 1 after a switch, and the caller then redraws. On a failed context it returns 0 with the
// model already redrawn through GDI.
int GIF_silentGwind(int mode) {
    const bool trace = tracing();
    GL_TRACE("(DEBUG SWITCH GWIND to SILENT) GIF_silentGwind - mode = %d\n", mode);
    GL_TRACE("(DEBUG SWITCH GWIND to SILENT) GIF_silentGwind - lastGLstatus = %d\n", g_child.last_status);
    if (g_child.last_status == 0 && mode == 0) return 0;
    const int a = GIF2_get_current_window();
    // The test of the window matters: with OpenGL on in another window the call goes on and moves
    // the child here.
    if (mode && g_child.opengl_on && a == g_child.last_active) {
        vel_printf("(W) OpenGL already active.\n");
        return 0;
    }
    GL_TRACE("(DEBUG SWITCH GWIND to SILENT) GIF_silentGwind - GLgwind = %d\n", g_child.gl_window != kNoWindow);
    // Set when creating the child has just made a context for window a, so that the maker is not
    // run a second time below.
    bool made_for_a = false;
    if (mode && g_child.gl_window == kNoWindow) {
        GL_TRACE("(DEBUG SWITCH GWIND to SILENT) GIF_silentGwind - the OpenGL window has not been created yet.\n");
        int xmin, ymin, ymax, xmax, planes, colours;
        GIF2_drawing_area(&xmin, &ymin, &ymax, &xmax, &planes, &colours);
        if (GIF2_create_opengl_window(GIF2_get_frame_handle(a), 0, 0, xmax, ymax, 0) != 0) {
            // A child without a context would draw nothing: the window
            // stays a GDI window and shows the model.
            back_to_gdi(a);
            redraw_whole_model();
            return 0;
        }
        made_for_a = true;
    }
    g_child.opengl_on = mode ? 1 : 0;
    GL_TRACE("(DEBUG SWITCH GWIND to SILENT) GIF_silentGwind - now do the proper swapping ...\n");
    if (mode) {
        GL_TRACE("(DEBUG SWITCH GWIND to SILENT) GIF_silentGwind - MODE is ON\n");
        GL_TRACE("(DEBUG SWITCH GWIND to SILENT) GIF_silentGwind - active_window = %d\n", a);
        GL_TRACE("(DEBUG SWITCH GWIND to SILENT) GIF_silentGwind - lastGLactive = %d\n", g_child.last_active);
        if (g_child.last_active != a && g_child.last_active != -1) {
            GL_TRACE("active_window (%d) not equal to lastGLactive (%d)\n", a, g_child.last_active);
            // The window that loses the child becomes a GDI window in the table. The display lists
            // made for it are dropped before the context is made again for window a.
            if (g_child.last_status == 1) GIF2_set_window_opengl(g_child.last_active, 0, kNoWindow);
            OGL_resetGrove();
        }
        // The child moves to window a: its context is made again at a's size.
        if (!made_for_a && !maker()()) {
            // Both flags are cleared by hand because back_to_gdi leaves g_child alone; opengl_on
            // was already set above.
            g_child.opengl_on = 0;
            g_child.last_status = 0;
            back_to_gdi(a);
            redraw_whole_model();
            return 0;
        }
        // The served window is noted before the hook is installed, as GIF2_present_opengl_picture
        // drops pictures while last_active is not the current window.
        g_child.last_active = a;
        g_child.last_status = 1;
        GIF2_set_window_opengl(a, 1, g_child.gl_window);
        window_layer_words().opengl_window = 1;
        // A band still marked as shown would be XOR-drawn once more to erase it, and so appear on
        // the OpenGL picture.
        graphics_input_state().band_shown = 0;
        ogl_context_set_present(present);
    } else {
        GL_TRACE("(DEBUG SWITCH GWIND to SILENT) GIF_silentGwind - MODE is OFF\n");
        g_child.last_status = 0;
        // back_to_gdi resets the record of window a, so another window that holds the child needs
        // its own reset here.
        if (g_child.last_active > 0 && g_child.last_active != a)
            GIF2_set_window_opengl(g_child.last_active, 0, kNoWindow);
        back_to_gdi(a);
    }
    return 1;
}

void GIF2_present_opengl_picture(const unsigned char *rgba, int width, int height) {
    // The copy goes to the current window's surfaces, so a picture meant for another window must
    // not get through.
    if (!g_child.opengl_on || g_child.last_active != GIF2_get_current_window()) return;
    int xmin, ymin, ymax, xmax, planes, colours;
    GIF2_drawing_area(&xmin, &ymin, &ymax, &xmax, &planes, &colours);
    GraphicsTarget *t = current_target();
    if (!t) return;
    // Overlays are hidden before the copy and shown after it: an XOR erase over the new picture
    // would draw them instead.
    gwin_overlays_hide();
    copy_into(target_window(t), rgba, width, height, ymax);
    // The back buffer gets the same picture, so that a later copy from it to the window does not
    // bring back the old one.
    if (target_buffers(t)) copy_into(t->back_buffer.get(), rgba, width, height, ymax);
    // The picture replaced the cross at the current point with the rest.
    toggle_cursor_if_shown();
    gwin_overlays_show();
}

}  // extern "C"
