// Every line of a plot is drawn through here: moves and draws with a
// software dash pattern whose phase runs on from segment to segment, thick
// lines as parallel strokes, runs of vectors collected in a buffer, and
// circles and arcs as chains of chords where the device cannot draw them.
#pragma once

// Code 0 moves to the point, any other value draws to it.
void plot_move_draw(const double point[2], int code);
// Flush 0 adds the point to the run, 1 draws the run and empties it.
void plot_polyline(const double point[2], int flush);
// The segment a-b with the current thickness, strokes spaced by spacing,
// ending with a move to b.
void plot_thick_segment(double spacing, const double a[2], const double b[2]);
// The arc from start_angle to end_angle (radians) about centre as chords of
// about 0.1 cm on the paper.
void plot_circle_chords(const double centre[2], double start_angle, double end_angle, double radius);
// The pen width of a logical pen in drawing centimetres (the device's
// default width below 0.0001 mm).
double pen_spacing(int logical_pen);
// A pattern element in drawing centimetres (negative: paper millimetres).
double dash_element(float element);
// The element lengths of dash pattern line_type on the paper (cm) as the
// plotters with dashes of their own take them; the element count comes
// back, 0 for a solid line or a pattern not defined.
int plot_dash_lengths(int line_type, float *elements);
