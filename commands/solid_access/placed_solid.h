// The solid of a solid-instance item with the item's placement: the live
// solid the item names, or (when it names none) the solid read from the
// item's solid-object file: kept, and named by the item from then on, when
// the item holds a file number (1 to 100); otherwise temporary, released
// again after use.
#pragma once
#include <cstdint>

struct PlacedSolid {
    double origin[3], scale[3], axes[9];
    int scale_flag = 0, axes_flag = 0;
    int32_t id = 0;
    bool temporary = false;  // read for this call, released by placed_solid_release
};

// Reads the item's placement and finds or reads its solid. false after a
// message when the item is no solid instance or its solid cannot be had.
bool placed_solid(int item_id, PlacedSolid *out);
// Releases a temporary solid.
void placed_solid_release(const PlacedSolid &s);
