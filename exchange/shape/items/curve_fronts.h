// Curve items built from numbers: the curve through points and the arc of
// an ellipse.
#pragma once

extern "C" {
// The arc of the ellipse with that centre whose major axis runs to the
// major-axis point and whose minor radius is the minor-axis point's
// distance from that axis; from the first to the second parameter
// (direction 1) or from the second to the first, counter-clockwise about
// the ellipse's axis. The edge goes to the target list. 1 made, 0 otherwise.
int ellipse_arc(const double centre[3], const double major_point[3], const double minor_point[3], double first,
                double second, int direction, int *id);
// The ELLIPSE statement's curve item: semi-axes r1 along the direction a
// and r2 along b; limit mode 1 takes the start and end parameters, any
// other the two angles in degrees (turned into the ellipse's parameters).
// "Incorrect parameter specification" for a parameter outside -2 pi..2 pi.
int sal_make_ellipse_arc(const double centre[3], const double a[3], const double b[3], double r1, double r2,
                         double start, double end, double angle1, double angle2, int limit_mode, int sense);
// A curve item through the points (the tangents only when both are given);
// the item id out is 0 unless it was made.
int SAL_Interpolate(int count, const double *points, int reserved, int start_given, const double start[3],
                    int end_given, const double end[3], int *item_id);
}
