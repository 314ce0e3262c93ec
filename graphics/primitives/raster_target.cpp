// The raster target of the primitives.
#include "graphics/primitives/raster_target.h"

#include "graphics/primitives/pen_state.h"
#include "graphics/window_layer.h"

extern "C" {

// Sets up, frees and routes to the off-screen bitmap. Neither begin nor end touches raster_on, so
// the caller has to switch the routing on and off around its drawing.
void begin_raster_target(const int *x_origin, const int *top_y, const int *width, const int *height, int *status) {
    const WindowLayerHooks &h = window_layer_hooks();
    if (!graphics_on() || !h.create_sprite) {
        *status = 1;
        return;
    }
    PenState &p = pen_state();
    p.raster_x = *x_origin;
    // With ymax 799 and a top_y of 100 the origin becomes 699.
    p.raster_y = window_extent().ymax - *top_y;
    p.raster_width = *width;
    p.raster_height = *height;
    h.create_sprite(*width, *height);
    if (h.clear_sprite) h.clear_sprite(*width, *height);
    p.current_colour = -1;
    *status = 0;
}

void end_raster_target(void) {
    if (window_layer_hooks().delete_sprite) window_layer_hooks().delete_sprite();
}

void set_raster_routing(const int *flag) { pen_state().raster_on = *flag != 0; }

}  // extern "C"
