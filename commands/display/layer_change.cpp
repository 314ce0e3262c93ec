// Layer visibility and treatability changes, with the immediate drawing of
// the layers a SEE or IGNORE "display" changed.
#include "commands/display/layer_change.h"

#include <cstring>

#include "graphics/opengl/ogl_pipeline.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/viewports/viewport_view_block.h"
#include "gwin/startup/device_settings.h"
#include "kernel/containers/bits.h"
#include "model/api/api_hooks.h"
#include "model/store/layer_state.h"
#include "model/public/velko_api.h"

namespace {

constexpr int kLayers = 256;

// Redraws the visible items; erase draws them in the background colour.
void redraw_visible(int erase) {
    const int kind = 5, viewport = 0, arg1 = 0, arg2 = 0;
    int highlight = erase;
    redraw_items(kind, viewport, arg1, arg2, "", highlight);
}

// Only the changed layers are drawn: the layer mask holds just them and
// items on no layer are left out; hiding erases them.
void draw_changed_layers(int action, const unsigned char changed[32]) {
    if (is_opengl_drawing()) {
        redraw_visible(0);
    } else {
        unsigned char saved[32];
        get_layer_mask(saved);
        set_layer_mask(changed);
        set_negative_layer_switch(0);
        if (action == 2) set_highlight(1);
        redraw_visible(action == 2 ? 1 : 0);
        if (action == 2) set_highlight(0);
        set_layer_mask(saved);
        set_negative_layer_switch(1);
    }
    const int flush = 1;
    display_flush(flush);
    if (is_opengl_drawing()) OGL_terminateDisplayPipeline(0);
}

}  // namespace

void layer_state_change(int action, int target, const LayerSelection &selection) {
    if (target != 3) {
        view_block().background_pass = action == 2 ? 0 : 1;
        return;
    }
    // Erasing at once needs a device that can highlight.
    const bool now = selection.marked[0] && (action == 1 || (action == 2 && device_settings().highlight));
    unsigned char changed[32] = {};
    int treatable[8];
    give_ivisf(treatable);
    for (int n = 1; n <= kLayers; ++n) {
        if (!selection.marked[n]) continue;
        const int bit = n - 1;
        switch (action) {
            case 1: set_layer_shown(bit, 1); break;
            case 2: set_layer_shown(bit, 0); break;
            case 3: mapset(treatable, bit); break;
            case 4: bitmap_clear(treatable, bit); break;
            default: break;
        }
        if (now) mapset(changed, bit);
    }
    if (action >= 3) set_second_layer_mask(treatable);
    if (now) draw_changed_layers(action, changed);
}
