// The built-in hatch generator (parallel lines over a closed outline in
// window coordinates, every segment or, for the sparse kinds 1..5, one in
// every 3, 5, 7, 9 or 11 at 45 degrees), the outline filler that hatches a
// closed polygon piece by piece, and the direction rule of hatch lines on
// a face seen in the view with the placement it leaves for the filler.
#pragma once

// What the hatching of the next area draws with besides its hatch: the
// pen word of outline edges given no pen words of their own, and the axis
// the direction rule starts from on a level face.
struct HatchPlacement {
    int pen_word = 0;
    double default_axis[3] = {1, 0, 0};
};
HatchPlacement &hatch_placement();

extern "C" {
// Hatches the closed outline of count window points (xy pairs) with lines
// at the angle (degrees) stepping through the leading positive spacings
// in turn, drawn with move_draw_world in the pen word (its absolute value;
// crossings alternate between a move and a draw). Kind 0 draws every
// segment; kinds 1..5 turn the lines to 45 degrees and draw only the last
// of every 3, 5, 7, 9 or 11 segments, counted over all lines of the call.
// Stops when the user breaks.
void hatch_scan_fill(int count, const double *outline, int spacing_count, const double *spacings, double angle,
                     int pen, int kind);

// Hatches the closed polygon of count points (view axes, three doubles
// each) with the hatch record {hatch index, kind, 0}: an index whose hatch
// is not defined counts as 0, and index 0 hatches nothing. The lines of
// the index run in the polygon's own plane and, for kinds 1..5, sparse at
// 45 degrees; an outline of more than 100 points is hatched in slabs of at
// most 100 while splitting is on. With outline set, the outline is drawn
// too, each edge in the pen word given for its first point (pen_words, or
// the placement's pen word when none are given). 1 when hatched or
// outlined, 0 when nothing was drawn.
int hatch_fill_polygon_record(const double *points, int count, const int record[3], int outline,
                              const int *pen_words);

// The direction rule of hatch lines on a face: normal the face normal in
// the model, direction the face normal in view axes, view the viewing
// direction (view axes). A face seen within one degree of edge-on gets
// *visible 0 and nothing else changes. Otherwise *visible 1, the axis
// (in/out) starts again from the default axis, or from the face's
// horizontal (-normal.y, normal.x, 0) when the face is not level, unless
// the last call set the direction and the face faces straight along y;
// the axis is turned into the view; cross = direction x axis, and *flag
// becomes 1 when axis and cross both lie off the y axis (0 otherwise).
void hatch_line_direction(const double normal[3], const double direction[3], const double view[3], int *flag,
                          double axis[3], double cross[3], int *visible);
}
