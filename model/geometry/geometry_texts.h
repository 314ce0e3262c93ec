// Texts and chain facts for the hidden-line pass, picking and export: the
// list of annotations and dimensions, whether the chain holds a submodel,
// the effective height of view-relative texts, the box of an annotation's
// text and the attributes of the item being drawn.
#pragma once

struct ItemRecord;
struct ItemList;

extern "C" {
// A new list in *list with every annotation and dimension (types 15, 16)
// of the chain that is not joined to its predecessor. 1 done; 0 when the
// list cannot be made or grown.
int text_items_list(ItemList **list);
// 1 when the chain holds a submodel item.
int model_has_submodel(void);
// A height of 0 or more passes unchanged. A negative height is relative to
// the view: -(height * view scale * text unit factor), or 0.02 times the
// vertical extent of the window while the view scale is 0. Returns 1; 0
// with *out = height when the view is not available.
int text_height_effective(double height, double *out);
// The box of the annotation's text lines (variables expanded) in the view
// plane: corner (where the box starts), opposite corner, width along the
// along direction (cos angle, sin angle, 0), height along the across
// direction (along x (0, 0, -1)). The anchor code puts the annotation's
// position on the box: 0 M, 1 LM, 2 RM, 4 TM, 5 TL, 6 TR, 8 BM, 9 BL,
// 10 BR (L, M, R the left, middle, right of the box; T, B its top and
// bottom row); 3, 7 and codes above 10 count as M, and a negative code
// holds its complement. 1 done; 0 for an item that is no annotation or
// when texts cannot be measured.
int annotation_text_box(const ItemRecord *item, double corner[3], double opposite[3], double *width,
                        double along[3], double *height, double across[3]);
// The same for the texts of generic dimensions: the top anchor row moves
// the box one line spacing further down and the bottom row one line
// spacing further up, away from the anchor.
int annotation_text_box_dim(const ItemRecord *item, double corner[3], double opposite[3], double *width,
                            double along[3], double *height, double across[3]);
// Attribute slot n of the item being drawn, as item_get_attribute (capacity
// in 4-byte words). 0 when no item is being drawn, it has no attribute
// area, the slot is absent or the values do not fit.
int drawn_item_attribute(const int *slot, const int *capacity, void *buffer, int *count, int *kind);
}
