// The window entries of the model library's setter hooks: the window setters
// of the by-reference interface (window_switch, locator_area_set) reach the
// window layer's words and the raising of windows through them; the display
// suppression and the pending redraw reach the drawing state; the label of a
// changed point variable is drawn through the labels of the display; the
// occurrence bits of every item are recomputed by redrawing the model.
#include "cmdlang/variables/variable_hooks.h"
#include "graphics/primitives/cursor_cross.h"
#include "graphics/display_state.h"
#include "graphics/graphics_startup.h"
#include "graphics/labels.h"
#include "graphics/opengl/render_mode.h"
#include "graphics/model_api_attach.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/window_layer.h"
#include "model/api/api_settings.h"

namespace {

int windows_present() { return graphics_on(); }

void raise_window(int value) { raise_graphics_window(&value); }

// The area is kept only while the alternate locator mode is on.
int locator_area(int xmin, int xmax, int ymin, int ymax) {
    WindowLayerWords &w = window_layer_words();
    if (!w.alternate_locator) return 0;
    w.locator_area[0] = xmin;
    w.locator_area[1] = xmax;
    w.locator_area[2] = ymin;
    w.locator_area[3] = ymax;
    return 1;
}

void redraw_pending() {
    set_refresh_pending(1);
}

// Display suppression on: nothing is drawn and the cursor is hidden. Off:
// drawing resumes, the next flush refreshes the window and the next OpenGL
// redraw sets the view again with its lists made anew (what changed while
// nothing was drawn never reached them).
void display_suppress(int on) {
    display_state().graphics_output_off = on ? 1 : 0;
    if (on) {
        curoff();
        return;
    }
    redraw_pending();
    const int pending = 1;
    set_view_pending(&pending);
}

// Drawing an item sets or clears its bit of the current occurrence, so a
// redraw of the whole model (kind 9) recomputes the bits for the view.
void occurrences_recompute() {
    const int kind = 9;
    redraw_items(kind, 0, 0, 0, "", 0);
}

void highlight_word(int word) { set_highlight_word(word); }

void point_label(const double point[3], const char *text, int length) { draw_point_label(point, text, &length); }

}  // namespace

void attach_model_api_window_hooks() {
    SettingsDisplayHooks &h = settings_display_hooks();
    h.windows_present = windows_present;
    h.raise_window = raise_window;
    h.locator_area_set = locator_area;
    h.display_suppress = display_suppress;
    h.redraw_pending = redraw_pending;
    h.occurrences_recompute = occurrences_recompute;
    VariableHooks &v = variable_hooks();
    v.cursor_off = curoff;
    v.set_highlight_word = highlight_word;
    v.draw_point_label = point_label;
}
