// Working records of the boolean engine: the intercepts and intervals of a
// line in a face's plane, the intersection lists of the two operands
// (faces, labelled points, edges) and the intersection loops with their
// null-edge pairs. They live only while one operation runs and come from
// the record pools of bool_pools.h; they point at each other and at the
// operands' records by address.
#pragma once
#include <cstdint>

#include "modeller/brep_records.h"

// One place where a face's boundary meets a line.
struct Intercept {
    double parameter;  // (point - line point) . line direction
    double point[3];
    BrepVertex *vertex;  // boundary vertex there, or null
    BrepEdge *edge;      // boundary edge it was found through, or null
    Intercept *next;     // ascending parameter
};

// One stretch of the line inside the face.
struct Interval {
    double start_parameter;
    double start_point[3];
    double end_parameter;
    double end_point[3];
    // Everything from here on is cleared when the pool hands one out.
    int point_flag;      // 1 for a single-point interval
    int direction_flag;  // 1 when the along edge starts at the start vertex
    BrepEdge *along;
    BrepVertex *start_vertex;
    BrepEdge *edge1, *edge2;
    BrepVertex *end_vertex;
    BrepEdge *edge3, *edge4;
    Interval *next;
};

struct IntersectionVertex;
struct IntersectionLoop;

// One face of an operand that carries intersection edges.
struct IntersectionFace {
    BrepFace *face;
    IntersectionVertex *first_vertex;  // ascending label
    IntersectionFace *prev, *next;  // ascending face id
};

struct IntersectionEdge;

// One labelled end point of intersection edges within a face.
struct IntersectionVertex {
    double point[3];
    double reference[3];      // unit vector along the depart edge
    double perpendicular[3];  // unit(reference x face normal)
    // Everything from here on is cleared when the pool hands one out.
    BrepVertex *vertex;  // this operand's vertex there, or null
    int32_t label;       // the vertex id, or minus the other operand's
    BrepEdge *depart;
    IntersectionEdge *first_edge;  // ascending angle
    IntersectionFace *owner;
    IntersectionVertex *prev, *next;
};

// One intersection edge leaving an IntersectionVertex.
struct IntersectionEdge {
    double angle;  // from the reference direction, in [0, 2pi)
    // Everything from here on is cleared when the pool hands one out.
    IntersectionLoop *loop;
    BrepEdge *existing;  // the operand's edge it runs along, or null
    BrepVertex *end_vertex;
    int32_t end_label;
    IntersectionEdge *twin;  // the same edge in the other operand's list
    IntersectionVertex *owner;
    IntersectionEdge *prev, *next;
};

// One corner of an intersection loop: the null edge of each operand.
struct NullEdgePair {
    BrepVertex *a_in, *a_out;
    BrepEdge *a_null, *a_existing;
    BrepVertex *b_in, *b_out;
    BrepEdge *b_null, *b_existing;
    NullEdgePair *next;
};

struct IntersectionLoop {
    NullEdgePair *first_pair;
    IntersectionLoop *next;
};
