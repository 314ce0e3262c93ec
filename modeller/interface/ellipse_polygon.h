// The polygon of an ellipse or elliptical arc in the plane z = 0, for the
// drawing import: points sampled at equal angle steps per quarter, with
// an arc's own end points added where they fall between samples.
#pragma once
#include <cstdint>

extern "C" {
// Steps per quarter of an ellipse; 0 or less means the current arc
// approximation count. The import's settings set it before converting.
extern int32_t ellipse_quarter_steps;

// The most points ellipse_polygon can deliver with the current steps.
int32_t ellipse_polygon_room(void);

// The ellipse about (cx, cy) with major half-axis (ax, ay) and minor
// half-axis ratio times its length at right angles (anticlockwise from the
// major one), from angle a0 to a1 (radians, anticlockwise). A full turn
// gives every sample from a0 (4 k + 1 points, the last the first again;
// 0 to 2 pi is taken as -pi to pi); an arc gives its start point, the
// samples between the ones nearest its ends and its end point (an end
// point is left out where it lies within 1e-7 of its nearest sample).
// points receives *count points of three doubles (z = 0) and must have
// room for ellipse_polygon_room() of them.
void ellipse_polygon(double cx, double cy, double ax, double ay, double ratio, double a0, double a1,
                     const int32_t *unused, double *points, int32_t *count);
}
