// Chains of booleans against a running result, written down as data so
// that the same chain can be run beside Open CASCADE, counted by voxels
// (boxes on a grid) and run again by the modeller alone to compare the
// solid files it writes.
#pragma once
#include <string>
#include <vector>

#include "bench/differential/boolean_differential.h"

// One operand of a chain: a prism over the counter-clockwise polygon from
// z0 to z1, and the boolean (0 union, 1 difference, 2 intersection) that
// joins it to the running result (ignored for the first operand).
struct ChainOperand {
    int op = 0;
    std::vector<Point3> polygon;
    double z0 = 0.0, z1 = 0.0;
};

struct Chain {
    std::string name;
    std::vector<ChainOperand> operands;
    // Every operand is a box with corners on this grid (0 when not): the
    // exact volume of each step is then counted by voxels.
    double pitch = 0.0;
};

// A box from lo to hi as a chain operand.
ChainOperand chain_box(int op, const Point3 &lo, const Point3 &hi);

// A chain of steps unions and differences (and now and then an
// intersection) of boxes with corners on a grid of the given pitch, inside
// a cube of cells cells a side, from a seed.
Chain diff_grid_chain(unsigned seed, int steps, double pitch, int cells);
// A chain of steps booleans of boxes on a 0.5 grid and seven-sided prisms
// (corners to four decimals, heights on the grid) from a seed.
Chain diff_prism_chain(unsigned seed, int steps);

// The volume of the solid the operands make, one after another by their
// booleans, counted by random points in their box: each point is placed
// by the operands' own polygons, not by any modeller. *error is the
// count's standard error. A chain step where Open CASCADE's figure breaks
// the operation's bounds is judged by it (within five errors).
double diff_sampled_volume(const std::vector<const ChainOperand *> &ops, int points, double *error);

// Runs the chain, each step beside Open CASCADE (and beside the voxel
// count for a grid chain): a step agrees when the modeller's result
// agrees with Open CASCADE's and, on a grid, both volumes are the counted
// one. A refusal by the modeller's own rule (a non-manifold result) where
// Open CASCADE also sees one counts as agreement, and the chain goes on
// from the solid before that step.
ChainOutcome diff_run_chain(const Chain &chain);

// The modeller alone runs the chain: the bytes of the solid file of its
// final result (or of its last good one) followed by every message the
// steps printed, so that two runs can be compared byte for byte.
std::string diff_chain_solid_file(const Chain &chain);
