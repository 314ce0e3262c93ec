// The solid modeller's services over items of the model: the solid of a
// pipe item, POINTINBODY's point test, VOLUME and MASS of solid items, and the
// explore start over an instance item's solid.
#pragma once
#include <cstdint>

struct ItemRecord;

extern "C" {
// Whether the world point lies in the solid of solid-instance item *item:
// *verdict 1 inside, 0 on its boundary, -1 outside; *err 1 after a message
// when the item or its solid cannot be had.
void ufo_point_in_item(const int32_t *item, const int32_t *unused, const double point[3], int32_t *verdict,
                       int32_t *err);
// The solid of a pipe (4), reducer (5, 6), dished-end (7) or bend (8) item
// through the primitive front ends: *n1 facets (along a bend), *n2 the
// second count of dished ends and bends, *whole the whole ellipsoid or
// torus. Any other item changes nothing (neither *id nor *err).
void boopip(const ItemRecord *item, const int32_t *n1, const int32_t *n2, const int32_t *whole, int32_t *id,
            const int32_t *unused, int32_t *err);
}

// Fills the point-test, area, volume, mass and explore-start hook slots.
void attach_solid_item_services();
