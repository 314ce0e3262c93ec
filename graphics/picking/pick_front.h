// The pick front: while a point input waits, the pointer's position over
// the graphics window is followed: the item under it is shown pre-selected
// (highlighted) and the position is snapped, the cursor showing the kind
// of snap that would apply.
#pragma once

// Pick-mode bits of a wait.
const int kPickPreselect = 1, kPickSnap = 2;

// Arms the pick front of the next point input with the pick mode (bits
// above) and the snap mask of its snapping; the input's end disarms it.
void arm_pick_mode(int mode, unsigned mask);
// Point snapping alone with the mask (arm_pick_mode(kPickSnap, mask)).
void arm_pick_front(unsigned mask);
// Disarms it now and drops the pre-selection.
void disarm_pick_front();
// The pointer at the window-layer pixel (*x, *y, y downward): with
// pre-selection the item under it is highlighted (the one highlighted
// before drawn normally again); with snapping the position is snapped
// quietly with the armed mask. While the snap marker follows the snapped
// point (SNAP on), a marker is left pending for draw_snap_marker and the
// pixel is moved to the snapped point (a free point leaves it where it
// is); *moved 1 when the pointer is to be moved there as well (SNAP lock).
// The poll cursor code of the snap kind that applied (68 when none did,
// without snapping, or when the pixel gives no model point).
int pick_front(int *x, int *y, int *moved);
// Draws the pre-selected item normally again and forgets it.
void drop_preselection();
