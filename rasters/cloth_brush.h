// Painting on a cloth with the mouse: strokes of the left button paint in
// a pen, strokes of the right button (of a mouse of three buttons) in
// pen 0's colour; the middle button (or the right one of a two-button
// mouse) or Esc ends the painting.
#pragma once

#include "rasters/cloth_table.h"

// size: the block of image pixels each touched pixel sets (1..64, else
// 4); pen: 0..255 (else 1). False when the cloth is not on the screen or
// no pointer input can come (no graphics window is shown).
bool cloth_paint(ClothRecord *cloth, int viewport, int size, int pen);
