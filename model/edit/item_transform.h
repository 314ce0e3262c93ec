// Transforming items in place: trans_item for one item of any type, and the
// shift, turn and scale of the items a selection chooses.
//
// Matrices are given row by row: a point p goes to (M (p, 1)) divided by
// its fourth component; a direction d goes to R (s d), s being the mirror
// signs (-1 for a negative axis factor while the axis-scale flag is set)
// and R the rotation when the rotation flag is set.
//
// Contract chosen where callers were written apart: trans_item takes the
// full argument list (point matrix, normal matrix, rotation, uniform scale,
// axis factors, offset, check flag, status); the selection routines build
// it from their own arguments.
#pragma once

struct ItemRecord;
struct ItemList;

// One transformation as trans_item takes it.
struct ItemTransform {
    double point_matrix[16];
    double normal_matrix[9];
    int rotation_flag;
    double rotation[9];
    int scale_flag;
    double scale;
    int axis_scale_flag;
    double axis_factors[3];
    int offset_flag;
    double offset[3];
};

// The identity: matrices of the identity, flags off, factors 1, offset 0.
ItemTransform identity_transform();

extern "C" {
// Transforms the item's geometry in place. Points go through the point
// matrix; normals of vertex items through the normal matrix, normalised; a
// solid's extrusion direction through the point matrix less its
// translation (its length multiplies the depth); other directions are
// mirrored and rotated; sizes are multiplied by |scale| while the scale flag
// is set. Per type: pipes recompute their axis from the moved end points
// (kind 6 keeps its own, kind 7 points the other way, a degenerate one keeps
// the old, turned); a kind-7 pipe takes the new distance of its end points
// as its second size; bends scale their four points by the mirror signs and
// the scale, turn them and add the offset (offset flag); submodels and solid
// instances move their origin and take the linear part of the point matrix
// after their own placement (axes and scales not set count as none), split
// into unit axes and factors (signs kept), so that unequal factors and
// turns reach them whatever their axes (a submodel keeps the rows of its
// axis matrix, an instance the images of its axes); both set the scaled
// bit of word 42 and the turned bit of word 43; arcs reverse
// their sweep under an odd number of mirrored axes, turn a normal with
// negative z round together with the sweep, and a sweep within 1e-7 of a
// full turn becomes exactly 2 pi; the radius follows the axis factors only
// when the normal lies along a coordinate axis whose other two factors are
// equal; annotations and dimensions move their points and turn their text
// angle; lines move their point and turn their direction (left alone with
// the check flag); shape-layer items go to the shape layer (message
// (16, 206) and 0 without it). With the check flag, undefined points stay
// as they are and an item without a defined point is left unchanged.
// Result 1 (also for types with nothing to transform), *status 0; 0 and
// *status 1 when a normal or direction degenerates (a vertex array may then
// be mapped already). Marks the model modified.
int trans_item(ItemRecord *item, const double point_matrix[16], const double normal_matrix[9], int rotation_flag,
               const double rotation[9], int scale_flag, double scale, int axis_scale_flag,
               const double axis_factors[3], int offset_flag, const double offset[3], int check_flag, int *status);

// The items of *list (when list and *list are given) or those of selection
// mode and n (modes 1..10 and 14, no name) are shifted by the vector. check
// is the check flag of trans_item. 1 done, 0 at the first failure.
int trans_shifit(const int *mode, const int *n, ItemList **list, const double shift[3], const int *check);
// As trans_shifit, the items turned by the 3 x 3 matrix (rows) about point.
int trans_swivit(const int *mode, const int *n, ItemList **list, const double point[3], const double matrix[9],
                 const int *check);
// trans_item of each item that selection mode (1..10) chooses, with the
// count transformations of records applied one after the other; flag is
// the check flag. 0 at the first failure.
int items_transform(int mode, int n, const char *name, const ItemTransform *records, int count, int flag);
// Each chosen item scaled by value about the origin (the scale flag set);
// integer is the check flag. 0 at the first failure.
int items_transform_scalar(int mode, int n, const char *name, double value, int integer);
}
