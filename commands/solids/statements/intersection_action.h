// INTERSECTION: the intersection points of a shape-layer item with a
// second item, or with every shape-layer surface and curve of the
// partition, stored in point variables one after another, their number in
// a numeric variable.
#pragma once

extern "C" void shape_intersection(void);
