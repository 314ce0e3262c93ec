// The front ends through which the rest of the program makes primitive
// solids: each sets the modeller tolerance from the sizes it is given and
// calls its builder. Arguments by pointer, as the modeller exports them;
// the last is the error flag (0 done, 1 failed after a message). The new
// instance's id is written to *id (0 when nothing was made).
#pragma once
#include <cstdint>

extern "C" {
// A cylinder of radius *r from c1 to c2 with *n facets.
void MAKCYL(const double c1[3], const double c2[3], const double *r, const int32_t *n, int32_t *id, int32_t *err);
// A reducer from radius *r1 at c1 to *r2 at c2 along the reference vector
// v; with one radius zero (by the tolerance) a cone whose apex is that end.
// With *r1 zero v is negated in place, as callers of the modeller expect.
void MAKCON(const double c1[3], const double c2[3], double v[3], const double *r1, const double *r2,
            const int32_t *n, int32_t *id, int32_t *err);
// A hemi-ellipsoid (whole 0) or ellipsoid (whole 1): radius r1 across the
// axis and r2 along it, n1 and n2 steps.
void make_dished_end(const double centre[3], const double axis[3], double r1, double r2,
                     int32_t whole, int32_t n1, int32_t n2, int32_t *id, int32_t *err);
// A torus (whole 1) or torus section from start to end about the axis
// through centre: tube radius r1, bend radius r2, n1 steps along the
// bend and n2 around the tube.
void make_torus(const double centre[3], const double axis[3], const double start[3], const double end[3],
                double r1, double r2, int32_t whole, int32_t n1, int32_t n2,
                int32_t *id, int32_t *err);
}
