// Near-crossings of edges between the two operands of a boolean, listed
// once before the face pairs are intersected so that every face pair
// around one decides it alike.
#pragma once
#include "modeller/brep_records.h"

// Whether segment pa-qa and segment pb-qb pass within the tolerance of each
// other at points away from all four ends, and not nearly parallel. Then
// *sa and *sb are the fractions along each at the closest approach and
// on_a and on_b the closest points on each.
bool bool_edges_near_crossing(const double pa[3], const double qa[3], const double pb[3], const double qb[3],
                              double *sa, double *sb, double on_a[3], double on_b[3]);

// Lists every such pair of edges of a and b (but those meeting to the
// rounding of the data) for the running intersection stage, while a
// BoolEdgeCrossingScope lives. Returns 1, or 0 with a message.
int bool_record_edge_crossings(const SolidDefinition *a, const SolidDefinition *b);

// The decision for an interval end of A at end_a and one of B at end_b
// that both lie within ten tolerances of one listed pair's closest points:
// -1 when the pair's gap is within three quarters of the tolerance (the
// edges cross: the ends are one point), 1 when it is wider (they pass
// apart: the ends are two points), 0 when no listed pair is near.
int bool_edge_crossing_at(const double end_a[3], const double end_b[3]);

// Holds the list of near-crossings for one intersection stage and empties
// it at its end.
class BoolEdgeCrossingScope {
public:
    BoolEdgeCrossingScope() = default;
    ~BoolEdgeCrossingScope();
    BoolEdgeCrossingScope(const BoolEdgeCrossingScope &) = delete;
    BoolEdgeCrossingScope &operator=(const BoolEdgeCrossingScope &) = delete;
};
