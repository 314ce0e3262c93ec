// Point and number labels, the window frame and the window title.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "graphics/primitives/cursor_cross.h"
#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "graphics/labels.h"
#include "graphics/primitives/primitives.h"
#include "graphics/projection/projected_drawing.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/viewports/viewport_state.h"
#include "graphics/viewports/viewport_view_block.h"
#include "graphics/viewports/viewports.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/state/pen_word.h"

namespace {

// Draws labels at model points, the window's frame and its title. A label is carried through the
// view projection, tested against the depth range, then drawn as a cross with text beside it; the
// frame and title are laid out directly from the current window limits. Text goes to the
// stroke-text hook when one is attached and otherwise to the device font. The limits rectangle and
// the title both set the shared frame_drawing word while they draw and put its former value back.
int solid_pen_word(int pen) {
    int word = pack_pen_word(pen, 0, 0);
    return word;
}

void label(const double point[3], std::string text) {
    double v[3], near, far;
    world_to_view(point, v);
    // Depth is the second view coordinate. A point exactly at near or far is still drawn, and
    // without a depth range the test is skipped.
    if (view_depth_range(&near, &far) && (v[1] < near || v[1] > far)) return;
    // The cast keeps toupper defined for characters above 127, which are negative where char is
    // signed.
    for (char &c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    double x, y;
    view_xy(v, &x, &y);
    const ViewParameters &vp = view_parameters();
    // The cross scales with the mapped width, the text with the current one: a mapped width of 400
    // gives half = 1, and a current width of 100 gives text 1.25 high.
    const double half = 0.0025 * (vp.mapped_xmax - vp.mapped_xmin);
    const int pen_word = solid_pen_word(view_block().label_pen), kind = 1;
    draw_window_cross(x, y, kind, half, pen_word);
    draw_window_text(text, x + 1.5 * half, y, 0.0125 * (vp.xmax - vp.xmin), 1.0, 0.0, pen_word);
}

// The rectangle of the current window limits, with the frame-drawing word set.
void limits_rectangle() {
    const ViewParameters &v = view_parameters();
    ProjectedDrawingState &s = projected_drawing_state();
    const int frame = s.frame_drawing;
    s.frame_drawing = 1;
    const int move = 0, pen = solid_pen_word(1);
    const double xs[5] = {v.xmin, v.xmax, v.xmax, v.xmin, v.xmin};
    const double ys[5] = {v.ymin, v.ymin, v.ymax, v.ymax, v.ymin};
    // The first point only moves; the other four draw the sides, and the fifth repeats the first
    // to close the rectangle.
    for (int i = 0; i < 5; ++i) window_to_pixel_clipped(xs[i], ys[i], i == 0 ? move : pen);
    s.frame_drawing = frame;
}

}  // namespace

void draw_window_text(const std::string &text, double x, double y, double height, double width_factor, double angle,
                      int pen_word) {
    if (text.empty()) return;
    const DisplayHooks &h = display_hooks();
    if (h.draw_stroke_text) {
        h.draw_stroke_text(text.c_str(), int(text.size()), x, y, height, width_factor, angle, pen_word);
        return;
    }
    // This test covers the device font only, as the stroke path has already returned.
    if (display_state().graphics_output_off) return;
    int px, py, pen, dash, thickness;
    window_to_pixel(x, y, &px, &py);
    unpack_pen_word(pen_word, &pen, &dash, &thickness);
    const int move = 0, length = int(text.size());
    // galtex is given no position, so the move to the start pixel has to come first.
    eline(px, py, move);
    galtex(text.c_str(), &length, &pen);
}

extern "C" {

void draw_point_label(const double point[3], const char *text, const int *length) {
    label(point, std::string(text, size_t(*length > 0 ? *length : 0)));
}

void draw_number_label(const double point[3], int number) {
    // -65 gives "A", and so does -97, because label upper-cases the character.
    label(point, number < 0 ? std::string(1, char(-number)) : std::to_string(number));
}

void draw_window_frame(void) {
    DisplayState &d = display_state();
    if (!d.viewports_on) {
        limits_rectangle();
        return;
    }
    if (d.plot_active && !viewport_state().page.borders) return;
    // The viewport being drawn, which need not be the master.
    draw_viewport_border(viewport_state().current);
    if (d.plot_active) {
        const int screen = d.screen_output;
        // The border has already been drawn, so the limits rectangle is kept off the screen here.
        d.screen_output = 0;
        limits_rectangle();
        d.screen_output = screen;
    }
}

void draw_window_title(const char *text, const int *length) {
    // Refusing lengths below 1 also keeps the division for the height valid.
    if (display_state().graphics_output_off || *length <= 0) return;
    curoff();
    const ViewParameters &v = view_parameters();
    const double w = v.xmax - v.xmin, h = v.ymax - v.ymin;
    // Up to 28 characters the height is 0.03 x width; longer titles shrink, 40 characters to
    // 0.02125 x width.
    const double height = std::min(0.85 * w / *length, 0.03 * w);
    ProjectedDrawingState &s = projected_drawing_state();
    const int frame = s.frame_drawing;
    s.frame_drawing = 1;
    draw_window_text(std::string(text, size_t(*length)), v.xmin + 0.075 * w, v.ymax - 0.1 * h, height, 1.0, 0.0,
                     solid_pen_word(1));
    s.frame_drawing = frame;
}

}  // extern "C"
