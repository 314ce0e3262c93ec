// The solid modeller's services over items of the model: the solid of a
// pipe item, POINTINBODY's point test, VOLUME and MASS of solid items, and the
// explore start over an instance item's solid.
#pragma once
#include <cstdint>

struct ItemRecord;

extern "C" {
// Whether the world point lies in the solid of the solid-instance item:
// *verdict 1 inside, 0 on its boundary, -1 outside; *err 1 after a message
// when the item or its solid cannot be had.
void ufo_point_in_item(int32_t item, int32_t unused, const double point[3], int32_t *verdict,
                       int32_t *err);
// The faces of solid-instance item item_id integrated under its placement
// (every coordinate times unit): the area, three times the volume and, as
// flags (area, volume, mass, centre, moments, products) ask, the first
// moment sums, the second moment sums and the product sums; all cleared
// first. 1 done; 0 when the item or its solid cannot be had or walked.
int ufo_measure(int item_id, const int flags[6], double unit, double *area, double *volume_sum, double first[3],
                double second[3], double products[3]);
// MASS of the first item of the kind (3 PARTITION, 4 BACKGROUND, 5
// FOREGROUND falling back to PARTITION, 7 the index name of name_length
// characters): a solid, irregular solid, solid instance or shape-layer
// item, with the density and the unit factor; the centre in model units.
// The first out is cleared and not used. 0 when the first item is of a
// type it does not measure (*found stays 0), else 1.
int measure_mass(int kind, int name_length, const char *name, const int flags[6], double unit, double density,
                 double *out, double *area, double *volume, double *mass, double centre[3], double moments[3],
                 double products[3], int *found);
// The solid of a pipe (4), reducer (5, 6), dished-end (7) or bend (8) item
// through the primitive front ends: *n1 facets (along a bend), *n2 the
// second count of dished ends and bends, *whole the whole ellipsoid or
// torus. Any other item changes nothing (neither *id nor *err).
void boopip(const ItemRecord *item, const int32_t *n1, const int32_t *n2, const int32_t *whole, int32_t *id,
            const int32_t *unused, int32_t *err);
}

// Fills the point-test, area, volume, mass and explore-start hook slots.
void attach_solid_item_services();
