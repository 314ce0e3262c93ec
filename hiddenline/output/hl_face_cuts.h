// The intersection lines between the faces of a hidden-line scene: where two
// faces of different items pass through each other, the part of the line in
// which their planes meet that lies inside both faces becomes an extra
// segment of the first face, drawn with that face's pen (and hidden behind
// other faces like any edge).
#pragma once

#include "hiddenline/hl_records.h"

// Adds the intersection lines among the objects (in ascending order of
// minimum depth, points not yet projected). 1 done (also after a break),
// 0 memory exhausted.
int hl_face_intersections(HlObject *objects, int shading, int draw_edges);
