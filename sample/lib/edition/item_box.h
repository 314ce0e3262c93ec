// The library's own rules for the boxes of items: the box of one item by
// its type, the whole-model box the model-file writer puts into the header,
// and the box of a box mapped through a matrix. They know the item types of
// the library (1-11, 13-17); other types have no box of their own.
#pragma once

struct ItemRecord;

namespace samplelib::edition {

// The axis-parallel box of the item: true with both corners set; false,
// the corners untouched, for a type without a box rule (lines, 12, 18 and
// from 19 on).
bool item_bbox(const ItemRecord *item, double max[3], double min[3]);
// The box of the current model's items that have one: *status 0 when at
// least one item gave a box, 1 (both corners zero) when none did.
void items_bbox(double max[3], double min[3], int *status);
// The same for the chain that begins at first.
void chain_bbox(const ItemRecord *first, double max[3], double min[3], int *status);
// Maps the box spanned by the two corners through a 4 x 4 matrix given by
// rows (component i of the image is the sum over j of m[4i + j] times
// component j, the fourth being 1) and returns in first the minimum and in
// second the maximum corner of the box around the eight mapped corners. A
// corner whose fourth component maps to 0 is taken undivided.
void bbox_transform(const double matrix[16], double first[3], double second[3]);

}  // namespace samplelib::edition
