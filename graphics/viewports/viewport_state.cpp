// The one ViewportState: saving and loading a viewport's view, narrowing
// the live view to a piece, and the overlap computation that gives every
// viewport its visible pieces.
#include <algorithm>
#include <array>
#include <vector>

#include "graphics/display_state.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/viewports/viewport_state.h"
#include "graphics/viewports/viewport_view_block.h"
#include "graphics/viewports/viewports.h"
#include "graphics/projection/window_mapping.h"
#include "model/store/layer_state.h"

// Keeps the state of the viewports in one static record and copies views between it and the live
// globals. compute_viewport_overlaps cuts each defined viewport's rectangle by those above it and
// chains what is left in a shared piece list. save_view_of and load_view_of move a whole view out
// of and into the live globals, and narrow_to_pixels then restricts the loaded view to one
// rectangle. A narrowed view must not be saved, since its limits describe a piece only;
// clip_is_piece tells callers which kind is live.
static ViewportState g_viewports;

ViewportState &viewport_state() { return g_viewports; }
void viewport_state_reset() { g_viewports = ViewportState(); }

namespace {

using Rect = std::array<int, 4>;

// Edges are inclusive: x ranges 0..50 and 50..99 overlap, 0..49 and 50..99 do not.
bool overlaps(const int a[4], const int b[4]) {
    return a[0] <= b[1] && b[0] <= a[1] && a[2] <= b[3] && b[2] <= a[3];
}

// A minus b, in at most four pieces (left and right strips of a's full
// height, then the top and bottom strips over the middle x range); pieces
// of no size are left out. *touched is set when they overlap.
void subtract(const Rect &a, const int b[4], int g, std::vector<Rect> *out, bool *touched) {
    if (!overlaps(a.data(), b)) {
        out->push_back(a);
        return;
    }
    *touched = true;
    auto add = [out](int x0, int x1, int y0, int y1) {
        if (x0 <= x1 && y0 <= y1) out->push_back({x0, x1, y0, y1});
    };
    // With g 1, a {0, 99, 0, 99} less b {50, 149, 50, 149} leaves {0, 49, 0, 99} and {50, 99, 0,
    // 49}.
    if (b[0] > a[0]) add(a[0], b[0] - g, a[2], a[3]);
    if (b[1] < a[1]) add(b[1] + g, a[1], a[2], a[3]);
    const int mx0 = std::max(a[0], b[0]), mx1 = std::min(a[1], b[1]);
    if (b[3] < a[3]) add(mx0, mx1, b[3] + g, a[3]);
    if (b[2] > a[2]) add(mx0, mx1, a[2], b[2] - g);
}

}  // namespace

void viewport_rect_with_band(int n, int out[4]) {
    const ViewportRecord &r = g_viewports.viewports[n];
    out[0] = r.rect[0];
    out[1] = r.rect[1];
    out[2] = r.rect[2];
    out[3] = r.rect[3] + r.band;
}

// Clears the piece list, so a piece number held by a walk in progress no longer fits; the walk has
// to be restarted after this.
void compute_viewport_overlaps() {
    ViewportState &s = g_viewports;
    s.pieces.clear();
    const DisplayPriority &p = s.priority;
    for (int i = 0; i < p.count; ++i) {
        ViewportRecord &r = s.viewports[p.list[i]];
        if (!r.defined) continue;
        Rect own;
        viewport_rect_with_band(p.list[i], own.data());
        std::vector<Rect> parts = {own};
        bool touched = false;
        for (int j = i + 1; j < p.count; ++j) {
            if (!s.viewports[p.list[j]].defined) continue;
            int above[4];
            viewport_rect_with_band(p.list[j], above);
            std::vector<Rect> next;
            for (const Rect &a : parts) subtract(a, above, s.page.grid, &next, &touched);
            parts = next;
        }
        if (!touched) {
            r.pieces = -1;
        } else if (parts.empty()) {
            r.pieces = 0;
        } else {
            r.pieces = int(s.pieces.size()) + 1;
            for (size_t k = 0; k < parts.size(); ++k) {
                // Pieces are numbered from 1: this one becomes size + 1, so its follower is size +
                // 2. Two parts put on an empty list get the links 2 and 0.
                const int next = k + 1 < parts.size() ? int(s.pieces.size()) + 2 : 0;
                s.pieces.push_back({{parts[k][0], parts[k][1], parts[k][2], parts[k][3]}, next});
            }
        }
    }
}

void save_view_of(int n) {
    if (n < 1 || n > kViewports) return;
    SavedView &v = g_viewports.viewports[n].view;
    v.parameters = view_parameters();
    v.state = view_state();
    v.block = view_block();
    get_layer_mask(v.layer_mask);
    v.page = page_rectangle();
}

// Overwrites the live view without saving it, so the caller first saves what it wants to keep. Any
// narrowing ends here: the clip is the full drawing rectangle again.
void load_view_of(int n) {
    if (n < 1 || n > kViewports) return;
    ViewportState &s = g_viewports;
    const ViewportRecord &r = s.viewports[n];
    view_parameters() = r.view.parameters;
    view_state() = r.view.state;
    view_block() = r.view.block;
    set_layer_mask(r.view.layer_mask);
    page_rectangle() = r.view.page;
    mapping_switches().closed_range = 1;
    s.current = n;
    std::copy(r.rect, r.rect + 4, display_state().viewport_area);
    std::copy(r.rect, r.rect + 4, s.clip);
    s.clip_is_piece = 0;
    set_current_occurrence(n);
}

void narrow_to_pixels(const int rect[4]) {
    ViewportState &s = g_viewports;
    PageRectangle &p = page_rectangle();
    ViewParameters &v = view_parameters();
    // A rectangle equal to the page leaves clip_is_piece as it was, so a freshly loaded view still
    // counts as whole and may be saved.
    if (rect[0] == p.x0 && rect[1] == p.x1 && rect[2] == p.y0 && rect[3] == p.y1) return;
    double x0, y0, x1, y1;
    // Both corners are converted before the limits or the page change, so that both use the same
    // mapping.
    pixel_to_window(rect[0], rect[2], &x0, &y0);
    pixel_to_window(rect[1], rect[3], &x1, &y1);
    v.xmin = x0;
    v.xmax = x1;
    v.ymin = y0;
    v.ymax = y1;
    p.x0 = rect[0];
    p.x1 = rect[1];
    p.y0 = rect[2];
    p.y1 = rect[3];
    mapping_switches().closed_range = 0;
    std::copy(rect, rect + 4, s.clip);
    s.clip_is_piece = 1;
}

extern "C" {

void save_viewport_state(const int *n) { save_view_of(*n); }
void load_viewport_state(const int *n) { load_view_of(*n); }

}  // extern "C"
