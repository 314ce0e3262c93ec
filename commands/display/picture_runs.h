// The hidden-line and shaded picture runs of HIDE and SHADE: the options
// turned into the engine's arguments, the engine run over the window, the
// statistics printed and returned.
#pragma once

#include "commands/display/display_params.h"

// What a run reports: the count the engine gives, the time split into
// hours, minutes and seconds, and whether it failed.
struct PictureStatistics {
    double values[4] = {0, 0, 0, 0};  // count, hours, minutes, seconds
    int error = 0;
};

// Both replace the picture of the current window (the page is cleared
// first) and draw the annotations and dimensions over it.
// The hidden-line picture with the options' pen, tiles, approximation and
// precision. The statistics are printed when asked for.
PictureStatistics hidden_line_run(const HideShadeOptions &options);
// The shaded picture; perspective: the current projection's flag.
PictureStatistics shade_run(const HideShadeOptions &options, int perspective);
// The picture that replaces a redraw in display mode 1 (hidden-line), 2
// (shaded) or 3 (shaded, then hidden-line), with the default options.
void display_mode_picture(int mode);
// Splits seconds into whole hours, minutes and the seconds left (their
// fraction kept): values[1..3].
void split_seconds(double seconds, double values[4]);
