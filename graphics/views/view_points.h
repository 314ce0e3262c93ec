// Points of the window and of the pixels taken back into the model through
// the current view, with the depth of a reference point, and the focus
// plane of the perspective view.
#pragma once

// A window point (u, v) as a world point at the depth of the reference
// point: in a perspective view on the ray through (u, v), elsewhere straight
// behind it. false (out unchanged) when the reference lies at or behind the
// eye of a perspective view.
bool view_to_world_point(double u, double v, const double reference[3], double out[3]);
// A pixel (y upward) of the current page as a world point, likewise.
bool window_to_world_point(int px, int py, const double reference[3], double out[3]);
// The point moved along the ray from the eye onto the plane through the
// focus across the view direction (unchanged when the ray runs along it).
void project_to_focus_plane(const double point[3], double out[3]);
// Eye and focus move so that the focus comes under the pixel.
void pan_to_pixel(int px, int py);
// The box (min, max) widened to hold the window point (u, v) taken back at
// the depth of the model box's maximum and of its minimum corner.
void box_of_window_corner(double u, double v, double minimum[3], double maximum[3]);
