// DRAW: plot files named in the statement, each drawn with the file's own
// pens or one pen given after it. DUMP: plot output started on a file and
// ended after the view statements the statement carries.
#pragma once

extern "C" {
void draw_begin(void);
// Draws a name still pending, then keeps this one with pen 0.
void draw_name(const char *name);
// The pen of the pending name: 1..255, else "parameter out of range".
void draw_pen(int value);
// Draws the pending name (".plo" added) and clears the block.
void draw_flush(void);
// Starts plot output on the name (".plo" added): 0 started, 1 when the file
// could not be made (already reported).
int dump_open(const char *name);
// Ends the plot output; a failure adds an empty error line.
void dump_close(void);
}
