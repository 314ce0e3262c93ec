// Window limits to page pixels: the mapping, its inverse, the fit of the
// window to the page's aspect, and the page rectangle.
#include "graphics/projection/window_mapping.h"

#include <algorithm>
#include <cmath>

#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "kernel/geometry/rounding.h"

static PageRectangle g_page;
static LineClipState g_clip;
static MappingSwitches g_switches;

PageRectangle &page_rectangle() { return g_page; }
LineClipState &line_clip_state() { return g_clip; }
MappingSwitches &mapping_switches() { return g_switches; }

void set_full_drawing_area(int x0, int x1, int y0, int y1) {
    g_page.full_x0 = x0;
    g_page.full_x1 = x1;
    g_page.full_y0 = y0;
    g_page.full_y1 = y1;
}

namespace {

// The farthest a pixel may lie from the page origin: far beyond any window,
// yet a sum or difference of two such pixels still fits an int.
constexpr int kPixelLimit = 1 << 28;

// A pixel distance from the page origin held to kPixelLimit either way (a
// point far outside the window, or no number, lands on that bound), so
// that it converts to an int and sums and differences of pixels cannot
// overflow.
double clamp_pixel(double f) {
    if (std::isnan(f)) return 0.0;
    return std::clamp(f, -double(kPixelLimit), double(kPixelLimit));
}

// The aspect of a pixel rectangle, computed in single precision.
double aspect_of(int x0, int x1, int y0, int y1) { return double(float(y1 - y0) / float(x1 - x0)); }

}  // namespace

extern "C" {

int window_to_pixel(double x, double y, int *px, int *py) {
    const ViewParameters &v = view_parameters();
    const double fx = clamp_pixel((x - v.xmin) * v.pixels_per_unit);
    const double fy = clamp_pixel((y - v.ymin) * v.pixels_per_unit);
    *px = round_to_window(&fx) + g_page.x0;
    *py = round_to_window(&fy) + g_page.y0;
    return *py;
}

void world_to_pixel(const double *point, int *px, int *py) {
    double v[3], wx = 0, wy = 0;
    world_to_view(point, v);
    view_xy(v, &wx, &wy);
    window_to_pixel(wx, wy, px, py);
}

int window_length_to_pixels(double length) {
    const double f = clamp_pixel(length * view_parameters().pixels_per_unit);
    return round_to_window(&f);
}

void pixel_to_window(int px, int py, double *x, double *y) {
    const ViewParameters &v = view_parameters();
    *x = double(float(px - g_page.x0)) * v.units_per_pixel + v.xmin;
    *y = double(float(py - g_page.y0)) * v.units_per_pixel + v.ymin;
}

void compute_window_mapping(double xmin, double xmax, double ymin, double ymax) {
    if (xmin == 0.0 && xmax == 0.0 && ymin == 0.0 && ymax == 0.0) return;
    ViewParameters &v = view_parameters();
    // A 3D view here is the perspective view (see view_projection.h): its
    // window is centred on the view axis and never takes the page's scale.
    const bool in_3d = view_state().is_3d != 0;
    const bool keep = g_switches.keep_scale && !in_3d;
    const double page_w = g_page.x1 - g_page.x0, page_h = g_page.y1 - g_page.y0;
    if (!(xmin == v.xmin && xmax == v.xmax && ymin == v.ymin && ymax == v.ymax)) {
        double w = xmax - xmin, h = ymax - ymin;
        const double a = v.pixel_aspect;
        if (a == 1.0) {
            w = h = std::max(w, h);
        } else if (h > a * w || (a > 1.0 && h == a * w)) {
            w = h / a;
        } else {
            h = a * w;
        }
        v.xmin = xmin;
        v.ymin = ymin;
        if (keep) {
            v.xmax = v.xmin + page_w / v.pixels_per_unit;
            v.ymax = v.ymin + page_h / v.pixels_per_unit;
        } else {
            v.xmax = v.xmin + w;
            v.ymax = v.ymin + h;
        }
    }
    if (!keep) v.pixels_per_unit = std::min(page_h / (v.ymax - v.ymin), page_w / (v.xmax - v.xmin));
    const DisplayHooks &dh = display_hooks();
    if (dh.cloth_count && dh.cloth_count() > 0 && dh.cloth_zoom_update)
        dh.cloth_zoom_update(v.pixels_per_unit / v.previous_pixels_per_unit, v.xmin, v.ymin);
    v.previous_pixels_per_unit = v.pixels_per_unit;
    v.mapped_xmin = v.xmin;
    v.mapped_xmax = v.xmax;
    v.mapped_ymin = v.ymin;
    v.mapped_ymax = v.ymax;
    g_switches.last_dash = 0;
    g_switches.closed_range = 1;
    v.units_per_pixel = 1.0 / v.pixels_per_unit;
    v.edge_tolerance = view_state().stroke_step * v.units_per_pixel * 0.51;
}

void set_page_rectangle(const int *x0, const int *x1, const int *y0, const int *y1) {
    g_page.x0 = g_page.saved_x0 = *x0;
    g_page.x1 = g_page.saved_x1 = *x1;
    g_page.y0 = g_page.saved_y0 = *y0;
    g_page.y1 = g_page.saved_y1 = *y1;
    view_parameters().pixel_aspect = aspect_of(*x0, *x1, *y0, *y1);
}

void fit_window_to_viewport(int x0, int x1, int y0, int y1) {
    ViewParameters &v = view_parameters();
    const double a = aspect_of(x0, x1, y0, y1);
    if (!view_state().is_3d) {
        if (a <= v.pixel_aspect)
            v.xmax = v.xmin + (v.ymax - v.ymin) / a;
        else
            v.ymax = v.ymin + (v.xmax - v.xmin) * a;
    }
    set_page_rectangle(&x0, &x1, &y0, &y1);
    const double xmin = v.xmin, xmax = v.xmax, ymin = v.ymin, ymax = v.ymax;
    compute_window_mapping(xmin, xmax, ymin, ymax);
    display_state().markers_stale = 1;
    if (view_state().is_3d) set_view_from_eye();
}

}  // extern "C"
