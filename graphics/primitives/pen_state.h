// PenState: the drawing state that every primitive of the GDI path shares
// (current, override and highlight colours, the current position, the
// cursor cross, the dirty rectangle, the raster target, buffering and point
// thinning), the window extent the primitives flip y with, the colour ramps
// and the 16 pattern slots. Pixel coordinates here are integers with the
// origin at the bottom left and y upward.
#pragma once

// WindowExtent: the drawing area of the current graphics window.
struct WindowExtent {
    int xmin = 0, xmax = 1023, ymin = 0, ymax = 1023;
};

struct PenState {
    int current_colour = 0;       // palette index whose pen is selected; -1 none
    int override_colour = 0;      // whole-item colour of the item drawers; 0 none
    int highlight_word = 0;       // non-zero: colours resolve to 0 (erase)
    int highlight_flag = 0;       // 0 or 1, set with the word by set_highlight
    int x = -9999, y = -9999;     // current position; (-1, -1) after arcs and fills
    short cursor_shown = 0;       // the cursor cross is shown
    int cursor_x = 0, cursor_y = 0;  // cross position (window-layer pixels, y down)
    int cursor_colour = 1;
    int request_x = 0, request_y = 0;  // last cursor request (window-layer pixels)
    int rubber_colour = 1;        // colour of the rubber-band XOR pen
    int buffering = 0;            // polyline buffering word
    int thinning = 0;             // point thinning (stroke text)
    int dirty_on = 0;             // the dirty rectangle accumulates
    int dirty_xmin = 0, dirty_ymin = 0, dirty_xmax = 0, dirty_ymax = 0;
    int raster_on = 0;            // primitives go to the raster target
    int raster_x = 0, raster_y = 0, raster_width = 0, raster_height = 0;
    int cell_width = 6, cell_height = 13;  // text cell in pixels
    int opengl_drawing = 0;       // drawing goes to the OpenGL renderer
    int pattern_stretch = 0;      // published for the window layer's fill
    int pattern_placement = 0;
};

// ColourRamp: darker shades of a colour, ramp_length entries from ramp_start.
struct ColourRamp {
    int length = 0;
    int start = 0;
};

// PatternSlot: a bitmap pattern for polygon fills (slots 1..16).
struct PatternSlot {
    short defined = 0;
    short stretch = 0;
    int foreground = 0;
    int background = -1;          // -1 none
    int bitmap = -1;              // window-layer bitmap handle, -1 none
    int placement = 0;
};

constexpr int kPatternSlots = 16;
constexpr int kRampColours = 256;

PenState &pen_state();
WindowExtent &window_extent();
ColourRamp &colour_ramp(int colour);  // colour 0..255
PatternSlot &pattern_slot(int n);     // n 1..16

// The target of the next primitive: the raster target while routed there,
// else the back buffer while composing, else the printer page while
// printing, else the back buffer.
int current_draw_target();
// 1 when primitives draw on the back buffer in normal mode (no composition,
// no printing, no raster routing): each such drawing toggles the cursor
// cross once while it is shown.
int drawing_in_normal_mode();
// Window-layer pixel of a pixel for the given target (y flipped with ymax;
// the raster target's origin subtracted).
void to_target_pixel(int target, int x, int y, int *tx, int *ty);
// Widens the dirty rectangle by a point while it accumulates.
void dirty_widen(int x, int y);
// The list of vertices (x, y pairs, y up) in window-layer pixels with the
// first vertex repeated at the end: count + 1 points.
void to_window_points(const int *xy, int count, int *out);

extern "C" {
// Cached pen selection: the resolved colour is the override colour when it
// is set, else the low byte of the colour unless the highlight word is set,
// else 0; the window layer selects it only when it differs from the current
// colour (with BUFFERED on the pending polyline is flushed first).
void select_pen_colour(int colour);
// Selects the current colour again after the window layer changed contexts.
void reselect_pen(void);
// Forgets the current colour (the next selection always selects).
void invalidate_pen(void);
void set_override_colour(const int *colour);
void set_highlight_word(int word);
// highlight flag := (word != 0), highlight word := word.
void set_highlight(int word);
int get_highlight_flag(void);
int get_highlight_word(void);
// Stores the buffering word; 0 with BUFFERED on flushes the pending polyline.
void set_polyline_buffering(int word);
// Stores the thinning flag, only when thinning is allowed
// (DISABLE_TEXT_OPTIMIZATION).
void set_point_thinning(int flag);
int is_opengl_drawing(void);
void set_opengl_drawing(int flag);
// The pattern stretch mode and placement word of the fill being drawn (both
// 0 outside a pattern fill).
int get_pattern_stretch_mode(void);
int get_pattern_placement(void);
// The cursor and rubber-band colours that the window layer's XOR pens use.
int get_cursor_colour(void);
int get_rubber_band_colour(void);
// Re-reads the window extent from the window layer (1024 x 1024 without
// graphics) and returns it.
void query_window_extent(int *xmin, int *xmax, int *ymin, int *ymax);
}
