// The pipe items of an executed route: the bend geometry between two
// elements, the generation of pipe, bend and tee items from the analysed
// network, and the report of the problems found, labelled in the graphics.
#pragma once

#include "commands/creation/pipes/pipe_network.h"

struct PipeBend {
    double tangent1[3], corner[3], tangent2[3], centre[3], axis[3], u1[3], u2[3];
    double pipe_radius, bend_radius;
};

// The bend at corner between the far points f1 and f2: 0 with the bend, 1
// when the bend radius is not larger than the pipe radius, -2 when the
// legs are in line or reversed, 2 when the bend does not fit on a leg (its
// tangent length exceeds the leg by more than 0.0005; a tangent point
// within that of a far point is that point).
int pipe_bend_geometry(const double f1[3], const double corner[3], const double f2[3], double pipe_radius,
                       double bend_radius, PipeBend *bend);

// Creates the items of the analysed network on the fragment with the fill
// pair (fill word, tile): pipes (type kind + 4), bends and tees in route
// order. A builder failure ends it (items made stay). The id of the first
// item made, 0 when none.
int pipe_items_generate(PipeNetwork &net, int fragment, const int fill[2]);

// The problems: IF-error 3, message (1,28) between empty lines, then each
// problem's message and a line of its label letter (A..Z, again after Z)
// and the point, the letter also drawn at the point.
void pipe_problem_report(PipeNetwork &net);

extern "C" {
// The kind's execute: analysis, items, report, commit.
void pipe_execute(void);
}
