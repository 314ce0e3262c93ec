// What the current view shows, measured: the model traversed as a redraw
// draws it, each line's points (texts and dimensions as drawn, curves as
// stroked) gathered in window coordinates instead of reaching the screen,
// and the window set about such an extent, centred, for the fits of the
// view commands.
#pragma once

// The extent (min x, max x, min y, max y in window coordinates) of what a
// redraw of the model would draw in the view in force; false when nothing
// would be drawn or nothing can be measured (graphics output off, a plot
// file being written).
bool measure_drawn_extent(double extent[4]);
// The window of a plane view set about the extent: its centre on the
// extent's centre, as large as the extent times the factor, widened on one
// axis to the page's shape.
void centre_window_on_extent(const double extent[4], double factor);
