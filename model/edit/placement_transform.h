// The transformation that places the items of a submodel: a point p goes to
// A (s p) + O with the submodel's scale factors s, its axis matrix A (rows)
// and its origin O, as trans_item takes it.
#pragma once
#include "model/edit/item_transform.h"

// The placement of origin, scale factors (null: 1, 1, 1) and axes (null:
// the identity) as a trans_item transformation: the point matrix, the normal
// matrix of the axes with the factors inverted, the rotation, a uniform
// scale equal to the smallest absolute factor with the factors divided by
// it as axis factors, and the origin as offset. Axes that are not square to
// each other are taken as they are, normals then by the inverse transpose.
// False (t unchanged) when a factor is 0, so that nothing can be placed.
bool placement_transform(const double origin[3], const double *scale, const double *axes, ItemTransform *t);

// True when the placement changes nothing: every factor 1 (or none), no
// axes and the origin 0.
bool placement_is_identity(const double origin[3], const double *scale, const double *axes);

// Applies t to the item (trans_item without the check flag); 1 done. An
// arc that t does not keep round (its plane stretched unevenly) is first
// remade in place as the vector series along it, so that it follows the
// ellipse it becomes; its block grows on the model counter (in_model) or
// the detached-item counter by the bytes added to *grown (when given).
int placement_apply(ItemRecord *item, const ItemTransform &t, int in_model = 0, long *grown = nullptr);
