// The frame of a block of text lines (graphics/text_block.h).
#include "graphics/text_block.h"

#include <algorithm>

namespace {

// The line-spacing factor: 1 until the settings commands change it.
const double kLineSpacing = 1.0;

}  // namespace

void text_frame_size(int n, int longest, double h, double c, double *width, double *height, double *line_gap) {
    const float lines = float(n), characters = float(longest);
    *width = (double(characters) - 0.25) * c + 2.0 * h;
    *height = (double(lines) + 2.0) * h + (double(lines) - 1.0) * kLineSpacing * h;
    *line_gap = kLineSpacing * h;
}

int model_text_box_size(const std::vector<const char *> &lines, const std::vector<int> &lengths, int,
                        double height, double width_height, double *width, double *box_height, double *line_spacing) {
    int longest = 0;
    for (size_t k = 0; k < lines.size() && k < lengths.size(); ++k) longest = std::max(longest, lengths[k]);
    text_frame_size(int(lines.size()), longest, height, width_height, width, box_height, line_spacing);
    return 1;
}
