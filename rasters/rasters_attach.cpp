// The raster display's hooks.
#include "rasters/rasters_attach.h"

#include "commands/solids/statements/image_params.h"
#include "graphics/display_hooks.h"
#include "cmdlang/statements/statement_services.h"
#include "graphics/display_state.h"
#include "graphics/primitives/pen_colours.h"
#include "graphics/viewports/viewports.h"
#include "images/image_hooks.h"
#include "rasters/cloth_operations.h"
#include "rasters/cloth_table.h"
#include "rasters/frame_sequence.h"
#include "rasters/text_page.h"

namespace {

// The refresh names the graphics window; cloths are kept per viewport:
// the current one, 1 while viewports are off.
// With viewports on, the refresh prepares the area of the viewport (or of
// the part of it redrawn): the cloths stay inside it.
void draw_current_viewport(int) {
    const DisplayState &d = display_state();
    if (d.viewports_on) {
        const int *a = d.viewport_area;
        if (a[1] > a[0] && a[3] > a[2]) return cloth_draw_window_area(drawing_viewport(), a);
        return cloth_draw_window(drawing_viewport());
    }
    cloth_draw_window(1);
}

// A reset of the viewports empties the cloth table and ends a text page.
void reset_viewport_contents() {
    cloth_reset();
    text_page_close();
}

// Turned and rectified cloths are filled with the background pen's colour.
void background_pen_percent(int *red, int *green, int *blue) {
    const int pen = 0;
    get_pen_rgb_percent(pen, red, green, blue);
}

int show_text_page(const char *host_path, const char *name, int first_row, int first_column) {
    return text_page_show(host_path, name, first_row, first_column) ? 1 : 0;
}

}  // namespace

void rasters_attach() {
    DisplayHooks &d = display_hooks();
    d.cloth_count = cloth_count;
    d.cloth_draw_window = draw_current_viewport;
    d.cloth_reset = reset_viewport_contents;
    d.text_page_shown = text_page_shown;
    d.redraw_text_page = redraw_text_page;
    d.text_page_find_field = text_page_find_field;
    d.text_page_pick_field = text_page_pick_field;
    statement_services().text_page_show = show_text_page;
    d.cloth_placement = cloth_placement;
    ImageStatementHooks &s = image_statement_hooks();
    s.cloth_operation = cloth_operation;
    s.frame_compose = frame_compose;
    s.cloth_numbers = cloth_get_numbers;
    s.cloth_points = cloth_get_points;
    s.cloth_texts = cloth_get_texts;
    image_hooks().background_percent = background_pen_percent;
}
