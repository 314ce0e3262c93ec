// Measuring and classifying a placed solid through the explore walk: the
// surface integrals over its faces (area, volume, first and second moments
// and products, by the divergence theorem over plane triangles) and where a
// world point lies with respect to it (inside, on its boundary, outside).
#pragma once
#include <cstdint>

// Sums added to by the integrators (never cleared by them): the area, three
// times the volume, and the moment sums.
struct MassSums {
    double area = 0.0;
    double volume3 = 0.0;
    double first[3] = {0, 0, 0};
    double second[3] = {0, 0, 0};
    double products[3] = {0, 0, 0};
};

// Which sums to form: area, volume, mass, centre, moments, products.
struct MeasureFlags {
    int area = 0, volume = 0, mass = 0, centre = 0, moments = 0, products = 0;
};

// Integrates the triangle (a, b, c) into the sums with a four-point rule
// exact for cubic integrands; the first triangle of a reference-less run
// sets the reference normal that signs the later areas.
void tri_integrate(const double a[3], const double b[3], const double c[3], double reference[3], int *reference_set,
                   const MeasureFlags &flags, MassSums *sums);

// Integrates every face of solid id placed by the scale factors, the axis
// images (nine doubles: the images of x, y and z) and the origin, with
// every coordinate multiplied by unit. The sums are cleared first (the
// moment sums only where flags ask for them). 1 done; 0 after a message
// when the walk failed (what was added stays).
int ufo_measure_solid(int32_t id, const double scale[3], const double axes[9], const double origin[3], double unit,
                      const MeasureFlags &flags, MassSums *sums);

// Where the world point lies against solid id under the same kind of
// placement: *verdict 1 inside, 0 on its boundary, -1 outside. 1 done, 0
// after a message.
int ufo_point_classify(int32_t id, const double scale[3], const double axes[9], const double origin[3],
                       const double point[3], int *verdict);
