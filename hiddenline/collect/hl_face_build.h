// The building blocks of the face collectors: a face object with its
// first contour, contour vertices appended one by one with the pen of the
// edge that starts at them, closing a contour, the face's plane from
// Newell's sums, its shade index from its fill colour and its angle to the
// viewer, and the facing test.
#pragma once

struct ItemRecord;

#include "hiddenline/hl_records.h"
#include "kernel/geometry/vectors.h"

// A new face object of the item type with the current pen, fragment and
// item, its face and (when with_contour) an empty first contour. Null when
// memory is exhausted (what was taken goes back).
HlObject *hl_face_object_new(int item_type, bool with_contour);
// A new empty contour appended to the face's contour list; null when memory
// is exhausted.
HlLoop *hl_face_add_contour(HlObject *object);

// Appends the point to the contour with the pen of the edge that starts at
// it (building backwards: right after the ring head). A point equal to the
// last one in the building direction only gives that vertex the new pen.
// Widens the contour box, and the object's depth range for its first
// contour. 1 done, 0 memory exhausted.
int hl_loop_add_vertex(HlObject *object, HlLoop *contour, HlPoint *point, int pen_word, int backwards);

// Closes a contour: built backwards, every vertex takes the pen of its
// successor so that each pen lies on its own edge again; a last vertex that
// repeats the ring head is dropped.
void hl_loop_close(HlLoop *contour, int backwards);

// The face's unit normal from Newell's sums over every contour edge (holes
// counted reversed) into plane a, b, c (d is 0 and left to the caller).
// 1 when the normal is not zero.
int hl_face_normal(HlObject *object);

// Gives the face the shade index of its fill colour (1..255) by its angle
// to the viewer and clears the object's unshaded bit; other colours do
// nothing.
void hl_face_shade(HlObject *object, int colour);

// The facing of a face with the view-frame normal n (first vertex p for the
// perspective direction): *away when it faces away from the viewer, *not_hider
// when it is seen edge-on or faces away while culling is on.
void hl_facing(const double n[3], const HlPoint *p, int culling, int *away, int *not_hider);

// Adds the Newell sums of the edge a -> b to n.
inline void hl_newell_add(double n[3], const double a[3], const double b[3]) { vec_newell_add(n, a, b); }
inline void hl_newell_add(double n[3], const HlPoint *a, const HlPoint *b) {
    const double p[3] = {a->x, a->y, a->z}, q[3] = {b->x, b->y, b->z};
    hl_newell_add(n, p, q);
}

// The current pen (colour, dash, thickness) from a pen word.
void hl_set_current_pen(int pen_word);

// The fill colour of an item in a shaded drawing: the signed remainder
// modulo 256 of the first integer of its attribute slot 3; 0 without one
// or when not shading.
int hl_item_fill_colour(const ItemRecord *item, int shading);

// A new point at the model point taken into the hidden-line frame; null when
// memory is exhausted.
HlPoint *hl_view_point(const double model[3]);
