// Saving and loading a graphics window's view state: the pipeline's
// viewports, live view, view words, layer mask, page and window title,
// copied as whole records (the pipeline's records know their own layout).
#include "gwin/window_view_state.h"

#include <algorithm>
#include <cstring>

#include "graphics/display_state.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/viewports/viewport_state.h"
#include "graphics/viewports/viewport_view_block.h"
#include "graphics/projection/window_mapping.h"
#include "model/store/layer_state.h"

// Moves the pipeline's live view records into and out of a heap record behind a SavedWindowView.
// Saving and loading walk the same fields in opposite directions, so a field added here has to be
// added to both. Starting a new window overwrites the live records directly and touches no saved
// copy, so the outgoing window must be saved before it.
struct WindowViewState {
    ViewportState viewports;
    ViewParameters parameters;
    ViewState state;
    ViewBlock block;
    unsigned char layer_mask[32] = {};
    PageRectangle page;
    int viewports_on = 0;
    int viewport_area[4] = {};
    char title[133] = "";
};

void view_save_to_window(SavedWindowView *saved) {
    // Later saves overwrite the same record, and since the pointer is shared, copies of this
    // SavedWindowView see the new state too.
    if (!saved->state) saved->state = std::make_shared<WindowViewState>();
    WindowViewState &s = *saved->state;
    s.viewports = viewport_state();
    s.parameters = view_parameters();
    s.state = view_state();
    s.block = view_block();
    get_layer_mask(s.layer_mask);
    s.page = page_rectangle();
    const DisplayState &d = display_state();
    s.viewports_on = d.viewports_on;
    std::copy(d.viewport_area, d.viewport_area + 4, s.viewport_area);
    // The save is sized by this array and the load by the display state's, so both must have the
    // same length.
    std::memcpy(s.title, d.window_title, sizeof s.title);
}

int view_load_from_window(const SavedWindowView &saved) {
    if (!saved.state) return 0;
    const WindowViewState &s = *saved.state;
    viewport_state() = s.viewports;
    view_parameters() = s.parameters;
    view_state() = s.state;
    view_block() = s.block;
    set_layer_mask(s.layer_mask);
    page_rectangle() = s.page;
    DisplayState &d = display_state();
    d.viewports_on = s.viewports_on;
    std::copy(s.viewport_area, s.viewport_area + 4, d.viewport_area);
    std::memcpy(d.window_title, s.title, sizeof d.window_title);
    return 1;
}

void view_start_new_window(void) {
    // The reset has to come first, because the page rectangle written below lives in the same
    // viewport state.
    viewport_state_reset();
    display_state().viewports_on = 0;
    int xmin, xmax, ymin, ymax;
    query_window_extent(&xmin, &xmax, &ymin, &ymax);
    set_full_drawing_area(xmin, xmax, ymin, ymax);
    const int page[4] = {xmin, xmax, ymin, ymax};
    std::copy(page, page + 4, viewport_state().page.rect);
    fit_window_to_viewport(xmin, xmax, ymin, ymax);
}
