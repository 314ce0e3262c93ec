// The viewports after a change of the window's size (resize_page), and the
// master's rectangle and title handed to the page for a drawing of the
// whole window (copy_master_title_to_page).
#include <algorithm>
#include <cstring>

#include "graphics/display_state.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/primitives/primitives.h"
#include "graphics/redraw/redraw.h"
#include "graphics/viewports/viewport_redraw.h"
#include "graphics/viewports/viewport_state.h"
#include "graphics/viewports/viewports.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/window_mapping.h"

namespace {

// One axis of a rectangle: an edge on the old page edge moves to the new
// one, the others are clipped to the new page. False when nothing is left.
bool follow_axis(int *lo, int *hi, int old_lo, int old_hi, int new_lo, int new_hi) {
    *lo = *lo == old_lo ? new_lo : std::max(*lo, new_lo);
    *hi = *hi == old_hi ? new_hi : std::min(*hi, new_hi);
    return *lo <= *hi;
}

}  // namespace

extern "C" {

void resize_page(const int old_page[4]) {
    ViewportState &s = viewport_state();
    int page[4];
    query_window_extent(&page[0], &page[1], &page[2], &page[3]);
    std::copy(page, page + 4, s.page.rect);
    if (!display_state().viewports_on) {
        const PageRectangle &p = page_rectangle();
        int live[4] = {p.x0, p.x1, p.y0, p.y1};
        if (std::equal(live, live + 4, old_page)) {
            std::copy(page, page + 4, live);
        } else {
            live[0] = std::max(live[0], page[0]);
            live[1] = std::min(live[1], page[1]);
            live[2] = std::max(live[2], page[2]);
            live[3] = std::min(live[3], page[3]);
            if (live[1] - live[0] < (page[1] - page[0]) / 20 || live[3] - live[2] < (page[3] - page[2]) / 20)
                std::copy(page, page + 4, live);
        }
        // The picture keeps its middle in the middle of the window: the
        // window grows or shrinks about its centre, not from a corner.
        const ViewParameters &v = view_parameters();
        const double cx = 0.5 * (v.xmin + v.xmax), cy = 0.5 * (v.ymin + v.ymax);
        fit_window_to_viewport(live[0], live[1], live[2], live[3]);
        if (!view_state().is_3d) {
            const double hw = 0.5 * (v.xmax - v.xmin), hh = 0.5 * (v.ymax - v.ymin);
            const double x0 = cx - hw, x1 = cx + hw, y0 = cy - hh, y1 = cy + hh;
            compute_window_mapping(x0, x1, y0, y1);
        }
        redraw_screen(1);
        return;
    }
    if (s.master >= 1 && s.current == s.master && !s.clip_is_piece) save_view_of(s.master);
    DisplayPriority &order = s.priority;
    int kept = 0;
    for (int i = 0; i < order.count; ++i) {
        const int n = order.list[i];
        ViewportRecord &r = s.viewports[n];
        int top = r.rect[3] + r.band;
        if (!follow_axis(&r.rect[0], &r.rect[1], old_page[0], old_page[1], page[0], page[1]) ||
            !follow_axis(&r.rect[2], &top, old_page[2], old_page[3], page[2], page[3]) || top - r.band < r.rect[2]) {
            r.defined = 0;
            continue;
        }
        r.rect[3] = top - r.band;
        // Refitted at the scale it had.
        load_view_of(n);
        MappingSwitches &m = mapping_switches();
        const int keep = m.keep_scale;
        m.keep_scale = 1;
        fit_window_to_viewport(r.rect[0], r.rect[1], r.rect[2], r.rect[3]);
        m.keep_scale = keep;
        save_view_of(n);
        order.list[kept++] = n;
    }
    order.count = kept;
    if (kept == 0) {
        reset_viewports();
        return;
    }
    spage();
    compute_viewport_overlaps();
    s.master = order.list[kept - 1];
    load_view_of(s.master);
    const int all = -1;
    int status = 0;
    redraw_viewports(all, &status);
    draw_viewport_title(s.master);
    draw_viewport_frame(s.master, 0);
}

void copy_master_title_to_page(void) {
    ViewportState &s = viewport_state();
    reset_viewport_iteration();
    if (s.master < 1) return;
    const ViewportRecord &r = s.viewports[s.master];
    int rect[4];
    viewport_rect_with_band(s.master, rect);
    fit_window_to_viewport(rect[0], rect[1], rect[2], rect[3]);
    if (r.title.empty()) return;
    char *title = display_state().window_title;
    const size_t n = std::min(r.title.size(), sizeof display_state().window_title - 1);
    std::memcpy(title, r.title.data(), n);
    title[n] = '\0';
}

}  // extern "C"
