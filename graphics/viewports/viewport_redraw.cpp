// What a viewport change uncovers is drawn again: the covered areas of a
// viewport collected, a list of (viewport, rectangle) areas redrawn, and a
// viewport's border, title and highlight frame.
#include <algorithm>
#include <cstring>
#include <vector>

#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/primitives/primitives.h"
#include "graphics/redraw/redraw.h"
#include "graphics/viewports/viewport_redraw.h"
#include "graphics/viewports/viewport_state.h"
#include "graphics/viewports/viewports.h"
#include "graphics/projection/window_mapping.h"

namespace {

// Rectangles are x min, x max, y min, y max with inclusive bounds, so a shared pixel column counts
// as an overlap. x 0..49 and x 50..99 give 50..49 and false; out is filled even then and must not
// be used.
bool intersect(const int a[4], const int b[4], int out[4]) {
    out[0] = std::max(a[0], b[0]);
    out[1] = std::min(a[1], b[1]);
    out[2] = std::max(a[2], b[2]);
    out[3] = std::min(a[3], b[3]);
    return out[0] <= out[1] && out[2] <= out[3];
}

// The visible pieces of viewport n (its whole rectangle with band when it
// is fully visible).
std::vector<ViewportArea> visible_pieces(int n) {
    const ViewportState &s = viewport_state();
    const ViewportRecord &r = s.viewports[n];
    std::vector<ViewportArea> out;
    // pieces is -1 for a fully visible viewport. A positive value is a position counted from 1 in
    // the shared piece list, so entry k sits at k - 1, and a next of 0 ends the chain.
    if (r.pieces == -1) {
        ViewportArea a{n, {}};
        viewport_rect_with_band(n, a.rect);
        out.push_back(a);
    }
    for (int k = r.pieces; k > 0; k = s.pieces[size_t(k - 1)].next) {
        ViewportArea a{n, {}};
        std::memcpy(a.rect, s.pieces[size_t(k - 1)].rect, sizeof a.rect);
        out.push_back(a);
    }
    return out;
}

// A line between two pixels in a pen.
void pixel_line(int x0, int y0, int x1, int y1, int pen) {
    const int move = 0;
    // Pen 0 only moves to the start point; the second call draws from there.
    eline(x0, y0, move);
    eline(x1, y1, pen);
}

}  // namespace

std::vector<ViewportArea> viewport_visible_pieces(int n) { return visible_pieces(n); }

// Cuts the visible pieces of n with the viewports below it in the priority list; parts of n hidden
// under higher viewports are left out. The areas come lowest viewport first, so where several
// overlap, redraw_areas draws the upper one last. It must run before n is moved or removed.
std::vector<ViewportArea> collect_covered_areas(int n, bool erase) {
    ViewportState &s = viewport_state();
    std::vector<ViewportArea> out;
    const std::vector<ViewportArea> mine = visible_pieces(n);
    for (int i = 0; i < s.priority.count && s.priority.list[i] != n; ++i) {
        const int m = s.priority.list[i];
        if (!s.viewports[m].defined || s.viewports[m].pieces == 0) continue;
        int below[4];
        viewport_rect_with_band(m, below);
        for (const ViewportArea &p : mine) {
            ViewportArea a{m, {}};
            if (intersect(p.rect, below, a.rect)) out.push_back(a);
        }
    }
    if (erase) {
        for (const ViewportArea &p : mine) {
            // A piece that fills the page is cleared with the whole page. bleras takes both
            // minimum coordinates first and then both maximum ones, unlike the order in rect.
            if (std::equal(p.rect, p.rect + 4, s.page.rect))
                spage();
            else
                bleras(p.rect[0], p.rect[2], p.rect[1], p.rect[3]);
        }
    }
    return out;
}

// Draws each area with its own viewport's view and afterwards returns to the viewport that was
// current. If that one is undefined by then, the view of the last area stays loaded, and the
// caller has to load the one it needs.
void redraw_areas(const std::vector<ViewportArea> &areas) {
    ViewportState &s = viewport_state();
    DisplayState &d = display_state();
    const int restore = s.current;
    for (const ViewportArea &a : areas) {
        ViewportRecord &r = s.viewports[a.viewport];
        if (!r.defined) continue;
        // Loaded afresh for every area: the one before narrowed the view.
        load_view_of(a.viewport);
        // The title is limited by the full area, because the band lies above r.rect and the clip
        // computed below would exclude it.
        std::copy(a.rect, a.rect + 4, s.title_clip);
        int clip[4];
        // An area that lies wholly in the title band has no drawing surface, so the border and
        // title are all it needs.
        if (!d.screen_output || !intersect(a.rect, r.rect, clip)) {
            draw_viewport_border(a.viewport);
            continue;
        }
        narrow_to_pixels(clip);
        std::copy(clip, clip + 4, d.viewport_area);
        // The no-clear word keeps what the area shows: no clear, no border
        // and no model redraw; a text page shown in the viewports redraws
        // itself either way.
        if (!d.no_clear) refresh_window_page(1, 1);
        // With output off the viewport is still refreshed, but its contents are not drawn.
        if (r.output) {
            const DisplayHooks &h = display_hooks();
            if (h.text_page_shown && h.text_page_shown()) {
                if (h.redraw_text_page)
                    h.redraw_text_page(a.viewport);
                else
                    display_service_missing("text page redraw");
            } else if (!d.no_clear) {
                const int kind = 9;
                redraw_items(kind, a.viewport, 0, 0, "", 0);
            }
        }
    }
    // A default state supplies the initial title clip, so that titles drawn outside this function
    // are not cut to the last area.
    const ViewportState fresh;
    std::copy(fresh.title_clip, fresh.title_clip + 4, s.title_clip);
    if (restore >= 1 && s.viewports[restore].defined) load_view_of(restore);
}

void draw_viewport_border(int n) {
    ViewportState &s = viewport_state();
    if (n < 1 || n > kViewports || !s.viewports[n].defined) return;
    const ViewportRecord &r = s.viewports[n];
    const int g = s.page.grid;
    const int *c = s.clip;
    if (s.page.borders) {
        // The border is a set of nested rectangles one grid step apart, until band_base pixels are
        // filled: grid 2 and band_base 3 give k = 0 and 1, so two rectangles. A viewport too small
        // for the next one ends the loop.
        for (int k = 0; k * g < s.page.band_base; ++k) {
            const int x0 = r.rect[0] + k * g, x1 = r.rect[1] - k * g;
            const int y0 = r.rect[2] + k * g, y1 = r.rect[3] - k * g;
            if (x0 > x1 || y0 > y1) break;
            // Each side only where it lies inside the clip.
            if (y0 >= c[2] && y0 <= c[3]) pixel_line(std::max(x0, c[0]), y0, std::min(x1, c[1]), y0, r.frame_pen);
            if (y1 >= c[2] && y1 <= c[3]) pixel_line(std::max(x0, c[0]), y1, std::min(x1, c[1]), y1, r.frame_pen);
            if (x0 >= c[0] && x0 <= c[1]) pixel_line(x0, std::max(y0, c[2]), x0, std::min(y1, c[3]), r.frame_pen);
            if (x1 >= c[0] && x1 <= c[1]) pixel_line(x1, std::max(y0, c[2]), x1, std::min(y1, c[3]), r.frame_pen);
        }
    }
    if (!r.title.empty()) {
        // Two lines just above the drawing area separate it from the band; draw_viewport_title
        // starts its clearing one grid step higher and so leaves them standing.
        pixel_line(r.rect[0], r.rect[3] + g, r.rect[1], r.rect[3] + g, r.frame_pen);
        pixel_line(r.rect[0], r.rect[3] + 2 * g, r.rect[1], r.rect[3] + 2 * g, r.frame_pen);
        draw_viewport_title(n);
    }
}

// Clears the band inside the title clip and writes the text in the frame pen. The clearing also
// reaches the highlight frame, so callers draw that after the title.
void draw_viewport_title(int n) {
    const ViewportState &s = viewport_state();
    if (n < 1 || n > kViewports || !s.viewports[n].defined) return;
    const ViewportRecord &r = s.viewports[n];
    if (r.title.empty() || r.band <= 0) return;
    const ViewportPage &p = s.page;
    const int *c = s.title_clip;
    const int band_x0 = std::max(r.rect[0] + p.grid, c[0]), band_x1 = std::min(r.rect[1] - p.grid, c[1]);
    const int band_y0 = std::max(r.rect[3] + 3 * p.grid, c[2]), band_y1 = std::min(r.rect[3] + r.band - p.grid, c[3]);
    if (band_x0 < band_x1 && band_y0 < band_y1) bleras(band_x0, band_y0, band_x1, band_y1);
    // Only the characters that fit one character width inside both edges,
    // and of those only the ones whose cells lie inside the area drawn.
    const int fit = (r.rect[1] - r.rect[0] - 2 * p.char_width) / p.char_width;
    const int count = std::min(int(r.title.size()), std::max(fit, 0));
    const int y = r.rect[3] + p.grid + p.band_base + p.text_offset;
    if (y < c[2] || y + p.char_height - 1 > c[3]) return;
    const int move = 0, one = 1;
    // Characters are placed one by one, so an area that shows just part of the band can draw the
    // ones lying wholly inside it.
    for (int k = 0; k < count; ++k) {
        const int x = r.rect[0] + (k + 1) * p.char_width;
        if (x < c[0] || x + p.char_width - 1 > c[1]) continue;
        eline(x, y, move);
        galtex(&r.title[size_t(k)], &one, &r.frame_pen);
    }
}

// The highlight runs within the title band, so a viewport without a title has none. Erasing traces
// the same rectangle with the highlight word at 1 instead of 0; the previous word is put back
// afterwards.
void draw_viewport_frame(int n, int erase) {
    const ViewportState &s = viewport_state();
    if (n < 1 || n > kViewports || !s.viewports[n].defined) return;
    const ViewportRecord &r = s.viewports[n];
    if (r.band <= 0) return;
    const int g = s.page.grid;
    const int x0 = r.rect[0] + g, x1 = r.rect[1] - g;
    const int y0 = r.rect[3] + 2 * g + s.page.band_base, y1 = r.rect[3] + r.band - g;
    const int saved = get_highlight_word();
    const int word = erase ? 1 : 0;
    set_highlight_word(word);
    const int xs[5] = {x0, x1, x1, x0, x0}, ys[5] = {y0, y0, y1, y1, y0};
    const int move = 0;
    for (int i = 0; i < 5; ++i) eline(xs[i], ys[i], i == 0 ? move : r.frame_pen);
    set_highlight_word(saved);
}

extern "C" {

// A negative n redraws all listed viewports, lowest first, each by its visible pieces. An n that
// is out of range or undefined is reported, with status 1, and nothing is drawn.
void redraw_viewports(int n, int *status) {
    ViewportState &s = viewport_state();
    *status = 0;
    if (!display_state().viewports_on) return;
    std::vector<ViewportArea> areas;
    for (int i = 0; i < s.priority.count; ++i) {
        const int m = s.priority.list[i];
        if (n >= 0 && m != n) continue;
        const std::vector<ViewportArea> pieces = visible_pieces(m);
        areas.insert(areas.end(), pieces.begin(), pieces.end());
    }
    if (n >= 0 && (n > kViewports || n < 1 || !s.viewports[n].defined)) {
        report_undefined_viewport(n);
        *status = 1;
        return;
    }
    redraw_areas(areas);
}

void redraw_viewport_borders(int n, int frame_pen, int *status) {
    ViewportState &s = viewport_state();
    *status = 0;
    for (int m = 1; m <= kViewports; ++m) {
        if (n >= 0 && m != n) continue;
        if (!s.viewports[m].defined) {
            if (n >= 0) {
                report_undefined_viewport(n);
                *status = 1;
            }
            continue;
        }
        // The pen is stored in the record, so later redraws use it too; values below 1 become pen
        // 1.
        s.viewports[m].frame_pen = frame_pen < 1 ? 1 : frame_pen;
        draw_viewport_border(m);
        // Drawing the border also redraws the title, which clears the band, so the master's
        // highlight has to follow it.
        if (m == s.master) draw_viewport_frame(m, 0);
    }
}

}  // extern "C"
