// Intervals of a line in a face's plane: the stretches of the line that lie
// inside the face, each with the topology that bounds it at both ends. They
// are formed by sweeping a face's sorted intercept list from one end to the
// other. Records come from the interval pool.
#pragma once
#include "modeller/boolean/bool_records.h"

// Builds the interval list of face face_id of def from its sorted
// intercept list (line direction d, unit; face normal n, outward). The
// intercepts are read and kept (a vertex intercept's edge is replaced by
// the face's reference edge at the vertex); the caller returns both lists
// to their pools. Operation codes: 3 on the second operand makes the one
// wide split-plane interval; 6 adds single-point intervals where the line
// touches the face from outside at a vertex; 9 fails silently on an
// inconsistent crossing; the others behave like 2. Intervals are appended
// in the order they close. Returns 1, or 0 with a message.
int bool_form_intervals(SolidDefinition *def, int op, int32_t face_id, Intercept *list, const double d[3],
                        const double n[3], Interval **out);
