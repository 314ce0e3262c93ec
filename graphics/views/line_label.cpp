// Labels of construction lines (graphics/views/line_label.h).
#include "graphics/views/line_label.h"

#include <algorithm>
#include <string>

#include "graphics/labels.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/redraw/redraw.h"

namespace {

double label_height() {
    const ViewParameters &v = view_parameters();
    const double per_unit = v.pixels_per_unit > 0.0 ? v.pixels_per_unit : 1.0;
    const double setting = redraw_state().guide_text_height;
    if (setting > 0.0) return setting / per_unit;
    const double extent = std::min(v.mapped_xmax - v.mapped_xmin, v.mapped_ymax - v.mapped_ymin);
    return std::max(std::min(0.015 * extent, 50.0), 7.0 / per_unit);
}

bool inside_window(double x, double y) {
    const ViewParameters &v = view_parameters();
    return x >= v.xmin && x <= v.xmax && y >= v.ymin && y <= v.ymax;
}

}  // namespace

extern "C" {

void draw_line_label(const double start[3], const double end[3], int pen_word, const char *text, int length) {
    const ViewState &s = view_state();
    if (s.is_3d || s.view_kind < 1 || s.view_kind > 6 || !text || length <= 0) return;
    const double h = label_height(), width_factor = 0.666667;
    const double text_width = double(length) * h * width_factor;
    // A view point's window coordinates are its x and z. The visible
    // segment ends on the window's edge, so the label goes to the end where
    // the whole text fits, and is pulled inside the window where neither
    // does: a label past the edge would never be seen.
    const double ends[2][2] = {{end[0] + 0.5 * h, end[2] + 0.5 * h}, {start[0] + 0.5 * h, start[2] + 0.5 * h}};
    double x = ends[0][0], y = ends[0][1];
    bool placed = false;
    for (const auto &e : ends)
        if (!placed && inside_window(e[0], e[1]) && inside_window(e[0] + text_width, e[1] + h)) {
            x = e[0], y = e[1];
            placed = true;
        }
    if (!placed) {
        const ViewParameters &v = view_parameters();
        x = std::max(v.xmin, std::min(x, v.xmax - text_width - 0.5 * h));
        y = std::max(v.ymin, std::min(y, v.ymax - 1.5 * h));
    }
    draw_window_text(std::string(text, size_t(length)), x, y, h, width_factor, 0.0, pen_word);
}

}  // extern "C"
