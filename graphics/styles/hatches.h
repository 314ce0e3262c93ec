// Hatching and filling closed areas: the HatchTable of hatch indexes 1..256
// (two families of parallel lines each: a pen word, an angle in degrees or
// -999 for none, four gaps taken in turn; a first pen word of 0 or below is
// a solid fill in colour -pen), the family line generator, and
// draw_hatch_pattern, which fills and hatches an outline in window
// coordinates on the screen and writes it to the plot file.
#pragma once

#include <array>
#include <functional>
#include <vector>

const int kHatchEntries = 256;
const double kNoFamily = -999.0;

struct HatchEntry {
    int defined = 0;
    int pens[2] = {0, 0};
    double angles[2] = {kNoFamily, kNoFamily};
    double gaps[8] = {};
    int angle_from_first_edge = 0;  // the angle counts from the area's first edge
    int shown = 1;  // HATCH n = off keeps the definition but draws nothing of it
};

// The segments of one family of parallel lines over closed outlines of 2D
// points (xy pairs; several rings cut even-odd, so holes stay empty): lines
// along the angle (degrees) at offsets stepping through the gaps (all above
// 0, used in turn) from the origin, only at offsets between seen_lo and
// seen_hi (measured across the lines) give or take one period.
void hatch_family_segments(const std::vector<std::vector<double>> &rings, double angle, const double *gaps, int n_gaps,
                           double seen_lo, double seen_hi,
                           const std::function<void(const double a[2], const double b[2])> &segment);

// A family's gap in model units (window units in the plane of the view):
// times the scale, paper millimetres for negative values.
double hatch_gap_units(double gap, double scale);

// The hatch lines of an area in its own plane, in model units, for the
// renderers that draw in model space: the loops (the first the outline,
// the others holes) are cut even-odd by the families of the hatch index,
// their angles counted in the plane axes of hatch_plane_axes, and every
// segment is given back in the model with its family's pen word. 1 when
// the index is defined and shown; an index whose first pen word is 0 or
// below is a solid fill and gives its colour in *solid_colour (0 else).
int hatch_area_in_plane(const std::vector<std::vector<std::array<double, 3>>> &loops, const double normal[3],
                        int hatch_index, int *solid_colour,
                        const std::function<void(const double a[3], const double b[3], int pen_word)> &segment);

// The families of hatch indexes drawn by draw_hatch_pattern from now on,
// in the sparse kind 1..5 (45 degrees, one segment in every 3 .. 11) or 0
// (every line); the previous kind.
int hatch_pattern_kind(int kind);
// One family as hatch_family_lines draws it, in a sparse kind or 0.
void hatch_family_lines_of_kind(const double *xy, int count, double angle, const double gaps[4], int pen_word,
                                int kind);

// Entry 1..256 (null outside).
HatchEntry *hatch_entry_at(int index);
// A copy of the whole table, and the table put back from one.
std::vector<HatchEntry> hatch_table_save();
void hatch_table_restore(const std::vector<HatchEntry> &saved);
// Hatch index (1..256) shown or not; every index for index 0. 0 for an
// index outside 0..256.
int hatch_display_set(int index, int shown);
// HATCH ?: one line for each defined index ("  7 45 (2.5) m3 $0 t1, 135
// (2.5) m1 $0 t1", "  8 fill 2"), " off" after one that is not shown; it
// starts and ends paged output and stops when the user ends it.
void hatch_table_list();

extern "C" {
// Defines hatch index (1..256) from the pen words, angles and gaps of its
// two families; 0 for an index outside the table.
int hatch_table_set(int index, const int pens[2], const double angles[2], const double gaps[8]);
// The definition of a hatch index; 1 when defined.
int hatch_table_entry(int index, int pens[2], double angles[2], double gaps[8]);
// The angle (degrees, in and out) of a family seen in the view for an area
// of plane axes u and v (world), and the factor its gaps shrink by.
void hatch_angle_in_plane(double *angle, const double u[3], const double v[3], double *factor);
// Parses "PEN=%d, LINETYPE=%d, ANGLE=%f, SCALE=%f, ORIGIN=%f,%f" (the hatch
// description without its name; a leading NAME=... part is skipped) into
// the six reals; 0 when a field is missing or not a number.
int parse_hatch_description(const char *text, double values[6]);

// Parallel lines of one family over the closed outline of count window
// points (xy pairs): angle in degrees, up to four gaps (window units, the
// first zero gap ends the list) used in turn from the window origin, drawn
// with move_draw_world in the pen word. Gaps below a quarter of a pixel are
// widened to it.
void hatch_family_lines(const double *xy, int count, double angle, const double gaps[4], int pen_word);
// Fills and hatches the closed outline of count points of the kernel array
// (x and y as the first two doubles of each element, window coordinates)
// with the fill specification {hatch index, solid-fill colour (above 0:
// that colour; 0 and below none), pattern slot}: the plot file (while one
// is written) gets a polygon record, or lines for a degenerate outline; the
// screen a solid fill, a pattern fill and the hatch lines of both families,
// with gaps times scale and, with the 3D flag, angles and gaps turned into
// the view from the area's plane axes u and v.
void draw_hatch_pattern(int count, int handle, const int fill[3], double scale, int is_3d, const double u[3],
                        const double v[3]);
// The plane axes hatch angles count in for an area of that normal (world):
// u along world x projected into the plane (world y for a plane across x),
// v = normal x u.
void hatch_plane_axes(const double normal[3], double u[3], double v[3]);
// The plane axes of an area whose hatch index counts its angles from the
// area's first edge (HATCH n = ..., r): u along that edge where the area
// is seen square on, else along the area's horizontal (the direction rule
// of hatch lines), v = normal x u. Other indexes leave u and v as given.
void hatch_axes_from_first_edge(int hatch_index, const double normal[3], const double first[3],
                                const double second[3], double u[3], double v[3]);
// Fills and hatches the closed outline of count points in view axes (three
// doubles each) with the hatch index, its angles counted in the outline's
// own plane. 1 done; 0 for fewer than 3 points, a degenerate outline, an
// index of 0 or below, or no room for the outline.
int hatch_fill_polygon(const double *points, int count, int hatch_index);
}
