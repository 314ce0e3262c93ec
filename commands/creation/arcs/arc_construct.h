// The arc worker: turns the arc slots of the item definition (start,
// middle, end, centre, direction, tangent points, radius, angle, height,
// orientation, fillet lines) into an arc or circle item, or only computes
// the arc into ArcResult for the callers that want points along it; and the
// two special constructions it uses (centre with two points, a fillet
// tangent to two legs).
#pragma once

// The arc of the last compute-only run.
struct ArcResult {
    int failed = 1;       // 0 done, 1 no arc results
    int pen = 0;          // pen word
    double centre[3] = {0, 0, 0};
    double start[3] = {0, 0, 0};
    double end[3] = {0, 0, 0};
    double u[3] = {1, 0, 0};      // unit direction centre -> start
    double normal[3] = {0, 0, 1}; // unit normal
    double v[3] = {0, 1, 0};      // normal x u
    double radius = 0;
    double angle = 0;     // signed sweep in radians
    int second_leg = 0;   // a fillet whose second straight piece is wanted
    double leg_end[3] = {0, 0, 0};  // the fillet's third tangent point C
};
const ArcResult &arc_result();

extern "C" {
// |mode| 1 circle, 2 arc; mode > 0 builds the item (with the straight
// pieces of a fillet), mode <= 0 only fills ArcResult; |mode| 3 or more
// does nothing. A definition that gives no arc prints message (1,62),
// (1,63) or (1,64) (an angle below 0.1 degree (1,2) with the angle) and
// sets the IF-error flag 2; ArcResult then reads failed.
void arc_construct(int mode);

// The arc about centre from P towards Q: start direction unit(P - centre),
// radius |Q - centre|, the angle between the two radius directions (at most
// a half turn) and, unless they point apart, the normal unit(start x
// unit(Q - centre)) (a half circle keeps the normal given). Status -1 when
// the two distances differ by more than 0.1 % or the directions coincide.
void arc_centre_two_points(const double centre[3], const double p[3], const double q[3], double normal[3],
                           double start_dir[3], double *angle, double *radius, int *status);

// The arc of radius r tangent to the legs B-A and B-C: its normal, centre,
// start direction, sweep (pi minus the corner angle), the tangent points T1
// (on B-A) and T2 (on B-C) and whether each leaves a straight piece (the
// tangent point lies more than 0.01 inside its leg; else T1 is A, T2 is C).
// Status -1 for parallel legs or a leg of no length.
void arc_fillet_corner(const double a[3], const double b[3], const double c[3], double radius, double normal[3],
                       double centre[3], double start_dir[3], double *angle, double t1[3], double t2[3],
                       int *first_leg, int *second_leg, int *status);
}
