// PenState and its cached pen selection, the window extent, the drawing
// target choice, and the small flags of the primitives.
#include "graphics/primitives/pen_state.h"

#include "graphics/graphics_startup.h"
#include "graphics/window_layer.h"

// These four objects are the single shared state behind the accessors below, which hand out
// references, so a change made through one is seen by every later caller.
static PenState g_pen;
static WindowExtent g_extent;
static ColourRamp g_ramps[kRampColours];
// Entry 0 is a spare that pattern_slot returns for any n outside 1..16, which keeps the access
// inside the array.
static PatternSlot g_patterns[kPatternSlots + 1];

PenState &pen_state() { return g_pen; }
WindowExtent &window_extent() { return g_extent; }
// Only the low byte counts, so colour 256 reaches ramp 0; callers must check the range themselves.
ColourRamp &colour_ramp(int colour) { return g_ramps[colour & 0xFF]; }
PatternSlot &pattern_slot(int n) { return g_patterns[(n >= 1 && n <= kPatternSlots) ? n : 0]; }

// The order decides: raster routing wins over composition, and composition over printing.
int current_draw_target() {
    const WindowLayerWords &w = window_layer_words();
    if (g_pen.raster_on) return kTargetRaster;
    if (w.composition) return kTargetBackBuffer;
    if (w.printing) return kTargetPrinter;
    return kTargetBackBuffer;
}

int drawing_in_normal_mode() {
    const WindowLayerWords &w = window_layer_words();
    return !g_pen.raster_on && !w.composition && !w.printing;
}

// With ymax 1023, y = 0 becomes 1023 and y = 1000 becomes 23. The raster origin is subtracted
// after the flip, so it is in y-down pixels.
void to_target_pixel(int target, int x, int y, int *tx, int *ty) {
    *tx = x;
    *ty = g_extent.ymax - y;
    if (target == kTargetRaster) {
        *tx -= g_pen.raster_x;
        *ty -= g_pen.raster_y;
    }
}

void dirty_widen(int x, int y) {
    if (!g_pen.dirty_on) return;
    if (x < g_pen.dirty_xmin) g_pen.dirty_xmin = x;
    if (y < g_pen.dirty_ymin) g_pen.dirty_ymin = y;
    if (x > g_pen.dirty_xmax) g_pen.dirty_xmax = x;
    if (y > g_pen.dirty_ymax) g_pen.dirty_ymax = y;
}

// The output must have room for 2 * count + 2 integers because of the repeated first vertex.
void to_window_points(const int *xy, int count, int *out) {
    for (int i = 0; i < count; ++i) {
        out[2 * i] = xy[2 * i];
        out[2 * i + 1] = g_extent.ymax - xy[2 * i + 1];
    }
    out[2 * count] = out[0];
    out[2 * count + 1] = out[1];
}

namespace {

void flush_pending_polyline() {
    if (window_layer_hooks().flush_polyline) window_layer_hooks().flush_polyline();
}

void window_select(int colour) {
    if (window_layer_hooks().set_pen_colour) window_layer_hooks().set_pen_colour(colour);
}

}  // namespace

extern "C" {

// An override wins even over the highlight word. Without either, colour 300 resolves to 44, its
// low byte.
void select_pen_colour(int colour) {
    int resolved = g_pen.override_colour;
    if (resolved == 0) resolved = g_pen.highlight_word == 0 ? (colour & 0xFF) : 0;
    if (resolved == g_pen.current_colour) return;
    // The flush comes before the change, while the old colour is still the selected one.
    if (graphics_options().buffered) flush_pending_polyline();
    g_pen.current_colour = resolved;
    window_select(resolved);
}

// Goes past the cache on purpose, since select_pen_colour would return early for an unchanged
// colour. After invalidate_pen there is nothing to select again.
void reselect_pen(void) {
    if (g_pen.current_colour >= 0) window_select(g_pen.current_colour);
}

void invalidate_pen(void) { g_pen.current_colour = -1; }

void set_override_colour(const int *colour) { g_pen.override_colour = *colour; }
// Unlike set_highlight, this leaves the highlight flag as it was.
void set_highlight_word(int word) { g_pen.highlight_word = word; }

void set_highlight(int word) {
    g_pen.highlight_flag = word != 0;
    g_pen.highlight_word = word;
}

int get_highlight_flag(void) { return g_pen.highlight_flag; }
int get_highlight_word(void) { return g_pen.highlight_word; }

void set_polyline_buffering(int word) {
    g_pen.buffering = word;
    if (word == 0 && graphics_options().buffered) flush_pending_polyline();
}

// When thinning is not allowed the call is ignored altogether, so a flag of 0 is not stored
// either.
void set_point_thinning(int flag) {
    if (graphics_options().thinning_allowed) g_pen.thinning = flag;
}

int is_opengl_drawing(void) { return g_pen.opengl_drawing; }
void set_opengl_drawing(int flag) { g_pen.opengl_drawing = flag; }
int get_pattern_stretch_mode(void) { return g_pen.pattern_stretch; }
int get_pattern_placement(void) { return g_pen.pattern_placement; }
int get_cursor_colour(void) { return g_pen.cursor_colour; }
int get_rubber_band_colour(void) { return g_pen.rubber_colour; }

// Besides returning the limits it renews the shared extent, whose ymax all later y flips use.
// Without graphics or the hook, the extent goes back to 0..1023 in both axes.
void query_window_extent(int *xmin, int *xmax, int *ymin, int *ymax) {
    const WindowLayerHooks &h = window_layer_hooks();
    if (graphics_on() && h.drawing_area) {
        // The hook takes both minima first and then both maxima, unlike this function's own
        // parameters.
        h.drawing_area(&g_extent.xmin, &g_extent.ymin, &g_extent.xmax, &g_extent.ymax);
    } else {
        g_extent = WindowExtent();
    }
    *xmin = g_extent.xmin;
    *xmax = g_extent.xmax;
    *ymin = g_extent.ymin;
    *ymax = g_extent.ymax;
}

}  // extern "C"
