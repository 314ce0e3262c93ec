// The current item placement: the one forward matrix and normal matrix that
// map the local points and normals of a placed shape-layer item (profile,
// body, shell, surface, curve) into the world. A caller loads it from the
// item it is about to draw, inquire or cut, then maps each point; there is
// no stack, so nested use reloads it.
#pragma once

struct ItemRecord;

struct ItemPlacement {
    double forward[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    double normal[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    double origin[3] = {0, 0, 0};
};

ItemPlacement &item_placement();

// The placement header of a shape-layer item: origin, scales, the axis
// matrix row by row as items store it (local axis c is column c) and whether
// the axes count (the stored matrix differs from the identity by more than
// 1e-7, the model's own test). False for other types.
bool read_item_placement(const ItemRecord *item, double origin[3], double scales[3], double axes[9],
                         int *axes_valid);

extern "C" {
// 1 for a profile or shape-layer item (sign of the type ignored) whose
// placement is not the identity: axes that count, an origin component above
// 1e-7 or a scale off 1 by more than 1e-7. 0 otherwise.
int has_item_transform(const ItemRecord *item);
// Loads the current placement from an axis matrix (row by row, local axis c
// in column c); with axes_valid 0 the identity axes are used whatever axes
// holds. Scales are always used (a zero scale gives infinite
// normal entries: the builders store none).
void set_item_transform(int axes_valid, const double axes[9], const double origin[3], const double scales[3]);
// Loads the current placement from the item's own header (false for items
// without one).
int set_item_transform_from(const ItemRecord *item);
// point := forward x (x, y, z, 1), divided by the fourth component.
void transform_by_item_placement(double point[3]);
// vector := normal matrix x vector (not normalised).
void transform_normal_by_item_placement(double vector[3]);
}
