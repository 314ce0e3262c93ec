// Emission of a refined mesh as faces of the scene. A leaf whose
// neighbours were refined further is cut at its sides' midpoints into
// triangles and quadrilaterals that meet the neighbours vertex to vertex;
// every polygon is clipped to the near and far limits (recording the
// near-plane section), given its plane, ring and pens. Pass 1 only marks
// on the mesh edges which way each polygon faces; pass 2 makes the faces
// and reads the marks across each edge to draw the silhouette.
#pragma once

#include "hiddenline/tess/tess_records.h"

struct HlItemOut;

// Emits a patch tree. cap: 0 side surface, 1 start cap, 2 end cap (one
// polygon of its whole rim). shade > 0 shades the faces; cull drops those
// that face away. Pass 2 puts the faces on out->objects, widens its face
// box and ORs 1 (shaded) or 2 (unshaded) into out->status. 0 when memory
// is exhausted.
int tess_emit_patches(TessPatch *patch, int cap, int pass, int item_type, int shade, int cull, HlItemOut *out);

// A polygon of n corners and the mesh pieces between them (piece i from
// corner i to corner i + 1; null for a cut) clipped against the depth
// limits: the points kept or made and, per point, the index of the piece
// its outgoing edge lies on (-1: a piece of a clipping plane). Records the
// near-plane section segment of the polygon. 0 when memory is exhausted.
int tess_clip_polygon_depth(TessEdge *const *pieces, TessPoint *const *corners, int n, HlPoint **points, int *index,
                            int *count, HlPoint **made, int *made_count);
