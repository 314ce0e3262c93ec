// Fills the display pipeline's window-layer hooks with the services of the
// graphics windows.
#include "gwin/gwin_attach.h"

#include <sys/utsname.h>

#include <cstdio>

#include "graphics/window_layer.h"
#include "gwin/mixmodes/rop_drawing.h"
#include "gwin/gdi_device_text.h"
#include "gwin/gdi_drawing.h"
#include "gwin/glwindow/window_services.h"
#include "gwin/palette.h"
#include "gwin/bitmaps/bmp_file.h"

namespace {

// The service takes ymax before xmax while the hook takes xmax before ymax, so the last two
// pointers are crossed on purpose. Passing them straight through would swap width and height for
// the pipeline. The planes and colours are dropped.
void drawing_area(int *xmin, int *ymin, int *xmax, int *ymax) {
    int planes, colours;
    GIF2_drawing_area(xmin, ymin, ymax, xmax, &planes, &colours);
}

void forget_highlight_pen() { GIF2_forget_highlight_pen(); }

// No program of ours changes the desktop's colours, so there are none to
// give back.
void restore_system_colours() {}

// Returns the length the whole text needs, as snprintf counts it, not what was stored. "Linux 6.1"
// with size 8 stores "Linux 6" and its terminator but returns 9. When uname fails, out is left
// unwritten.
int os_version_text(char *out, int size) {
    struct utsname u;
    if (uname(&u) != 0) return 0;
    return std::snprintf(out, size_t(size), "%s %s", u.sysname, u.release);
}

// The two XOR colours are the tints of the rubber boxes' brushes.
void set_xor_colour(int which, int red, int green, int blue) {
    // Any nonzero which selects tint b; 0 selects tint a.
    if (which) GIF2_set_box_tint_b(red, green, blue);
    else GIF2_set_box_tint_a(red, green, blue);
}

}  // namespace

// Local wrappers stand where a hook needs another argument order, a choice between two services or
// a body of its own; the other hooks point straight at the services.
extern "C" void gwin_attach(void) {
    // This has to be a reference: the assignments below must reach the shared table, not a copy.
    WindowLayerHooks &h = window_layer_hooks();
    h.drawing_area = drawing_area;
    h.palette_size = GIF2_palette_size;
    h.set_palette_entry = GIF2_set_palette_entry;
    h.nearest_rgb = GIF2_nearest_rgb;
    h.set_pen_colour = GIF2_set_pen_colour;
    h.forget_cursor_pen = GIF2_forget_cursor_pen;
    h.forget_highlight_pen = forget_highlight_pen;
    h.line = GIF_line;
    h.arc = GIF2_arc;
    h.circle = GIF2_circle;
    h.fill_polygon = GIF2_fill_polygon;
    h.flush_polyline = GIF2_flush_polyline;
    h.text_out = GIF2_text_out;
    h.device_text = GIF2_device_text;
    h.xor_line = GIF2_xor_line;
    h.invert_area = GIF2_invert_area;
    h.clear_area = GIF2_clear_area;
    h.partial_clear = GIF_partialClear;
    h.clear_window = GIF2_clear_window;
    h.clear_offscreen = GIF2_clear_offscreen;
    h.offscreen_buffer = GIF2_offscreen_buffer;
    h.flush_area = GIF2_flush_area;
    h.save_under = GIF_saveUnder;
    h.restore_full_image = GIF2_restore_full_image;
    h.create_sprite = GIF2_create_sprite;
    h.clear_sprite = GIF2_clear_sprite;
    h.delete_sprite = GIF2_delete_sprite;
    h.load_pattern_bitmap = load_pattern_bitmap;
    h.delete_object = delete_pattern_bitmap;
    h.restore_system_colours = restore_system_colours;
    h.os_version_text = os_version_text;
    h.set_cursor_shape = GIF2_set_cursor_shape;
    h.set_xor_colour = set_xor_colour;
}
