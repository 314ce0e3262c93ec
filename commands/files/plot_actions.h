// DRAW: plot files named in the statement, each drawn with the file's own
// pens or one pen given after it.
#pragma once

extern "C" {
void draw_begin(void);
// Draws a name still pending, then keeps this one with pen 0.
void draw_name(const char *name);
// The pen of the pending name: 1..255, else "parameter out of range".
void draw_pen(int value);
// Draws the pending name (".plo" added) and clears the block.
void draw_flush(void);
}

// The drawing of a plot file into the graphics window: filled by the layer
// that can draw plot records. Returns 0 done. Empty: an "(E) " line and
// IF-error 3.
struct PlotDrawHooks {
    int (*plot_file_load)(const char *name, int pen) = nullptr;
};
PlotDrawHooks &plot_draw_hooks();
