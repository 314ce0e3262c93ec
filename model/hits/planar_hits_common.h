// What the planar hit primitives share (model/hits/planar_hits.h): the two
// tolerances, points moved into the path's frame, turning angles and the
// acceptance of a candidate by the tie rule.
#pragma once
#include "kernel/geometry/constants.h"
#include "model/hits/planar_hits.h"

namespace planar {

// Parallel carriers and a segment's carrier touching an arc path's circle
// are judged with the kernel's coincidence tolerance.
const double kCoincidence = 0.0001;

double tolerance_a();
double tolerance_t();

// A point (in[3]) or a direction in the path's frame: x and y.
void to_frame(const HitPath &path, const double p[3], double out[2]);
void direction_to_frame(const HitPath &path, const double d[3], double out[2]);
// The model point of frame coordinates (x, y).
void from_frame(const HitPath &path, double x, double y, double out[3]);
// An angle brought into [0, 2 pi) (the kernel's normalize_angle).
double normalized(double angle);
// The turning angle from the direction back along the path to the
// continuation direction (frame directions).
double turning_angle(const double back[2], const double onward[2]);
// True when the two frame points differ by less than tol in x and in y
// (the kernel's vec2_within_tol).
bool within(const double a[2], const double b[2], double tol);

// Applies the acceptance rule to a candidate at the position along the
// path (a length or an angle): true when it replaced the best hit; the path
// end, the best hit's point, angle, radius and sense are then updated.
bool accept(HitPath *path, HitRecord *best, double position, double tol, double angle, double radius, int sense,
            bool arc_item);

}  // namespace planar
