// Labels and titles: point and number labels at model points, the frame
// and the title of the window area. Points are three doubles (world);
// every exported argument passes by pointer.
#pragma once

#include <string>

// Text at a window point (its bottom left) in stroke text of the height,
// width factor and angle (radians); without stroke fonts in the device font
// at the point's pixel (upright).
void draw_window_text(const std::string &text, double x, double y, double height, double width_factor, double angle,
                      int pen_word);

extern "C" {
// A label at a model point: nothing when the point's depth lies outside the
// view's depth range; else a cross of half size 0.0025 x the full window
// width in the label pen and the upper-cased text 1.5 half sizes to its
// right, 0.0125 x the current window width high (stroke text, or the device
// font while there are no stroke fonts). An empty text draws the cross only.
void draw_point_label(const double point[3], const char *text, const int *length);
// The same with the decimal digits of a number, or for a negative number
// the one character whose code is minus the number.
void draw_number_label(const double point[3], int number);
// The frame of the window area: with viewports on the current viewport's
// border (and, while a plot file is written, the window rectangle into the
// plot; nothing into the plot while the borders option is off); with
// viewports off the rectangle of the current window limits in pen 1.
void draw_window_frame(void);
// The title near the top left of the window limits, its character height
// min(0.85 x width / length, 0.03 x width); nothing while graphics output is
// off or for an empty title.
void draw_window_title(const char *text, const int *length);
}
