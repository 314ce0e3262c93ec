// Dashed and thick segments on the screen: the dash walk whose phase comes
// from absolute pixels (so a redrawn or panned line keeps its dashes on the
// model) and goes on across the vertices of a polyline, and the thick line
// as copies beside the centre line.
#include <cmath>

#include "cmdlang/coordinates/working_plane.h"
#include "graphics/display_state.h"
#include "graphics/primitives/primitives.h"
#include "graphics/styles/line_styles.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/state/pen_word.h"
#include "model/api/api_settings.h"

namespace {

const int kLineStyleSwitch = 1;
// Below this the rest of an element counts as used up, and a segment as
// no segment.
const double kPixelEpsilon = 0.01;
// The stroke step of the thick-line copies: one pixel.
const int kStrokeStep = 1;

int nearest(double v) { return int(std::lround(v)); }

// The thickness a segment is drawn with: its own, else the pen's default
// (minus 1: the centre line itself), 0 for thin.
int used_thickness(int pen, int thickness) {
    if (thickness != 0) return thickness;
    const StyleState &s = style_state();
    if (s.thin_lines || pen < 0 || pen > 255) return 0;
    const int t = nearest(s.pen_thickness[pen]) - 1;
    return t > 0 ? t : 0;
}

// Where along the pattern a coordinate lies: the element holding it and
// what is left of that element.
void phase_at(double coordinate, bool backwards, const double pattern[6], int count, int *element,
              double *remaining) {
    double length = 0.0;
    for (int k = 0; k < count; ++k) length += pattern[k];
    double position = std::fmod(coordinate, length);
    if (position < 0.0) position += length;
    if (backwards) position = length - position;
    double end = 0.0;
    for (int k = 0; k < count; ++k) {
        end += pattern[k];
        if (position < end || k == count - 1) {
            *element = k;
            *remaining = end - position;
            return;
        }
    }
}

// Steps the pattern on by distance pixels: the element then current and
// what is left of it, as walking the distance dash by dash would leave them.
void advance_pattern(double distance, const double pattern[6], int count, int *element, double *remaining) {
    if (distance < *remaining) {
        *remaining -= distance;
        return;
    }
    distance -= *remaining;
    *element = (*element + 1) % count;
    *remaining = pattern[*element];
    double period = 0.0;
    for (int k = 0; k < count; ++k) period += pattern[k];
    distance = std::fmod(distance, period);
    while (distance >= *remaining) {
        distance -= *remaining;
        *element = (*element + 1) % count;
        *remaining = pattern[*element];
    }
    *remaining -= distance;
}

// The part of the segment (x0, y0)-(x1, y1) that lies on the page widened by
// margin pixels, as distances from (x0, y0) along it; false when none does.
bool visible_part(int x0, int y0, int x1, int y1, int margin, double *first, double *last) {
    const PageRectangle &page = page_rectangle();
    const double box[4] = {double(page.x0 - margin), double(page.x1 + margin), double(page.y0 - margin),
                           double(page.y1 + margin)};
    double ax = x0, ay = y0, bx = x1, by = y1;
    if (!clip_segment_to_box(&ax, &ay, &bx, &by, box)) return false;
    *first = std::hypot(ax - x0, ay - y0);
    *last = std::hypot(bx - x0, by - y0);
    return true;
}

}  // namespace

StyleState &style_state() {
    static StyleState s;
    return s;
}

void set_plot_mode(int mode) { style_state().plot_mode = mode ? 1 : 0; }

double paper_length_to_units(double millimetres) {
    const ViewParameters &v = view_parameters();
    if (v.plot_scale == 0.0) return 0.02 * std::fabs(v.ymax - v.ymin);
    return millimetres * v.plot_scale * v.units_factor;
}

int line_style_pixels(int dash, double pattern[6]) {
    if (dash < 1 || dash > kDashMax) return 0;
    const float *e = dash_table().pattern[dash];
    if (e[0] == 0.0f && e[1] == 0.0f) {
        const PageRectangle &page = page_rectangle();
        pattern[0] = pattern[1] = 0.02 * (page.x1 - page.x0);
        return pattern[0] > kPixelEpsilon ? 2 : 0;
    }
    if (e[0] == 0.0f || e[1] == 0.0f) return 0;
    const double per_unit = view_parameters().pixels_per_unit;
    int count = 0;
    for (int k = 0; k < 6; ++k) {
        if (std::fabs(double(e[k])) <= 1e-14) break;
        const double units = e[k] > 0 ? double(e[k]) : paper_length_to_units(-double(e[k]));
        pattern[count++] = units * per_unit;
    }
    // A pattern needs a dash and a gap of some length to walk.
    double length = 0.0;
    for (int k = 0; k < count; ++k) length += pattern[k];
    return count >= 2 && length > kPixelEpsilon ? count : 0;
}

extern "C" {

void unpack_pen_word_forced(const int *pen_word, int *pen, int *dash, int *thickness) {
    unpack_pen_word(*pen_word, pen, dash, thickness);
    const StyleState &s = style_state();
    if (!s.forced) return;
    if (s.forced_pen != 0) *pen = s.forced_pen;
    if (s.forced_dash != 0) *dash = s.forced_dash;
    if (s.forced_thickness != 0) *thickness = s.forced_thickness - 1;
}

void draw_thick_segment(int x0, int y0, int x1, int y1, int pen, int thickness) {
    if (pen == 0) return;
    const int move = 0;
    eline(x0, y0, move);
    const StyleState &s = style_state();
    if (s.device.native_thick) {
        const int word = std::abs(thickness) * 256 + pen;
        eline(x1, y1, word);
        return;
    }
    eline(x1, y1, pen);
    const PageRectangle &page = page_rectangle();
    const double box[4] = {double(page.x0), double(page.x1), double(page.y0), double(page.y1)};
    for (int k = 1; k <= std::abs(thickness); ++k) {
        const int offset = ((k + 1) / 2) * kStrokeStep * (k % 2 ? 1 : -1);
        double a[2] = {double(x0), double(y0)}, b[2] = {double(x1), double(y1)};
        const int axis = thickness > 0 ? 1 : 0;
        a[axis] += offset;
        b[axis] += offset;
        if (!clip_segment_to_box(&a[0], &a[1], &b[0], &b[1], box)) continue;
        const int ax = nearest(a[0]), ay = nearest(a[1]), bx = nearest(b[0]), by = nearest(b[1]);
        eline(ax, ay, move);
        eline(bx, by, pen);
    }
    eline(x1, y1, move);
}

void draw_styled_segment(int px, int py, int pen_word) {
    const LineClipState &c = line_clip_state();
    MappingSwitches &m = mapping_switches();
    if (px == c.pixel_x && py == c.pixel_y) return;
    if (display_state().graphics_output_off) return;
    if (pen_word <= 0) {
        m.dash_continuation = 0;
        return;
    }
    int pen, dash, thickness;
    unpack_pen_word_forced(&pen_word, &pen, &dash, &thickness);
    thickness = used_thickness(pen, thickness);
    const int x0 = c.pixel_x, y0 = c.pixel_y;
    const double dx = px - x0, dy = py - y0;
    if (std::fabs(dy) > std::fabs(dx)) thickness = -thickness;

    StyleState &s = style_state();
    const bool device_styles = s.device.native_styles && dash <= s.device.style_count &&
                               !program_switches().drawing[kLineStyleSwitch];
    double pattern[6];
    const int count = dash == 0 || device_styles ? 0 : line_style_pixels(dash, pattern);
    if (count == 0) {
        // Solid, or a style the device draws itself (then without a
        // thickness of ours).
        draw_thick_segment(x0, y0, px, py, pen, device_styles && dash != 0 ? 0 : thickness);
        m.dash_continuation = 0;
        return;
    }

    const double length = std::hypot(dx, dy);
    if (!(m.dash_continuation && m.last_dash == dash && s.count == count)) {
        const bool along_x = std::fabs(dx) >= std::fabs(dy);
        phase_at(along_x ? x0 : y0, along_x ? dx < 0 : dy < 0, pattern, count, &s.element, &s.remaining);
    }
    for (int k = 0; k < count; ++k) s.pattern[k] = pattern[k];
    s.count = count;
    if (length < kPixelEpsilon) return;

    // Only the part that can reach the page is walked dash by dash (the
    // thick copies lie within the margin); the pattern is stepped over the
    // rest at once, so a segment of any length costs what is visible of it.
    const double ux = dx / length, uy = dy / length;
    double first = 0.0, last = length;
    if (!visible_part(x0, y0, px, py, std::abs(thickness) + 2, &first, &last)) {
        advance_pattern(length, pattern, count, &s.element, &s.remaining);
        m.dash_continuation = 1;
        m.last_dash = dash;
        return;
    }
    if (first > 0.0) advance_pattern(first, pattern, count, &s.element, &s.remaining);
    double travelled = first;
    int ax = nearest(x0 + ux * first), ay = nearest(y0 + uy * first);
    while (last - travelled > s.remaining) {
        travelled += s.remaining;
        const int bx = nearest(x0 + ux * travelled), by = nearest(y0 + uy * travelled);
        if (s.element % 2 == 0) draw_thick_segment(ax, ay, bx, by, pen, thickness);
        ax = bx;
        ay = by;
        s.element = (s.element + 1) % count;
        s.remaining = pattern[s.element];
    }
    const bool cut = last < length;
    const int ex = cut ? nearest(x0 + ux * last) : px, ey = cut ? nearest(y0 + uy * last) : py;
    if (s.element % 2 == 0) draw_thick_segment(ax, ay, ex, ey, pen, thickness);
    s.remaining -= last - travelled;
    if (s.remaining <= kPixelEpsilon) {
        s.element = (s.element + 1) % count;
        s.remaining = pattern[s.element];
    }
    if (cut) advance_pattern(length - last, pattern, count, &s.element, &s.remaining);
    m.dash_continuation = 1;
    m.last_dash = dash;
}

}  // extern "C"
