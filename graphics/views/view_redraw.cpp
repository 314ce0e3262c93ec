// The redraw that ends a view change.
#include "graphics/views/view_redraw.h"

#include "graphics/display_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/projection/window_mapping.h"
#include "model/store/layer_state.h"

// The automatic clear is read at each call, so perspective_zoom can hold back a redraw by lowering
// the flag around its steps; the flush runs either way.
bool automatic_refresh_on() { return display_state().auto_clear != 0; }

void refresh_page(int force, int which) { refresh_window_page(force, which); }

void redraw_after_view_change(int kind) {
    if (automatic_refresh_on()) {
        const int viewport = 0, arg = 0;
        redraw_items(kind, viewport, arg, arg, "", 0);
    } else {
        chain_set_all_occurrences();
    }
    const int flush = 1;
    display_flush(flush);
}
