// Pan, orbit and zoom of the current view with the mouse. A plan or
// parallel view moves and scales its window limits; a 3D view moves its
// eye (and focus) and is set again from the eye.
#include "graphics/picking/mouse_views.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphics/graphics_startup.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/views/view_points.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/geometry/constants.h"

namespace {

const double kMaxElevation = 89.995;
const double kSmallestWindow = 1e-4;  // model units of the window's width or height
const double kSmallestPan = 1e-4;
const int kEdge = 2;

int g_mouse_view = 0;

// The pipeline pixel (y upward) of a window-layer pixel.
int flip(int y) { return window_extent().ymax - y; }

bool inside(int x, int y) {
    const WindowExtent &w = window_extent();
    return x >= w.xmin + kEdge && x <= w.xmax - kEdge && y >= w.ymin + kEdge && y <= w.ymax - kEdge;
}

void set_limits(double xmin, double xmax, double ymin, double ymax) { compute_window_mapping(xmin, xmax, ymin, ymax); }

double length(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// The least step of a 3D zoom: a thousandth of the view box's diagonal.
double minimum_zoom_step() {
    double a[3], b[3];
    view_box_corner_1(a);
    view_box_corner_2(b);
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return length(d) / 1000.0;
}

void pan_3d(int x1, int y1, int x2, int y2) {
    ViewParameters &v = view_parameters();
    double a[3], b[3];
    if (!window_to_world_point(x1, flip(y1), v.focus, a) || !window_to_world_point(x2, flip(y2), v.focus, b)) return;
    // Both points taken along the view direction onto the plane through
    // the eye; the eye and focus move against the drag so the model
    // follows the pointer.
    double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double along = d[0] * v.direction[0] + d[1] * v.direction[1] + d[2] * v.direction[2];
    for (int k = 0; k < 3; ++k) d[k] -= along * v.direction[k];
    if (length(d) < kSmallestPan) return;
    for (int k = 0; k < 3; ++k) v.eye[k] -= d[k], v.focus[k] -= d[k];
    set_view_from_eye();
    redraw_double_buffered();
}

}  // namespace

int mouse_view_running() { return g_mouse_view; }

void redraw_double_buffered() {
    g_mouse_view = 1;
    redraw_screen(1);
    g_mouse_view = 0;
}

void pan_view(int x1, int y1, int x2, int y2) {
    if (!inside(x1, y1) || !inside(x2, y2) || (x1 == x2 && y1 == y2)) return;
    if (view_state().is_3d) {
        pan_3d(x1, y1, x2, y2);
        return;
    }
    const ViewParameters &v = view_parameters();
    const double dx = (x2 - x1) * v.units_per_pixel, dy = (y1 - y2) * v.units_per_pixel;
    set_limits(v.xmin - dx, v.xmax - dx, v.ymin - dy, v.ymax - dy);
    redraw_double_buffered();
}

// A plan, an elevation or an isometric view starts an orbit as the view
// along its own line of sight, looking at the middle of the view box from
// as far as the box is wide, so that the first step turns it from where it
// is.
void begin_orbit_of_plane_view(ViewParameters &v) {
    const ViewState &s = view_state();
    double sight[3] = {v.rotation[1], v.rotation[4], v.rotation[7]};
    const double n = length(sight);
    if (n <= 0) return;
    double diagonal = 0;
    for (int k = 0; k < 3; ++k) {
        sight[k] /= n;
        v.focus[k] = 0.5 * (s.box_min[k] + s.box_max[k]);
        diagonal += (s.box_max[k] - s.box_min[k]) * (s.box_max[k] - s.box_min[k]);
    }
    const double distance = std::max(std::sqrt(diagonal), 1.0);
    for (int k = 0; k < 3; ++k) {
        v.direction[k] = sight[k];
        v.eye[k] = v.focus[k] - distance * sight[k];
    }
}

void orbit_view(int dx, int dy) {
    ViewParameters &v = view_parameters();
    if (!view_state().is_3d && view_state().view_kind != 11) begin_orbit_of_plane_view(v);
    const double d[3] = {v.focus[0] - v.eye[0], v.focus[1] - v.eye[1], v.focus[2] - v.eye[2]};
    const double distance = length(d);
    if (distance <= 0) return;
    const double elevation = std::asin(std::clamp(d[2] / distance, -1.0, 1.0)) / kRadiansPerDegree;
    double azimuth = std::atan2(d[1], d[0]) / kRadiansPerDegree;
    if (azimuth < 0) azimuth += 360.0;
    const PageRectangle &p = page_rectangle();
    const int width = std::max(1, p.x1 - p.x0), height = std::max(1, p.y1 - p.y0);
    const double new_azimuth = (azimuth + dx * 360.0 / width) * kRadiansPerDegree;
    const double new_elevation = elevation + dy * 90.0 / height;
    if (new_elevation > kMaxElevation || new_elevation < -kMaxElevation) return;
    const double e = new_elevation * kRadiansPerDegree;
    const double direction[3] = {std::cos(e) * std::cos(new_azimuth), std::cos(e) * std::sin(new_azimuth),
                                 std::sin(e)};
    for (int k = 0; k < 3; ++k) {
        v.direction[k] = direction[k];
        v.eye[k] = v.focus[k] - distance * direction[k];
    }
    if (view_state().is_3d) {
        set_view_from_eye();
    } else {
        // The view along the new direction keeps the window's size and
        // where the focus stands in it: the drag turns the model, it does
        // not undo a zoom or a pan (setting the view fits it to the box).
        double before[3];
        world_to_view(v.focus, before);
        const double w = v.xmax - v.xmin, h = v.ymax - v.ymin;
        const double left = before[0] - v.xmin, below = before[2] - v.ymin;
        const int along_direction = kViewDirection, unused = 1;
        set_requested_view(along_direction, unused);
        setup_view_projection();
        double after[3];
        world_to_view(v.focus, after);
        if (w > 0 && h > 0) set_limits(after[0] - left, after[0] - left + w, after[2] - below, after[2] - below + h);
    }
    redraw_double_buffered();
}

void zoom_view(int x, int y, int n, int direction) {
    if (n < 2) return;
    n = std::min(n, 10);
    const int speed = std::max(1, graphics_options().magnify_speed);
    ViewParameters &v = view_parameters();
    if (view_state().is_3d) {
        const double d[3] = {v.focus[0] - v.eye[0], v.focus[1] - v.eye[1], v.focus[2] - v.eye[2]};
        const double distance = length(d);
        const PageRectangle &p = page_rectangle();
        const int height = std::max(1, p.y1 - p.y0);
        double step = speed * std::max(minimum_zoom_step(), double(n) / height * distance);
        if (direction == 1) step = -step;
        for (int k = 0; k < 3; ++k) {
            if (distance <= step) v.focus[k] += step * v.direction[k];
            v.eye[k] += step * v.direction[k];
        }
        set_view_from_eye();
        redraw_double_buffered();
        return;
    }
    const PageRectangle &p = page_rectangle();
    const int f = n * speed;
    int bx0 = p.x0 + f, by0 = p.y0 + f, bx1 = p.x1 - f, by1 = p.y1 - f;
    if (bx1 <= bx0 || by1 <= by0) return;
    double wx0, wy0, wx1, wy1;
    pixel_to_window(bx0, by0, &wx0, &wy0);
    pixel_to_window(bx1, by1, &wx1, &wy1);
    const double box_w = wx1 - wx0, box_h = wy1 - wy0;
    const double old_w = v.xmax - v.xmin, old_h = v.ymax - v.ymin;
    if (box_w <= 0 || box_h <= 0 || old_w <= 0 || old_h <= 0) return;
    const double new_w = direction == 0 ? box_w : old_w * old_w / box_w;
    const double new_h = direction == 0 ? box_h : old_h * old_h / box_h;
    if (new_w < kSmallestWindow || new_h < kSmallestWindow) return;
    // The model point under the mouse stays under it.
    int px = x, py = flip(y);
    double mx = 0, my = 0;
    pixel_to_window(px, py, &mx, &my);
    const double fx = (mx - v.xmin) / old_w, fy = (my - v.ymin) / old_h;
    double xmin = mx - fx * new_w, ymin = my - fy * new_h;
    set_limits(xmin, xmin + new_w, ymin, ymin + new_h);
    // The fit to the page's aspect may have widened the window: shift it so
    // the point is under the pointer again.
    double now_x = 0, now_y = 0;
    pixel_to_window(px, py, &now_x, &now_y);
    xmin = v.xmin + mx - now_x;
    ymin = v.ymin + my - now_y;
    set_limits(xmin, xmin + (v.xmax - v.xmin), ymin, ymin + (v.ymax - v.ymin));
    redraw_double_buffered();
}
