// The window entries of the model library's setter hooks: the window setters
// of the by-reference interface (window_switch, locator_area_set) reach the
// window layer's words and the raising of windows through them.
#include "graphics/graphics_startup.h"
#include "graphics/model_api_attach.h"
#include "graphics/window_layer.h"
#include "model/api_settings.h"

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

}  // namespace

void attach_model_api_window_hooks() {
    SettingsDisplayHooks &h = settings_display_hooks();
    h.windows_present = windows_present;
    h.raise_window = raise_window;
    h.locator_area_set = locator_area;
}
