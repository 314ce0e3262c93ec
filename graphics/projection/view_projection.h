// View projection: turning the requested view (a standard view, an
// isometric view, a view along a direction, the work-plane view, or a
// perspective view from an eye point) into the rotation, origin and window
// limits of ViewParameters, and carrying points between model space, view
// axes and window coordinates. Points are three doubles; every exported
// argument passes by pointer.
//
// "A 3D view" in the window rules (the division by the depth, the window
// that keeps its width in compute_window_mapping, the view rebuilt from the
// eye after a refit) is the perspective view that set_view_from_eye makes
// (the 3D flag). is_3d_view, which the drawing code asks, is true for that
// view and also for isometric and direction views.
#pragma once

extern "C" {
// Builds R, the origin and the window of the requested view from the model
// box; clears the 3D flag.
void setup_view_projection(void);
// Builds the perspective view from the eye point and the view direction
// (window width, view angle and projection distance set beforehand).
void set_view_from_eye(void);
// Makes the box centre (box: min x, y, z, max x, y, z) the focus point and
// returns the view distance at which the whole box is seen (the present one
// for a box of no extent).
double focus_on_box(const double box[6]);
// Switches a view that is not yet 3D to the perspective view looking the
// way it looks (its depth axis) and seeing the whole box: the box centre is
// the focus, the eye as far back as focus_on_box says, the window wide
// enough at that distance, no far clipping. 0, and nothing changed, for a
// box of no extent.
int perspective_from_box(const double box[6]);
// True for a perspective view and for view kinds above 6.
int is_3d_view(void);
// The rows of the rotation of standard view 1..6 (horizontal, depth,
// vertical axis, three doubles each); 0 for any other view number.
int standard_view_rows(int view, double rows[9]);

// The stores of the view commands: the requested view (with the isometric
// number 1..4 for view 7), the two depth planes of the standard views (mode
// 0 none, 1 value, 3 point; plane 1 the near plane, plane 2 the far plane
// when only one is set), the model box and the work plane (origin, first
// and second axis).
void set_requested_view(int view, int isometric_number);
void set_view_depth_planes(const int *mode1, const double *value1, const double point1[3], const int *mode2,
                           const double *value2, const double point2[3]);
void set_view_model_box(const double minimum[3], const double maximum[3]);
void set_view_work_plane(const double origin[3], const double axis1[3], const double axis2[3]);

// p (model) -> R (p - origin) and back; a direction into view axes.
void world_to_view(const double p[3], double out[3]);
void view_to_world(const double v[3], double out[3]);
void rotate_to_view(const double vector[3], double out[3]);
// Perspective division of a view point in place: x and z scaled by
// |projection distance / y|; both 0 when |y| <= 1e-5.
void perspective_xy(double v[3]);
// The window coordinates of a view point (the perspective rule in a 3D view).
void view_xy(const double v[3], double *x, double *vertical);
// Move (pen word 0 or less) or draw to a model point through the view and
// move_draw_world; *drawn := 1 when something is drawn.
void world_move_draw(const double p[3], int pen_word, int *drawn);
// The same for a view point, clipped against the depth range: the near and
// far planes of a perspective view, and the depth planes of a standard view
// when they are set.
void view_move_draw(const double v[3], int pen_word, int *drawn);
// Without depth clipping (perspective division in a 3D view).
void view_move_draw_unclipped(const double v[3], int pen_word, int *drawn);
// The depth range that view_move_draw keeps (near and far depth along the
// view's y axis); 0 when the view clips no depth.
int view_depth_range(double *near, double *far);
// Whether a box (eight world corners) can be seen: 1 when it overlaps the
// window and the depth range. *out gets bit 1 when the box reaches in
// front of the near limit and bit 2 when it reaches beyond the far limit
// (none when the view clips no depth).
int box_view_extent(const double corners[8][3], int *out);
// The focus point and the two corners of the view's model box.
void get_focus_point(double out[3]);
void view_box_corner_1(double out[3]);
void view_box_corner_2(double out[3]);
}
