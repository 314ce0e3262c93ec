// GIF2_start and its steps (classes, fonts, settings, cursors), the close of
// the root window, the main title, and the start without a screen.
#include "gwin/graphics_start.h"

#include <cstdlib>
#include <map>
#include <string>

#include "cmdlang/input/end_sequence.h"
#include "cmdlang/input/input_levels.h"
#include "graphics/window_layer.h"
#include "gwin/glwindow/gl_child_window.h"
#include "gwin/graphics_targets.h"
#include "gwin/headless_shell.h"
#include "gwin/lists/list_table.h"
#include "gwin/panels/headless_panels.h"
#include "gwin/panels/panel_table.h"
#include "gwin/panels/readout.h"
#include "gwin/message_output.h"
#include "gwin/palette.h"
#include "gwin/window_table.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "kernel/state/startup.h"

namespace {

// Brings the graphics layer up and keeps its run-wide state in one record, g_start, which
// graphics_start_state hands out by reference. gwin_start_headless sizes a headless shell from
// off-screen window 1 and passes it to gwin_start_on_shell, which installs the shells, clears
// panels, lists and readouts, and then calls GIF2_start. GIF2_start fills the record step by step,
// and its order matters because later steps read what earlier ones stored. Fonts, cursors, window
// classes and the title all go through gwin_shell(), so a shell must be installed before any of
// them is used.
GraphicsStartState g_start;

// One entry of the cursor table: a system cursor by name, or one of the
// program's own images by resource number; neither for the empty entries.
struct CursorEntry {
    // Looked at before the resource number, so a row holding both would load the named cursor.
    const char *system;
    int resource;
};

// The position in the table is the shape number: row two starts at shape 5, so shape 7 is
// "sizenesw" and shape 12 is "wait". Inserting an entry renumbers every shape after it.
const CursorEntry kCursorTable[kCursorShapes] = {
    {"appstarting", 0}, {"arrow", 0},     {"cross", 0},     {"ibeam", 0},     {nullptr, 2001},
    {nullptr, 2002},    {nullptr, 2004},  {"sizenesw", 0},  {"sizens", 0},    {"sizenwse", 0},
    {nullptr, 2005},    {nullptr, 2003},  {"wait", 0},      {"icon", 0},      {"size", 0},
    {"no", 0},          {"sizewe", 0},    {"uparrow", 0},   {nullptr, 0},     {nullptr, 0},
    {nullptr, 2006},    {nullptr, 2007},  {nullptr, 2008},  {nullptr, 2009},  {nullptr, 2010},
    {nullptr, 2011},    {nullptr, 2012},  {nullptr, 2013},  {nullptr, 2014},  {nullptr, 2015},
};

// The settings read at the end of start-up (after the cursors).
void read_late_settings() {
    GraphicsStartState &s = g_start;
    s.hotkeys_vb = setting_int_or("HOTKEYSVB", 5);
    s.digit_hotkeys_vb = setting_int_or("DIGITHOTKEYSVB", 7);
    s.snap_cursor_radius = setting_int_or("SNAP_CURSOR_RADIUS", 4);
    s.polling_hint_in_statusbar = read_switch("POLLING_HINT_IN_STATUSBAR", kOnUnlessN);
    s.statusbar_coordinates = read_switch("STATUSBAR_COORDINATES", kOnWhenY);
    s.rubberbox_colors = read_switch("RUBBERBOX_COLORS", kOnWhenY);
}

// Needs s.metrics filled first. Codes follow the button count: with two buttons right is 2 and
// middle 3, with three or more middle is 2 and right 3, and with fewer than two both stay 0.
void read_mouse_buttons() {
    GraphicsStartState &s = g_start;
    s.left_button = 1;
    s.right_button = s.middle_button = 0;
    if (s.metrics.mouse_buttons == 2) {
        s.right_button = 2;
        s.middle_button = 3;
    } else if (s.metrics.mouse_buttons >= 3) {
        s.middle_button = 2;
        s.right_button = 3;
    }
}

// Window 1 of the table: the root graphics window on the layer's current
// off-screen bitmap.
void start_window_table(WindowHandle graphics_window) {
    // The table is set up first, since the root window is entered into it.
    GIF2_init_window_table();
    GIF2_init_root_window(graphics_window);
}

}  // namespace

GraphicsStartState &graphics_start_state() { return g_start; }
void GIF2_start(WindowHandle main_window, WindowHandle graphics_window, WindowHandle message_window,
                WindowHandle command_window) {
    GraphicsStartState &s = g_start;
    s.main_window = main_window;
    s.graphics_window = graphics_window;
    s.message_window = message_window;
    s.command_window = command_window;
    // The text-only start asks nothing of the shell: the mouse metrics, button codes and font
    // handles keep their initial values.
    if (is_alpha_mode()) {
        s.windowed = 0;
        GIF2_read_settings();
        start_window_table(graphics_window);
        read_late_settings();
        return;
    }
    s.windowed = 1;
    s.palette_counter = 256;
    GIF2_register_classes();
    // Not start_window_table here: the root window has to wait until the palette is made further
    // down.
    GIF2_init_window_table();
    s.hint_text = " Empty hint message:   ";
    s.dynamic_input_moved = 0;
    s.metrics = gwin_shell().system_metrics();
    read_mouse_buttons();
    GIF2_make_fonts();
    GIF2_read_settings();
    s.first_point[0] = s.first_point[1] = -1;
    GIF2_make_palette();
    // Entry 0 is read back as red, green and blue only once the palette exists.
    GIF2_nearest_rgb(0, &s.background_rgb[0], &s.background_rgb[1], &s.background_rgb[2]);
    GIF2_init_root_window(graphics_window);
    GIF2_load_cursors();
    read_late_settings();
    s.rubber_brushes = 1;
}

int GIF2_register_classes(void) {
    static const struct {
        const char *name, *error;
    } kClasses[] = {{"PANEL", "Can't register PANEL class !"}, {"DynamicInput", "Can't register DialogueW class !"}};
    // Counts anew on each call; after a failure it tells how far the loop came, 1 if "PANEL"
    // succeeded and "DynamicInput" did not.
    g_start.classes_registered = 0;
    for (const auto &c : kClasses) {
        if (!gwin_shell().register_window_class(c.name)) {
            gwin_shell().error_box(c.error, "Velko Error Message");
            return 0;
        }
        ++g_start.classes_registered;
    }
    return 1;
}

// Reads its two DYNAINPUT settings itself, because in GIF2_start it runs before
// GIF2_read_settings. The panel font takes no setting.
void GIF2_make_fonts(void) {
    GraphicsStartState &s = g_start;
    s.panel_font = GIF2_control_font("MS Sans Serif", 9, 400, 0, 0);
    s.text_face = "fixedsys";
    s.dynainput_font = setting_text_or("DYNAINPUT_FONT", "MS Sans Serif", kSettingValueMax);
    s.dynainput_font_size = setting_int_or("DYNAINPUT_FONT_SIZE", 9);
    s.dynamic_input_font = GIF2_control_font(s.dynainput_font, s.dynainput_font_size, 400, 0, 0);
}

void GIF2_read_settings(void) {
    GraphicsStartState &s = g_start;
    s.event_debug = read_switch("EVENT_DEBUG", kOnWhenY);
    s.mask_mode = setting_text_or("MASKMODE", "", kSettingValueMax);
    s.dialog_lines = setting_int_or("DIALOGLINES", 8);
    s.digit_time_out = setting_int_or("DIGIT_TIME_OUT", 500);
    s.root_close_action = setting_text_or("ROOT_WMCLOSE_ACTION", "", 255);
    s.menu_close_action = setting_text_or("MENU_CLOSE_ACTION", "", 135);
    s.list_close_action = setting_text_or("LIST_CLOSE_ACTION", "", 135);
    s.magnify_delta = setting_int_or("MAGNIFY_DELTA", 10);
    s.escape_allowed = read_switch("ESCAPE_ALLOWED", kOnUnlessN);
    // From here on nothing is read: these are working values put back to their start, so calling
    // this in mid-session also drops a running poll and typed input.
    s.poll_active = 0;
    s.typed_length = 0;
    s.background_index = 0;
    s.pen_width = 1;
    s.crosshair = 1;
    s.dynamic_input_moved = 0;
    s.palette_counter = 256;
}

void GIF2_load_cursors(void) {
    GraphicsStartState &s = g_start;
    for (int i = 0; i < kCursorShapes; ++i) {
        const CursorEntry &c = kCursorTable[i];
        // Name first, then resource, else no cursor: shape 1 loads "arrow", shape 4 loads resource
        // 2001 with an empty name, shape 18 gets kNoWindow.
        s.cursors[i] = c.system ? gwin_shell().load_cursor(c.system, 0)
                       : c.resource ? gwin_shell().load_cursor("", c.resource)
                                    : kNoWindow;
    }
    // Kept outside the table, so gwin_cursor cannot return it for any shape number.
    s.invisible_cursor = gwin_shell().load_cursor("invisible", 0);
    s.current_cursor = 1;
    for (unsigned char &b : s.cursor_state) b = 0;
}

WindowHandle gwin_cursor(int shape) {
    if (shape < 0 || shape >= kCursorShapes) return kNoWindow;
    return g_start.cursors[shape];
}

// Only records the number and does not call the shell. Shapes 18 and 19 are accepted although
// gwin_cursor gives kNoWindow for them.
int gwin_set_cursor_shape(int shape) {
    if (shape < 0 || shape >= kCursorShapes) {
        vel_printf("(E) Cursor shape %d is outside 0..%d.\n", shape, kCursorShapes - 1);
        return 0;
    }
    g_start.current_cursor = shape;
    return 1;
}

namespace {
// Every control font made, by handle (a session makes few).
std::map<WindowHandle, FontRequest> &control_fonts() {
    // Entries are not removed, and a std::map does not move its elements, so pointers given out by
    // gwin_control_font_request stay valid while the map exists.
    static std::map<WindowHandle, FontRequest> fonts;
    return fonts;
}
}  // namespace

WindowHandle GIF2_control_font(const std::string &face, int height, int weight, int italic, int underline) {
    FontRequest f;
    f.face = face;
    f.height = height;
    f.weight = weight;
    f.italic = italic;
    f.underline = underline;
    const WindowHandle handle = gwin_shell().create_font(f);
    // A failed creation is not recorded, so looking up kNoWindow gives null. A handle that comes
    // back a second time takes the newer description.
    if (handle != kNoWindow) control_fonts()[handle] = f;
    return handle;
}

const FontRequest *gwin_control_font_request(WindowHandle font) {
    const auto found = control_fonts().find(font);
    return found == control_fonts().end() ? nullptr : &found->second;
}

void GIF2_close_root_window(void) {
    const std::string &action = g_start.root_close_action;
    // The action runs while the panels still exist; they are deleted only afterwards, before the
    // exit. A value of "bye" is run as "do bye".
    if (!action.empty()) prs_eparser_batline(("do " + action).c_str());
    GUI_delete_all_panels();
    cmd_program_exit();
}

void GIF2_set_title(const std::string &title) { gwin_shell().set_main_title(title); }

void gwin_start_on_shell(HeadlessShell &shell, int windowing_mode, PanelShell *panel_shell) {
    // Comes first because the steps below, GIF2_start above all, reach the shell through
    // gwin_shell().
    gwin_set_shell(&shell);
    // Without a shell of widgets, panels, their controls and lists are
    // records of the headless panel shell.
    static HeadlessPanelShell panels;
    // Static, so the record outlives this call while the panel layer keeps using it; its main size
    // is filled in even when the caller's panel shell is chosen.
    shell.client_size(shell.root_graphics_window(), &panels.main_width, &panels.main_height);
    gwin_set_panel_shell(panel_shell ? panel_shell : &panels);
    GUI_reset_panels();
    GUI_reset_lists();
    GUI_clear_readouts();
    gwin_message_reset();
    // Switched on before GIF2_start, so lines printed during the start already go to the shell.
    gwin_route_messages(1);
    GIF2_set_windowing_mode(unsigned(windowing_mode));
    GIF2_start(shell.main_window(), shell.root_graphics_window(), shell.message_window(), shell.command_window());
    // OPENGL=yes: the root window draws through the shared OpenGL child
    // window; one that cannot get a context stays a GDI window.
    if (read_switch("OPENGL", kOnWhenY)) GIF_silentGwind(1);
}

int gwin_root_window_size(int *width, int *height) {
    // Window 1 remains the current window after the call. If its surface is still pending, the
    // stored size is given without making it.
    gwin_select(1);
    return gwin_target_size(kTargetWindow, width, height);
}

void gwin_start_headless(int windowing_mode) {
    int width = 0, height = 0;
    // Off-screen window 1 must have been opened beforehand; without a size no shell is built and
    // the layer is not started.
    if (!gwin_root_window_size(&width, &height)) return;
    // Built on the first call that gets this far; a later call reuses it with the width and height
    // of that first one.
    static HeadlessShell shell(width, height);
    gwin_start_on_shell(shell, windowing_mode);
}
