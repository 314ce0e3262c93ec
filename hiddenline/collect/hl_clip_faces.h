// Clipping the faces of an item to the tile's view volume, slab by slab
// (depth, then window x, then window z): every face whose box straddles a
// slab is cut by the slab's two bounding planes and keeps what lies between
// them. New edges along a window bound are not drawn; new edges along the
// near or far plane get the face's pen (with the pen override). With the
// section switch, the edges along the near plane are not drawn either and
// are recorded as near-plane section segments of the item.
#pragma once

#include "hiddenline/hl_records.h"

// Replaces every face object of the list by its part inside the slabs named
// by clip_code (kClipDepth, kClipWindowX, kClipWindowZ); faces wholly
// outside are released. 1 done, 0 memory exhausted.
int hl_clip_faces(HlObject **list, int clip_code, int section);
