// Test support of the graphics library (test programs only link it; see
// README.md): state back to its start value, and probes of state that no
// statement reports.
#pragma once

#include <cstdint>
#include <vector>

class Trapezoidation;

// The grid settings back to their start values.
void grid_settings_reset();
// The view operations' state (box margin and lock, zoom rectangle, dynamic
// step, display colours) and the work planes of viewports 1 to 10 back to
// their start values.
void view_ops_reset();
// Every word of the display state back to its start value.
void display_state_reset();
// The view of a fresh start: plan view, unit scale, no model box.
void view_reset();
// The pen, the window extent, the colour ramps and the pattern slots back
// to the start values of the text-only mode.
void pen_state_reset();
// The page rectangle, the line clip and the mapping switches.
void window_mapping_reset();
// Empties the window layer's hooks and sets every word back to its start
// value.
void window_layer_reset();
void graphics_options_reset();
void redraw_state_reset();
void style_state_reset();
// Every entry of the hatch table empty.
void hatch_table_reset();
// No attribute text displayed.
void attribute_display_reset();
// The font table's start state: empty slots, a 4000-byte buffer, both
// areas at word 1.
void font_table_reset();
void text_state_reset();
void view_block_reset();
// The input request of the point input back to its empty state.
void input_request_reset();

// Clears the segment table of t and fills it from loops of 2D points (x, y
// pairs, loops one after another, vertex_counts[k] points each). false
// when they do not fit or a loop is empty.
bool fill_trapezoid_segments(Trapezoidation &t, const std::vector<int> &vertex_counts,
                             const std::vector<double> &points);

// Splitting of outlines with many points into slabs before they are
// hatched (on in the program); returns the previous state.
int hatch_polygon_splitting(int on);
// The number of used entries of the OpenGL grove.
int grove_object_count();
// The colour 0x00RRGGBB of a pixel (y upward) of the off-screen OpenGL
// context, its drawing finished first; 0xFFFFFFFF outside it or without it.
uint32_t ogl_context_pixel(int x, int y);
// The item the pick front shows pre-selected (its id; -1 none).
int preselected_item();
// The multiple-selection switch: 1 on, 0 off (the start).
int multiple_selection();
// The letter of the snap kind that won last ("XETNL$DCPGS", N for a mid
// point, a space for none).
char last_snap_letter();
// Whether attribute n (1..10) is displayed (false outside 1..10), and
// whether any is.
bool attribute_displayed(int n);
bool attribute_display_flag();
// The short-text flag (TEXT short 1, TEXT long 0).
int short_text();
// Whether the current view draws annotation-type items.
bool text_display_on();
