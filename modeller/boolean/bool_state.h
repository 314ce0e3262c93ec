// The boolean engine's global state: the two operands edited in place and
// the result of the running operation, the operation codes, the clash
// switch and the face point limit of the face analysis. One boolean, clash,
// split or section runs at a time.
#pragma once
#include "modeller/brep_records.h"

// The band, in tolerances, within which the intersection stage takes a
// vertex as on a plane, a point as on an edge and an edge as along the
// cutting line: the plain tolerance, as the listing of intercepts and the
// merge of intervals use. With a tenfold band there, the corners of a face
// a few tolerances off the other face's plane were taken as on it in one
// face pair and as off it in the next, so the intersection loop did not
// close ("failed to find next intersection", "intersection edges are
// inconsistent") where a valid solid exists.
constexpr double kBoolBand = 1.0;

// Operation codes of the engine.
enum BoolOperation {
    kBoolUnion = 0,
    kBoolDifference = 1,  // first minus second
    kBoolIntersection = 2,
    kBoolSplit = 3,
    kBoolTouchingPoints = 6,
    kBoolClash = 8,
    kBoolSelfIntersection = 9,
    kBoolSection = 10,
};

// Class word of an existing edge along which an intersection edge has been
// listed.
constexpr int32_t kEdgeClassAlongIntersection = -2;

extern SolidDefinition *uptr_a;  // first operand
extern SolidDefinition *uptr_b;  // second operand
extern SolidDefinition *uptr_c;  // result being assembled
// 1 when only penetration counts as a clash, 0 when any contact does; it
// keeps its last value.
extern int clash_mode;

// Polls the break key between the engine's steps. Polling clears the
// key's state, so a break once seen is kept until bool_break_clear (called
// by each front as it starts) and every enclosing loop stops on it.
bool bool_break_requested();
void bool_break_clear();

// The face point limit: the most edges the face analysis accepts in one
// loop. Setting 0 or below, or clearing, gives the default of 4096.
constexpr int kDefaultFaceLimit = 4096;
void ex_set_face_limit(int limit);
void ex_clear_face_limit();
int ex_face_limit();
