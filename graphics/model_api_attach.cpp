// Fills the model library's hook table of the by-reference item interface
// with the display pipeline's services: the current view for the plug-in
// view getters, highlight drawing and the window frame of the border
// switch, drawing an item, clipping a line against the window, the
// window entries of the setters, and the view transform for the model's
// selection and region tests.
#include "graphics/model_api_attach.h"

#include <cstring>

#include "graphics/display_hooks.h"
#include "graphics/item_draw.h"
#include "graphics/pen_state.h"
#include "graphics/view_parameters.h"
#include "graphics/view_projection.h"
#include "model/api_hooks.h"
#include "model/api_settings.h"
#include "model/service_hooks.h"

namespace {

// The view's rotation is stored by columns; plug-ins get it row by row.
int view_values(ApiViewValues *out) {
    const ViewParameters &v = view_parameters();
    std::memcpy(out->eye, v.eye, sizeof out->eye);
    std::memcpy(out->focus, v.focus, sizeof out->focus);
    std::memcpy(out->origin, v.origin, sizeof out->origin);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) out->rotation[3 * row + column] = v.rotation[3 * column + row];
    out->view_angle = v.view_angle;
    return 1;
}

void highlight(int on) {
    int word = on;
    set_highlight(&word);
}

// Drawing by reference: the item itself when draw_item is done with it
// (drawn, hidden or of a type without a drawing), null when it failed.
void *draw_by_reference(ItemRecord *item, int *skip, int *carry, int *drawn) {
    return draw_item(item, skip, carry, drawn) ? item : nullptr;
}

void window_frame() {
    if (display_hooks().draw_window_frame) display_hooks().draw_window_frame();
}

}  // namespace

void attach_model_api_hooks() {
    settings_display_hooks().draw_window_frame = window_frame;
    ApiDisplayHooks &hooks = api_display_hooks();
    hooks.view_values = view_values;
    hooks.set_highlight = highlight;
    hooks.draw_item = draw_by_reference;
    api_service_hooks().line_clip = clip_segment_to_window;
    // The model's selection and region tests measure in the current view.
    model_service_hooks().world_to_view = world_to_view;
    model_service_hooks().view_xy = view_xy;
    attach_model_api_window_hooks();
}
