// The operation fronts of the solid modeller: each finds its instances,
// sets the data-scaled tolerance, carries its operands or plane into one
// frame and drives the boolean engine's stages (or the blend engine) on
// the instances' own definitions. Every front returns 1 done and 0 failed
// after its message; the dispatcher adds its own line on a failure. The
// blend and fillet fronts are declared in ufo_blend.h.
#pragma once
#include <cstdint>

// Union (0), difference a minus b (1) or intersection (2) of instances a
// and b. Both operands' definitions are consumed (cut in place; a shared
// definition is copied for b first); the result is a new instance placed
// like a, its id in *result (0 when the result is empty or a break stopped
// the operation). When a's definition is used by a alone it becomes the
// result's, keeping a's surviving records and their ids, and a is left
// with an empty definition.
int ufo_boolean(int code, int32_t a, int32_t b, int32_t *result);

// Whether instances a and b touch or penetrate (*clash 1): offset choice 0
// none, 1 a, 2 b, 3 both by distance first; mode 1 counts penetration
// only. Both instances are released on every path once found: callers
// pass copies.
int ufo_clash_test(int32_t a, int32_t b, int offset_choice, int mode, double distance, int32_t *clash);

// *invalid 1 when a face of the instance is not planar within the
// tolerance. The instance is not changed.
int ufo_validity_test(int32_t id, int32_t *invalid);

// Joins the instance to its mirror image about the plane through world
// point p with normal n (faces in the plane glued); the definition changes
// in place and *out_id is the same id (0 on failure). Refused when the
// plane cuts the solid.
int ufo_mirror(int32_t id, const double n[3], const double p[3], int32_t *out_id);

// Moves every face plane of the instance's definition by distance (local
// units) along its normal.
int ufo_offset_solid(int32_t id, double distance);

// Cuts the instance with the plane through p with normal n and keeps what
// lies on the side the normal points to, closed by the plane: code 3
// split, 10 section (faces of the cap marked as section faces). The
// operand is left in the list (its definition is cut); the kept part is a
// new instance placed like it (*new_id, 0 when nothing lies on that side:
// a split whose quiet flag is 0 then warns). *uncut 1 when the plane did
// not cross the solid; *in_plane 1 when a section found a face in the
// plane.
int ufo_split(int code, int32_t id, int quiet, int section, const double n[3], const double p[3], int32_t *new_id,
              int32_t *uncut, int32_t *in_plane);
