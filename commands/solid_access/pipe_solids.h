// The solid of a pipe, reducer, dished-end or bend item with its counts by
// value: the form BOOLEAN's construction calls; boopip, the plug-ins'
// by-reference entry, passes its arguments on to it.
#pragma once
#include <cstdint>

struct ItemRecord;

// The solid of a pipe (4), reducer (5, 6), dished-end (7) or bend (8) item
// through the primitive front ends: n1 facets (along a bend), n2 the second
// count of dished ends and bends, whole the whole ellipsoid or torus. Any
// other item changes nothing (neither *id nor *err).
void pipe_item_solid(const ItemRecord *item, int32_t n1, int32_t n2, int32_t whole, int32_t *id, int32_t *err);
