// The start of the graphics layer: the window handles the shell made, the
// layer's window classes, fonts and cursors, its settings, the window table
// with the root graphics window; and the two operations that end the layer
// or change the main window's face (closing the root window, the title).
// GraphicsStartState holds what start-up keeps for the whole run.
#pragma once

#include <string>

#include "gwin/shell_interface.h"

// The cursor table: shapes 0..29 (18 and 19 have no cursor).
constexpr int kCursorShapes = 30;

struct GraphicsStartState {
    int windowed = 0;  // the program shows its windows (0 in the text-only mode)
    WindowHandle main_window = kNoWindow, graphics_window = kNoWindow;
    WindowHandle message_window = kNoWindow, command_window = kNoWindow;
    SystemMetrics metrics;
    int left_button = 1, right_button = 0, middle_button = 0;  // event codes of the mouse buttons
    int background_rgb[3] = {0, 0, 0};                           // palette entry 0 as shown
    std::string hint_text;                                       // first text of the dynamic input
    int dynamic_input_moved = 0;
    int first_point[2] = {-1, -1};   // first point of a two-point input
    int palette_counter = 256;       // next palette entry for image colours
    int classes_registered = 0;
    // Cursors
    WindowHandle cursors[kCursorShapes] = {};
    WindowHandle invisible_cursor = kNoWindow;
    int current_cursor = 1;
    unsigned char cursor_state[128] = {};
    // Fonts
    WindowHandle panel_font = kNoWindow, dynamic_input_font = kNoWindow;
    std::string text_face = "fixedsys";
    // Settings
    int event_debug = 0;
    std::string mask_mode;
    int dialog_lines = 8;
    int digit_time_out = 500;  // period of the digit timer, ms
    std::string root_close_action;   // at most 255 characters
    std::string menu_close_action;   // at most 135
    std::string list_close_action;   // at most 135
    int magnify_delta = 10;
    int escape_allowed = 1;
    int hotkeys_vb = 5;
    int digit_hotkeys_vb = 7;
    int snap_cursor_radius = 4;
    int polling_hint_in_statusbar = 1;
    int statusbar_coordinates = 0;
    int rubberbox_colors = 0;
    std::string dynainput_font = "MS Sans Serif";
    int dynainput_font_size = 9;
    // Layer state reset at start
    int poll_active = 0;
    int typed_length = 0;
    int background_index = 0;
    int pen_width = 1;
    int crosshair = 1;
    int rubber_brushes = 0;  // the two rubber-box tints exist
};

GraphicsStartState &graphics_start_state();

// Starts the layer once, with the windows the shell has made. In the
// text-only mode the windowed flag is 0 and no class, font or cursor is
// made; the window table and its root window are still set up there,
// because the text-only mode draws into off-screen graphics windows.
void GIF2_start(WindowHandle main_window, WindowHandle graphics_window, WindowHandle message_window,
                WindowHandle command_window);
// Registers "PANEL" and "DynamicInput"; 1, or 0 after an error box naming
// the class that failed (the classes after it are not registered).
int GIF2_register_classes(void);
void GIF2_make_fonts(void);
// The settings of the layer read in their order, and the layer state reset.
void GIF2_read_settings(void);
void GIF2_load_cursors(void);
// The cursor of a shape; kNoWindow for a shape outside 0..29 or one
// without a cursor.
WindowHandle gwin_cursor(int shape);
// Makes a shape the current cursor; a shape outside 0..29 is refused with an
// "(E) " line. 1 done, 0 refused.
int gwin_set_cursor_shape(int shape);
// A font made like the start-up fonts; the caller owns it.
WindowHandle GIF2_control_font(const std::string &face, int height, int weight, int italic, int underline);
// The description a control font was made from (null for a handle that
// GIF2_control_font did not give): a shell of widgets builds its own font
// from it.
const FontRequest *gwin_control_font_request(WindowHandle font);
// Runs ROOT_WMCLOSE_ACTION ("do " and its value) when set, then ends the
// program through the kernel's exit sequence.
void GIF2_close_root_window(void);
// The main window's title.
void GIF2_set_title(const std::string &title);

// The start of the program without a screen: installs the headless shell
// (its main window as large as the off-screen window 1), routes the message
// lines through it, hands it the windowing mode (0 single frame, 1 MDI, 2
// tabbed, 3 tabbed MDI) and starts the layer.
void gwin_start_headless(int windowing_mode);
// The same start on a shell of the caller's (the windowed shell keeps the
// frame records of the headless one and shows them); the shell lives as
// long as the program. A panel shell given makes the panels' widgets;
// without one they are records of the headless panel shell.
class HeadlessShell;
class PanelShell;
void gwin_start_on_shell(HeadlessShell &shell, int windowing_mode, PanelShell *panel_shell = nullptr);
// Makes the off-screen root window (1) current and gives its size; 0 when
// it is not open.
int gwin_root_window_size(int *width, int *height);
