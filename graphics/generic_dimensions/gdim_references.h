// The geometry a g-dimension reads from the items it refers to: a point
// (point item, submodel origin, a one-point vector series), a segment (a
// two-point vector series), an unbounded line (line item) or an arc; and
// the rules that say which item types suit each constraint kind.
#pragma once

struct ItemRecord;

enum class GdimShape { kPoint, kSegment, kLine, kArc, kPolyline, kOther };

// One reference's geometry. Point: a. Segment: a to b. Line: its point a
// and b = a + its direction. Arc: centre a, radius, normal, start
// direction and sweep.
struct GdimRef {
    int type = 0;
    GdimShape shape = GdimShape::kOther;
    double a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
    double normal[3] = {0, 0, 1}, start[3] = {1, 0, 0};
    double radius = 0, sweep = 0;
};

// Reads the geometry of a referenced item. False when the inquiry fails (a
// block too small for its type, a vector series without points).
bool gdim_read_reference(const ItemRecord *item, GdimRef *ref);

// The type rule of a constraint kind (4 to 13 and above) over the types of
// its references (0 for a reference not given): 0 when they suit it, else
// the kind's GdimError.
int gdim_constraint_rule(int kind, const int types[4]);
