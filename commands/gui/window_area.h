// The GUI statements that act on the window area as a whole: MESSAGE and
// WIPE (the title line), PIXEL (the page size into variables), GRESET,
// PAINT (redraw) and CLEAR.
#pragma once

#include <string>

// MESSAGE: the joined texts become the title line. WIPE: the title line is
// cleared.
void gst_message(const std::string &text);
void gst_wipe(void);
// PIXEL: the width and height in pixels of the current viewport's page and
// the page scale (pixels per model unit), in this order, into the variables
// given (name empty: skipped); up to three.
struct NumericTarget {
    std::string name;
    int index = 0;
};
void gst_pixel(const NumericTarget targets[3], int count);
// GRESET: the graphics reset of the working state.
void gst_greset(void);
// PAINT: the whole window redrawn. CLEAR: the window area (the current
// viewport's with viewports) cleared and decorated.
void gst_paint(void);
void gst_clear(void);
