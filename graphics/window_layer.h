// The window layer as the display pipeline sees it: the drawing services of
// the graphics windows (lines, arcs, fills, texts, XOR lines, clears, the
// back buffer and its flush, the raster target, the palette) and the words
// the window layer publishes (graphics available, composition, printing,
// rubber-band mode ...). The graphics windows live in a higher layer, which
// fills WindowLayerHooks and keeps WindowLayerWords up to date when it
// starts; until then graphics_available is 0, the text-only mode in which
// every primitive returns at once.
//
// Coordinates given to the hooks are window-layer pixels: y runs downward
// from the top of the client area, except where an entry says otherwise.
// Colours are palette indexes.
#pragma once

// Drawing targets (TargetSelector of the window layer).
enum DrawTargetCode {
    kTargetWindow = 0,       // the window itself (clears, inversions, XOR drawings)
    kTargetRaster = -1,      // the off-screen raster target
    kTargetBackBuffer = -2,  // the back buffer that the flush copies to the window
    kTargetPrinter = -3,     // the printer page while a window is printed
};

// The words of the window layer that the display pipeline reads.
struct WindowLayerWords {
    int graphics_available = 0;  // 0: text-only mode, primitives do nothing
    int rubber_band_mode = 0;    // an interactive rubber band is being dragged
    int composition = 0;         // back-buffer composition on (GIF2_offscreen_buffer 1)
    int printing = 0;            // a graphics window is being printed
    int partial_clear = 0;       // parts of the window can be cleared
    int opengl_window = 0;       // the current window renders through OpenGL
    int input_flag = 0;          // set_window_input_flag stores the negated flag here
    int save_under = 1;          // the save-under option read at graphics start-up (SAVE_UNDER)
    // A flush has been asked for but the current window is only brought up
    // to date when it is next shown, read or drawn on: until then the
    // cursor cross is not drawn on it (the copy puts it where it then is).
    int window_copy_owed = 0;
    int alternate_locator = 0;   // alternate locator mode
    int locator_area[4] = {};    // its area: x minimum, x maximum, y minimum, y maximum
    int current_window = 0;      // number of the current graphics window (1..16), 0 none
    int key_table[256] = {};     // key translation table, -1 everywhere after start-up
};

// What the window layer's back-buffer call does: drawing goes to the back
// buffer (composition on, the pen made again) or to the window, the back
// buffer (and its save-under copy) is made at the window size, or freed.
enum OffscreenBufferMode : int {
    kCompositionOff = 0,
    kCompositionOn = 1,
    kBackBufferCreate = 2,
    kBackBufferFree = 3,
};

// The services. An entry left empty is a service the window layer does not
// offer; callers then draw nothing (the text-only behaviour) or report the
// failure the way their own contract says.
struct WindowLayerHooks {
    // The drawing area of the current window: the client area with 2 pixel
    // rows trimmed at the top and at the bottom (xmin, ymin = top + 2, xmax =
    // width - 1, ymax = height - 3).
    void (*drawing_area)(int *xmin, int *ymin, int *xmax, int *ymax) = nullptr;

    // Palette: its size, one entry (0..255 per component), and the colour
    // shown for an index (-1: the background colour).
    int (*palette_size)() = nullptr;
    void (*set_palette_entry)(int index, int red, int green, int blue) = nullptr;
    void (*nearest_rgb)(int index, int *red, int *green, int *blue) = nullptr;

    // Makes the solid pen of a palette colour current in the window, the
    // back buffer and the raster target.
    void (*set_pen_colour)(int colour) = nullptr;
    // Drops the cached XOR pens so that the next XOR drawing makes them
    // again from the present cursor or rubber-band colour.
    void (*forget_cursor_pen)() = nullptr;
    void (*forget_highlight_pen)() = nullptr;

    // Drawing with the current pen on a target; lines leave out their end
    // pixel. The arc runs counter-clockwise on the screen from the ray
    // through the start point to the ray through the end point; the circle
    // passes through (px, py).
    void (*line)(int target, int x1, int y1, int x2, int y2) = nullptr;
    void (*arc)(int target, int cx, int cy, int r, int sx, int sy, int ex, int ey) = nullptr;
    void (*circle)(int target, int cx, int cy, int px, int py) = nullptr;
    // Fills a closed point list (x, y pairs) in a colour (bitmap -1) or with
    // a pattern bitmap, outlined with the current pen.
    void (*fill_polygon)(int target, const int *points, int count, int colour, int bitmap) = nullptr;
    // Draws the pending polyline; no points are ever buffered, so nothing.
    void (*flush_polyline)() = nullptr;
    // Text with the graphics font, top-aligned at (x, y): left-aligned when
    // left is non-zero, else centred on x; colour 0 is the background colour;
    // drawn on an opaque background of the background colour.
    void (*text_out)(int target, int x, int y, const char *text, int n, int colour, int left) = nullptr;
    // Device text: n bytes of code page 1252 in the face of that name (""
    // or an unknown face: a sans-serif face), the left end of the middle of
    // its character cell at (x, y), turned by angle degrees counter-clockwise,
    // characters height pixels high and width pixels wide, in a palette
    // colour (0 the background colour); transparent 0 puts an opaque box of
    // the background colour behind it.
    void (*device_text)(int target, int x, int y, int colour, double width, double height, double angle,
                        const char *text, int n, const char *face, int transparent) = nullptr;
    // A line XOR-drawn on the window with the cursor pen (highlight 0) or
    // the rubber-band pen (highlight 1); drawing it twice restores the pixels.
    void (*xor_line)(int x1, int y1, int x2, int y2, int highlight) = nullptr;
    // Inverts every pixel of a rectangle of the window (0) or back buffer (-2).
    void (*invert_area)(int target, int x, int y, int width, int height) = nullptr;

    // Clears: a rectangle of the back buffer (x1, x2, y1, y2 with y upward;
    // column x2 and row y1 excluded, as window rectangles exclude their right
    // and bottom edges), a device
    // rectangle of the window (right and bottom excluded), the whole window.
    void (*clear_area)(int x1, int x2, int y1, int y2) = nullptr;
    void (*partial_clear)(int left, int top, int right, int bottom) = nullptr;
    void (*clear_window)() = nullptr;
    // Clears the whole back buffer.
    void (*clear_offscreen)() = nullptr;

    // Back buffer: a mode of OffscreenBufferMode.
    void (*offscreen_buffer)(int mode) = nullptr;
    // Copies a rectangle (y upward) or the whole back buffer to the window;
    // save_under then draws the cursor cross again when it is shown. The
    // whole copy is made when the window is next shown or read, once for
    // any number of flushes before that (window_copy_owed).
    void (*flush_area)(int x1, int x2, int y1, int y2) = nullptr;
    void (*save_under)() = nullptr;
    // Repaints the whole drawing area from the back buffer.
    void (*restore_full_image)() = nullptr;

    // The raster target: create at a size, clear to all bits 0, free.
    void (*create_sprite)(int width, int height) = nullptr;
    void (*clear_sprite)(int width, int height) = nullptr;
    void (*delete_sprite)() = nullptr;

    // Pattern bitmaps: a handle for a bitmap file, or -1 when it cannot be
    // read; deleting a handle frees the bitmap.
    int (*load_pattern_bitmap)(const char *name) = nullptr;
    void (*delete_object)(int handle) = nullptr;

    // The window title, the cursor shape of a poll code, the system colours
    // changed for the graphics window.
    void (*set_title)(const char *title) = nullptr;
    void (*set_cursor_shape)(int shape) = nullptr;
    void (*restore_system_colours)() = nullptr;
    // The operating-system version text into out (size bytes); its length.
    int (*os_version_text)(char *out, int size) = nullptr;

    // Waits for a digitise event in the current window: the key and the
    // pixel (y downward). 1 when a point was given, 0 when there is no input.
    int (*input_point)(int *key, int *px, int *py) = nullptr;
    // The pick mode of the next wait (0 none, 1 item pre-selection, 2 point
    // snapping, 3 both); the wait's end sets it back to 0. Empty: the
    // pointer is not followed by the pick front.
    void (*set_pick_mode)(int mode) = nullptr;
    // The rubber band of the next waits, from the last recorded event to the
    // pointer (kinds of GIF2_set_band_kind; 0 none).
    void (*set_band_kind)(int kind) = nullptr;
    // Ends the next wait unanswered after period_ms (> 0); 1 when the timer
    // runs. 0 stops a time-out still running.
    int (*start_input_time_out)(int period_ms) = nullptr;
    // The text typed as the answer of the last wait into text (size bytes,
    // terminated); its length, -1 when the wait was answered by the pointer.
    int (*answer_text)(char *text, int size) = nullptr;
    // The first (which 0) or second (1) XOR colour (0..255 each); both XOR
    // brushes are made again.
    void (*set_xor_colour)(int which, int red, int green, int blue) = nullptr;
    // The snap marker at the pixel (y upward) in the colour of the value,
    // of the kind (1..4; others draw nothing), XOR-drawn; the one shown
    // before is erased first.
    void (*draw_snap_cursor)(int x, int y, int colour, int kind) = nullptr;
};

WindowLayerHooks &window_layer_hooks();
WindowLayerWords &window_layer_words();

// 1 while graphics are available (a window layer is attached and on).
inline int graphics_on() { return window_layer_words().graphics_available; }
