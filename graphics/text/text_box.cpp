// The frame of a block of text lines (graphics/text/text_box.h).
#include "graphics/text/text_box.h"

#include <algorithm>

#include "graphics/text/text_state.h"

// Measures the frame of a block of lines in character cells and places it relative to the
// reference point. Both measuring functions get their size from text_frame_size, so model boxes
// and drawn frames agree for equal counts, height and advance. The line spacing is read from the
// shared text state at each call, so changing it between measuring and drawing gives a different
// frame.
void text_frame_size(int n, int longest, double h, double c, double *width, double *height, double *line_gap) {
    const double s = text_state().line_spacing;
    const float lines = float(n), characters = float(longest);
    *width = (double(characters) - 0.25) * c + 2.0 * h;
    *height = (double(lines) + 2.0) * h + (double(lines) - 1.0) * s * h;
    *line_gap = s * h;
}

int model_text_box_size(const std::vector<const char *> &lines, const std::vector<int> &lengths, int,
                        double height, double width_height, double *width, double *box_height, double *line_spacing) {
    int longest = 0;
    // Stops at the shorter of the two lists; with no lines longest stays 0.
    for (size_t k = 0; k < lines.size() && k < lengths.size(); ++k) longest = std::max(longest, lengths[k]);
    text_frame_size(int(lines.size()), longest, height, width_height, width, box_height, line_spacing);
    return 1;
}

extern "C" void text_box_size(int justification, double h, double c, int n,
                              int longest, double *x_offset, double *y_offset, int *side, double *box_width,
                              double *box_height, int, double, const char *) {
    // Negative codes mirror onto the others: -1 becomes 0, -5 becomes 4.
    const int j = justification < 0 ? -1 - justification : justification;
    double gap = 0.0;
    text_frame_size(n, longest, h, c, box_width, box_height, &gap);
    const double L = double(float(longest));
    double e;
    if (!device_text_in_use() || j == 1 || j == 5 || j == 9)
        e = L - 0.25;
    else if (j == 2 || j == 6 || j == 10)
        e = L * 0.5 + 0.25;
    else
        e = L * 0.5 - 0.25;
    // With L = 10, c = 2, h = 3 and e = 9.75, g is 25.5: x_offset is -12.75 centred and -22.5
    // right-aligned.
    const double g = e * c + 2.0 * h;
    const double lines = double(float(n));
    const double H = (lines + 2.0) * h + (lines - 1.0) * text_state().line_spacing * h;
    *y_offset = j >= 8 ? H - h : (j >= 4 ? h : H * 0.5);
    if (j <= 0 || j % 4 == 0) {
        *x_offset = -g * 0.5;
        *side = 0;
    } else if (j % 4 == 1) {
        *x_offset = -h;
        *side = 1;
    } else {
        *x_offset = h - g;
        *side = -1;
    }
}
