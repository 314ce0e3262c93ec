// Erasing: a box of the window and of the back buffer (bleras) and the new
// page (spage).
#include "graphics/primitives/cursor_cross.h"
#include "graphics/opengl/ogl_pipeline.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/primitives/primitives.h"
#include "graphics/window_layer.h"

namespace {

bool routed_to_opengl_window() { return pen_state().opengl_drawing && window_layer_words().opengl_window; }

}  // namespace

extern "C" {

void bleras(int x1, int y1, int x2, int y2) {
    if (!graphics_on()) return;
    const int ymax = window_extent().ymax;
    const int left = x1, top = ymax - y2, right = x2 + 1, bottom = ymax - y1 + 3;
    if (routed_to_opengl_window()) {
        OGL_clear();
        return;
    }
    const WindowLayerHooks &h = window_layer_hooks();
    // While drawing goes to the back buffer alone the window keeps its
    // picture: only the buffer is cleared.
    if (h.partial_clear && !window_layer_words().composition) h.partial_clear(left, top, right, bottom);
    if (h.clear_area) h.clear_area(x1, x2, y1 - 2, y2);
    toggle_cursor_if_shown();
}

void spage(void) {
    if (!graphics_on()) return;
    int xmin, xmax, ymin, ymax;
    query_window_extent(&xmin, &xmax, &ymin, &ymax);
    const WindowLayerHooks &h = window_layer_hooks();
    if (h.clear_window && !window_layer_words().composition) h.clear_window();
    if (h.clear_offscreen) h.clear_offscreen();
    toggle_cursor_if_shown();
}

}  // extern "C"
