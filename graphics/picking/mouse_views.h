// The mouse view operations of the graphics windows: pan, orbit and zoom
// the current view directly with the mouse, each followed by a redraw of
// the whole window. Positions are window-layer pixels (y downward), as the
// window procedures pass them.
#pragma once

// Moves the view so that the model point under (x1, y1) comes under
// (x2, y2). Nothing unless all four lie at least 2 pixels inside the
// drawing area.
void pan_view(int x1, int y1, int x2, int y2);
// Turns a 3D view about its focus: dx pixels turn the azimuth by
// dx x 360 / viewport width degrees, dy the elevation by dy x 90 / viewport
// height; an elevation beyond 89.995 degrees either way changes nothing.
void orbit_view(int dx, int dy);
// Zooms at (x, y) by n steps (nothing below 2, at most 10) of MAGNIFY_SPEED
// pixels; direction 0 in, 1 out. The model point under (x, y) stays there
// in a plan or parallel view; a zoom that would make the window smaller
// than the smallest window does nothing.
void zoom_view(int x, int y, int n, int direction);
// The whole window drawn again, the mouse-view word set meanwhile.
void redraw_double_buffered();
// 1 while a mouse view operation redraws.
int mouse_view_running();
