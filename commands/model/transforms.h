// The geometric transforms of the partition items: the parameter block that
// SHIFT, ENLARGE, the rotations and FLIP fill, and the transform worker.
#pragma once

struct TransformParams {
    int axis_x = 0, axis_y = 0, axis_z = 0;  // FLIP: the axes named
    double point[3] = {0, 0, 0};  // SHIFT: the target point; else the centre
    int point_given = 0;
    double factor = 0;            // ENLARGE: the scale; rotations: the angle in degrees
    int factor_given = 0;
    double saved_current[3] = {0, 0, 0};  // the current point when the statement began
};

TransformParams &transform_params();

extern "C" {
// Transforms the partition items: 2 shift by the vector from the saved
// current point to the point, 4 z-, 5 x-, 6 y-rotation by the angle about
// the centre (the origin when none was given), 7 mirror in the planes
// through the centre across the named axes, 8 scale by the factor about
// the centre. With the partition off or empty: message (13,13) and IF-error
// 3. Other codes: an "(E) " line and IF-error 3. Returns 1 done, else 0.
int transform_items(int code);
}
