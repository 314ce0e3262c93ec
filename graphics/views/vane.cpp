// The vane in both styles.
#include "graphics/views/vane.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cmdlang/coordinates/working_plane.h"
#include "graphics/primitives/cursor_cross.h"
#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "graphics/labels.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/primitives/primitives.h"
#include "graphics/redraw/redraw.h"
#include "graphics/styles/line_styles.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/pen_word.h"
#include "model/api/api_settings.h"

namespace {

// Direction letters of the positive and the negative halves of X, Y, Z.
const char kPositive[3] = {'E', 'N', 'U'};
const char kNegative[3] = {'W', 'S', 'D'};
// Indexed like the two direction tables, so a user axis can be named by both letters, as in X-E.
const char kAxisLetter[3] = {'X', 'Y', 'Z'};

// Pen word 0 moves the pen without drawing. The drawn result is not needed here.
void move(double x, double y) {
    int drawn = 0;
    move_draw_world(x, y, 0, &drawn);
}

void draw(double x, double y, int pen_word) {
    int drawn = 0;
    move_draw_world(x, y, pen_word, &drawn);
}

void line(double x0, double y0, double x1, double y1, int pen_word) {
    move(x0, y0);
    draw(x1, y1, pen_word);
}

// The drawing conditions shared by both styles: hidden cursor, buffered
// polylines and thin lines for the duration.
class VaneDrawing {
public:
    // Saves the thin-line setting and changes the drawing state; the destructor undoes it on every
    // way out of the scope. Buffering is not saved but simply switched off at the end, so a caller
    // that had it on must switch it on again.
    VaneDrawing() : thin_(style_state().thin_lines) {
        curoff();
        set_polyline_buffering(1);
        style_state().thin_lines = 1;
    }
    ~VaneDrawing() {
        set_polyline_buffering(0);
        style_state().thin_lines = thin_;
    }
    // A copy would run the restoring destructor a second time, so copying is ruled out.
    VaneDrawing(const VaneDrawing &) = delete;
    VaneDrawing &operator=(const VaneDrawing &) = delete;

private:
    int thin_;
};

// With output switched off an active plot still gets the vane. OpenGL drawing rules it out in
// either case.
bool vane_drawable() {
    const DisplayState &d = display_state();
    if (is_opengl_drawing()) return false;
    return !d.graphics_output_off || d.plot_active;
}

// A line from (x, y) along (dx, dy) with a small arrow head at its end.
void arrow(double x, double y, double dx, double dy, int pen_word) {
    line(x, y, x + dx, y + dy, pen_word);
    // Each stroke runs from the tip back to 80 percent of the shaft and a tenth of its length
    // aside. An arrow from (0, 0) along (10, 0) gets strokes from (10, 0) to (8, 1) and (8, -1),
    // so the head grows with the arrow.
    for (double side : {0.1, -0.1}) {
        move(x + dx, y + dy);
        draw(x + 0.8 * dx - side * dy, y + 0.8 * dy + side * dx, pen_word);
    }
}

// The user axes (the working plane's) from an anchor, each that does not
// point at the viewer, with a label written beside its end.
void user_axes(double ax, double ay, double h, double letter, int pen_word, bool long_names) {
    const WorkingPlane &p = working_plane();
    const double *axes[3] = {p.x, p.y, p.z};
    for (int k = 0; k < 3; ++k) {
        double v[3];
        rotate_to_view(axes[k], v);
        // v[1] is the depth component in the view. A unit axis above 0.99 there points almost
        // along the line of sight and would shrink to a dot under its own label.
        if (std::fabs(v[1]) > 0.99) continue;
        const double ex = ax + v[0] * h, ey = ay + v[2] * h;
        line(ax, ay, ex, ey, pen_word);
        std::string name(1, kAxisLetter[k]);
        if (long_names) name += std::string("-") + kPositive[k];
        // Characters are two thirds as wide as they are high: with letter 2, the three characters
        // of X-E take a width of 4. The width is needed to end the text before an axis tip that
        // points left.
        const double width = letter * 0.666667 * double(name.size());
        // An axis within 0.01 of vertical has no clear side, so its up or down direction decides:
        // upward puts the label on the right, downward on the left.
        const bool left = v[0] < -0.01 || (std::fabs(v[0]) <= 0.01 && v[2] < 0.0);
        const bool right = v[0] > 0.01 || (std::fabs(v[0]) <= 0.01 && v[2] >= 0.0);
        double x = ex + (left ? -width - 0.5 * letter : 0.5 * letter);
        if (!left && !right) x = ex;
        // Text stands on its y, so below a downward axis it is lowered by its own height plus half
        // a letter of gap.
        const double y = ey + (v[2] < 0.0 ? -1.5 * letter : 0.5 * letter);
        draw_window_text(name, x, y, letter, 0.666667, 0.0, pen_word);
    }
}

void draw_tripod(int pen_word) {
    const ViewParameters &v = view_parameters();
    const double w = v.mapped_xmax - v.mapped_xmin;
    // All sizes follow the window width, so the tripod keeps its share of the page at any zoom.
    // For a width of 100, h is 7.7 and the anchor lies 16.666 from the right edge and 11.55 above
    // the lower limit.
    const double h = 0.077 * w;
    const double ax = v.mapped_xmax - 0.16666 * w, ay = v.mapped_ymin + 1.5 * h;
    // The first pass draws the positive half of each axis, the second the opposite half with the
    // other letter.
    for (int pass = 0; pass < 2; ++pass) {
        const double s = pass == 0 ? 1.0 : -1.0;
        for (int k = 0; k < 3; ++k) {
            const double a = v.rotation[3 * k], d = v.rotation[3 * k + 1], b = v.rotation[3 * k + 2];
            // A rotation row of unit length gives 2 - 0.65 = 1.35, so an axis lying flat in the
            // window is 1.35 h long, and its letter grows by the same factor.
            const double f = 2.0 - 0.65 * std::sqrt(a * a + d * d + b * b);
            const double dx = f * s * a * h, dy = f * s * b * h;
            arrow(ax, ay, dx, dy, pen_word);
            const double letter = f * 0.0154 * w;
            double x = ax + dx, y = ay + dy;
            // The letter's centre goes 0.75 of its height beyond the tip, along the axis; the half
            // letter taken off turns the centre into the lower left corner. An axis seen end-on
            // has no direction in the window, and the test keeps the division away from zero.
            const double projected = std::sqrt(a * a + b * b);
            if (projected >= 1e-4) {
                x += s * a / projected * 0.75 * letter - 0.5 * letter;
                y += s * b / projected * 0.75 * letter - 0.5 * letter;
            }
            draw_window_text(std::string(1, pass == 0 ? kPositive[k] : kNegative[k]), x, y, letter, 1.0, 0.0,
                             pen_word);
        }
    }
    // The user axes stand near the upper limit, above the tripod, and only while a working plane
    // is active.
    if (working_plane().active) user_axes(ax, v.mapped_ymax - 2.0 * h, h, 0.0154 * w, pen_word, true);
}

// The vane's own pen word, or the caller's while the vane pen is -1.
int vane_pen_word(int caller) {
    // A negative vane pen leaves the caller's word whole, with its dash and thickness. Otherwise
    // the word is packed anew with both of these at 0.
    const int pen = program_switches().vane_pen;
    if (pen < 0) return caller;
    int word = pack_pen_word(pen, 0, 0);
    return word;
}

void page_vane() {
    int pen = 1, word = 0;
    get_current_colour(&pen);
    if (pen <= 0) pen = 1;
    word = pack_pen_word(pen, 0, 0);
    draw_vane(&word);
}

// The vane of the working plane's statements (VANE, AXES): at the given
// point (placement 3) it is the arrow vane standing there; erase draws it in
// the highlight mode that takes it away.
void statement_vane(int erase) {
    PenState &p = pen_state();
    ProgramSwitches &s = program_switches();
    const VaneDisplay &v = vane_display();
    // The drawing routines read style and position from the program switches, so a vane at a given
    // point is drawn by changing those for one call. All the values are saved first and put back
    // afterwards, which keeps the user's settings.
    const int saved = p.highlight_word, kind = s.vane_kind, fixed = s.vane_fixed;
    double position[3];
    std::copy(s.vane_position, s.vane_position + 3, position);
    // Erasing works by drawing the same vane again, so it needs the same placement, view and pen
    // as when it was drawn.
    if (erase) p.highlight_word = 1;
    if (v.placement == 3) {
        s.vane_kind = 2;
        s.vane_fixed = 1;
        std::copy(v.position, v.position + 3, s.vane_position);
    }
    page_vane();
    s.vane_kind = kind;
    s.vane_fixed = fixed;
    std::copy(position, position + 3, s.vane_position);
    p.highlight_word = saved;
}

void refresh_after_vane() {
    const int flush = 1;
    // The refresh is marked as pending before the flush, so that the flush finds it.
    set_refresh_pending(1);
    display_flush(flush);
}

}  // namespace

extern "C" {

// Style 2 is handed on before the drawing state is changed, because draw_vane_arrows sets up its
// own. Any other style value gives the tripod.
void draw_vane(const int *pen_word) {
    if (!vane_drawable()) return;
    if (program_switches().vane_kind == 2) {
        draw_vane_arrows(pen_word);
        return;
    }
    VaneDrawing drawing;
    draw_tripod(*pen_word);
}

void draw_vane_arrows(const int *pen_word) {
    if (!vane_drawable()) return;
    VaneDrawing drawing;
    const int word = vane_pen_word(*pen_word);
    const ViewParameters &v = view_parameters();
    const ProgramSwitches &s = program_switches();
    double view[3], x = 0.0, y = 0.0;
    world_to_view(s.vane_position, view);
    view_xy(view, &x, &y);
    int axis = 1, code_x = 0, code_y = 0;
    // The range check may alter the values it gets, so it works on copies, and x and y keep the
    // true position. A code of 0 on both axes means that the point lies in the window.
    double cx = x, cy = y;
    code_x = clip_to_window_range(&cx, &axis);
    axis = 2;
    code_y = clip_to_window_range(&cy, &axis);
    const double w = v.mapped_xmax - v.mapped_xmin;
    if (s.vane_fixed && code_x == 0 && code_y == 0) {
        int px = 0, py = 0, pen = 0, dash = 0, thickness = 0;
        window_to_pixel(x, y, &px, &py);
        unpack_pen_word(word, &pen, &dash, &thickness);
        // The circle around the vane point is given in pixels, unlike the arrows, which are in
        // window units.
        const int radius = 6;
        drcirc(px, py, radius, pen);
        // 48 and 3 pixels turned into window units, so the arrows look equally large at any zoom.
        double length = 48.0 * v.units_per_pixel, head = 3.0 * v.units_per_pixel;
        if (view_state().is_3d) {
            // In perspective the length follows the depth instead, so that the vane keeps its
            // apparent size. At view angle 1.047198 a depth of 120 gives arrows of 10 with heads
            // of 0.625.
            length = (v.view_angle / 1.047198) * std::fabs(view[1]) / 12.0;
            head = length * 0.0625;
        }
        const int kind = view_state().view_kind;
        // The axis that runs along the line of sight in each standard view: X in kinds 2 and 5, Y
        // in 1 and 4, Z in 3 and 6. Its letter is left out, as it would sit on the anchor.
        const int along[3] = {kind == 2 || kind == 5, kind == 1 || kind == 4, kind == 3 || kind == 6};
        for (int k = 0; k < 3; ++k) {
            const double a = v.rotation[3 * k], b = v.rotation[3 * k + 2];
            const double dx = a * length, dy = b * length;
            line(x, y, x + dx, y + dy, word);
            // An arrow seen end-on has no length in the window, so it gets no head and no division
            // by zero. Otherwise each head stroke goes back twice the head size and once aside, 6
            // and 3 pixels outside perspective.
            const double n = std::hypot(dx, dy);
            if (n > 0.0) {
                const double ux = dx / n * head, uy = dy / n * head;
                for (double side : {1.0, -1.0}) {
                    move(x + dx, y + dy);
                    draw(x + dx - 2.0 * ux - side * uy, y + dy - 2.0 * uy + side * ux, word);
                }
            }
            if (!along[k])
                draw_window_text(std::string(1, kAxisLetter[k]), x + dx, y + dy, 0.0154 * w, 1.0, 0.0, word);
        }
        return;
    }
    const double h = 0.077 * w;
    // Reached when the vane is not fixed to a point or that point is outside the window. The user
    // axes then stand in the upper right with single letters, whether or not a working plane is
    // active.
    user_axes(v.mapped_xmax - 0.16666 * w, v.mapped_ymax - 2.0 * h, h, 0.0154 * w, word, false);
}

}  // extern "C"

void draw_page_vane() { page_vane(); }

void attach_vane() {
    // The working plane's statements reach the vane only through these two entries, so this has to
    // run before them.
    working_plane_hooks().draw_vane = statement_vane;
    working_plane_hooks().refresh = refresh_after_vane;
}
