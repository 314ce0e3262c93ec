// The drawing of one nominated plot file in the current pen pass: every
// record read, converted from file units to drawing centimetres and handed
// to the line, fill and text renderers and the device operations.
#pragma once
#include <cstdint>

// 1 when an element with this pen word is drawn in the current pen pass
// (the device pen is selected when the pen changes), 0 when not.
int plot_select_pen(int32_t pen_word);
// Draws the file open in the word reader from its start: 0 the file ended
// normally, 1 stopped on data it cannot go on with, or interrupted.
int plot_draw_file();
