// The label of a construction line in a standard view: the text written
// near the line's visible end, which the guide lines of the model carry in
// one of their attribute texts.
#pragma once

extern "C" {
// start and end are view points of the visible segment. Only in the
// standard views (kinds 1..6, not in a 3D view): the text, in the pen word's
// pen with width factor 0.666667, stands half a text height right of and
// above the end, or of the start when it does not fit in the window there,
// and is moved inside the window when it fits at neither. The height is
// GUIDE_TEXT_HEIGHT pixels
// when that is positive, else 1.5 percent of the smaller window extent, at
// most 50 model units and at least 7 pixels.
void draw_line_label(const double start[3], const double end[3], int pen_word, const char *text, int length);
}
