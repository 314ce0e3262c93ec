// Measuring the drawing of the view in force (graphics/views/drawn_extent.h).
#include "graphics/views/drawn_extent.h"

#include <cmath>

#include "graphics/display_state.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/window_mapping.h"
#include "graphics/redraw/redraw.h"
#include "graphics/window_layer.h"

// Measuring runs an ordinary redraw while the shared measuring switch is on, then reads the
// extremes gathered in the mapping switches. The display mode, window and pen words and clip state
// changed for that pass are put back before any result is judged. Centring takes four numbers in
// the same order and hands a window to the mapping.
bool measure_drawn_extent(double extent[4]) {
    const DisplayState &d = display_state();
    if (d.graphics_output_off || d.plot_active) return false;
    MappingSwitches &m = mapping_switches();
    // The wire drawing is what is measured, also in a hidden-line or shaded
    // display mode and in an OpenGL window: their pictures show the same
    // edges.
    RedrawState &rs = redraw_state();
    WindowLayerWords &w = window_layer_words();
    PenState &pen = pen_state();
    const int mode = rs.display_mode, opengl = w.opengl_window, renderer = pen.opengl_drawing;
    // A copy, not a reference, so that the clip state from before the traversal can be put back
    // whole.
    const LineClipState clip = line_clip_state();
    rs.display_mode = 0;
    w.opengl_window = 0;
    pen.opengl_drawing = 0;
    m.measuring = 1;
    m.measured_any = 0;
    const int kind = 9, viewport = 0;
    redraw_items(kind, viewport, 0, 0, "", 0);
    m.measuring = 0;
    rs.display_mode = mode;
    w.opengl_window = opengl;
    pen.opengl_drawing = renderer;
    line_clip_state() = clip;
    if (!m.measured_any) return false;
    for (int i = 0; i < 4; ++i) extent[i] = m.measured[i];
    return std::isfinite(extent[0]) && std::isfinite(extent[1]) && std::isfinite(extent[2]) &&
           std::isfinite(extent[3]);
}

void centre_window_on_extent(const double extent[4], double factor) {
    const ViewParameters &v = view_parameters();
    double w = factor * (extent[1] - extent[0]), h = factor * (extent[3] - extent[2]);
    // An extent flat in one direction still passes, since the aspect step below derives the
    // missing side; a point or NaN in both leaves the window untouched.
    if (!(w > 0.0) && !(h > 0.0)) return;
    const double a = v.pixel_aspect;
    // With w 100, h 80 and a 0.75, 80 exceeds 75, so w grows to 106.67 and nothing is cut off.
    if (h > a * w)
        w = h / a;
    else
        h = a * w;
    const double cx = 0.5 * (extent[0] + extent[1]), cy = 0.5 * (extent[2] + extent[3]);
    const double x0 = cx - 0.5 * w, x1 = cx + 0.5 * w, y0 = cy - 0.5 * h, y1 = cy + 0.5 * h;
    compute_window_mapping(x0, x1, y0, y1);
}
