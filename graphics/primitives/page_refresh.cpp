// Clearing and decorating the page of the current graphics window.
#include <cstring>

#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "graphics/labels.h"
#include "graphics/primitives/primitives.h"
#include "graphics/views/grid.h"
#include "graphics/views/vane.h"
#include "graphics/window_layer.h"
#include "graphics/projection/window_mapping.h"

extern "C" {

// Chooses between a new page and erasing a box. With partial clearing off the whole page goes;
// with viewports on, which = 0 takes the page rectangle and any other value the current viewport's
// area.
void clear_window_area(int which) {
    DisplayState &d = display_state();
    const PageRectangle &p = page_rectangle();
    if (!window_layer_words().partial_clear) {
        spage();
    } else if (d.viewports_on) {
        // The viewport area is stored as x0, x1, y0, y1, while bleras takes two corners, x0, y0,
        // x1, y1.
        int x0 = p.x0, x1 = p.x1, y0 = p.y0, y1 = p.y1;
        if (which != 0) {
            x0 = d.viewport_area[0];
            x1 = d.viewport_area[1];
            y0 = d.viewport_area[2];
            y1 = d.viewport_area[3];
        }
        // An OpenGL window is cleared by its renderer.
        if (!window_layer_words().opengl_window) bleras(x0, y0, x1, y1);
    } else if (p.x0 == p.full_x0 && p.x1 == p.full_x1 && p.y0 == p.full_y0 && p.y1 == p.full_y1) {
        // A page rectangle equal to the full one in all four limits needs no box, so the whole
        // page is renewed.
        spage();
    } else {
        bleras(p.x0, p.y0, p.x1, p.y1);
    }
    d.markers_stale = 1;
    if (d.background_pattern > 0) {
        const int box[4] = {p.x0, p.x1, p.y0, p.y1};
        if (display_hooks().draw_xor_box)
            display_hooks().draw_xor_box(box);
        else
            display_service_missing("window background pattern");
    }
}

// The force word overrides only the auto_clear switch; the two output checks before it still stop
// the refresh. Clearing must come first, since the cloth, frame, title, grid, document and vane
// are drawn onto the cleared page.
void refresh_window_page(int force, int which) {
    const DisplayState &d = display_state();
    if (d.graphics_output_off) return;
    if (d.plot_active && !d.screen_output) return;
    if (!d.auto_clear && force == 0) return;
    clear_window_area(which);
    const DisplayHooks &h = display_hooks();
    if (h.cloth_draw_window) h.cloth_draw_window(window_layer_words().current_window);
    if (d.frame_switch || (d.viewports_on && which != 0)) draw_window_frame();
    const int title_length = int(std::strlen(d.window_title));
    // The title is left out with viewports on, whereas the frame is then drawn for any nonzero
    // which, even with its switch off.
    if (!d.viewports_on && title_length > 0 && d.title_switch) draw_window_title(d.window_title, &title_length);
    if (d.grid_switch) draw_page_grid();
    if (h.draw_document) h.draw_document();
    if (d.vane_switch) draw_page_vane();
}

}  // extern "C"
