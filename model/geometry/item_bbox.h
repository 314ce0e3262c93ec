// Axis-parallel bounding boxes of items, one item by its type and the items
// of a selection.
//
// Contracts chosen where callers were written apart: item_bbox gives the
// maximum corner first, as its callers pass them; items_bbox takes the
// selection (mode, n, name) and gives the minimum corner first, returning 1,
// with a zero box when the selection holds no boxed item.
#pragma once
#include <cstdlib>
#include <vector>

#include "model/store/item_layout.h"
#include "model/store/item_record.h"

// The union of the boxes of the items, lines left out; both corners zero
// when none has a box. Returns 1.
int items_box(const std::vector<ItemRecord *> &items, double min[3], double max[3]);

// The same union built one item at a time, for a walk that does other work
// on each item as it goes.
class ItemsBox {
public:
    // Lines are the bulk of most models and have no box: passed over here.
    void add(const ItemRecord *item) {
        if (std::abs(item->type) != kLine) add_boxed(item);
    }
    void corners(double min[3], double max[3]) const;

private:
    void add_boxed(const ItemRecord *item);
    bool empty_ = true;
    double lo_[3] = {0.0, 0.0, 0.0}, hi_[3] = {0.0, 0.0, 0.0};
};

extern "C" {
// Sets the two corners of the item's box: the vertices of surfaces, vector
// series and irregular solids; a solid's vertices and their copies moved
// along its extrusion; the end circles of pipes; the end circles and the
// sphere about the middle point of a bend; the sphere of a tee; the eight
// placed corners of the stored box of submodels, solid instances,
// shape-layer items and custom items; the extreme points of an arc; the
// text rectangle (from the anchor point, along the text angle) of an
// annotation and the points of a dimension; a point; the text position of
// a generic dimension. Returns 1 when set; 0 for lines and the other types,
// whose corners stay unchanged.
int item_bbox(const ItemRecord *item, double max[3], double min[3]);
// The union of the boxes of the items of selection mode 1..10 (all of them,
// whatever their layer), lines left out; both corners zero when none has a
// box. Returns 1.
int items_bbox(int mode, int n, const char *name, double min[3], double max[3]);
// The eight corners of the box stored in a submodel or solid instance
// (types 10 and 14), placed by its scale factors (scale flag), its axes
// (axes flag) and its origin. 0 for other types.
int item_placed_box_corners(const ItemRecord *item, double corners[8][3]);
}
