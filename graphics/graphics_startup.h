// Graphics start-up and options: the settings read when the primitives are
// opened on the current graphics window (GraphicsOptions), the initial
// drawing state, the back buffer, and the device description record that
// the start-up configuration turns into the kernel's graphics switches. A
// few small operations of the same unit serve the window layer and the
// settings commands.
#pragma once

struct GraphicsOptions {
    int buffered = 0;             // BUFFERED: present with any value
    int small_circles = 0;        // SMALL_CIRCLES: present with any value
    int magnify_speed = 1;        // MAGNIFY_SPEED (atoi)
    int node_representation = 0; // GNODE_REPRESENTATION 1..3, else 0 (the marker character)
    int node_size_x = 5;          // GNODE_SIZE_X
    int node_size_y = 5;          // GNODE_SIZE_Y
    int thinning_allowed = 0;     // DISABLE_TEXT_OPTIMIZATION begins with n or N
    int patch4394 = 0;            // PATCH4394: newcur always redraws the cross
    int arc_mode = 0;             // PATCH3325: 0 normal, 1 "par" flat arcs as lines, 2 "tot" no native arcs
    int graphics_option_word = 0; // set by the settings grammar; stops the flush copy
    int input_option_word = 0;    // read by the window procedures and the input poll
};

GraphicsOptions &graphics_options();

// DeviceDescription: 33 integers, all 0 when the graphics are off.
constexpr int kDeviceDescriptionSize = 33;

extern "C" {
// Opens the primitives on the current graphics window: reads the options,
// and with graphics on sets the initial pen state, the page, the cursor
// cross (shown, colour 1, the last cursor request at the window centre), the
// text cell 6 x 13, the window title from title (length characters), and
// creates the back buffer; fills record (33 integers; zeros without
// graphics). *status := 0.
void graphics_startup(const char *title, const int *length, const int *lines, int record[kDeviceDescriptionSize],
                      int *status);
// Re-reads GNODE_REPRESENTATION, GNODE_SIZE_X and GNODE_SIZE_Y (with
// graphics on the OpenGL package is started first).
void reread_node_marker_options(void);
// With graphics on: a non-zero flag brings the dialogue window to the front,
// 0 the graphics window; a flag of 0 or less repaints the drawing area.
void raise_graphics_window(const int *flag);
// The window layer's input word := !flag.
void set_window_input_flag(const int *flag);
// The operating-system version text (computed once, then cached) into out
// (at least 132 bytes); *length its length, 0 when the window layer gives none.
void get_os_version_text(char *out, int *length);
// With graphics on frees the back buffer; then restores the system colours.
void restore_window_colours(void);
int get_graphics_option_word(void);
void set_graphics_option_word(const int *word);
void set_input_option_word(const int *word);
void set_magnify_speed(const int *value);
// Forwards one line of Python text to the scripting layer; 0 done, 1 when
// scripting is not available (an error line says so).
int run_python_line(const char *text);
}
