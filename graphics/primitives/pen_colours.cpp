// Palette colours in percent and the colour ramps.
#include "graphics/primitives/pen_colours.h"

#include "graphics/primitives/cursor_cross.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/window_layer.h"
#include "kernel/geometry/rounding.h"

namespace {

// Falls back to 256 entries when the window layer offers no size.
int palette_size() {
    const WindowLayerHooks &h = window_layer_hooks();
    return h.palette_size ? h.palette_size() : 256;
}

int nearest_percent(double value) { return round_to_window(&value); }

void set_xor_colour(int which, const int *red, const int *green, const int *blue) {
    const WindowLayerHooks &w = window_layer_hooks();
    if (w.set_xor_colour) w.set_xor_colour(which, int(*red * 2.55), int(*green * 2.55), int(*blue * 2.55));
}

}  // namespace

extern "C" {

// Percent 50 is stored as int(127.5) = 127, and reading it back gives 127 / 2.55 = 49.8, rounded
// to 50.
void set_pen_rgb_percent(int pen, int red, int green, int blue) {
    if (pen < 0 || pen >= palette_size()) return;
    const WindowLayerHooks &h = window_layer_hooks();
    if (h.set_palette_entry) h.set_palette_entry(pen, int(red * 2.55), int(green * 2.55), int(blue * 2.55));
    PenState &p = pen_state();
    // The index stays the same while its colour changes, so the cached selection must be dropped
    // or select_pen_colour would skip the new pen.
    if (p.current_colour == pen) p.current_colour = -1;
    if (p.cursor_colour == pen) renew_cursor_pen();
    if (p.rubber_colour == pen && h.forget_highlight_pen) h.forget_highlight_pen();
}

void get_pen_rgb_percent(int pen, int *red, int *green, int *blue) {
    int r = 0, g = 0, b = 0;
    if (window_layer_hooks().nearest_rgb) window_layer_hooks().nearest_rgb(pen, &r, &g, &b);
    *red = nearest_percent(r / 2.55);
    *green = nearest_percent(g / 2.55);
    *blue = nearest_percent(b / 2.55);
}

void define_colour_ramp(int colour, int red, int green, int blue, int start,
                        int length) {
    if (colour < 0 || colour > kRampColours - 1) return;
    ColourRamp &ramp = colour_ramp(colour);
    ramp.length = length;
    ramp.start = start;
    // For 100 percent and length 3 the entries get 80, 60 and 40 percent at start, start + 1 and
    // start + 2. A length of 0 or less stores the ramp but sets no entries, so the division by
    // length is never reached with 0.
    for (int k = 1; k <= length; ++k) {
        const double f = 1.0 - 0.6 * k / length;
        const int pen = start + k - 1;
        const int r = nearest_percent(red * f), g = nearest_percent(green * f), b = nearest_percent(blue * f);
        set_pen_rgb_percent(pen, r, g, b);
    }
}

// Call this before define_colour_ramp for the new range. Ranges are inclusive at both ends, and
// emptied ramps are skipped.
void make_room_for_ramp(int colour, int start, int length) {
    const int ns = start, ne = start + length - 1;
    for (int c = 0; c < kRampColours; ++c) {
        ColourRamp &ramp = colour_ramp(c);
        if (c == colour || ramp.length <= 0) continue;
        const int s = ramp.start, e = ramp.start + ramp.length - 1;
        if (e < ns || s > ne) continue;
        int r, g, b;
        // The base colour of ramp c is read from palette entry c, so the shades are computed
        // afresh and not from the old ones.
        get_pen_rgb_percent(c, &r, &g, &b);
        if (ns <= s && ne >= e) {
            ramp.length = 0;
        } else if (ns <= s) {
            // New range 10..19 against a ramp 15..24 gives from = 20 and n = 5, so the moved ramp
            // still ends at 24 and takes no entries beyond its old range.
            const int from = ne + 1, n = e - ne;
            define_colour_ramp(c, r, g, b, from, n);
        } else if (ne < e) {
            // Only the length changes here; the remaining entries keep their shades, so the ramp
            // no longer reaches 40 percent.
            ramp.length = ns - s;
        } else {
            // New range 20..29 against a ramp 15..24 leaves 15..19, set again with five steps so
            // that it still runs down to 40 percent.
            const int n = ns - s;
            define_colour_ramp(c, r, g, b, s, n);
        }
    }
}

void set_xor_colour_a(const int *red, const int *green, const int *blue) { set_xor_colour(0, red, green, blue); }
void set_xor_colour_b(const int *red, const int *green, const int *blue) { set_xor_colour(1, red, green, blue); }

}  // extern "C"
