// Markers and device texts at world points: the node marker that point
// items are drawn with, and the pixel of a world point when it lies inside
// the window.
#pragma once

extern "C" {
// The pixel of a world point (through the view, with the perspective
// division in a perspective view); 1 when its window coordinates lie inside
// the window limits in both axes, else 0 (px, py then unset).
int world_point_pixel(const double p[3], int *px, int *py);
// Draws the node marker (draw_node_marker) of the character at the pixel of
// the world point in the pen of the pen word; *visible := 1 when the pixel
// lies inside the window, and only then is the marker drawn.
void draw_node_marker_at_point(const double p[3], const int *pen_word, const char *character, int *visible);
}
