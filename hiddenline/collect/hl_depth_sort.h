// The depth sorts of the scene: clip codes of boxes against the tile's view
// volume, the face adder that clips an item's faces, drops those that can
// never hide anything and sorts the rest by nearest depth into 101 buckets,
// and the sorts of polyline segments and line sets.
#pragma once

#include "hiddenline/hl_records.h"

// Bits of a ClipCode: which slabs of the view volume a box straddles.
enum : int { kClipWindowX = 1, kClipDepth = 2, kClipWindowZ = 4 };

// Tests the box against the slabs whose bits are set in *code: a slab the
// box lies wholly inside clears its bit; a slab it lies wholly outside
// clears its bit and sets *outside to 1 (*outside is otherwise left alone).
// With the section switch a box touching the near limit counts as outside
// it, without it as inside.
void hl_box_clip_code(double umin, double umax, double ymin, double ymax, double vmin, double vmax, int section,
                      int *code, int *outside);

// Inserts the object into the bucket table by its minimum depth over the
// range ymin .. ymin + span: before the first entry of its bucket whose
// minimum depth is strictly greater, so equal depths keep their order.
void hl_bucket_insert(HlObject *object, double ymin, double span);

// Clips the faces of list against the view volume (the slabs of
// clip_code), drops every face that is not a hider unless it belongs to a
// surface, cuts tee faces (item type 9) by the plane (normal, point), adds
// the near-plane section faces of the item when the section switch is on,
// and returns in *list the survivors sorted by ascending minimum depth (over
// ymin .. ymax clamped to the near and far limits; unsorted, newest first,
// when that span is below tol2). box_min / box_max (x, y, z) are widened by
// every object kept; *added is 1 when a section face was added. 1 done
// (also after a user break, with *list empty), 0 memory exhausted or a
// failed hole test.
int hl_add_faces(double ymin, double ymax, const double normal[3], const double point[3], int clip_code, int section,
                 int item_type, int hatch_number, HlHatchFrame *hatch, HlObject **list, double box_min[3],
                 double box_max[3], int *added);

// Sorts a segment list (through next_segment) by the larger depth of each
// segment's ends, dropping segment starts whose colour is 0; nothing
// happens when ymax - ymin < tol2.
void hl_sort_edges(double ymin, double ymax, HlEdge **list);
// Sorts line sets by their maximum depth; nothing when the span is < tol2.
void hl_sort_linesets(double ymin, double ymax, HlLineSet **list);

// Cuts every face of the list by the plane (normal, point), keeping the side
// the normal points to; groups are released. 1 done, 0 memory exhausted.
int hl_cut_face_by_plane(HlObject **list, const double normal[3], const double point[3]);

// 1 when the two points are equal: in 3D within tol10, or (projected) in
// the screen plane within tol10 when both lie at or beyond the near limit.
int hl_point_equal(const HlPoint *a, const HlPoint *b, int projected);

// Removes the edges of a section face that are too short to see; 0 when
// its outer contour keeps fewer than three (the caller releases the face).
int hl_face_drop_degenerate(HlObject *object);
