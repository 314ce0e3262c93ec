// The geometric transforms of the partition items: the parameter block that
// SHIFT, ENLARGE, the rotations, ROLL, FLIP, STRETCH and ORIGIN fill (NIB
// and DUPLICATE too), and the transform worker.
#pragma once

#include "commands/model/selection/region_params.h"

struct TransformParams {
    int points = 0;                          // the word "points" was given
    int axis_x = 0, axis_y = 0, axis_z = 0;  // FLIP and STRETCH: the axes named
    double point[3] = {0, 0, 0};  // SHIFT: the target point; ROLL: the first axis point; else the centre
    int point_given = 0;          // the point (or ROLL's second point) was stored
    double second[3] = {0, 0, 0}; // ROLL: the second axis point; STRETCH: the factors per axis
    double factor = 0;            // ENLARGE: the scale; rotations and ROLL: the angle in degrees
    int factor_given = 0;
    int h = 0;                    // the word h of the rotations
    int nib = 0;                  // NIB: 0..255
    double saved_current[3] = {0, 0, 0};  // the current point when the statement began
};

TransformParams &transform_params();

extern "C" {
// Transforms the partition items: 1 stretch by the factors of the named
// axes (the others stay 1) about the centre, 2 shift by the vector from the
// saved current point to the point, 4 z-, 5 x-, 6 y-rotation by the angle
// about the centre (the origin when none was given), 7 mirror in the planes
// through the centre across the named axes, 8 scale by the factor about the
// centre, 9 rotation by the angle about the axis from the first point (the
// origin when none was stored) to the second, 12 a copy of each partition
// item (the copies join the partition), 11 the pull drag (pull_drag.h).
// 3 moves the origin of the model to the point: every item of the
// workspace, partition or not, is shifted by minus the point. Codes 1 and 7 without an axis: an empty error line. With
// the partition off or empty (codes other than 3): message (13,13) and
// IF-error 3. A zero factor or a degenerate roll axis: "parameter out of
// range". With a region of model space (b= two corners, s= a centre and a
// point or radius) only the partition items that lie wholly in it move.
// 10 sets the nib (the thickness number of every pen word) of the items; 0
// and 1 give them back their pens' own thickness. The regions of the view (r=, c=), a
// region to be asked for and other codes: an "(E) " line and IF-error 3.
// Returns 1 done, else 0.
int transform_items(int code);
}
