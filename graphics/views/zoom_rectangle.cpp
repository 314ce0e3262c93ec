// zoom_by_rectangle: the window limits zoomed in onto a rectangle the user
// draws, zoomed out so that the present window shrinks into it, or stepped
// by two points or two fractions; in a perspective view the eye comes nearer
// instead; the source viewport's view may go to another viewport.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "graphics/projection/projected_drawing.h"
#include "graphics/redraw/redraw.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/viewports/viewport_view_block.h"
#include "graphics/viewports/viewports.h"
#include "graphics/views/view_operations.h"
#include "graphics/views/view_points.h"
#include "graphics/views/view_redraw.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/state/settings.h"

namespace {

// Turns a drawn rectangle, two picked points or two fractions into new window limits, maps them
// and redraws. The limits are reckoned in the source viewport's pixels and window; only then is
// the view copied to a differing target, which is selected so that the mapping acts there. A
// perspective view skips the limits: its focus and eye move before the copy, and the drawing waits
// until the end.
struct Limits {
    double x1, x2, y1, y2;
};

bool fail(int group, int number) {
    print_message_by_value(group, number);
    set_iferr(2);
    return false;
}

// The source viewport's pixel rectangle and window limits (the live ones
// for the current viewport).
bool source_view(int n, int rect[4], Limits *window) {
    int current = 1;
    get_current_viewport(&current);
    // With viewports off the number plays no part: the live page and limits answer for every n.
    if (!display_state().viewports_on || n == current) {
        const PageRectangle &p = page_rectangle();
        const ViewParameters &v = view_parameters();
        rect[0] = p.x0;
        rect[1] = p.x1;
        rect[2] = p.y0;
        rect[3] = p.y1;
        *window = {v.xmin, v.xmax, v.ymin, v.ymax};
        return true;
    }
    ViewParameters view;
    int status = 0;
    get_viewport_view(&n, &view, rect, &status);
    if (status != 0) return false;
    *window = {view.xmin, view.xmax, view.ymin, view.ymax};
    return true;
}

bool to_window(int px, int py, const int rect[4], const Limits &w, double *x, double *y) {
    // Both boxes run low x, high x, low y, high y, so pixel and window edges pair up by index.
    const double box[4] = {w.x1, w.x2, w.y1, w.y2};
    int status = 0;
    pixel_to_window_in_box(&px, &py, x, y, rect, box, &status);
    return status == 0;
}

// A world point on the focus plane under pixel (x, y), or false.
bool focus_plane_point(int x, int y, double out[3]) {
    double w[3];
    if (!window_to_world_point(x, y, view_parameters().focus, w)) return false;
    project_to_focus_plane(w, out);
    return true;
}

// The first row from `from` towards the middle, in steps of two, that
// converts.
bool first_converting_row(int x, int from, int middle, double out[3]) {
    // The sign lets one loop serve both edges: from 590 with middle 300 it tries 590, 588 and so
    // on down, from 10 it climbs. When from equals middle that one row is still tried.
    const int step = from < middle ? 2 : -2;
    for (int y = from; step > 0 ? y <= middle : y >= middle; y += step)
        if (focus_plane_point(x, y, out)) return true;
    return false;
}

double distance(const double a[3], const double b[3]) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Perspective: the eye comes nearer by the ratio of the rectangle's height
// to the window's on the focus plane, after the focus moved under the
// rectangle's centre.
void perspective_zoom(const int rect[4], const int r[4]) {
    const int cx = (rect[0] + rect[1]) / 2, middle = (rect[2] + rect[3]) / 2;
    double top[3], bottom[3], rtop[3], rbottom[3];
    const int rx = (r[0] + r[1]) / 2;
    if (!first_converting_row(cx, rect[3] - 10, middle, top) || !first_converting_row(cx, rect[2] + 10, middle, bottom) ||
        !focus_plane_point(rx, r[2], rbottom) || !focus_plane_point(rx, r[3], rtop))
        return;
    const double window = distance(top, bottom);
    if (window <= 0.0) return;
    // A rectangle spanning 5 model units where the window spans 20 gives 0.25, so a view distance
    // of 80 becomes 20.
    const double ratio = distance(rtop, rbottom) / window;
    DisplayState &d = display_state();
    const int saved = d.auto_clear;
    // set_view_parameter ends with a refresh and redraw when this flag is set; lowering it leaves
    // the drawing to redraw_zoomed.
    d.auto_clear = 0;
    pan_to_pixel(rx, (r[2] + r[3]) / 2);
    const int kind = 4, mode = 0, pixel = 0;
    const double value = ratio * view_parameters().view_distance;
    // Kind 4 places the eye back from the panned focus. A distance below the minimum is refused
    // there, and then only the pan takes effect.
    set_view_parameter(kind, mode, &value, pixel);
    // With the automatic clear down, finish_change skips this rebuild for requested views 5 and 7,
    // and a refused distance never reaches it.
    set_view_from_eye();
    d.auto_clear = saved;
}

// The limits a step by two points gives, or false when the step ends.
bool step_by_points(const int rect[4], const Limits &w, Limits *out) {
    double x[2], y[2];
    for (int i = 0; i < 2; ++i) {
        print_message_by_value(8, 22 + i);
        int key = 0, px = 0, py = 0;
        take_key_and_pixel(&key, &px, &py);
        // F in either case ends the step, as does a pixel that does not convert; the limits in
        // force stay and no error is set here.
        if (std::toupper(key) == 'F' || !to_window(px, py, rect, w, &x[i], &y[i])) return false;
    }
    const double dx = x[1] - x[0], dy = y[1] - y[0], length = std::hypot(dx, dy);
    if (length == 0.0) return false;
    *out = w;
    // An axis steps only if the pointed direction leans enough towards it: (10, 1) moves x alone,
    // (3, 4) moves both. The size is kept: limits 0 to 100 with the first point at 30 become 30 to
    // 130, or -70 to 30 when pointing left.
    if (std::fabs(dx / length) >= 0.26) {
        const double other = x[0] + std::copysign(w.x2 - w.x1, dx);
        out->x1 = std::min(x[0], other);
        out->x2 = std::max(x[0], other);
    }
    if (std::fabs(dy / length) > 0.26) {
        const double other = y[0] + std::copysign(w.y2 - w.y1, dy);
        out->y1 = std::min(y[0], other);
        out->y2 = std::max(y[0], other);
    }
    return true;
}

// Maps the limits afresh: the page rectangle set again and the lower x limit
// spoilt first, so that the mapping counts as a change.
void map_limits(const Limits &l) {
    PageRectangle p = page_rectangle();
    set_page_rectangle(&p.x0, &p.x1, &p.y0, &p.y1);
    view_parameters().xmin = 1e20;
    compute_window_mapping(l.x1, l.x2, l.y1, l.y2);
}

// Mode 3 is settled first because its switch word chooses fractions, not a redraw kind.
int end_redraw_kind(int mode, int switch_word) {
    if (mode == 3) return 9;
    if (switch_word == 2) return 3;
    if (switch_word == 1 || view_block().background_pass == 0) return 5;
    return 9;
}

void redraw_zoomed(int kind) {
    // The page is refreshed whatever the automatic clear says; the model redraw after it does test
    // that flag.
    refresh_window_page(1, 1);
    redraw_after_view_change(view_state().is_3d ? 9 : kind);
    if (display_state().viewports_on && view_ops_state().viewport_frames) {
        for (int n = 1; n <= 10; ++n) {
            ViewParameters view;
            int rect[4], status = 0;
            get_viewport_view(&n, &view, rect, &status);
            if (status == 0) draw_viewport_border(n);
        }
    }
}

}  // namespace

extern "C" {

void zoom_by_rectangle(const int *mode, const int *switch_word, const int *source, const int *target,
                       const double *value1, const double *value2) {
    int current = 1;
    get_current_viewport(&current);
    // 0 is resolved before any selection, so it means the viewport that was current on entry.
    int src = *source == 0 ? current : *source, tgt = *target == 0 ? current : *target;
    const int m = *mode;
    const int redraw_kind = end_redraw_kind(m, *switch_word);
    int rect[4];
    Limits w{}, limits{};
    float scale = 1.0f;
    int r[4] = {0, 0, 0, 0};
    const bool perspective = view_state().is_3d != 0;
    if (m == 1 || m == 2) {
        // Selecting it first makes its view the live one, which the limits and the mapping below
        // work on.
        if (src == tgt && src != current) {
            int status = 0;
            select_viewport(src, 0, 0, &status);
            if (status != 0) return;
        }
        const int rect_mode = 1, minimum = 1, viewport = 1;
        int status = 1;
        input_window_rectangle(rect_mode, &r[0], &r[1], &r[2], &r[3], minimum, viewport, &status);
        if (status != 0 || !source_view(src, rect, &w)) {
            fail(4, 3);
            return;
        }
        const float rw = float(r[1] - r[0]), rh = float(r[3] - r[2]);
        // The smaller ratio lets the whole rectangle fit: 200 by 100 in a page spanning 800 by 600
        // gives min(4, 6) = 4.
        scale = std::min(float(rect[1] - rect[0]) / rw, float(rect[3] - rect[2]) / rh);
        if (perspective) perspective_zoom(rect, r);
        ViewOpsState &s = view_ops_state();
        // Stored before the limits are checked, so a zoom refused below still leaves its rectangle
        // here.
        std::copy(r, r + 4, s.zoom_rect);
        s.zoom_done = 1;
        if (display_hooks().cloth_set_zoom) display_hooks().cloth_set_zoom(src, int(scale));
        if (perspective) {
            // The eye came nearer: the window of the perspective view stays.
        } else if (!to_window(r[0], r[2], rect, w, &limits.x1, &limits.y1) ||
            !to_window(r[1], r[3], rect, w, &limits.x2, &limits.y2)) {
            fail(4, 3);
            return;
        }
        char *patch = vel_getenv("PATCH1515");
        // The smallest side in window units; a side equal to it is refused too. The text is read
        // here, before it is freed.
        const double least = (patch && *patch) ? 0.0001 : 1.0;
        std::free(patch);
        if (!perspective && m == 1 && (limits.x2 - limits.x1 <= least || limits.y2 - limits.y1 <= least)) {
            fail(3, 2);
            return;
        }
    } else if (m == 3) {
        if (perspective) {
            fail(4, 48);
            return;
        }
        if (!source_view(src, rect, &w)) return;
        if (*switch_word) {
            // Both limits of an axis move by the same share of its size: 0 to 200 with 0.5 becomes
            // 100 to 300, and a negative fraction steps back.
            limits = {w.x1 + *value1 * (w.x2 - w.x1), w.x2 + *value1 * (w.x2 - w.x1),
                      w.y1 + *value2 * (w.y2 - w.y1), w.y2 + *value2 * (w.y2 - w.y1)};
        } else if (!step_by_points(rect, w, &limits)) {
            return;
        }
    } else {
        return;
    }
    if (src != tgt) {
        if (tgt >= 901) {
            int in_title = 0, cancelled = 0;
            pick_viewport(&tgt, &in_title, &cancelled);
            if (cancelled || tgt < 1) {
                set_iferr(2);
                return;
            }
        }
        int status = 0;
        copy_viewport_view(&src, &tgt, &status);
        // Selected only after a successful copy, so one status test covers both calls.
        if (status == 0) select_viewport(tgt, 0, 0, &status);
        if (status != 0) {
            set_iferr(2);
            return;
        }
    }
    if (perspective) {
        redraw_zoomed(9);
        return;
    }
    if (m == 2) {
        const ViewParameters &v = view_parameters();
        const Limits present{v.xmin, v.xmax, v.ymin, v.ymax};
        // The line that takes the rectangle to the present window is applied to that window's own
        // limits. With 0 to 100 present and a rectangle from 40 to 60, the new limits are -200 and
        // 300, and the old window fills 0.4 to 0.6 of them.
        limits = {lerp_at(limits.x1, limits.x2, present.x1, present.x1, present.x2),
                  lerp_at(limits.x1, limits.x2, present.x2, present.x1, present.x2),
                  lerp_at(limits.y1, limits.y2, present.y1, present.y1, present.y2),
                  lerp_at(limits.y1, limits.y2, present.y2, present.y1, present.y2)};
    }
    map_limits(limits);
    if (m == 1 && view_ops_state().keep_aspect) {
        const double W = rect[1] - rect[0] + 1, H = rect[3] - rect[2] + 1;
        // Pixels the enlarged rectangle leaves free; + 1 counts both edge pixels. For a page of
        // 800 by 600 and a rectangle of 200 by 100, scale is 799/199, so P is about -3 and Q about
        // 198.5: only y shifts.
        const double P = W - double(scale) * (r[1] - r[0] + 1), Q = H - double(scale) * (r[3] - r[2] + 1);
        const ViewParameters &v = view_parameters();
        if (P > 0.0) {
            const double shift = -(P / (2.0 * W)) * (v.xmax - v.xmin);
            // The braces copy the live limits before map_limits spoils xmin.
            map_limits({v.xmin + shift, v.xmax + shift, v.ymin, v.ymax});
        }
        if (Q > 0.0) {
            // Half the free share, here 198.5/1200 or about 0.165 of the height, is taken off both
            // limits, so the height stays.
            const double shift = -(Q / (2.0 * H)) * (v.ymax - v.ymin);
            map_limits({v.xmin, v.xmax, v.ymin + shift, v.ymax + shift});
        }
    }
    // The stepped limits are already mapped; only the drawing is left out.
    if (m == 3 && (!automatic_refresh_on() || redraw_state().refresh_hold)) return;
    redraw_zoomed(redraw_kind);
}

}  // extern "C"
