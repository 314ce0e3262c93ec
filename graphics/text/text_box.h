// The frame of a block of text lines and the place of its first line:
// text_box_size for the text drawers (per justification code), and the
// plain frame the item geometry of the model takes for the boxes of text
// items. Device metrics are not used: frames are measured in character
// cells of the text's height and advance.
#pragma once

#include <vector>

// The frame of a block of n lines whose longest line has L characters, at
// character height h and advance c: width (L - 0.25) c + 2h, height
// (n + 2) h + (n - 1) s h with the line-spacing factor s of the text state
// (1 at start); the gap between two lines s h. The counts pass through
// single precision.
void text_frame_size(int n, int longest, double h, double c, double *width, double *height, double *line_gap);

// The model's text measuring over it: the frame of a text's lines (the font
// does not change it without device metrics). 1.
int model_text_box_size(const std::vector<const char *> &lines, const std::vector<int> &lengths, int font,
                        double height, double width_height, double *width, double *box_height, double *line_spacing);

extern "C" {
// The frame of a block for justification j, height h, advance c, n lines
// and the longest line L: *x_offset and *y_offset place the frame's upper
// left corner relative to the reference (along the base line and along
// up); the first line's origin lies h after and h below that corner; *side
// 1 left-aligned lines, -1 right-aligned, 0 centred; the frame's size.
// slot, angle and text are kept for device metrics, which are not used.
void text_box_size(int justification, double h, double c, int n, int longest,
                   double *x_offset, double *y_offset, int *side, double *box_width, double *box_height,
                   int slot, double angle, const char *text);
}
