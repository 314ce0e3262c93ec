// Line styles and thick lines of the screen path: every segment that the
// window mapping sends to the screen arrives in draw_styled_segment with its
// pen word and is drawn with its dash pattern (from the dash table that the
// DASH definitions and plot files fill, one LineStyleTable for the whole
// program) and its thickness. Owns the dash walk's state, the default
// thickness of each pen, the thin-line and forced-pen switches and what the
// drawing device does natively.
#pragma once

// What the device draws itself; the emulation switches of the program's
// drawing switches (1 line styles, 2 hatches, 3 polygon fills) make the
// drawing code do it even so. The off-screen windows fill polygons and
// patterns but draw no styles, thick lines or hatches of their own.
struct StyleDevice {
    int native_thick = 0;
    int native_styles = 0, style_count = 0;
    int native_fill = 1;
    int native_hatch = 0, hatch_count = 0;
    int native_patterns = 1;
};

struct StyleState {
    // The dash walk: the element the next segment goes on with and what is
    // left of it (pixels); the continuation flag and the dash number live in
    // the window mapping's switches, which a new mapping clears.
    int element = 0;
    double remaining = 0.0;
    double pattern[6] = {};
    int count = 0;
    // Default thickness (pixels) of each pen, used for a thickness of 0; a
    // value whose nearest integer is 1 or less is thin.
    double pen_thickness[256] = {};
    int thin_lines = 0;  // frames and markers: pens without a thickness are thin
    // The forced pen of the redraw loop: each non-zero value replaces the
    // pen word's own (a forced thickness t stands for t - 1).
    int forced = 0, forced_pen = 0, forced_dash = 0, forced_thickness = 0;
    int hatching = 1;  // the hatch switch of the display settings
    int plot_mode = 0; // item drawing for plots: 1 etch, 0 std (SET plot=)
    StyleDevice device;
    StyleState() {
        for (double &t : pen_thickness) t = 1.0;
    }
};

StyleState &style_state();
// The plot mode of item drawing: 1 etch, 0 std.
void set_plot_mode(int mode);

// A paper length in millimetres as model units: by the drawing scale and
// the units factor of the view, or 2 percent of the window height when the
// drawing has no scale. Lengths of dashes, hatch gaps and texts use it for
// their negative values.
double paper_length_to_units(double millimetres);

// The pattern of dash number dash (1..255) in pixels, at most six lengths:
// the plain pattern (dash and gap of 0.02 x the page width) when the first
// two elements are 0. 0 when the style is drawn solid (exactly one of the
// first two elements 0, or no length left).
int line_style_pixels(int dash, double pattern[6]);

extern "C" {
// splpen, then the forced values while the forced pen is on.
void unpack_pen_word_forced(const int *pen_word, int *pen, int *dash, int *thickness);
// The segment from the last pixel position to (px, py) with its dash
// pattern and thickness; the caller moves the last pixel position. A pen
// word of 0 or below only moves; the dash phase comes from the absolute
// pixel coordinate of the start along the major axis, or goes on from the
// segment before when it had the same dash number.
void draw_styled_segment(int px, int py, int pen_word);
// A segment in pen p with |t| further copies one pixel apart (in y for
// t > 0, in x for t < 0), each copy kept to the page rectangle; the
// current position ends at the end point.
void draw_thick_segment(int x0, int y0, int x1, int y1, int pen, int thickness);
// Fills the display hooks' styled segment with the line styles.
void attach_line_styles(void);
}
