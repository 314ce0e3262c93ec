// SECTION: every solid-instance item of one layer cut by the plane of the
// first surface item of another layer, the outlines of the cut faces
// written to a point-record file. The items' solids are not changed: each
// is cut as a placed copy.
#pragma once
#include <cstdint>
#include <vector>

struct ItemRecord;

// The solid-instance items (14) or surface items (1) on a layer (1-based),
// in the order of the item walk.
std::vector<ItemRecord *> solid_layer_items(int layer, int type);

// Cuts the solid of item by the plane (normal, then a point) and writes
// its cut faces to the output name (length without the closing comma),
// opening the output on the first cut face (*open). 1 done; 0 after the
// message.
int section_item(ItemRecord *item, const double plane[6], const char *name, int length, int *open);

// The sections of the solids of layer solids by the surface of layer
// surface. 1 done (also when no solid was cut); 0 with IF-error 1.
int section_items(int solids, int surface, const char *name, int length);

extern "C" {
// SECTION name = solids, surface: the name gets ".pfi" when it has no
// extension.
void solid_section(const char *name, int solids, int surface);
}
