// The next hit along a line or an arc: from a start point along a straight
// path or an arc, the first place where the path meets a drawn segment of
// a vector series, an arc or a line item of the current items, with the
// geometry of the hit item next to the hit (its two points ordered so that
// the second is the branch to go on along). The search, its name-based
// front end, the six intersection primitives with their shared acceptance
// rule, and the arc helpers they use.
//
// Turning angles: seen from the hit X, the angle counter-clockwise about
// the plane normal from the direction back along the path to a point of
// the item, in [0, full turn).
#pragma once

#include "kernel/geometry/curve_crossings.h"  // angle_within_arc

// The path as the primitives see it.
struct NextHitPath {
    int arc = 0;
    double s[3] = {0, 0, 0};
    double e[3] = {0, 0, 0};       // moves to every accepted hit
    double direction[3] = {1, 0, 0};  // straight: unit S -> E
    double length = 0.0;              // straight: |S E| at the start of the walk
    double centre[3] = {0, 0, 0};     // arc
    double radius = 0.0;
    double start_dir[3] = {1, 0, 0};  // arc: unit centre -> S
    double arc_normal[3] = {0, 0, 1};  // arc: the path runs counter-clockwise about it
    double sweep = 0.0;
    double normal[3] = {0, 0, -1};    // the plane normal of the turning angles
    int turn_limit = 0;
    int reversal = 0;                 // 0; -1 a turn beyond a half turn was refused; 1 the second walk
    double tol = 0.0001;
};

// The best hit so far.
struct NextHitBest {
    int hit = 0;
    double point[3] = {0, 0, 0};
    double distance = 0.0;   // length (straight path) or angle (arc path)
    double angle = 0.0;      // turning angle
    double radius = 1e20;    // of the hit arc; 1e20 for segments and lines
    int sense = 0;           // arcs: +1 or -1; 0 otherwise
    double first[3] = {0, 0, 0};   // the item's two points, the second the continuation
    double second[3] = {0, 0, 0};
    int reversed = 0;        // a line item continues against its direction
    int id = 0, type = 0, layer = 0;
    int segment = 0, pen = 0;  // a vector series' hit segment (its end point's index, 1-based) and pen
    int full_circle = 0;
    double centre[3] = {0, 0, 0};
    // The hit arc's own start direction, normal and sweep; a hit line's
    // unit direction.
    double arc_start_dir[3] = {1, 0, 0};
    double arc_normal[3] = {0, 0, 1};
    double arc_sweep = 0.0;
    double line_direction[3] = {1, 0, 0};
};

// The search request; points and status are in-out.
struct NextHitRequest {
    int path_kind = 0;  // 0 straight S -> E; 1 arc through S, P, E (centre into Q); -1 arc, full circle when S = E
    double s[3] = {0, 0, 0}, p[3] = {0, 0, 0}, e[3] = {0, 0, 0}, q[3] = {0, 0, 0};
    int edit_mode = 0;   // 10 delete the hit item; -1, 0, 1 edit options (0 also: partitions on after a miss)
    int turn_limit = 0;
    const char *numeric_name = nullptr;
    int numeric_length = 0, numeric_index = 0;
    const char *string_name = nullptr;
    int string_length = 0, string_index = 0;
    const char *point_name = nullptr;
    int point_length = 0, point_index = 0;
    int edit_flag1 = 0, edit_flag2 = 0;  // the second also spares a vector series from deletion
    int status = 1;
};

// The statement's settings that path_next_hit_named reads: the request and
// the number of points given (2 straight, 3 arc, 4 arc with its fourth
// point); with start_given 0 the cursor point is the start.
struct NextHitSettings {
    NextHitRequest request;
    int point_count = 2;
    int start_given = 1;
};
NextHitSettings &next_hit_settings();

extern "C" {
// The search. IfYesFlag 1 on a hit, -1 otherwise; results as the request
// names them; request->status as the edit of the hit sets it (-1 after a
// break from the user).
void path_next_hit(NextHitRequest *request);
// The name front end over next_hit_settings(): 1 on a hit; on failure the
// IF-error flag is 3 and the result 0.
int path_next_hit_named(void);

// The primitives: 0 when the candidate replaced the best hit (the path's
// end then moves to it), 1 otherwise. Segment ends a, b; a line's point and
// unit direction; an arc's centre, unit start direction, unit normal,
// radius and sweep.
int line_hits_segment(NextHitPath *path, const double a[3], const double b[3], NextHitBest *best);
int line_hits_line(NextHitPath *path, const double p[3], const double d[3], NextHitBest *best);
int line_hits_arc(NextHitPath *path, const double centre[3], const double start_dir[3], const double normal[3],
                  double radius, double sweep, NextHitBest *best);
int arc_hits_segment(NextHitPath *path, const double a[3], const double b[3], NextHitBest *best);
int arc_hits_line(NextHitPath *path, const double p[3], const double d[3], NextHitBest *best);
int arc_hits_arc(NextHitPath *path, const double centre[3], const double start_dir[3], const double normal[3],
                 double radius, double sweep, NextHitBest *best);

// The point near an arc's start: a tenth of the radius along the tangent
// from the start, projected back onto the circle, on the side within the
// sweep; the end point when neither side is.
void arc_point_near_start(const double centre[3], const double start_dir[3], const double normal[3], double radius,
                          double sweep, double out[3]);
}
