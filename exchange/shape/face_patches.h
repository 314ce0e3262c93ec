// The faces of a shape as non-rational NURBS patches for drawing (see
// SurfacePatch): 1 with one patch per face; 0 when the shape is unknown or
// a face's surface is rational or too large, so that the caller draws the
// triangles instead.
#pragma once

#include <vector>

#include "model/geometry/service_hooks.h"

int face_surface_patches(int shape_id, std::vector<SurfacePatch> *patches);
