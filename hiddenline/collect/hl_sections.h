// The near-plane section of a solid: the segments where the near plane
// cuts the item's faces are recorded while its faces are clipped, then
// chained into closed contours that become faces lying in the near plane
// (outer contours, with the contours inside them as holes).
#pragma once

#include "hiddenline/hl_records.h"

// Records the segment a -> b in the item's section ring with the pen
// (override applied when the colour is not 0), fragment and current item.
// 1 done, 0 memory exhausted.
int hl_add_section_segment(HlPoint *a, HlPoint *b, int colour, int dash, int thickness, int fragment);

// Chains the recorded segments into closed contours and puts the section
// faces they make in front of *list: depth (near, near), kind face of the
// item type, the current pen, the hatch number in face flag bits 12-16 and
// flag bit 22; the first face shares the hatch frame. The ring is used up.
// 1 done, 0 memory exhausted or an undecidable hole test (message (16, 12)).
int hl_section_faces(int item_type, int hatch_number, HlHatchFrame *hatch, HlObject **list);

// Whether contour lies inside the area of the face: 1 with *result -1
// (inside its outer contour and outside its holes) or 1 (not), 0 when a
// ray test cannot decide.
int hl_loop_in_loop(const HlLoop *contour, const HlObject *face, int *result);
