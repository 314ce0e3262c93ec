// The network analysis of a pipe route: which element ends meet, where a
// branch lands on the side of a run (a tee junction), which runs continue
// straight through a node of several pipes, and the problems found on the
// way. It works on a copy of the route, which the item generation
// (pipe_items.h) goes on to change.
#pragma once

#include <vector>

#include "commands/creation/pipes/pipe_route.h"

constexpr int kPipeJunctionMax = 100;
constexpr int kPipeNodeEndsMax = 12;

// Connection words of an element end during the analysis.
enum PipeEndWord {
    kPipeUndecided = -500,
    kPipeFree = 0,
    kPipeJunctionBase = 200,  // 201..300: the end lands on junction (word - 200)
    kPipeNodeMark = 301,      // part of a node of several pipes, until the node is resolved
};

struct PipeJunction {
    double direction[3];  // the run's direction
    double radius;        // the run's radius
};

// A problem: its code (message (1, code + 15)) and the end it refers to.
struct PipeProblem {
    int code;
    int reference;
};

struct PipeNetwork {
    PipeRoute route;  // the working copy
    // word[j][0] the start of element j, word[j][1] its end: undecided, free,
    // an end reference (1..200: j for the end of j, j + 100 for its start),
    // a junction, or after the generation a code of how the end continues.
    int word[kPipeRouteMax + 1][2];
    // The element an element was joined into (0: none), and which end of
    // that element took over its far end.
    int merged_into[kPipeRouteMax + 1];
    int merged_end[kPipeRouteMax + 1];
    PipeJunction junctions[kPipeJunctionMax];
    int junction_count = 0;
    std::vector<PipeProblem> problems;
};

// The reference of an end (end 0 the start, 1 the end) and back.
int pipe_end_reference(int element, int end);
void pipe_end_decode(int reference, int *element, int *end);
// The point of an end in the working copy.
double *pipe_end_point(PipeNetwork &net, int element, int end);
// Whether the element takes part (neither a continuation record nor joined
// into another element).
bool pipe_element_live(const PipeNetwork &net, int element);

// Classifies an end point against the run A-B (unit direction, radius) for
// a branch of branch_radius whose other end is other: -1 not on the run's
// interior (an end within 1e-5 of A or B is moved onto it), 0 a valid
// branch point, 4 nearly parallel to the run, 5 shorter than the run
// radius, 6 closer to an end of the run than the branch radius.
int pipe_point_on_run(const double a[3], const double b[3], const double direction[3], double run_radius,
                      double point[3], const double other[3], double branch_radius);

// Copies the route into net and fills the connection words, the junctions
// and the problems. More than 100 junctions: message (1,15), IF-error 3.
void pipe_network_analyse(const PipeRoute &route, PipeNetwork &net);
