// Start-up of the view operations: the entries of other layers' hook tables
// that they answer.
#pragma once

// Fills ValueHooks.view_plane_point (window coordinates in the standard
// views, where distances are measured in the view plane),
// BoxCornerHooks.view_box_corners (the view-plane rectangle of the B
// qualifier), and the entries of the vane and the point-variable markers.
void attach_view_operations();
