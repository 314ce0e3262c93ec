// The geometry of one edge fillet: from the edge's two end points, the
// planes of its two faces and the radii at its ends, the sweep of the
// round, its sense (convex or concave) and the two end arcs of n + 1
// points each, point 0 on the first face (the face of the edge's negative
// loop) and point n on the second.
#pragma once
#include <cstddef>
#include <vector>

struct FilletArcs {
    int n = 0;          // facets: the count asked, at least 4
    int sense = 0;      // +1 convex edge (material taken off), -1 concave
    double sweep = 0;   // angle the round turns through
    double d[3];        // unit edge direction, start to end
    double u1[3], u2[3];  // in-face directions square to the edge, into the faces
    double centre_start[3], centre_end[3];
    std::vector<double> start, end;  // 3 (n + 1) doubles each

    const double *start_point(int j) const { return &start[std::size_t(3 * j)]; }
    const double *end_point(int j) const { return &end[std::size_t(3 * j)]; }
};

// 1 with the arcs filled; 0 with the reason in *why (a message text of the
// "\nError - ...\n" form) when the edge has no length, the faces are
// parallel or the solid's angle there is zero.
int fillet_arcs(const double ps[3], const double pe[3], const double n1[3], const double n2[3], double r_start,
                double r_end, int count, FilletArcs *out, const char **why);

// The outward normal of facet k (1 .. n) of the round: its plane through
// the chords k - 1, k of the two arcs, pointing away from the solid.
// 0 when the facet is degenerate.
int fillet_facet_normal(const FilletArcs &arcs, int k, double normal[3]);

// Where the line a + t g meets the plane through p with normal n; false
// when the line runs along the plane.
bool fillet_meet_plane(const double a[3], const double g[3], const double p[3], const double n[3], double out[3]);
