// The highlight modes of the display (see highlight_modes.h): the word and
// switch the model redraw reads, and the worker that changes them.
#include "graphics/picking/highlight_modes.h"

#include "graphics/redraw/redraw.h"
#include "graphics/viewports/viewport_view_block.h"
#include "graphics/viewports/viewports.h"

static HighlightModes g_modes;

HighlightModes &highlight_modes() { return g_modes; }

int highlight_whole_kind() { return view_block().background_pass ? 9 : 5; }

namespace {

// Redraws the items of a traversal kind in every viewport with the redraw
// word as it stands.
void redraw_everywhere(int kind) {
    int more = 1, viewport = 0;
    for (;;) {
        next_viewport(&more, &viewport);
        if (!more) break;
        int own = 0;
        redraw_items(kind, viewport, 0, 0, "", own);
    }
}

void flush() {
    const int kind = 1;
    display_flush(kind);
}

}  // namespace

void highlight_mode_set(int mode, int value, int redraw) {
    HighlightModes &m = g_modes;
    if (mode == 0) {
        const int kind = value == 1 ? 3 : value == 2 ? 5 : highlight_whole_kind();
        const int saved = m.redraw_word;
        m.redraw_word = kHighlightEverything;
        redraw_everywhere(kind);
        m.redraw_word = saved;
    } else if (value < 3) {
        redraw_state().highlight_pen_switch = value == 1;
    } else {
        const int was_shown = m.partition_shown;
        m.partition_shown = value == 3;
        m.redraw_word = value == 3 ? kHighlightPartition : kHighlightNothing;
        if (redraw) {
            redraw_everywhere(highlight_whole_kind());
            // A whole redraw leaves PARTITION out: its items marked before
            // are drawn in their own colours again.
            if (was_shown && !m.partition_shown) redraw_everywhere(3);
        }
    }
    flush();
}
