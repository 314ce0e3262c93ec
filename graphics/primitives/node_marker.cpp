// The node marker at a world point and the window test of a world point's
// pixel.
#include "graphics/primitives/node_marker.h"

#include "graphics/primitives/primitives.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/state/pen_word.h"

extern "C" {

// The limits are tested in view coordinates before the mapping to pixels, and a point exactly on a
// limit counts as inside. The pixel outputs are written only when the result is 1.
int world_point_pixel(const double p[3], int *px, int *py) {
    double v[3], x, y;
    world_to_view(p, v);
    view_xy(v, &x, &y);
    const ViewParameters &w = view_parameters();
    if (x < w.xmin || x > w.xmax || y < w.ymin || y > w.ymax) return 0;
    window_to_pixel(x, y, px, py);
    return 1;
}

void draw_node_marker_at_point(const double p[3], const int *pen_word, const char *character, int *visible) {
    int px, py;
    *visible = world_point_pixel(p, &px, &py);
    // Leaving here is needed because px and py hold no value for a point outside the window.
    if (!*visible) return;
    int pen, dash, thickness;
    unpack_pen_word(*pen_word, &pen, &dash, &thickness);
    draw_node_marker(character, &px, &py, &pen);
}

}  // extern "C"
