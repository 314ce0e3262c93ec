// The raster display's hooks.
#include "rasters/rasters_attach.h"

#include "commands/solids/statements/image_params.h"
#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "rasters/cloth_operations.h"
#include "rasters/cloth_table.h"
#include "rasters/frame_sequence.h"

namespace {

// The refresh names the graphics window; cloths are kept per viewport:
// the current one, 1 while viewports are off.
void draw_current_viewport(int) {
    const DisplayHooks &h = display_hooks();
    cloth_draw_window(display_state().viewports_on && h.current_viewport ? h.current_viewport() : 1);
}

}  // namespace

void rasters_attach() {
    DisplayHooks &d = display_hooks();
    d.cloth_count = cloth_count;
    d.cloth_draw_window = draw_current_viewport;
    d.cloth_reset = cloth_reset;
    d.cloth_placement = cloth_placement;
    ImageStatementHooks &s = image_statement_hooks();
    s.cloth_operation = cloth_operation;
    s.frame_compose = frame_compose;
    s.cloth_numbers = cloth_get_numbers;
    s.cloth_points = cloth_get_points;
    s.cloth_texts = cloth_get_texts;
}
