// The roads to the arc worker: the ARC and CIRCLE statements (their word
// actions and the arc kind's execute), the build routines of the scripting
// layer, an arc written inside an outline (points along it become points of
// the outline) and the points of an arc handed to a caller.
#pragma once

extern "C" {
// The statement word: a definition of kind 11 with integer slot 0 = item
// (1 circle, 2 arc, given word the same) and point slot 8 = the cursor.
void crt_arc_statement(int item);
// The kind-11 execute: a circle, or an arc after which the cursor goes to
// the point of the cursor slot when one was set.
void smt_ite_arc_execute(void);
void smt_ite_arc_build(void);
void smt_ite_circle_build(void);
// Adds points along the arc that the arc slots define to the outline being
// built (n segments, at least 3; 0 or less: the arc resolution setting);
// the start is skipped when it is the outline's current point. Nothing
// when no arc results. Returns 0.
int smt_ite_arc_in_outline(int n);
// The points of the arc about centre from the point at radius towards
// start, turning by angle (in the angle unit) about direction: n + 1
// points for the arc resolution n (at least 3) in points, *count = n + 1,
// *status 0; *status 1 and nothing written when no arc results.
void create_points_from_arc(const double centre[3], const double start[3], const double *radius, const double *angle,
                            const double direction[3], int *count, double *points, int *status);
}
