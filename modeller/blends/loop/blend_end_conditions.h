// Two tests the ends of an open chain blend make about the solid round an
// end vertex: whether the edges met turning about the vertex run square to
// the chain (an end in the plane square to the chain fits the solid there),
// and whether a point where the blend would meet an earlier round lies
// near enough this end of the chain to belong to it.
#pragma once
#include <cstdint>

#include "modeller/brep_store.h"

// Turns about vertex from edge in sense (1 counter-clockwise, 0
// clockwise), passing over tagged edges (those between facets of one
// curved surface) without counting them. *result 1 when each of the first
// count untagged edges met runs square to direction (unit) from point, 0
// as soon as one does not (a count past the vertex's other edges comes
// round to edge itself, which does not). 0 after "failed to get edge from edge".
int blend_edges_perpendicular(const SolidDefinition *def, const BrepEdge *edge, int32_t vertex, const double point[3],
                              const double direction[3], int sense, int count, int *result);

// Walks the chain from end_edge through its vertex away from end_vertex
// to the chain's other end, numbering the edges from 0. k is the first
// edge whose midpoint lies past x (walking away from this end). *flag 1
// when k is 0 or lies within the first half of the edges walked, 0 when
// it lies beyond, or no edge's midpoint lies past x. 0 after a message.
int blend_extension_near_end(SolidDefinition *def, BrepEdge *end_edge, BrepVertex *end_vertex, const double x[3],
                             int *flag);

// Whether r lies in the triangle abc (all in one plane): strictly inside
// (sides 0), or inside or on its sides but not at a corner (sides 1).
bool blend_point_in_triangle(const double a[3], const double b[3], const double c[3], const double r[3], int sides);
