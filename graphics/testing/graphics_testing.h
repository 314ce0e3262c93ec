// Test support of the graphics library (test programs only link it; see
// README.md): state back to its start value, and probes of state that no
// statement reports.
#pragma once

#include <cstdint>

// The grid settings back to their start values.
void grid_settings_reset();
// The view operations' state (box margin and lock, zoom rectangle, dynamic
// step, display colours) and the work planes of viewports 1 to 10 back to
// their start values.
void view_ops_reset();

// Splitting of outlines with many points into slabs before they are
// hatched (on in the program); returns the previous state.
int hatch_polygon_splitting(int on);
// The number of used entries of the OpenGL grove.
int grove_object_count();
// The colour 0x00RRGGBB of a pixel (y upward) of the off-screen OpenGL
// context, its drawing finished first; 0xFFFFFFFF outside it or without it.
uint32_t ogl_context_pixel(int x, int y);
