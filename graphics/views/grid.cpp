// The display grid: standard views draw it in the window along the view's
// model axes with labels at the top and the right; 3D views draw it in the
// model's x-y plane over a box.
#include "graphics/views/grid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "graphics/primitives/cursor_cross.h"
#include "graphics/display_hooks.h"
#include "graphics/labels.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/projection/projected_drawing.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"

namespace {

// Draws the grid along one of two paths: view kinds 1 to 6 get it in window coordinates, other
// views as model points on a plane of constant z. Both paths first build lists of grid positions
// from the spacings, then draw crosses or lines, checking the break key before each row. These
// settings are shared by the page grid, the nearest-point search and callers that change them
// through the accessor, while draw_grid works on whatever settings it is passed.
GridSettings g_grid;

// The model axes along the window's horizontal and vertical direction in
// the standard views, and their signs.
struct StandardAxes {
    int horizontal, vertical;
    double sign_h, sign_v;
};
// Indexed by view kind minus 1. In kind 2 the horizontal is model y with sign -1: with the origin
// at y = 50, window x = 10 lies at y = 40.
const StandardAxes kAxes[6] = {{0, 2, 1, 1}, {1, 2, -1, 1}, {0, 1, 1, -1}, {0, 2, -1, 1}, {1, 2, 1, 1}, {0, 1, 1, 1}};

// Polyline buffering on and the cursor hidden for the drawing.
class GridDrawing {
public:
    GridDrawing() {
        curoff();
        set_polyline_buffering(1);
    }
    // Runs on every way out of draw_grid, also after a break, so buffering is not left on.
    ~GridDrawing() {
        set_polyline_buffering(0);
    }
    GridDrawing(const GridDrawing &) = delete;
    GridDrawing &operator=(const GridDrawing &) = delete;
};

void window_line(double x0, double y0, double x1, double y1, int pen_word) {
    int drawn = 0;
    move_draw_world(x0, y0, 0, &drawn);
    move_draw_world(x1, y1, pen_word, &drawn);
}

std::string label_text(double value) {
    char buffer[64];
    int length = 0;
    format_real(value, buffer, 1, &length);
    // Built from the returned length, so no terminator is needed. Blanks are trimmed because the
    // caller reserves label room by character count.
    std::string s(buffer, size_t(std::max(length, 0)));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    return s;
}

// The label height in model units of the settings.
double label_height(const GridSettings &g) {
    const ViewParameters &v = view_parameters();
    if (g.label_size > 0.0) return g.label_size;
    if (g.label_size < 0.0) {
        // Without a plot scale paper millimetres have no model size, so 2% of the window height
        // stands in for them.
        if (v.plot_scale == 0.0) return 0.02 * (v.ymax - v.ymin);
        return -g.label_size * v.plot_scale * v.units_factor;
    }
    // Automatic height: half the smaller spacing, at most 1.5% of the shorter window side, but at
    // least 7 pixels, which wins over both. Spacing 10, side 200 and 0.2 units per pixel give 5,
    // then 3, and 3 stays above 1.4.
    const double extent = std::min(v.xmax - v.xmin, v.ymax - v.ymin);
    double h = 0.5 * std::min(g.spacing[0], g.spacing[1]);
    h = std::min(h, 0.015 * extent);
    return std::max(h, 7.0 * v.units_per_pixel);
}

// Values from the multiple of step at or below lo up to hi.
std::vector<double> steps(double lo, double hi, double step) {
    std::vector<double> out;
    if (step <= 0.0) return out;
    const int down = -1;
    const double first = snap_to_step_outward(lo, step, down);
    // From 12 to 41 by 10 this gives 10, 20, 30, 40. The small tolerance keeps a last value that
    // summed rounding pushed just past hi, and the size limit bounds the loop for a tiny step.
    for (double value = first; value <= hi + 1e-9 * step && out.size() < 100000; value += step) out.push_back(value);
    return out;
}

bool broken() { return break_key_pressed() != 0; }

void standard_grid(const GridSettings &g, int kind, int pen_word) {
    const ViewParameters &v = view_parameters();
    const StandardAxes &a = kAxes[kind - 1];
    const bool marks = g.style_word >= 4096;
    double height = 0.0, width_factor = g.label_width_factor;
    double right = v.xmax, top = v.ymax;
    if (g.labels) {
        height = label_height(g);
        if (g.label_size == 0.0) width_factor = 0.666667;
    }
    // Window coordinate <-> model value along each axis.
    auto model_h = [&](double x) { return v.origin[a.horizontal] + a.sign_h * x; };
    auto model_v = [&](double y) { return v.origin[a.vertical] + a.sign_v * y; };
    // The signs are 1 or -1, so multiplying by them again exactly reverses the mapping to model
    // values.
    auto window_h = [&](double m) { return a.sign_h * (m - v.origin[a.horizontal]); };
    auto window_v = [&](double m) { return a.sign_v * (m - v.origin[a.vertical]); };
    double x_lo = v.xmin, x_hi = v.xmax, y_lo = v.ymin, y_hi = v.ymax;
    // The box can only narrow the window's range. If the two do not meet, the low limit ends above
    // the high one and the filter below keeps nothing.
    if (!g.box_switch) {
        double b0[3], b1[3];
        world_to_view(g.box, b0);
        world_to_view(g.box + 3, b1);
        x_lo = std::max(x_lo, std::min(b0[0], b1[0]));
        x_hi = std::min(x_hi, std::max(b0[0], b1[0]));
        y_lo = std::max(y_lo, std::min(b0[2], b1[2]));
        y_hi = std::min(y_hi, std::max(b0[2], b1[2]));
    }
    // A negative sign makes the model value fall as x rises, hence the min and max. Stepping in
    // model values keeps the lines at multiples of the spacing wherever the window lies.
    std::vector<double> columns = steps(std::min(model_h(x_lo), model_h(x_hi)), std::max(model_h(x_lo), model_h(x_hi)),
                                        g.spacing[0]);
    std::vector<double> rows = steps(std::min(model_v(y_lo), model_v(y_hi)), std::max(model_v(y_lo), model_v(y_hi)),
                                     g.spacing[1]);
    if (g.labels) {
        size_t longest = 0;
        for (double c : columns) longest = std::max(longest, label_text(c).size());
        for (double r : rows) longest = std::max(longest, label_text(r).size());
        // One character more than the longest label: 5 characters at height 3 and factor 0.666667
        // reserve about 12 units at the right and the top. The lists are not yet trimmed, so this
        // covers each label that is drawn.
        const double room = double(longest + 1) * height * width_factor;
        right = std::min(right, v.xmax - room);
        top = std::min(top, v.ymax - room);
        x_hi = std::min(x_hi, right);
        y_hi = std::min(y_hi, top);
    }
    std::vector<double> xs, ys;
    for (double c : columns) {
        const double x = window_h(c);
        // Drops the multiple that the stepping started from when it lies outside the range, and
        // those falling in the label room.
        if (x >= x_lo - 1e-9 && x <= x_hi + 1e-9) xs.push_back(x);
    }
    for (double r : rows) {
        const double y = window_v(r);
        if (y >= y_lo - 1e-9 && y <= y_hi + 1e-9) ys.push_back(y);
    }
    // Axes with a negative sign arrive in descending order; the labels below rely on back() being
    // the rightmost column and topmost row.
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    if (xs.empty() || ys.empty()) return;
    if (marks) {
        const double half = 0.025 * (g.spacing[0] + g.spacing[1]);
        const int cross = 1;
        for (double y : ys) {
            if (broken()) return;
            for (double x : xs) draw_window_cross(x, y, cross, half, pen_word);
        }
    } else {
        // Alternating directions start each line near the end of the one before, which shortens
        // pen travel; the state carries over from rows to columns.
        bool forward = true;
        for (double y : ys) {
            if (broken()) return;
            forward ? window_line(x_lo, y, x_hi, y, pen_word) : window_line(x_hi, y, x_lo, y, pen_word);
            forward = !forward;
        }
        for (double x : xs) {
            if (broken()) return;
            forward ? window_line(x, y_lo, x, y_hi, pen_word) : window_line(x, y_hi, x, y_lo, pen_word);
            forward = !forward;
        }
    }
    if (!g.labels) return;
    const double gap = 0.5 * height;
    // Column labels are turned a quarter, so half a height to the right centres them on their
    // line; row labels are lowered by half a height for the same reason.
    for (double x : xs)
        draw_window_text(label_text(model_h(x)), x + 0.5 * height, ys.back() + gap, height, width_factor,
                         kHalfPi, pen_word);
    for (double y : ys)
        draw_window_text(label_text(model_v(y)), xs.back() + gap, y - 0.5 * height, height, width_factor, 0.0,
                         pen_word);
}

void model_grid(const GridSettings &g, int pen_word) {
    const ViewState &s = view_state();
    double lo[3], hi[3];
    for (int i = 0; i < 3; ++i) {
        lo[i] = g.box_switch ? s.box_min[i] : std::min(g.box[i], g.box[i + 3]);
        hi[i] = g.box_switch ? s.box_max[i] : std::max(g.box[i], g.box[i + 3]);
    }
    std::vector<double> xs, ys;
    // A box from 3 to 28 with spacing 10 gives 3, 13, 23 here, but 0, 10, 20, 30 when snapped
    // outward.
    if (g.no_snapping) {
        for (double x = lo[0]; x <= hi[0] + 1e-9 && g.spacing[0] > 0 && xs.size() < 100000; x += g.spacing[0])
            xs.push_back(x);
        for (double y = lo[1]; y <= hi[1] + 1e-9 && g.spacing[1] > 0 && ys.size() < 100000; y += g.spacing[1])
            ys.push_back(y);
    } else {
        const int up = 1;
        const double x_end = snap_to_step_outward(hi[0], g.spacing[0], up);
        const double y_end = snap_to_step_outward(hi[1], g.spacing[1], up);
        xs = steps(lo[0], x_end, g.spacing[0]);
        ys = steps(lo[1], y_end, g.spacing[1]);
    }
    if (xs.empty() || ys.empty()) return;
    // The grid lies at the bottom of the box.
    const double z = lo[2];
    const ViewParameters &v = view_parameters();
    if (g.style_word >= 4096) {
        const double half = 0.025 * (g.spacing[0] + g.spacing[1]);
        const int cross = 1;
        for (double y : ys) {
            if (broken()) return;
            for (double x : xs) {
                const double p[3] = {x, y, z};
                double view[3], wx = 0.0, wy = 0.0;
                world_to_view(p, view);
                view_xy(view, &wx, &wy);
                // Only the centre is tested, so a cross near the border may reach past it.
                if (wx < v.xmin || wx > v.xmax || wy < v.ymin || wy > v.ymax) continue;
                draw_window_cross(wx, wy, cross, half, pen_word);
            }
        }
        return;
    }
    int drawn = 0;
    bool forward = true;
    // Swaps the ends on every second call, as the window grid does; lines run from the first to
    // the last grid position, not to the box limits.
    auto segment = [&](const double a[3], const double b[3]) {
        world_move_draw(forward ? a : b, 0, &drawn);
        world_move_draw(forward ? b : a, pen_word, &drawn);
        forward = !forward;
    };
    for (double y : ys) {
        if (broken()) return;
        const double a[3] = {xs.front(), y, z}, b[3] = {xs.back(), y, z};
        segment(a, b);
    }
    for (double x : xs) {
        if (broken()) return;
        const double a[3] = {x, ys.front(), z}, b[3] = {x, ys.back(), z};
        segment(a, b);
    }
}

}  // namespace

void draw_page_grid() {
    const int test = 1;
    draw_grid(&g_grid, test);
}

GridSettings &grid_settings() { return g_grid; }

// Kind 3 gives 0x2000. An unknown kind gives 0, so a masked draw shows nothing.
int grid_view_bit(int view_kind) { return (view_kind >= 1 && view_kind <= 12) ? 1 << (16 - view_kind) : 0; }

bool nearest_grid_point(const double p[3], double out[3]) {
    const GridSettings &g = g_grid;
    if (g.spacing[0] <= 0.0 || g.spacing[1] <= 0.0) return false;
    const ViewState &s = view_state();
    int h = 0, v = 1;
    if (!s.is_3d && s.view_kind >= 1 && s.view_kind <= 6) {
        h = kAxes[s.view_kind - 1].horizontal;
        v = kAxes[s.view_kind - 1].vertical;
    }
    // The copy keeps the depth coordinate. As h and v always differ, out may be the same array as
    // p.
    for (int i = 0; i < 3; ++i) out[i] = p[i];
    // Halves round away from zero: with spacing 10, 14 gives 10, 15 gives 20 and -15 gives -20.
    out[h] = std::round(p[h] / g.spacing[0]) * g.spacing[0];
    out[v] = std::round(p[v] / g.spacing[1]) * g.spacing[1];
    return true;
}

extern "C" {

double snap_to_step_outward(double v, double s, int d) {
    const double step = s;
    if (step == 0.0) return v;
    const double q = v / step;
    // Division can miss a whole number: 0.3 / 0.1 comes out just below 3, and floor would then
    // lose a full step. Such a value is returned as it is, not rounded.
    if (std::fabs(q - std::round(q)) < 1e-12 * std::max(1.0, std::fabs(q))) return v;
    // With step 10, 12 gives 10 downward and 20 upward; -12 gives -20 downward and -10 upward.
    if (v > 0.0) {
        const double below = std::floor(q) * step;
        return d > 0 ? below + step : below;
    }
    const double below = -std::floor(-q) * step;
    return d < 0 ? below - step : below;
}

void draw_grid(const GridSettings *settings, int test_view_mask) {
    const GridSettings &g = *settings;
    const ViewState &s = view_state();
    const int kind = s.is_3d ? 12 : s.view_kind;
    if (test_view_mask && !(g.view_mask & grid_view_bit(kind))) return;
    // Created after the mask test, so a grid that is not shown leaves cursor and buffering alone.
    GridDrawing drawing;
    // Style word 4099 means marks with pen 3.
    int pen = g.style_word & 15;
    if (pen == 0) pen = 1;
    int pen_word = pack_pen_word(pen, 0, 0);
    if (!s.is_3d && kind >= 1 && kind <= 6)
        standard_grid(g, kind, pen_word);
    else
        model_grid(g, pen_word);
}

}  // extern "C"

