// PlotTransform: drawing centimetres onto the paper (pivot, scale,
// rotation, origin; the axes exchanged on a turned paper), the matching
// transforms of angles and lengths, the boxes of points and arcs, and the
// units of a plot file in centimetres per unit.
#pragma once
#include <cstdint>

struct PlotTransform {
    double units_factor = 1.0;
    double pivot[2] = {};
    double scale = 1.0;
    double rotation = 0, rotation_sin = 0, rotation_cos = 1;
    double origin[2] = {};
};

PlotTransform &plot_transform();

// A box: xmin, ymin, xmax, ymax; empty is +1e37, +1e37, -1e37, -1e37.
void box_empty(double box[4]);
bool box_is_empty(const double box[4]);
void box_include_point(double box[4], const double point[2]);

void plot_to_paper(const double point[2], double out[2]);
// A file angle in radians to the paper angle in degrees.
double angle_to_paper(double angle);
double scale_length(double length);
// Positive lengths are drawing centimetres (scaled); 0 or less are paper
// millimetres. The element count comes back.
int dash_lengths_scaled(const float *elements, int count, float *out);
// The box around the arc from start about centre through sweep (radians).
void arc_extents(const double start[2], const double centre[2], double sweep, double box[4], double end[2],
                 double *start_angle, double *end_angle);
// Centimetres per unit of the two letters of a units word (the first
// letter in the high byte); 0 when the letters name no unit.
double plot_units_factor(int32_t units_word);
// Sets units_factor from the units word; found 1, or 0 with it unchanged.
void plot_units_lookup(int32_t units_word, int *found);
