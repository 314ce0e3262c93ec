// The pick front: while a point input snaps, the pointer's position over
// the graphics window is snapped as it moves and the cursor shows the kind
// of snap that would apply.
#pragma once

// Arms the pick front of the next point input with the snap mask (point
// snapping); the input's end disarms it.
void arm_pick_front(unsigned mask);
// Disarms it now (an input answered without a wait).
void disarm_pick_front();
// The pointer at the window-layer pixel (x, y, y downward) snapped quietly
// with the armed mask; the poll cursor code of the kind that applied (68
// when none did or the pixel gives no model point).
int pick_front(int x, int y);
