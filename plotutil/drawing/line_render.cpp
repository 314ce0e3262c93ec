// Line rendering (plotutil/drawing/line_render.h).
#include "plotutil/drawing/line_render.h"

#include <algorithm>
#include <cmath>

#include "plotutil/device/device_model.h"
#include "plotutil/device/device_ops.h"
#include "plotutil/drawing/draw_state.h"
#include "plotutil/plot_settings.h"
#include "plotutil/plotfile/plot_transform.h"
#include "plotutil/settings/pen_switches.h"

namespace {

// Turns polylines, thick segments and circles into pen movements. plot_polyline gathers points and
// on a flush draws them singly or through plot_thick_segment; these and plot_circle_chords go
// through plot_move_draw, which cuts a line into dashes and hands each piece to send for
// conversion to paper. They share draw_state: each draw starts at its current point, and phase and
// remaining carry the dash pattern from one draw to the next until a move sets phase to 0.
void send(const double p[2], bool down) {
    double paper[2];
    plot_to_paper(p, paper);
    const float f[2] = {float(paper[0]), float(paper[1])};
    dev_draw_to(f, down ? 1 : 0);
}

// Null for a dash number outside 1..256, which plot_move_draw then draws without a pattern.
const DashPattern *current_pattern() {
    const DrawState &s = draw_state();
    if (s.dash < 1 || s.dash > kDashPatterns) return nullptr;
    return &s.dashes[s.dash];
}

// Where along the pattern the point lies, so that patterns stay anchored
// to the drawing's coordinates; false when the pattern draws nothing.
bool start_pattern(const DashPattern &pattern, double dx, double dy) {
    DrawState &s = draw_state();
    if (s.on_curve) {
        s.phase = 1;
        s.remaining = dash_element(pattern.elements[0]);
        return true;
    }
    if (pattern.count < 0) return false;
    double total = 0;
    for (int i = 0; i < pattern.count; ++i) total += dash_element(pattern.elements[i]);
    if (total <= 0) return false;
    // The coordinate along the longer direction of the line serves as the anchor.
    const bool along_y = std::fabs(dy) > std::fabs(dx);
    const double coordinate = along_y ? s.current[1] : s.current[0];
    const double towards = along_y ? dy : dx;
    // With elements 3 and 1 (total 4) at x = 9, position is 1 going right: element 1 with 2 left.
    // Going left it is 3: element 2 with 1 left.
    double position = std::fmod(std::fabs(coordinate), total);
    if (towards < 0) position = total - position;
    // These values stand when the loop finds no element, as when position equals total for a line
    // going down from an exact multiple.
    s.phase = 1;
    s.remaining = dash_element(pattern.elements[0]);
    double sum = 0;
    for (int i = 0; i < pattern.count; ++i) {
        const double e = dash_element(pattern.elements[i]);
        if (position < sum + e) {
            s.phase = i + 1;
            s.remaining = sum + e - position;
            break;
        }
        sum += e;
    }
    return true;
}

}  // namespace

// A positive element is a length in the drawing. A negative one is a size on paper, divided by the
// scale to keep that size: -5 at scale 2 gives 0.25.
double dash_element(float element) {
    const double scale = plot_transform().scale;
    if (element >= 0) return element;
    return scale != 0 ? -element / (scale * 10) : 0;
}

int plot_dash_lengths(int line_type, float *elements) {
    if (line_type < 1 || line_type > kDashPatterns) return 0;
    const DashPattern &p = draw_state().dashes[line_type];
    if (p.count < 1) return 0;
    return dash_lengths_scaled(p.elements, std::min(p.count, 6), elements);
}

// The distance between the strokes of a thick line, in drawing units: a width of 0.5 at scale 2
// gives 0.025. A pen out of range or without a width takes the device's default.
double pen_spacing(int logical_pen) {
    double width = logical_pen >= 1 && logical_pen <= kPenCount ? plot_settings().pen_width[logical_pen] : 0;
    if (width < 0.0001) width = device_model().pen_width_default;
    const double scale = plot_transform().scale;
    return scale != 0 ? width / (scale * 10) : width / 10;
}

void plot_move_draw(const double p[2], int code) {
    DrawState &s = draw_state();
    if (code == 0) {
        // A move ends the running pattern, so the next draw finds its place in it afresh.
        s.phase = 0;
        send(p, false);
        s.current[0] = p[0];
        s.current[1] = p[1];
        return;
    }
    const double dx = p[0] - s.current[0], dy = p[1] - s.current[1];
    // The current point stays where it was, so a run of tiny steps adds up until it is long enough
    // to draw.
    if (std::fabs(dx) < 0.0001 && std::fabs(dy) < 0.0001) return;
    const DashPattern *pattern = current_pattern();
    if (s.dash <= 0 || !pattern || dev_query_hardware_dashes() == 1) {
        // Dash -1 marks only the two end points: pen down at the start, up to the end, down there.
        if (s.dash == -1) {
            send(s.current, true);
            send(p, false);
            send(p, true);
            s.phase = 0;
        } else {
            send(p, true);
        }
        s.current[0] = p[0];
        s.current[1] = p[1];
        return;
    }
    if (s.phase == 0 && !start_pattern(*pattern, dx, dy)) return;
    const int count = std::max(1, pattern->count);
    double length = std::hypot(dx, dy);
    const double u[2] = {dx / length, dy / length};
    // An element that cannot end (0 length all round) must not hold the walk.
    int zero_run = 0;
    // Elements 3 and 1 over a length of 5 give a stroke of 3, a gap of 1 and a stroke of 1; the 2
    // left of that element carry over to the next call. Odd phases draw, even ones are gaps.
    while (length >= s.remaining) {
        if (s.remaining <= 0 && ++zero_run > count) break;
        if (s.remaining > 0) zero_run = 0;
        s.current[0] += s.remaining * u[0];
        s.current[1] += s.remaining * u[1];
        send(s.current, s.phase % 2 == 1);
        length -= s.remaining;
        s.phase = s.phase >= count ? 1 : s.phase + 1;
        s.remaining = dash_element(pattern->elements[s.phase - 1]);
    }
    if (length > 0) {
        send(p, s.phase % 2 == 1);
        s.remaining -= length;
    }
    // Set to the exact end, so that rounding in the walk does not build up over a polyline.
    s.current[0] = p[0];
    s.current[1] = p[1];
}

void plot_polyline(const double p[2], int flush) {
    DrawState &s = draw_state();
    const bool thick = s.previous_type >= 255;
    if (!flush) {
        // The 101st point first draws the 100 gathered ones. A flush ignores its p, so the point
        // is still to be stored afterwards.
        if (s.buffered >= kPolylinePoints) plot_polyline(p, 1);
        s.buffer[s.buffered][0] = p[0];
        s.buffer[s.buffered][1] = p[1];
        ++s.buffered;
        return;
    }
    if (thick) {
        const double spacing = pen_spacing(s.logical_pen);
        // A copy is needed because plot_thick_segment moves the current point while it draws.
        double from[2] = {s.current[0], s.current[1]};
        for (int i = 0; i < s.buffered; ++i) {
            plot_thick_segment(spacing, from, s.buffer[i]);
            from[0] = s.buffer[i][0];
            from[1] = s.buffer[i][1];
        }
    } else {
        for (int i = 0; i < s.buffered; ++i) plot_move_draw(s.buffer[i], 1);
    }
    s.buffered = 0;
}

// Draws n parallel strokes centred on the line from a to b. For 3 strokes at spacing 0.2 along x,
// they lie at -0.2, 0 and 0.2 across it.
void plot_thick_segment(double spacing, const double a[2], const double b[2]) {
    DrawState &s = draw_state();
    const int n = s.thickness;
    if (n <= 1 || !pen_switches().thickness) {
        // A single stroke: no move after it, so a dash pattern runs on.
        plot_move_draw(b, 1);
        return;
    }
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    const double theta = (dx == 0 && dy == 0) ? 0 : std::atan2(dy, dx);
    const double sn = std::sin(theta), cs = std::cos(theta);
    const double off = spacing * (n - 1) / 2.0;
    double start[2] = {a[0] + off * sn, a[1] - off * cs};
    double end[2] = {b[0] + off * sn, b[1] - off * cs};
    const double h = n * spacing / 2.0;
    const bool rounding = plot_settings().rounding;
    double previous_e = 0;
    for (int i = 1; i <= n; ++i) {
        plot_move_draw(start, 0);
        plot_move_draw(end, 1);
        double e = 0;
        // Lengthens the next stroke at both ends to round the line's ends. With 3 strokes at
        // spacing 0.2, h is 0.3 and the first pass has d = 0.1, so e is about 0.114.
        if (rounding && n > 2) {
            const double d = h - i * spacing;
            const double f = (i == 1 || n - i <= 2) ? 0.4 : 0.6;
            const double q = h * h - (0.95 * d) * (0.95 * d);
            e = q > 0 ? f * std::sqrt(q) : 0;
        }
        // The strokes keep their direction in a drawing; a pair is told apart
        // by which end is first along theta.
        const bool forward = (end[0] - start[0]) * cs + (end[1] - start[1]) * sn >= 0;
        double *lo = forward ? start : end, *hi = forward ? end : start;
        // Takes back the previous lengthening, steps one spacing across the line and applies the
        // new one; lo and hi point into start and end, which change in place.
        lo[0] += previous_e * cs - spacing * sn - e * cs;
        lo[1] += previous_e * sn + spacing * cs - e * sn;
        hi[0] += -previous_e * cs - spacing * sn + e * cs;
        hi[1] += -previous_e * sn + spacing * cs + e * sn;
        previous_e = e;
        // A solid line's next stroke starts at the end where the pen already is. Dashed strokes
        // keep their direction, because start_pattern's position depends on it.
        if (s.dash == 0 && !plot_settings().no_reversal)
            for (int k = 0; k < 2; ++k) std::swap(start[k], end[k]);
    }
    // Returns to the centre line, since the last stroke ended beside it and the next draw starts
    // from the current point.
    plot_move_draw(b, 0);
}

void plot_circle_chords(const double c[2], double a0, double a1, double r) {
    const double scale = plot_transform().scale;
    // Chords are 0.1 long on paper: r = 2 at scale 1 gives a step of 0.05 and 125 chords for a
    // full circle.
    double step = (scale > 0 && r > 0) ? 0.1 / (scale * r) : (a1 - a0) / 8;
    int n = step > 0 ? int((a1 - a0) / step) : 8;
    if (n < 8) n = 8;
    // Spreads the whole number of chords evenly, so that the last one ends at a1.
    step = (a1 - a0) / n;
    DrawState &s = draw_state();
    // Makes start_pattern begin with the first element; it must be cleared afterwards, or straight
    // lines would lose their anchoring.
    s.on_curve = true;
    for (int i = 0; i < n; ++i) {
        const double a = a0 + i * step;
        const double p[2] = {c[0] + r * std::cos(a), c[1] + r * std::sin(a)};
        plot_move_draw(p, i == 0 ? 0 : 1);
    }
    const double last[2] = {c[0] + r * std::cos(a1), c[1] + r * std::sin(a1)};
    plot_move_draw(last, 1);
    s.on_curve = false;
}
