// The polygon operations' routines shared between their own files: reading
// an item's profile and the working box of an operation. Callers outside
// use poly_operations.h.
#pragma once

#include <vector>

#include "hiddenline/polygon/poly_operations.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"

// The profile of a planar item: its normal (the second profile's negated),
// count, points (three doubles each), pen words and side values (empty when
// the item has none).
struct ItemProfile {
    double normal[3];
    int count;
    std::vector<double> points;
    std::vector<int> pens;
    std::vector<int> sides;
};

// Profile 0 (the only one of surfaces and solids) or 1 (the second of an
// irregular solid); false for other item types or a damaged block.
bool poly_read_profile(const ItemRecord *item, int which, ItemProfile *out);

// Widens box (minimum then maximum corner, six doubles) by the item's
// bounding box turned into the frame; false when the item has no box.
bool poly_widen_box(const ItemRecord *item, const PolyFrame &frame, double box[6]);
