// The small loop services of faces and outlines: making a point loop planar
// (with the strict-planarity switch) and the turning sense of a loop about
// a normal. Point loops are arrays of three doubles a point.
#pragma once

extern "C" {
// The strict-planarity switch (off at start): while it is on,
// flatten_to_plane refuses a point off the plane instead of projecting it.
void set_strict_planarity(int on);
int strict_planarity(void);

// Makes count points (three doubles each) planar. With compute_normal the
// plane runs through points 1, 2 and the first point k not collinear with
// them (within 1e-4) and its unit normal is written to normal; without
// flatten_also the call ends there. Otherwise the given normal is used.
// Every later point whose unit direction from point 1 has a dot product
// above 1e-4 with the normal is reported (with report, unless messages are
// suppressed: message (1, 14) and the point), then refused (strict
// planarity: *status 1) or projected onto the plane and stored back.
// *status 0 done; 1 fewer than 3 points, all collinear, or refused.
void flatten_to_plane(double (*points)[3], int count, double normal[3], int flatten_also, int report,
                      int compute_normal, int *status);

// The turning sense of the loop of count vertices from index first (0-based
// into points, taken cyclically) about the reference normal: 1 clockwise
// (also for a degenerate loop), 0 anticlockwise.
void dorien(const double (*points)[3], int count, int first, const double normal[3], int *orientation);
}
