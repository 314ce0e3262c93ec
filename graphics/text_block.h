// The frame of a block of text lines measured without device metrics, as
// the item geometry of the model takes it for the boxes of text items.
#pragma once

#include <vector>

// The frame of a block of n lines whose longest line has L characters, at
// character height h and advance c: width (L - 0.25) c + 2h, height
// (n + 2) h + (n - 1) s h with the line-spacing factor s (1 until the
// settings commands change it); the gap between two lines s h. The counts
// pass through single precision.
void text_frame_size(int n, int longest, double h, double c, double *width, double *height, double *line_gap);

// The model's text measuring over it: the frame of a text's lines (the font
// does not change it without device metrics). 1.
int model_text_box_size(const std::vector<const char *> &lines, const std::vector<int> &lengths, int font,
                        double height, double width_height, double *width, double *box_height, double *line_spacing);
