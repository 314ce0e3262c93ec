// set_view_parameter: one parameter of the perspective view (fit to a box,
// azimuth, elevation, distance, dolly, extent, angle, clipping distance,
// look at a point, eye at a point), each with its refusals, and the view
// rebuilt and redrawn after it.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "graphics/redraw/redraw.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/viewports/viewports.h"
#include "graphics/views/view_operations.h"
#include "graphics/views/drawn_extent.h"
#include "graphics/views/view_redraw.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "model/index/index_counts.h"
#include "model/geometry/item_bbox.h"

namespace {

// A refusal: its message, then (13, 10), IF-error 3.
bool refuse(int group, int number) {
    print_message_by_value(group, number);
    print_message_by_value(13, 10);
    set_iferr(3);
    return false;
}

void normalise(double d[3]) {
    const double n = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (n > 0.0)
        for (int i = 0; i < 3; ++i) d[i] /= n;
}

// The items a fit takes by its mode switch: 2 the partition when there is
// one, 3 everything, others the displayed model.
int fit_selection(int mode) {
    if (mode == 2 && index_count_by_name("PARTITION") > 0) return 3;
    return mode == 3 ? 9 : 5;
}

// The range of the view box's corners in window coordinates.
void view_box_extent(double extent[4]) {
    const ViewState &s = view_state();
    extent[0] = extent[2] = 1e300;
    extent[1] = extent[3] = -1e300;
    for (int k = 0; k < 8; ++k) {
        const double p[3] = {(k & 1) ? s.box_max[0] : s.box_min[0], (k & 2) ? s.box_max[1] : s.box_min[1],
                             (k & 4) ? s.box_max[2] : s.box_min[2]};
        double v[3];
        world_to_view(p, v);
        extent[0] = std::min(extent[0], v[0]);
        extent[1] = std::max(extent[1], v[0]);
        extent[2] = std::min(extent[2], v[2]);
        extent[3] = std::max(extent[3], v[2]);
    }
}

// What a fit frames: the drawing of the view as measured, so that texts and
// dimensions that the view does not show, and the empty corners of the box
// of a part that does not fill it, take no room; the box's corners when
// nothing is drawn.
void drawing_extent(double extent[4]) {
    double box[4], drawn[4];
    view_box_extent(box);
    std::copy(box, box + 4, extent);
    // Measured in a window three times the box, so that the curves are
    // stroked finely enough and nothing inside the box is cut.
    centre_window_on_extent(box, 3.0);
    if (!measure_drawn_extent(drawn)) return;
    const double size = std::max(box[1] - box[0], box[3] - box[2]);
    if (drawn[1] - drawn[0] <= 1e-9 * size && drawn[3] - drawn[2] <= 1e-9 * size) return;
    std::copy(drawn, drawn + 4, extent);
}

// Kind 1 outside a 3D view: a plan, an elevation or an isometric view stays
// what it is and takes the box of the mode switch as its model box, so that
// FIT shows the whole model in the view the user is working in (a
// perspective in its place would change the projection and leave out the
// texts made for the view). The drawing is centred with 2 percent of the
// window free on each side, so that nothing on its edges is cut.
void fit_standard_view(int mode) {
    if (mode != 1) {
        double minimum[3], maximum[3];
        view_box_of_selection(fit_selection(mode), minimum, maximum);
        set_view_model_box(minimum, maximum);
    }
    setup_view_projection();
    double extent[4];
    drawing_extent(extent);
    centre_window_on_extent(extent, 1.04);
    if (automatic_refresh_on()) refresh_page(0, 0);
    redraw_after_view_change(9);
}

// The perspective that sees the box measured and the focus moved across
// the view and the eye along it until the drawing is centred and fills the
// window but for 2 percent on each side. A few steps: the picture does not
// scale in proportion to the distance, its near parts grow faster.
void refine_perspective_fit() {
    ViewParameters &v = view_parameters();
    for (int step = 0; step < 8; ++step) {
        for (int i = 0; i < 3; ++i) v.eye[i] = v.focus[i] - v.view_distance * v.direction[i];
        set_view_from_eye();
        double e[4];
        if (v.projection_distance <= 0.0 || !measure_drawn_extent(e)) return;
        const double hx = 0.5 * (v.xmax - v.xmin), hy = 0.5 * (v.ymax - v.ymin);
        const double cx = 0.5 * (e[0] + e[1]) - 0.5 * (v.xmin + v.xmax);
        const double cy = 0.5 * (e[2] + e[3]) - 0.5 * (v.ymin + v.ymax);
        const double scale = std::max(0.5 * (e[1] - e[0]) / (0.96 * hx), 0.5 * (e[3] - e[2]) / (0.96 * hy));
        if (!(scale > 1e-9) || !std::isfinite(scale)) return;
        if (std::fabs(scale - 1.0) < 0.005 && std::fabs(cx) < 0.002 * hx && std::fabs(cy) < 0.002 * hy) return;
        // A window offset at the projection distance is this far across at
        // the focus.
        const double across = v.view_distance / v.projection_distance;
        for (int i = 0; i < 3; ++i)
            v.focus[i] += across * (cx * v.rotation[3 * i] + cy * v.rotation[3 * i + 2]);
        v.view_distance = std::max(v.view_distance * scale, v.minimum_distance);
    }
}

// Kind 1 in a 3D view: the box of the mode switch focused and fitted.
bool fit_box(int mode) {
    ViewParameters &v = view_parameters();
    double box[6];
    if (mode == 1) {
        std::memcpy(box, view_state().box_min, 3 * sizeof(double));
        std::memcpy(box + 3, view_state().box_max, 3 * sizeof(double));
    } else {
        items_box_of_selection(fit_selection(mode), box, box + 3);
        // The box becomes the view's, as in the plane views, so that a view
        // asked for after the perspective frames the same items.
        double minimum[3], maximum[3];
        view_box_of_selection(fit_selection(mode), minimum, maximum);
        set_view_model_box(minimum, maximum);
    }
    const double d = focus_on_box(box);
    v.view_distance = std::max(d, v.minimum_distance);
    refine_perspective_fit();
    return true;
}

// Kind 3: the direction keeps its horizontal part and gets the elevation.
bool set_elevation(double degrees) {
    if (std::fabs(degrees) > 89.995) return refuse(3, 1);
    double *d = view_parameters().direction;
    double h = std::hypot(d[0], d[1]);
    double hx = 1.0, hy = 0.0;
    if (h > 1e-12) hx = d[0] / h, hy = d[1] / h;
    const double e = degrees * kRadiansPerDegree;
    d[0] = hx * std::cos(e);
    d[1] = hy * std::cos(e);
    d[2] = std::sin(e);
    return true;
}

// Kind 5: the eye comes nearer by v (a percentage of the distance beyond
// the view extent with the mode switch). Outside perspective the origin
// moves along the depth axis and the model is drawn again here.
bool dolly(double value, int mode) {
    ViewParameters &v = view_parameters();
    if (mode) value = value * 0.01 * (v.view_distance - v.window_width);
    if (view_state().is_3d) {
        if (v.view_distance - value < v.minimum_distance) return refuse(3, 2);
        v.view_distance -= value;
        return true;
    }
    for (int i = 0; i < 3; ++i) v.origin[i] += value * v.rotation[3 * i + 1];
    if (automatic_refresh_on()) refresh_page(0, 0);
    redraw_after_view_change(9);
    return false;
}

// Kind 7 with the mode switch: the direction through the first of two
// picked points, and the angle narrowed by the ratio of their span to the
// viewport's.
bool angle_from_points(double *degrees) {
    ViewParameters &v = view_parameters();
    if (!view_state().is_3d) return refuse(4, 44);
    const int mode = 2, minimum = 0, viewport = 0;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0, status = 1;
    input_window_rectangle(mode, &x0, &x1, &y0, &y1, minimum, viewport, &status);
    double u = 0.0, w = 0.0;
    if (status != 0) {
        print_message_by_value(13, 10);
        set_iferr(3);
        return false;
    }
    pixel_to_window(x0, y0, &u, &w);
    const double along[3] = {u, v.window_width * 0.5, w};
    double direction[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 3; ++i) direction[k] += v.rotation[3 * k + i] * along[i];
    normalise(direction);
    std::memcpy(v.direction, direction, sizeof direction);
    for (int i = 0; i < 3; ++i) v.focus[i] = v.eye[i] + v.view_distance * direction[i];
    int rect[4];
    get_live_pixel_rectangle(rect);
    const float width = float(rect[1] - rect[0]), height = float(rect[3] - rect[2]);
    const float ratio = std::max(float(x1 - x0) / width, float(y1 - y0) / height);
    const double length = std::sqrt(along[0] * along[0] + along[1] * along[1] + along[2] * along[2]);
    double angle = v.view_angle / kRadiansPerDegree;
    angle = length < 1e-6 ? angle * double(ratio) : angle / double(ratio);
    *degrees = angle;
    return true;
}

// Kinds 9 and 10: the view from the eye to a point, or from a point to the
// focus; refused when the two lie straight above each other.
bool look_between(const double from[3], const double to[3]) {
    if (to[0] == from[0] && to[1] == from[1]) return refuse(4, 41);
    ViewParameters &v = view_parameters();
    double d[3] = {to[0] - from[0], to[1] - from[1], to[2] - from[2]};
    const double distance = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (distance < v.minimum_distance) return refuse(3, 5);
    normalise(d);
    std::memcpy(v.direction, d, sizeof d);
    std::memmove(v.eye, from, 3 * sizeof(double));
    std::memmove(v.focus, to, 3 * sizeof(double));
    v.view_distance = distance;
    return true;
}

// The view rebuilt from the eye, the page refreshed, the model redrawn.
void finish_change() {
    ViewParameters &v = view_parameters();
    if (automatic_refresh_on()) {
        set_view_from_eye();
        refresh_page(0, 0);
    } else if (view_state().requested_view != 5 && view_state().requested_view != 7) {
        set_view_from_eye();
    }
    v.projection_distance = (v.window_width * 0.5) / std::tan(v.view_angle * 0.5);
    redraw_after_view_change(9);
}

}  // namespace

extern "C" {

void set_view_parameter(int kind, int mode_switch, const double *value, int) {
    ViewParameters &v = view_parameters();
    const int k = kind;
    bool accepted = false;
    switch (k) {
    case 1:
        if (!view_state().is_3d) return fit_standard_view(mode_switch);
        accepted = fit_box(mode_switch);
        break;
    case 2: {
        const double old_z = std::clamp(v.direction[2], -1.0, 1.0);
        double d[3] = {std::cos(*value * kRadiansPerDegree), std::sin(*value * kRadiansPerDegree), std::tan(std::asin(old_z))};
        normalise(d);
        std::memcpy(v.direction, d, sizeof d);
        accepted = true;
        break;
    }
    case 3: accepted = set_elevation(*value); break;
    case 4:
        if (*value < v.minimum_distance) {
            refuse(3, 5);
            return;
        }
        v.view_distance = *value;
        accepted = true;
        break;
    case 5: accepted = dolly(*value, mode_switch); break;
    case 6:
        v.window_width = *value;
        set_view_from_eye();
        v.projection_distance = (v.window_width * 0.5) / std::tan(v.view_angle * 0.5);
        return;
    case 7: {
        double degrees = *value;
        if (mode_switch && !angle_from_points(&degrees)) return;
        if (degrees < 4.0 || degrees > 120.0) {
            print_message_by_value(3, 3);
            degrees = std::clamp(degrees, 4.0, 120.0);
        }
        v.view_angle = degrees * kRadiansPerDegree;
        accepted = true;
        break;
    }
    case 8:
        v.far_value = mode_switch ? 1e20 : *value;
        accepted = true;
        break;
    case 9: accepted = look_between(v.eye, value); break;
    case 10: accepted = look_between(value, v.focus); break;
    default: {
        const int flush = 1;
        display_flush(flush);
        return;
    }
    }
    if (!accepted) return;
    if (k <= 4 || k == 5)
        for (int i = 0; i < 3; ++i) v.eye[i] = v.focus[i] - v.view_distance * v.direction[i];
    finish_change();
}

}  // extern "C"
