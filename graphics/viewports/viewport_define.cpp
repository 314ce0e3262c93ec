// Changing the viewports: switching them on and off, defining, selecting,
// removing, raising and lowering them, their flags, the master's title,
// copying a view, and the reset to one viewport over the window.
#include <algorithm>
#include <string>
#include <vector>

#include "graphics/display_hooks.h"
#include "graphics/views/view_operations.h"
#include "graphics/display_state.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/primitives/primitives.h"
#include "graphics/viewports/viewport_redraw.h"
#include "graphics/viewports/viewport_state.h"
#include "graphics/viewports/viewports.h"
#include "graphics/window_layer.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

// Viewports are numbered from 1, so 0, which stands for no master, and numbers above kViewports
// count as undefined and the array is not read for them.
bool is_defined(int n) { return n >= 1 && n <= kViewports && viewport_state().viewports[n].defined; }

// Refuses an undefined viewport with its message; true when n is defined.
bool check_defined(int n, int *status) {
    if (is_defined(n)) return true;
    report_undefined_viewport(n);
    *status = 1;
    return false;
}

// The list runs from the lowest viewport to the top one. std::remove closes the gap and keeps the
// order of the rest; a number that is not listed leaves the list and its count unchanged.
void remove_from_priority(int n) {
    DisplayPriority &p = viewport_state().priority;
    int *end = std::remove(p.list, p.list + p.count, n);
    p.count = int(end - p.list);
}

// Index 0 is the lowest viewport and count - 1 the top one; -1 means that n is not listed.
int priority_position(int n) {
    const DisplayPriority &p = viewport_state().priority;
    for (int i = 0; i < p.count; ++i)
        if (p.list[i] == n) return i;
    return -1;
}

// The page values that follow from the title character size.
void derive_page_values() {
    ViewportPage &p = viewport_state().page;
    // A height of -1 is replaced by a fiftieth of the page height in whole pixels: a page from 0
    // to 999 gives 999 / 50 = 19, hence a text offset of 6 and a band of band_base + 2 * 6 + 19.
    // The height found here then stays, because reset_viewports carries the page values over.
    if (p.char_height == -1) p.char_height = p.char_width = (p.rect[3] - p.rect[2]) / 50;
    p.band_height = p.band_base + 2 * (p.char_height / 3) + p.char_height;
    p.text_offset = p.char_height / 3;
}

// The master's area redrawn with its frame.
void redraw_master() {
    ViewportState &s = viewport_state();
    if (s.master < 1) return;
    // The master is the last entry of the priority list, so no viewport covers it and its whole
    // rectangle serves as one area. The frame comes last because drawing the title clears the band
    // it runs in.
    ViewportArea a{s.master, {}};
    viewport_rect_with_band(s.master, a.rect);
    redraw_areas({a});
    draw_viewport_frame(s.master, 0);
}

}  // namespace

void report_undefined_viewport(int n) {
    if (messages_are_suppressed()) return;
    print_message_by_value(6, 14);
    print_integer(n);
    message_flush();
}

extern "C" {

void set_viewports_on(const int *on, int *status) {
    if (!graphics_on()) {
        set_iferr(3);
        *status = 1;
        return;
    }
    *status = 0;
    DisplayState &d = display_state();
    // Switching on starts again from a single viewport, even when viewports were on already; the
    // earlier ones do not come back.
    if (*on) {
        d.viewports_on = 1;
        reset_viewports();
        return;
    }
    ViewportState &s = viewport_state();
    // Switching off keeps the master's view: it is loaded first and then fitted to the whole page
    // rectangle.
    if (s.master >= 1) load_view_of(s.master);
    d.viewports_on = 0;
    const int *r = s.page.rect;
    fit_window_to_viewport(r[0], r[1], r[2], r[3]);
}

int viewports_are_on(void) { return display_state().viewports_on; }

// Creates viewport n or changes an existing one; rect is x min, x max, y min, y max with the title
// band included. For an existing viewport a pen or background of 0 or less leaves the stored
// value, and the flags are not looked at. A new one has input and output on unless flags are
// given.
void define_viewport(int n, const int rect[4], const char *title, int title_length,
                     int frame_pen, int background, int flags_given, const int flags[2],
                     int *status) {
    ViewportState &s = viewport_state();
    *status = 0;
    if (n < 1 || n > kViewports) {
        report_undefined_viewport(n);
        *status = 1;
        return;
    }
    const int v = n, g = s.page.grid;
    int r[4] = {rect[0], rect[1], rect[2], rect[3]};
    // With a grid of 4 a left edge of 103 moves to 100 and a right edge of 203 to 200. A right or
    // upper edge that equals the page's own stays unrounded, so a viewport reaching the window's
    // edge still does.
    if (g != 1) {
        r[0] = g * (r[0] / g);
        r[2] = g * (r[2] / g);
        if (r[1] != s.page.rect[1]) r[1] = g * (r[1] / g);
        if (r[3] != s.page.rect[3]) r[3] = g * (r[3] / g);
    }
    ViewportRecord &rec = s.viewports[v];
    if (rec.defined) {
        // Selecting raises the viewport to the end of the priority list, so that
        // collect_covered_areas finds the others below it.
        if (s.master != v) {
            int st = 0;
            select_viewport(v, 1, 1, &st);
        }
        save_view_of(v);
        // The stored rectangle ends below the band, so the band is taken off the requested upper
        // edge before comparing. With an unchanged rectangle only the title is handled, and a
        // negative length leaves that alone too.
        if (r[0] == rec.rect[0] && r[1] == rec.rect[1] && r[2] == rec.rect[2] && r[3] - rec.band == rec.rect[3]) {
            const int redraw = 1;
            if (title_length >= 0) set_viewport_title(title, title_length, redraw);
            return;
        }
        const std::vector<ViewportArea> uncovered = collect_covered_areas(v, true);
        rec.defined = 0;  // the areas below are drawn without it on top
        compute_viewport_overlaps();
        redraw_areas(uncovered);
        rec.defined = 1;
        // redraw_areas does not return to a viewport marked undefined, so the view of v has to be
        // loaded again here before it is fitted to the new rectangle.
        load_view_of(v);
        if (frame_pen > 0) rec.frame_pen = frame_pen;
        if (background > 0) rec.background = background;
    } else {
        rec = ViewportRecord();
        rec.background = background;
        // The old master's view is saved and its highlight erased while the view in force is still
        // its own.
        if (s.master >= 1) {
            save_view_of(s.master);
            draw_viewport_frame(s.master, 1);
        }
        rec.input = flags_given ? flags[0] != 0 : 1;
        rec.output = flags_given ? flags[1] != 0 : 1;
        rec.defined = 1;
        rec.frame_pen = frame_pen > 0 ? frame_pen : 1;
        // Only a new viewport is appended, so a number stands in the list once. The last entry and
        // s.master must name the same viewport; raising, lowering and deleting rely on it.
        s.priority.list[s.priority.count++] = v;
        s.master = v;
    }
    // The band stays on top of the new rectangle.
    std::copy(r, r + 4, rec.rect);
    rec.rect[3] -= rec.band;
    fit_window_to_viewport(rec.rect[0], rec.rect[1], rec.rect[2], rec.rect[3]);
    s.current = v;
    save_view_of(v);
    load_view_of(v);
    compute_viewport_overlaps();
    const int redraw = 1;
    set_viewport_title(title, title_length, redraw);
}

// Makes n the master and brings it to the top. s.master is set before the raise, because
// raise_or_lower_viewport places a viewport that is not the master just below the master. While
// viewports are off nothing happens and the status stays 0.
void select_viewport(int n, int redraw_title, int redraw_frame, int *status) {
    ViewportState &s = viewport_state();
    *status = 0;
    if (!display_state().viewports_on) return;
    if (!check_defined(n, status)) return;
    const bool decorate = redraw_title || redraw_frame;
    if (s.master != n) {
        if (decorate && s.master >= 1) draw_viewport_frame(s.master, 1);
        // The view in force belongs to the master only while the master is also current; otherwise
        // another viewport's view would be stored under its number.
        if (s.master >= 1 && s.current == s.master) save_view_of(s.master);
        s.master = n;
        load_view_of(n);
        const int top = 1;
        int st = 0;
        raise_or_lower_viewport(n, top, redraw_title, &st);
    }
    if (decorate) {
        draw_viewport_title(n);
        draw_viewport_frame(n, 0);
    }
}

void delete_viewport(const int *n, int *status) {
    ViewportState &s = viewport_state();
    *status = 0;
    if (!check_defined(*n, status)) return;
    // The last viewport cannot be deleted, since no other could take over as master.
    if (s.master == *n && s.priority.count == 1) {
        if (!messages_are_suppressed()) {
            print_message_by_value(6, 16);
            message_flush();
        }
        *status = 1;
        return;
    }
    // Collected while n is still listed and its pieces are still valid: the search covers the
    // entries below n and cuts them with its visible pieces.
    const std::vector<ViewportArea> uncovered = collect_covered_areas(*n, true);
    s.viewports[*n].defined = 0;
    remove_from_priority(*n);
    compute_viewport_overlaps();
    const bool was_master = s.master == *n;
    if (was_master) s.master = s.priority.list[s.priority.count - 1];
    redraw_areas(uncovered);
    if (was_master) {
        load_view_of(s.master);
        draw_viewport_title(s.master);
        draw_viewport_frame(s.master, 0);
    } else {
        load_view_of(s.master);
    }
}

// Moves n within the priority list, the master staying last. With the list 1, 2, 3 and master 3,
// raising 1 gives 2, 1, 3; lowering 3 gives 3, 1, 2 and makes 2 the master.
void raise_or_lower_viewport(int n, int to_top, int redraw, int *status) {
    ViewportState &s = viewport_state();
    DisplayPriority &p = s.priority;
    *status = 0;
    if (!check_defined(n, status)) return;
    const int pos = priority_position(n);
    if (to_top) {
        if (pos == p.count - 1) return;
        // Taken as copies before the order changes, since compute_viewport_overlaps works the
        // pieces out anew.
        const std::vector<ViewportArea> old = viewport_visible_pieces(n);
        remove_from_priority(n);
        p.list[p.count++] = n;
        if (n != s.master && s.master >= 1) std::swap(p.list[p.count - 1], p.list[p.count - 2]);
        compute_viewport_overlaps();
        if (redraw) {
            // The part of n that became visible: its new pieces minus the old.
            std::vector<ViewportArea> fresh;
            for (const ViewportArea &a : viewport_visible_pieces(n)) {
                std::vector<ViewportArea> parts = {a};
                // Each old piece is cut out of all parts left so far, so what remains lies outside
                // every old piece.
                for (const ViewportArea &o : old) {
                    std::vector<ViewportArea> next;
                    for (const ViewportArea &q : parts) {
                        const int *b = o.rect;
                        if (q.rect[0] > b[1] || b[0] > q.rect[1] || q.rect[2] > b[3] || b[2] > q.rect[3]) {
                            next.push_back(q);
                            continue;
                        }
                        const int g = s.page.grid;
                        auto add = [&](int x0, int x1, int y0, int y1) {
                            if (x0 <= x1 && y0 <= y1) next.push_back({n, {x0, x1, y0, y1}});
                        };
                        // Bounds are inclusive, so a remainder ends one grid step beside the old
                        // piece. With grid 1, a new piece x 0..99 and an old one x 40..99 of the
                        // same height leave x 0..39. The left and right strips take the full
                        // height and the other two only the shared columns, so no two strips
                        // overlap.
                        if (b[0] > q.rect[0]) add(q.rect[0], b[0] - g, q.rect[2], q.rect[3]);
                        if (b[1] < q.rect[1]) add(b[1] + g, q.rect[1], q.rect[2], q.rect[3]);
                        const int mx0 = std::max(q.rect[0], b[0]), mx1 = std::min(q.rect[1], b[1]);
                        if (b[3] < q.rect[3]) add(mx0, mx1, b[3] + g, q.rect[3]);
                        if (b[2] > q.rect[2]) add(mx0, mx1, q.rect[2], b[2] - g);
                    }
                    parts = next;
                }
                fresh.insert(fresh.end(), parts.begin(), parts.end());
            }
            redraw_areas(fresh);
            if (s.master >= 1) load_view_of(s.master);
        }
        return;
    }
    if (pos == 0) return;
    if (redraw && n == s.master) draw_viewport_frame(n, 1);
    const std::vector<ViewportArea> uncovered = collect_covered_areas(n, false);
    remove_from_priority(n);
    // The removal just above freed one place, so shifting the entries up by one stays within the
    // list.
    std::copy_backward(p.list, p.list + p.count, p.list + p.count + 1);
    p.list[0] = n;
    ++p.count;
    compute_viewport_overlaps();
    if (redraw) redraw_areas(uncovered);
    const int last = p.list[p.count - 1];
    if (last != s.master) {
        s.master = last;
        load_view_of(last);
        draw_viewport_title(last);
        draw_viewport_frame(last, 0);
    }
}

// n = -1 addresses all defined viewports. A negative flag leaves the stored value, 0 switches it
// off and a positive one switches it on.
void set_viewport_flags(const int *n, const int flags[2], int *status) {
    ViewportState &s = viewport_state();
    *status = 0;
    if (*n != -1 && !check_defined(*n, status)) return;
    for (int m = 1; m <= kViewports; ++m) {
        if ((*n != -1 && m != *n) || !s.viewports[m].defined) continue;
        ViewportRecord &r = s.viewports[m];
        if (flags[0] >= 0) r.input = flags[0] > 0 ? 1 : 0;
        if (flags[1] >= 0) r.output = flags[1] > 0 ? 1 : 0;
    }
}

// Works on the master, whatever viewport is current. A negative length keeps the title and length
// 0 removes it; longer texts are cut at kTitleCapacity.
void set_viewport_title(const char *title, int length, int redraw) {
    ViewportState &s = viewport_state();
    if (s.master < 1) return;
    ViewportRecord &r = s.viewports[s.master];
    if (length < 0 || (length == 0 && r.title.empty())) {
        if (redraw) redraw_master();
        return;
    }
    const int n = std::min(length, kTitleCapacity);
    const bool had_title = !r.title.empty();
    // Replacing one title by another leaves the band's height unchanged, so without a redraw
    // request only the band is drawn.
    if (had_title && n > 0 && !redraw) {
        r.title.assign(title, size_t(n));
        draw_viewport_title(s.master);
        draw_viewport_frame(s.master, 0);
        return;
    }
    // The outer upper edge stays fixed and the band is taken from the drawing area. With the edge
    // at 999 and a band of 34, rect[3] becomes 965; removing the title brings it back to 999.
    const int top = r.rect[3] + r.band;
    r.band = n > 0 ? s.page.band_height : 0;
    r.title = n > 0 ? std::string(title, size_t(n)) : std::string();
    r.rect[3] = top - r.band;
    if (s.current != s.master) load_view_of(s.master);
    fit_window_to_viewport(r.rect[0], r.rect[1], r.rect[2], r.rect[3]);
    save_view_of(s.master);
    load_view_of(s.master);
    compute_viewport_overlaps();
    redraw_master();
}

void copy_viewport_view(const int *from, const int *to, int *status) {
    ViewportState &s = viewport_state();
    *status = 0;
    if (!check_defined(*from, status) || !check_defined(*to, status)) return;
    const int restore = s.current;
    // The source's live view is stored first so that the copy is up to date, but not while the
    // clip is just a piece, as the narrowed view would then be stored.
    if (s.current == *from && !s.clip_is_piece) save_view_of(*from);
    ViewportRecord &target = s.viewports[*to];
    // The target keeps its own page rectangle; the rest of the view comes from the source and is
    // then fitted to the target's area.
    const PageRectangle page = target.view.page;
    target.view = s.viewports[*from].view;
    target.view.page = page;
    load_view_of(*to);
    fit_window_to_viewport(target.rect[0], target.rect[1], target.rect[2], target.rect[3]);
    save_view_of(*to);
    load_view_of(restore);
}

void reset_viewports(void) {
    ViewportState &s = viewport_state();
    spage();
    int xmin, xmax, ymin, ymax;
    query_window_extent(&xmin, &xmax, &ymin, &ymax);
    // The page settings outlive the reset; records, priority list and pieces start from their
    // defaults.
    const ViewportPage page = s.page;
    s = ViewportState();
    s.page = page;
    s.page.rect[0] = xmin;
    s.page.rect[1] = xmax;
    s.page.rect[2] = ymin;
    s.page.rect[3] = ymax;
    derive_page_values();
    s.master = 0;
    const DisplayHooks &h = display_hooks();
    if (h.cloth_reset) h.cloth_reset();
    reset_work_plane_points();
    const int pen = 1, background = 0;
    const int flags[2] = {1, 1};
    const char *title = display_state().window_title;
    const int length = int(std::char_traits<char>::length(title));
    int status = 0;
    define_viewport(1, s.page.rect, title, length, pen, background, 0, flags, &status);
}

}  // extern "C"
