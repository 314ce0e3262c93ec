// MESSAGE, WIPE, PIXEL, GRESET, PAINT and CLEAR.
#include "commands/gui/window_area.h"

#include "cmdlang/variables/numbered_variables.h"
#include "commands/gui/viewport_worker.h"
#include "commands/settings/working_reset.h"
#include "graphics/display_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/views/view_operations.h"
#include "graphics/projection/window_mapping.h"

// Each statement here is a thin call into the title worker, the redraw code or the working-state
// reset, and nothing is kept between calls.
void gst_message(const std::string &text) { window_title_worker(text.c_str(), int(text.size())); }

void gst_wipe(void) { window_title_worker("", 0); }

void gst_pixel(const NumericTarget targets[3], int count) {
    double values[3];
    get_page_size(values);
    // The bound of 3 keeps a larger count from running past both arrays; an unnamed target skips
    // its value without shifting the later ones.
    for (int k = 0; k < count && k < 3; ++k)
        if (!targets[k].name.empty()) var_store_num_list(targets[k].name.c_str(), targets[k].index, 1, &values[k]);
}

void gst_greset(void) { reset_working_state(1); }

void gst_paint(void) {
    redraw_screen(1);
}

void gst_clear(void) {
    const int which = display_state().viewports_on ? 1 : 0;
    refresh_window_page(1, which);
    display_flush(1);
}
