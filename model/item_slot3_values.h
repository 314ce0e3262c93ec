// The display attributes of an item that the selection criteria test: its
// per-vertex or per-point pen arrays, its pen words, font number, hatch
// number and the three display values of attribute slot 3.
#pragma once
#include <cstdint>
#include <vector>

struct ItemRecord;

struct ItemDisplayPens {
    std::vector<int32_t> arrays[3];  // per-vertex (per-point) pens; up to three arrays
    int array_count = 0;
    int count = 0;                   // elements of each array
    int pens[3] = {0, 0, 0};         // pen words (a point item: its pen number)
    int font = 0;                    // font number of texts
    int hatch = 0;                   // hatch (style) number
    int slot3[3] = {0, 0, 0};        // item_slot3_values
};

extern "C" {
// The three display values, all 0 first: for surfaces, solids, pipes,
// bends, tees, irregular solids and solid instances with attribute slot 3
// (two integers i1, i2): i1 & 255, i2, i1 / 256; for submodels from their
// first flag word w: (w / 2) & 255, 0, w / 512; for shape-layer bodies,
// shells and surfaces from their flag word w: w & 255, 0, w / 256.
void item_slot3_values(const ItemRecord *item, int *first, int *second, int *third);
}

// Fills out for the item; false for an item without a data block.
bool item_display_pens(const ItemRecord *item, ItemDisplayPens *out);
