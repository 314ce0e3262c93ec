// DRAG: the text of the current g-dimension follows the locator in the
// g-dimension's own plane, or the current annotation is sized by it, until
// a click (or another ending event) ends the drag.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "graphics/generic_dimensions/gdims.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/views/dynamic_view.h"
#include "graphics/views/view_points.h"
#include "kernel/messages/output.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/store/model_stack.h"

namespace gl = gdim_layout;
namespace al = annotation_layout;

namespace {

// Feet closer than this to the annotation's position say nothing of a size.
const double kLeastFoot = 1e-4;

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The locator's pixel (y downward) taken into the plane through origin
// with the unit normal: the pick ray of the pixel met with the plane (a
// ray along the plane gives its point at the origin's depth).
bool pixel_on_plane(int x, int y, const double origin[3], const double normal[3], double out[3]) {
    const int up = window_extent().ymax - y;
    double near_point[3], far_point[3];
    const double deeper[3] = {origin[0] + 1000 * normal[0], origin[1] + 1000 * normal[1],
                              origin[2] + 1000 * normal[2]};
    if (!window_to_world_point(x, up, origin, near_point)) return false;
    if (!window_to_world_point(x, up, deeper, far_point)) {
        std::memcpy(out, near_point, sizeof near_point);
        return true;
    }
    double ray[3], to_origin[3];
    for (int k = 0; k < 3; ++k) {
        ray[k] = far_point[k] - near_point[k];
        to_origin[k] = origin[k] - near_point[k];
    }
    const double along = dot(ray, normal);
    const double t = std::fabs(along) < 1e-12 ? 0.0 : dot(to_origin, normal) / along;
    for (int k = 0; k < 3; ++k) out[k] = near_point[k] + t * ray[k];
    return true;
}

void redraw() {
    redraw_screen(1);
}

// The text position of a g-dimension at the pixel.
struct GdimTextStep {
    ItemRecord *item;
    double origin[3], normal[3];
    void operator()(int x, int y) const {
        double at[3];
        if (!pixel_on_plane(x, y, origin, normal, at)) return;
        item_set_point(item, gl::text_pos, at);
        redraw();
    }
};

// The annotation's height and width factor from the feet of the pixel's
// point on its two axes through its position: up across the text (the
// height) and along it (the width of the longest line).
struct AnnotationSizeStep {
    ItemRecord *item;
    double position[3], up[3], along[3];
    int characters;
    void operator()(int x, int y) const {
        const double normal[3] = {0, 0, 1};
        double at[3];
        if (!pixel_on_plane(x, y, position, normal, at)) return;
        double d[3];
        for (int k = 0; k < 3; ++k) d[k] = at[k] - position[k];
        const double height = std::fabs(dot(d, up)), width = std::fabs(dot(d, along));
        if (height < kLeastFoot || width < kLeastFoot || characters <= 0) return;
        item_set_real(item, al::height, height);
        item_set_real(item, al::width, width / characters / height);
        redraw();
    }
};

// The locator loop: every position goes to the step; a non-zero code ends
// it (its position still applied). While watching codes, -1 ends at once
// and -2 ends after the event has been recorded. The ending code, or 0
// when no event can come.
template <typename Step>
int follow_locator(const Step &step, int watch_codes) {
    DynamicViewHooks &h = dynamic_view_hooks();
    if (!h.read_locator) {
        vel_printf("(E) The graphics window gives no locator here\n");
        return 0;
    }
    set_gdim_drag_flag(1);
    int code = 0;
    for (;;) {
        int x = 0, y = 0;
        if (!h.read_locator(&x, &y, &code)) {
            code = 0;
            break;
        }
        if (watch_codes && code == -1) break;
        if (watch_codes && code == -2) {
            if (h.record_button_event) h.record_button_event(x, y, code);
            break;
        }
        step(x, y);
        if (code != 0) break;
    }
    set_gdim_drag_flag(0);
    if (h.set_event_code) h.set_event_code(code);
    return code;
}

}  // namespace

extern "C" int gdim_drag_text(int watch_codes, int *status) {
    ItemRecord *item = gdim_current_item();
    if (!item) {
        vel_printf("\nItem not found.");
        *status = -1;
        return 0;
    }
    *status = 0;
    const int type = std::abs(item->type);
    int code = 0;
    if (type == kGdim) {
        GdimGeometry geometry;
        GdimTextStep step{item, {0, 0, 0}, {0, 0, 1}};
        int error = 0;
        if (!gdim_evaluate_item(item, &geometry, step.normal, &error)) {
            gdim_error_message(error);
            *status = -1;
            return 0;
        }
        item_point(item, gl::text_pos, step.origin);
        code = follow_locator(step, watch_codes);
    } else if (type == kAnnotation) {
        AnnotationSizeStep step{item, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0};
        item_point(item, al::position, step.position);
        const double angle = item_real(item, al::angle);
        const double up[3] = {-std::sin(angle), std::cos(angle), 0}, along[3] = {std::cos(angle), std::sin(angle), 0};
        std::memcpy(step.up, up, sizeof up);
        std::memcpy(step.along, along, sizeof along);
        for (int k = 0; k < item_text_line_count(item); ++k)
            step.characters = std::max(step.characters, item_text_line_length(item, k));
        code = follow_locator(step, watch_codes);
    } else {
        return 0;
    }
    if (item->id != 0) model_mark_modified();
    return code;
}
