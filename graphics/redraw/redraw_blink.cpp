// Blinking (flash_items): a segment, a list of items or the items of a
// traversal are erased, shown in the highlight pen, left for the flash
// delay, and drawn normally again; the highlight pens and the words the
// blink changed are restored however it ends.
#include <time.h>

#include <cmath>

#include "graphics/opengl/ogl_blink.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/projection/view_projection.h"
#include "graphics/viewports/viewport_view_block.h"
#include "graphics/window_layer.h"
#include "kernel/state/flags.h"

void sleep_flash_delay() {
    const double delay = view_block().flash_delay;
    if (!(delay > 0.0)) return;
    timespec t;
    t.tv_sec = time_t(delay);
    t.tv_nsec = long((delay - std::floor(delay)) * 1e9);
    while (nanosleep(&t, &t) != 0) {
    }
}

namespace {

void flush() {
    const int kind = 1;
    display_flush(kind);
}

bool emphasised() {
    const int *o = view_block().highlight_options;
    return o[0] != 0 || o[1] != 0 || o[2] != 0;
}

// One drawing of the blinked things, erased (in colour 0) or not.
struct BlinkTarget {
    int mode;
    int count;
    ItemRecord *const *items;
    const double *p1, *p2;
    int pen_word;

    void draw(int erase) const {
        const int saved = get_highlight_word();
        if (mode == 0) {
            set_highlight_word(erase);
            const int move = 0;
            int drawn = 0;
            world_move_draw(p1, move, &drawn);
            world_move_draw(p2, pen_word, &drawn);
            set_highlight_word(saved);
        } else if (mode < 0) {
            draw_item_list(items, count, erase);
        } else {
            set_highlight(erase);
            int word = erase;
            redraw_items(mode, 0, 0, 0, "", word);
            set_highlight(0);
            set_highlight_word(saved);
        }
    }
};

}  // namespace

extern "C" {

void flash_items(int mode, int count, ItemRecord *const *items, const double p1[3],
                 const double p2[3], int pen_word) {
    if (window_layer_words().opengl_window) {
        ogl_flash_items(mode, count, items, p1, p2, pen_word);
        return;
    }
    RedrawState &rs = redraw_state();
    set_flashing(1);
    const int retained = rs.retained_display;
    const BlinkTarget target{mode, count, items, p1, p2, pen_word};
    const bool emphasis = emphasised();
    if (mode == 0) {
        target.draw(1);
        flush();
        if (emphasis) {
            set_highlight_pens(1);
            target.draw(0);
            flush();
        }
        sleep_flash_delay();
        if (emphasis) {
            // The highlight pen would win over the erase colour.
            set_highlight_pens(0);
            target.draw(1);
            flush();
        }
        target.draw(0);
        flush();
    } else {
        target.draw(1);
        if (emphasis && !break_key_pressed()) {
            set_highlight_pens(1);
            target.draw(0);
        }
        flush();
        if (!break_key_pressed()) sleep_flash_delay();
        if (!break_key_pressed() && emphasis) {
            set_highlight_pens(0);
            target.draw(1);
        }
        target.draw(0);
        flush();
    }
    set_highlight_pens(0);
    rs.retained_display = retained;
    set_flashing(0);
}

}  // extern "C"
