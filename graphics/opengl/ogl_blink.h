// Blinking on an OpenGL window: the blinked items (or a segment) are made
// again as highlight objects in the pen of the first highlight option,
// shown over the model for the flash delay, and dropped again.
#pragma once

struct ItemRecord;

// The arguments of flash_items: mode 0 the segment p1-p2 in the pen word;
// mode < 0 the first count items of the array; mode > 0 the items of that
// traversal kind.
void ogl_flash_items(int mode, int count, ItemRecord *const *items, const double p1[3], const double p2[3],
                     int pen_word);
