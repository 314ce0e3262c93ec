// The point-data words of outlines that are not points: side pens for the
// side edges of extrusions, the point-file trace, storing the cursor point
// into a point variable and the interactive digitising loop.
#pragma once

extern "C" {
// One side pen (pen, dash); -1 stands for the current pen or dash of the
// definition. The resolved pair becomes the side pen of the point buffer.
void smt_ite_side_pen(int pen, int dash);
// The side pen goes into the next count records of the point buffer.
void smt_ite_apply_side_pens(int count);
// Prints "Read point from pfile %s" with the name; no point is added.
void pfile_trace(const char *name);
// Stores the cursor point into the point variable name (upper-cased). 0
// done; a name that is no point variable prints message (9,7) and gives 1.
int smt_ite_store_cursor(const char *name);
// The digitising loop (mode 0 points, 1 points with the guide of the
// input, 2 item points found by a pick): each point the point input gives
// is tracked until the user ends the input; the pen word chosen during the
// input draws its segment. Without a point input (or pick) in this program
// the display's "(E) " line is printed and nothing is added.
void smt_ite_interactive_vectors(int mode);
}
