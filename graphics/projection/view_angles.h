// Angles of a segment as the current view shows it: its direction in the
// view plane (radians 0 <= a < 2 pi, or degrees) and its elevation out of
// that plane (degrees). The view's axes are used when the view is turned
// (a perspective, isometric or direction view, or a general rotation);
// otherwise the model's x, y and z are the view's. Points are three doubles.
#pragma once

// atan2 of the vertical and horizontal parts of the direction of p1 -> p2
// in view axes, always through the view's rotation (radians, -pi..pi); 0 when they vanish.
double segment_angle_across_view(const double p1[3], const double p2[3]);

extern "C" {
// 0 <= *angle < 6.283185; 0 when the points coincide or the direction runs
// along the depth.
void segment_view_angle(const double p1[3], const double p2[3], double *angle);
// The same in degrees (the angle divided by 0.01745329).
void segment_view_angle_degrees(const double p1[3], const double p2[3], double *angle);
// The angle between the segment and the view plane in degrees, positive
// toward the viewer; 0 when the points coincide.
void segment_elevation(const double p1[3], const double p2[3], double *angle);
}
