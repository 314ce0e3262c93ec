// Screen points of figures that lie in the display's work plane (its
// origin and two axes, set_view_work_plane): the other two corners of a
// rectangle dragged in the plane, and a second point along one of the
// plane's axes. The rubber bands draw their work-plane forms with them, so
// that in a turned view a dragged box shows as the parallelogram the plane
// makes of it, and a dragged circle as the ellipse. Window pixels have y
// upward; the C entries take every argument by pointer.
#pragma once

// The circle in the work plane centred where the ray through pixel 1
// meets the plane and passing where the ray through pixel 2 does: its
// centre, the unit direction from the centre to the second point, the
// plane's unit normal and the radius. False when a ray runs along the
// plane (the plane seen edge on), the plane has no normal or the two
// points coincide.
bool plane_circle_through(int x1, int y1, int x2, int y2, double centre[3], double direction[3],
                          double normal[3], double *radius);

extern "C" {
// Screen points 1 and 2 are taken into the work plane as A and B; the
// corners are the feet of B on the line through A along the plane's first
// axis (corner 1) and along its second axis (corner 2), in pixels. Status
// 0 when they were found, 1 when a screen point's ray runs along the plane
// or the plane has no normal.
void plane_rectangle_corners(int x1, int y1, int x2, int y2, int *cx1, int *cy1,
                             int *cx2, int *cy2, int *status);
// The pixel of the point 1000 units along the plane's axis 1 or 2 from the
// model point under (x, y) at the depth of the plane's origin: the line
// through (x, y) and that pixel runs along the axis on the screen. Status
// 1 for another axis number or when the pixel has no model point.
void plane_axis_pixel(int x, int y, int axis, int *px, int *py, int *status);
}
