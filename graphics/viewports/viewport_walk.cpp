// The loops through the viewports (next_viewport, next_viewport_all,
// next_input_viewport), the viewport queries, the listing, and the display
// hooks that the window input calls.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/viewports/viewport_redraw.h"
#include "graphics/viewports/viewport_state.h"
#include "graphics/viewports/viewports.h"
#include "graphics/window_layer.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/flags.h"
#include "kernel/state/journal_values.h"
#include "kernel/messages/output.h"

namespace {

// The cancel key of locator input (the letter F): a replayed or recorded
// cancel uses it too.
constexpr int kCancelKey = 'F';

}  // namespace

// The three values travel through the journal as doubles. The pixel is recorded after its y has
// been turned upward, so a replayed event is used as read, without a second flip.
void take_key_and_pixel(int *key, int *x, int *y) {
    double v[3] = {0, 0, 0};
    if (journal_read_value(kJournalKeyPixel, v, 3)) {
        *key = int(v[0]);
        *x = int(v[1]);
        *y = int(v[2]);
    } else {
        int px = 0, py = 0;
        const WindowLayerHooks &h = window_layer_hooks();
        // The hook counts y from the top: with ymax 1023, a py of 23 becomes 1000. A missing hook
        // or a failed call ends as the cancel key at pixel (0, 0), which is journaled like a real
        // event.
        if (h.input_point && h.input_point(key, &px, &py)) {
            *x = px;
            *y = window_extent().ymax - py;
        } else {
            *key = kCancelKey;
            *x = *y = 0;
        }
    }
    v[0] = *key;
    v[1] = *x;
    v[2] = *y;
    journal_write_value(kJournalKeyPixel, v, 3);
}

namespace {

// Puts the cursors back to the start but loads no view; callers that need the master live load it
// themselves.
void end_walk(int *more) {
    ViewportState &s = viewport_state();
    s.walk_position = 1;
    s.walk_piece = -1;
    s.walk_viewport = 0;
    *more = 0;
}

// Loads viewport n for a pass over one of its pieces, clipped to its
// drawing rectangle.
void give_piece(int n, int piece) {
    ViewportState &s = viewport_state();
    const ViewportPiece &p = s.pieces[size_t(piece - 1)];
    // The cursor moves on before the pass is drawn. At the end of the chain it becomes 0, and the
    // next step of the walk goes back to the priority list.
    s.walk_piece = p.next;
    load_view_of(n);
    const int *r = s.viewports[n].rect;
    // Pieces are cut from the rectangle with its title band, while the model belongs below the
    // band. With a drawing rectangle up to y 500, a piece over y 400..523 is clipped to 400..500.
    int clip[4] = {std::max(p.rect[0], r[0]), std::min(p.rect[1], r[1]), std::max(p.rect[2], r[2]),
                   std::min(p.rect[3], r[3])};
    if (clip[0] <= clip[1] && clip[2] <= clip[3]) narrow_to_pixels(clip);
}

// One step of a resumable loop whose place is kept in ViewportState between calls. With the
// priority {2, 5, 1}, master 1, viewport 2 in two pieces and 5 fully visible, both with output on,
// next_viewport gives 2, 2, 5, 1 and then *more 0. A loop left before *more 0 needs
// reset_viewport_iteration, or the next one starts in the middle.
void walk(int *more, int *n, bool with_master) {
    ViewportState &s = viewport_state();
    *n = 0;
    if (!display_state().viewports_on) {
        // With viewports off the first call gives viewport 1 and sets 99; the second finds 99 and
        // ends the walk.
        if (with_master && s.walk_position == 1) {
            s.walk_position = 99;
            *more = 1;
            *n = 1;
            return;
        }
        end_walk(more);
        return;
    }
    if (s.walk_position == 99) {
        end_walk(more);
        return;
    }
    const DisplayPriority &p = s.priority;
    if (s.walk_position == 1) {
        // The passes below overwrite the live view, so the master's latest changes are saved
        // first. When a piece or another viewport is live, the live view is not the master's whole
        // view and is not stored.
        if (s.master >= 1 && s.current == s.master && !s.clip_is_piece) save_view_of(s.master);
        s.walk_position = 2;
        s.walk_piece = -1;
        // A plot file gets the master only.
        if (display_state().plot_active) s.walk_position = p.count + 1;
    }
    if (s.walk_piece > 0) {
        give_piece(s.walk_viewport, s.walk_piece);
        *more = 1;
        *n = s.walk_viewport;
        return;
    }
    // Position 2 stands for list[0], and the loop stops short of the last entry, the master. With
    // three entries it looks at positions 2 and 3; the plot start at count + 1 skips it
    // altogether.
    while (s.walk_position - 2 < p.count - 1) {
        const int m = p.list[s.walk_position - 2];
        // Advanced before the tests, so that a skipped viewport is not met again and the next call
        // resumes behind this one.
        ++s.walk_position;
        const ViewportRecord &r = s.viewports[m];
        if (!r.defined || !r.output || r.pieces == 0) continue;
        s.walk_viewport = m;
        if (r.pieces == -1)
            load_view_of(m);
        else
            give_piece(m, r.pieces);
        *more = 1;
        *n = m;
        return;
    }
    // The master is live again even when it is not given. Its output flag is not looked at here,
    // unlike that of the viewports below it.
    if (s.master >= 1) load_view_of(s.master);
    if (with_master && s.master >= 1) {
        s.walk_position = 99;
        *more = 1;
        *n = s.master;
        return;
    }
    end_walk(more);
}

}  // namespace

int drawing_viewport() {
    const ViewportState &s = viewport_state();
    return display_state().viewports_on ? s.current : 1;
}

void make_viewport_current(int n) {
    ViewportState &s = viewport_state();
    if (!display_state().viewports_on || n < 1 || n > kViewports || !s.viewports[n].defined) return;
    if (s.current == n) return;
    // Only the master's view is written back. Changes made to the live view while another viewport
    // is current are lost unless the caller saves them, as resize_page does.
    if (s.current == s.master && !s.clip_is_piece) save_view_of(s.master);
    load_view_of(n);
}

extern "C" {

void next_viewport(int *more, int *n) { walk(more, n, true); }
void next_viewport_all(int *more, int *n) { walk(more, n, false); }

// Gives whole viewports, not pieces. With the priority {2, 5, 1} and master 1 the position goes 0,
// 3, 2, 1, giving 1, 5 and 2 (input on), and the fourth call ends the loop and returns it to 0.
void next_input_viewport(int *more, int *n) {
    ViewportState &s = viewport_state();
    const DisplayPriority &p = s.priority;
    // input_position: 0 before the master is given; k >= 2 the next entry
    // to look at is list[k - 2]; 1 none is left.
    if (!display_state().viewports_on || s.master < 1) {
        *more = s.input_position == 0 ? 1 : 0;
        *n = 1;
        // With one viewport the position only switches between 0 and 1: one step with *more 1,
        // then the end.
        s.input_position = *more ? 1 : 0;
        return;
    }
    if (s.input_position == 0) {
        if (s.current == s.master && !s.clip_is_piece) save_view_of(s.master);
        load_view_of(s.master);
        s.input_position = p.count;  // the entries below the master, from the top
        *more = 1;
        *n = s.master;
        return;
    }
    while (s.input_position >= 2) {
        const int m = p.list[s.input_position - 2];
        --s.input_position;
        if (m == s.master || !s.viewports[m].defined || !s.viewports[m].input) continue;
        load_view_of(m);
        *more = 1;
        *n = m;
        return;
    }
    load_view_of(s.master);
    s.input_position = 0;
    *more = 0;
    *n = s.master;
}

void reset_viewport_iteration(void) {
    ViewportState &s = viewport_state();
    int more;
    end_walk(&more);
    s.input_position = 0;
    // Loads the saved copy without saving first, so live changes to the master that are to survive
    // must be saved before this call.
    if (display_state().viewports_on && s.master >= 1) load_view_of(s.master);
}

void get_current_viewport(int *n) {
    const ViewportState &s = viewport_state();
    if (!display_state().viewports_on || s.master < 1) {
        *n = 1;
        return;
    }
    *n = s.master;
    // When the master is already current nothing is loaded, which keeps its unsaved live changes.
    if (s.current != s.master) load_view_of(s.master);
}

void get_viewport_view(const int *n, ViewParameters *view, int rect[4], int *status) {
    ViewportState &s = viewport_state();
    if (*n < 1 || *n > kViewports || !s.viewports[*n].defined) {
        report_undefined_viewport(*n);
        *status = 1;
        return;
    }
    // The master's saved copy may lag behind the live view, so the live one is used while the
    // master is loaded whole. Narrowed limits would describe only a piece.
    const ViewportRecord &r = s.viewports[*n];
    *view = (*n == s.master && s.current == s.master && !s.clip_is_piece) ? view_parameters() : r.view.parameters;
    std::copy(r.rect, r.rect + 4, rect);
    *status = 0;
}

int viewport_at_pixel(const int *x, const int *y) {
    const ViewportState &s = viewport_state();
    if (!display_state().viewports_on) {
        const WindowExtent &e = window_extent();
        return *x >= e.xmin && *x <= e.xmax && *y >= e.ymin && *y <= e.ymax ? 1 : 0;
    }
    // Title bands do not count here, so a pixel in the band of an upper viewport can give a lower
    // one; pick_viewport stops at the band instead.
    for (int i = s.priority.count - 1; i >= 0; --i) {
        const int m = s.priority.list[i];
        const int *r = s.viewports[m].rect;
        if (s.viewports[m].defined && *x >= r[0] && *x <= r[1] && *y >= r[2] && *y <= r[3]) return m;
    }
    return 0;
}

void pick_viewport(int *n, int *in_title, int *cancelled) {
    const ViewportState &s = viewport_state();
    *n = 0;
    *in_title = 0;
    *cancelled = 0;
    int key = 0, x = 0, y = 0;
    take_key_and_pixel(&key, &x, &y);
    // Either case of the letter cancels. IF-yes is not set on this path.
    if (std::toupper(key) == kCancelKey) {
        *cancelled = 1;
        return;
    }
    for (int i = s.priority.count - 1; i >= 0 && *n == 0; --i) {
        const int m = s.priority.list[i];
        if (!s.viewports[m].defined) continue;
        int band[4];
        viewport_rect_with_band(m, band);
        const int *r = s.viewports[m].rect;
        // Tested before the band rectangle, which contains the drawing rectangle as well; the
        // other way round every hit would count as a title hit.
        if (x >= r[0] && x <= r[1] && y >= r[2] && y <= r[3]) {
            *n = m;
        } else if (x >= band[0] && x <= band[1] && y >= band[2] && y <= band[3]) {
            *n = m;
            *in_title = 1;
        }
    }
    set_ifyes(*n != 0 ? 1 : 0);
}

int first_free_viewport(void) {
    if (!display_state().viewports_on) return 0;
    for (int m = 1; m <= kViewports; ++m)
        if (!viewport_state().viewports[m].defined) return m;
    return 0;
}

void list_viewports(void) {
    const ViewportState &s = viewport_state();
    for (int m = 1; m <= kViewports; ++m) {
        const ViewportRecord &r = s.viewports[m];
        if (!r.defined) continue;
        message_line_out("Viewport", -1);
        print_integer(m);
        message_text_out(":", 1);
        message_text_out(r.input ? "+" : "-", 1);
        message_text_out("I", 1);
        message_text_out(r.output ? "+" : "-", 1);
        message_text_out("O", 1);
        message_text_out(":", 1);
        for (int k = 0; k < 4; ++k) print_integer(r.rect[k]);
        message_text_out(":", 1);
        print_integer(r.pieces);
        // The values -1 (fully visible) and 0 (covered) have no chain, so nothing follows them.
        for (int k = r.pieces; k > 0; k = s.pieces[size_t(k - 1)].next) {
            const ViewportPiece &p = s.pieces[size_t(k - 1)];
            // Integers framed by blanks, as print_integer writes them.
            std::string line;
            for (int v : {p.rect[0], p.rect[1], p.rect[2], p.rect[3], p.next}) line += " " + std::to_string(v) + " ";
            message_line_out(line.c_str(), -1);
        }
    }
    message_line_out("Current master viewport is", -1);
    print_integer(s.master);
    message_line_out("Display priority is:", -1);
    for (int i = 0; i < s.priority.count; ++i) print_integer(s.priority.list[i]);
    message_flush();
}

// Only ymax moves, as the band lies on top: with ymax 500 and band 23, factor 1 gives 523 and
// factor -1 gives 477. For n outside 1..10 the box is copied unchanged.
void offset_box_by_viewport(const int box[4], const int *n, const int *factor, int out[4]) {
    std::copy(box, box + 4, out);
    if (*n >= 1 && *n <= kViewports) out[3] += viewport_state().viewports[*n].band * *factor;
}

// During a pass over a piece this is the narrowed rectangle, not the viewport's whole one.
void get_live_pixel_rectangle(int rect[4]) {
    const PageRectangle &p = page_rectangle();
    rect[0] = p.x0;
    rect[1] = p.x1;
    rect[2] = p.y0;
    rect[3] = p.y1;
}

void get_view_point(double point[3]) {
    const ViewParameters &v = view_parameters();
    std::memcpy(point, v.eye, sizeof v.eye);
}

double get_degree_factor(void) { return kTableRadiansPerDegree; }

}  // extern "C"
