// Splitting a face polygon by the plane of another face: the part of the
// polygon in front of the plane (nearer the viewer) and the part behind it.
// Where the plane passes through the polygon the pieces get new edges
// along the line where the two planes meet; they carry the pen of the
// polygon's own object, so the line where two faces pass through each
// other is drawn (not when the other face has no colour).
#pragma once

#include "hiddenline/polygon/clip_records.h"

// Q is a face polygon, S the face object whose plane cuts it. The pieces
// in front go in front of *front; with keep_back the pieces behind go in
// front of *back, otherwise they are released. Q is consumed: moved whole
// into a list, or released. A polygon lying in S's plane is released.
// 0 when a record could not be taken.
int hl_split_by_plane(ClipPolygon *q, const HlObject *s, int keep_back, ClipPolygon **front, ClipPolygon **back);

// The signed amount by which the window point (x, z) of Q's plane lies in
// front of S's plane, as a linear function a x + b z + c of the window
// point: the depth difference in a parallel view, the difference of the
// inverse depths in a perspective one. false when either plane is seen
// edge-on (no depth is defined).
bool hl_front_measure(const HlFace *q, const HlFace *s, double measure[3]);
