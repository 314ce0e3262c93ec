// The drawing state and the pen words (plotutil/drawing/draw_state.h).
#include "plotutil/drawing/draw_state.h"

#include "kernel/state/pen_word.h"

// Holds the single drawing state that the line drawing shares, and converts pen words to and from
// pen, dash and thickness.
DrawState &draw_state() {
    static DrawState s;
    return s;
}

void draw_state_reset() { draw_state() = DrawState(); }

void pen_word_split(int32_t word, int *thickness, int *pen, int *dash) {
    const int w = word;
    unpack_pen_word(w, pen, dash, thickness);
    // The word counts thickness from 0, so a stored 0 becomes a single stroke.
    if (word > 0) ++*thickness;
}

int32_t pen_word_pack(int pen, int dash, int thickness) {
    int word = pack_pen_word(pen, dash, thickness);
    return word;
}
