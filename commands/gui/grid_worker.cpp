// GRID's worker over the display pipeline's grid settings.
#include "commands/gui/grid_worker.h"

#include <cmath>

#include "commands/settings/run_settings.h"
#include "graphics/display_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/views/grid.h"
#include "gwin/startup/device_settings.h"

namespace {

void refresh_and_flush() {
    set_refresh_pending(1);
    display_flush(1);
}

// The settings the request asks for, the present ones where it keeps them
// (the box and the view mask among them).
GridSettings working_values(const DisplayGridRequest &r) {
    GridSettings g = grid_settings();
    for (int i = 0; i < 2; ++i) g.spacing[i] = r.spacing[i] != 0.0 ? r.spacing[i] : defaults_block().grid;
    g.labels = r.marks > 0 ? 1 : 0;
    const int word = device_settings().grid_word;
    g.style_word = r.pen != 0 ? (word / 4096) * 4096 + r.pen : word;
    if (r.c != 0.0) g.label_width_factor = std::fabs(r.c);
    if (r.height != 0.0) g.label_size = r.height;
    if (r.box_given) {
        for (int i = 0; i < 6; ++i) g.box[i] = r.box[i];
        g.box_switch = 0;
        g.no_snapping = r.u != 0 ? 1 : 0;
    } else {
        g.box_switch = 1;
        g.no_snapping = 0;
    }
    return g;
}

}  // namespace

void grid_worker(const DisplayGridRequest &r) {
    DisplayState &d = display_state();
    if (r.mode == 1) {
        d.grid_switch = 0;
        refresh_and_flush();
        return;
    }
    const GridSettings g = working_values(r);
    const int kept = r.mode == 3 ? 0 : 1;
    if (kept) {
        d.grid_switch = 1;
        grid_settings() = g;  // the box stays as it was when none was given
    }
    if (!d.graphics_output_off || d.plot_active) draw_grid(&g, kept);
    refresh_and_flush();
}
