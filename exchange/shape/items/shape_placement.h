// Item placement of shape-layer items (profile, body, shell, surface,
// curve): each keeps its shape unmoved in the registry and a placement in
// its header: scale factors (a negative factor mirrors in the plane through
// the origin normal to that axis, the absolute x factor scales uniformly),
// a 3 x 3 axis matrix (row by row, local axis c in column c) and a
// translation. Placing a shape applies them in the fixed order mirrors,
// axes, uniform scale, translation.
#pragma once

#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

struct ItemRecord;

struct ShapePlacement {
    double translation[3] = {0, 0, 0};
    double scale[3] = {1, 1, 1};
    double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    int translation_present = 0;
    int axes_present = 0;
};

// The placement of a profile or shape-layer item; false for other items.
bool item_shape_placement(const ItemRecord *item, ShapePlacement *placement);
bool placement_is_identity(const ShapePlacement &placement);
// The placement as one transformation of points (mirrors, axes, scale,
// translation).
gp_Trsf placement_trsf(const ShapePlacement &placement);
// The placed copy of a shape; false when Open CASCADE refuses.
bool place_shape(const TopoDS_Shape &shape, const ShapePlacement &placement, TopoDS_Shape *placed);

extern "C" {
int sal_place_shape(const TopoDS_Shape *shape, int translation_present, const double translation[3],
                    int axes_present, const double axes[9], const double scale[3], TopoDS_Shape *placed);
// The model's transform of a shape-layer item: the item's placement is
// composed with the 4 x 4 point matrix (row by row). Only transforms that
// keep the shape's proportions (rotations, mirrors, uniform scaling and
// translations) can be taken; others give 0 and leave the item alone.
int shape_item_transform(ItemRecord *item, const double matrix[16]);
}
