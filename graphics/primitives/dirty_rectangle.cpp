// The dirty rectangle of the primitives.
#include "graphics/primitives/dirty_rectangle.h"

#include <algorithm>

#include "graphics/primitives/pen_state.h"

extern "C" {

// Manages a pixel box that is reset, accumulated between begin and end, and then fetched for a
// flush.
void begin_dirty_rectangle(void) { pen_state().dirty_on = 1; }
void end_dirty_rectangle(void) { pen_state().dirty_on = 0; }

void reset_dirty_rectangle(void) {
    PenState &p = pen_state();
    p.dirty_xmin = window_extent().xmax;
    p.dirty_ymin = window_extent().ymax;
    p.dirty_xmax = 0;
    p.dirty_ymax = 0;
}

// Straight after a reset with extent 799 by 599 this gives xmin 797 and xmax 2; a minimum above
// the maximum tells that no point was added.
void get_dirty_rectangle(int *xmin, int *xmax, int *ymin, int *ymax) {
    PenState &p = pen_state();
    p.dirty_xmin -= 2;
    p.dirty_ymin -= 2;
    p.dirty_xmax += 2;
    p.dirty_ymax += 2;
    *xmin = std::max(p.dirty_xmin, 0);
    *ymin = std::max(p.dirty_ymin, 0);
    *xmax = std::min(p.dirty_xmax, window_extent().xmax);
    *ymax = std::min(p.dirty_ymax, window_extent().ymax);
}

}  // extern "C"
