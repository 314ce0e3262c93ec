// The parameter block of AREA, LENGTH, VOLUME, MASS and ZONE and the
// measurement worker that reads it.
#pragma once

#include <string>

// A variable or point range named in a measurement statement: the name, the
// element index of an array element (minus n for a register V<n> or P<n>, 0
// for a plain variable) and, for a range, its last index (0: no range).
struct MeasureRef {
    std::string name;  // at most 132 characters
    int index = 0;
    int last = 0;

    bool given() const { return !name.empty(); }
    // The number of points a range spans (last - |index| + 1).
    int count() const;
};

// The unit words of "units=" in their order; a unit is kept as its
// 1-based position in this list (0: none).
extern const char *const kMeasureUnitWords;

struct MeasureParams {
    int unit = 0;
    MeasureRef number_target;  // the main result
    MeasureRef point_target;   // a point variable (MASS) or a point range
    double density = 0.0;      // MASS; 0 or less means 1
    double zone_point[3] = {0, 0, 0};
    MeasureRef second_number_target;  // ZONE: the distance from the outline's plane
};

// The one block, cleared at the start of AREA, LENGTH, VOLUME, MASS and ZONE.
MeasureParams &measure_params();

// Fills a reference from a variable name (cut to 132 characters, upper-
// cased), an element index (0 none) and a last index (0 no range); a
// register name V<n> or P<n> without an index gets minus its number.
void measure_ref_set(MeasureRef &ref, const char *name, int index, int last);

extern "C" {
// The measurement worker: 2 length, 3 area, 4 volume, 5 zone, 7 mass
// properties of the current partition (or of the point range of the block).
// A measurement of items with the partition off or empty prints message
// (4, 42) and sets the IF-error flag to 3; the measurement steps report and
// store their own results and failures. Code 1 runs the node routine
// (item_nodes.h) and code 6 the order worker (item_order.h), each with the
// request its statement set before. Returns 1 when the step ran, 0 when it
// was refused.
int model_measure(int code);
}
