// Graphics start-up: the options, the initial drawing state, the device
// description record, and the small services of the same unit.
#include "graphics/graphics_startup.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "graphics/display_hooks.h"
#include "graphics/model_api_attach.h"
#include "graphics/opengl/opengl_window.h"
#include "graphics/display_state.h"
#include "graphics/redraw/item_draw.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/window_layer.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/state/flags.h"
#include "kernel/state/settings.h"
#include "kernel/state/startup.h"

// Reads the start-up settings into one shared options record, prepares the pen, window and page
// state, and fills the integer record that describes the device. Start-up attaches the drawing
// hooks first, then reads the options, and stops there when graphics are off; otherwise it goes on
// to the window state, the back buffer and the device record. Later calls reread or overwrite
// single options, raise windows and free the back buffer. Services of the window layer are reached
// through hooks, which are tested for presence before they are called.
static GraphicsOptions g_options;

GraphicsOptions &graphics_options() { return g_options; }

namespace {

// The value of a setting as a string; defined tells whether it is set.
std::string setting(const char *name, bool *defined) {
    // The returned text is owned here: it is copied into the string and then freed. An unset
    // setting gives an empty string, so only the defined flag tells it from one that is set but
    // empty.
    char *v = vel_getenv(name);
    *defined = v != nullptr;
    std::string s = v ? v : "";
    std::free(v);
    return s;
}

void read_node_marker_options() {
    const int representation = setting_int_or("GNODE_REPRESENTATION", 0);
    // A value outside 1 to 3 falls back to 0, so 7 selects the marker character just as an unset
    // setting does.
    g_options.node_representation = (representation >= 1 && representation <= 3) ? representation : 0;
    g_options.node_size_x = setting_int_or("GNODE_SIZE_X", 5);
    g_options.node_size_y = setting_int_or("GNODE_SIZE_Y", 5);
}

void read_startup_options() {
    g_options.buffered = read_switch("BUFFERED", kOnWhenDefined);
    g_options.small_circles = read_switch("SMALL_CIRCLES", kOnWhenDefined);
    g_options.magnify_speed = setting_int_or("MAGNIFY_SPEED", 1);
    read_node_marker_options();
    bool defined;
    const std::string thinning = setting("DISABLE_TEXT_OPTIMIZATION", &defined);
    // The setting disables, so a "no" is what allows thinning: "no" gives 1, while "yes", an empty
    // value and an unset setting give 0. Indexing an empty string at 0 yields the terminator, so
    // no length test is needed.
    g_options.thinning_allowed = defined && (thinning[0] == 'n' || thinning[0] == 'N');
}

// PATCH3325: only the first three letters count, in lower or upper case.
int arc_mode_from_setting() {
    bool defined;
    const std::string v = setting("PATCH3325", &defined);
    if (!defined) return 0;
    // The comparison takes at most three characters, so "total" gives 2 but the shorter "to" does
    // not match. Mixed case such as "Tot" matches neither spelling and ends as 0.
    if (v.compare(0, 3, "tot") == 0 || v.compare(0, 3, "TOT") == 0) return 2;
    if (v.compare(0, 3, "par") == 0 || v.compare(0, 3, "PAR") == 0) return 1;
    return 0;
}

// Besides the record, this sets two options, patch4394 and arc_mode. The arc mode has to be read
// before the record is filled, because the native-arc entry depends on it.
void fill_device_description(int record[kDeviceDescriptionSize]) {
    g_options.patch4394 = read_switch("PATCH4394", kOnWhenY);
    g_options.arc_mode = arc_mode_from_setting();
    const WindowLayerHooks &h = window_layer_hooks();
    // Without a palette hook 256 colours are assumed, which makes the highest colour index 255. A
    // palette of one colour gives index 0 and so clears the colour-device entry below.
    const int palette = h.palette_size ? h.palette_size() : 256;
    int *r = record;
    std::memset(r, 0, sizeof(int) * kDeviceDescriptionSize);
    r[0] = 1;   // graphics available
    r[1] = 1;   // locator available
    r[3] = 1;   // viewports allowed
    r[4] = 1;   // frames by inversion
    r[5] = palette - 1;
    r[6] = 1;
    r[7] = 1;   // flush allowed
    r[8] = 1;   // native circles
    r[9] = g_options.arc_mode == 2 ? 0 : 1;  // native arcs
    r[12] = r[5] != 0 ? 1 : 0;  // colour device
    r[13] = 1;
    r[15] = 1;  // page grid in pixels
    r[16] = 1;  // view-block word
    r[17] = 1;
    r[18] = 48;
    r[19] = 48;
    r[21] = 1;
    r[27] = 13;  // title character height
    r[28] = 6;   // title character width
    r[30] = 1;
    r[31] = 65535;
    r[32] = 65535;
}

}  // namespace

extern "C" {

// The hooks are attached and the startup options read even when graphics are off. The early return
// then skips fill_device_description, so patch4394 and arc_mode are not read from their settings
// in that case.
void graphics_startup(const char *title, const int *length, const int *lines, int record[kDeviceDescriptionSize],
                      int *status) {
    attach_model_api_hooks();
    attach_item_drawing();
    attach_redraw();
    attach_opengl();
    PenState &p = pen_state();
    p.opengl_drawing = 0;
    display_state().dialogue_lines = *lines;
    read_startup_options();
    *status = 0;
    if (!graphics_on()) {
        std::memset(record, 0, sizeof(int) * kDeviceDescriptionSize);
        return;
    }
    WindowLayerWords &w = window_layer_words();
    const WindowLayerHooks &h = window_layer_hooks();
    // Save-under: the window is repainted from its off-screen picture,
    // unless SAVE_UNDER begins with n in either case.
    {
        bool defined;
        const std::string v = setting("SAVE_UNDER", &defined);
        // Save-under is on by default: an unset or empty setting leaves it on.
        w.save_under = !(defined && (v[0] == 'n' || v[0] == 'N'));
    }
    for (int &k : w.key_table) k = -1;
    int xmin, xmax, ymin, ymax;
    query_window_extent(&xmin, &xmax, &ymin, &ymax);
    set_page_rectangle(&xmin, &xmax, &ymin, &ymax);
    set_full_drawing_area(xmin, xmax, ymin, ymax);
    p.x = -9999;
    p.y = -9999;
    w.composition = 0;
    w.printing = 0;
    p.raster_on = 0;
    // The extent limits are inclusive, hence the added one: x from 0 to 799 gives a width of 800.
    p.raster_width = xmax - xmin + 1;
    p.raster_height = ymax - ymin + 1;
    p.highlight_word = 0;
    // The length is clamped from both sides: a negative one becomes 0, and a long title is cut so
    // that one byte remains for the terminator written below.
    const int n = std::min(std::max(*length, 0), int(sizeof(display_state().window_title)) - 1);
    std::memcpy(display_state().window_title, title, size_t(n));
    display_state().window_title[n] = '\0';
    if (h.set_title) h.set_title(display_state().window_title);
    if (h.set_cursor_shape) h.set_cursor_shape(1);
    p.rubber_colour = 1;
    p.cursor_shown = 1;
    p.request_x = (xmin + xmax) / 2;
    // The y value is counted from the opposite edge. For y from 0 to 599 the integer middle is
    // 299, and 599 - 299 gives 300.
    p.request_y = ymax - (ymin + ymax) / 2;
    p.cursor_colour = 1;
    p.cell_width = 6;
    p.cell_height = 13;
    // This buffer is released by restore_window_colours, which makes the matching free request.
    if (h.offscreen_buffer) h.offscreen_buffer(kBackBufferCreate);
    w.alternate_locator = 0;
    fill_device_description(record);
}

void reread_node_marker_options(void) {
    if (graphics_on()) opengl_start_package();
    read_node_marker_options();
}

// The sign matters as well as zero: 1 raises the dialogue window without a repaint, 0 raises the
// graphics window and repaints, and -1 raises the dialogue window and still repaints.
void raise_graphics_window(const int *flag) {
    if (!graphics_on()) return;
    if (*flag != 0)
        show_dialogue_window();
    else
        show_graphics_window();
    if (*flag <= 0 && window_layer_hooks().restore_full_image) window_layer_hooks().restore_full_image();
}

void set_window_input_flag(const int *flag) { window_layer_words().input_flag = !*flag; }

void get_os_version_text(char *out, int *length) {
    static std::string cached;
    static bool known = false;
    // The text counts as known only after a hook has delivered it. A call made before the hook
    // exists returns an empty text, and a later call tries again.
    if (!known && window_layer_hooks().os_version_text) {
        char text[132] = "";
        window_layer_hooks().os_version_text(text, int(sizeof text));
        cached = text;
        known = true;
    }
    // The extra byte copies the terminator, which the reported length leaves out.
    std::memcpy(out, cached.c_str(), cached.size() + 1);
    *length = int(cached.size());
}

void restore_window_colours(void) {
    const WindowLayerHooks &h = window_layer_hooks();
    // Only the buffer release depends on graphics being on; the system colours are restored in
    // either case.
    if (graphics_on() && h.offscreen_buffer) h.offscreen_buffer(kBackBufferFree);
    if (h.restore_system_colours) h.restore_system_colours();
}

int get_graphics_option_word(void) { return g_options.graphics_option_word; }
void set_graphics_option_word(const int *word) { g_options.graphics_option_word = *word; }
void set_input_option_word(const int *word) { g_options.input_option_word = *word; }
// Replaces the value taken from MAGNIFY_SPEED until graphics_startup reads the settings again;
// rereading the node marker options does not touch it.
void set_magnify_speed(const int *value) { g_options.magnify_speed = *value; }

int run_python_line(const char *text) {
    if (!display_hooks().python_run_line) {
        display_service_missing("Python scripting");
        return 1;
    }
    return display_hooks().python_run_line(text);
}

}  // extern "C"
