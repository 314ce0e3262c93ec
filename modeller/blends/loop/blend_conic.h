// The cross-section of a loop blend as a polyline: a conic in the section
// plane from the contact point on the side-1 face to the one on the side-2
// face, tangent to each face there and bulging towards the blended edge.
// PRE_CONIC finds the corner where the two face tangents meet and a
// shoulder point on the corner's bisector; GEN_CONIC samples the conic
// through the contact points and the shoulder with a projective
// construction. With equal setbacks the conic is the circular arc that
// touches both faces.
#pragma once

// What PRE_CONIC also finds: the angle the section turns through, from
// the direction along face 1 away from the edge to the one along face 2
// (in [0, 2 pi), measured towards the solid's side of face 1 for a concave
// blend and away from it for a convex one), the radius of the circle
// fitted at the nearer contact point, and whether both setbacks are equal
// (within tolerance).
struct ConicFit {
    double angle = 0.0;
    double radius = 0.0;
    int equal_setbacks = 0;
};

// p1, p2: the contact points; norm1, norm2: the unit face normals there
// (pointing out of the solid); plane: the unit normal of the section
// plane. Out: the shoulder point and the corner point (and *fit when
// given). 0 after "failed to find section for blending" or "The blend
// radius is too large for conics".
int PRE_CONIC(const double p1[3], const double p2[3], const double norm1[3], const double norm2[3],
              const double plane[3], double shoulder[3], double corner[3], ConicFit *fit = nullptr);

// Writes c + 1 points from p1 to p2 into points (3 doubles each; room for
// capacity points). 0 when capacity is too small or the shoulder or the
// corner is degenerate (no message), or after "failed to find section for
// blending".
int GEN_CONIC(const double p1[3], const double p2[3], const double shoulder[3], const double corner[3],
              const double plane[3], int capacity, int c, double *points);
