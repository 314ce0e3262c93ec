// The three display values of an item's attribute slot 3 (or of the flag
// words that hold them for submodels and shape-layer items), which the
// selection criteria test.
#pragma once

struct ItemRecord;

extern "C" {
// The three display values, all 0 first: for surfaces, solids, pipes,
// bends, tees, irregular solids and solid instances with attribute slot 3
// (two integers i1, i2): i1 & 255, i2, i1 / 256; for submodels from their
// first flag word w: (w / 2) & 255, 0, w / 512; for shape-layer bodies,
// shells and surfaces from their flag word w: w & 255, 0, w / 256.
void item_slot3_values(const ItemRecord *item, int *first, int *second, int *third);
}
