// What the operation fronts of the modeller share: finding an instance and
// its world box, the data-scaled tolerance, the relative placement that
// carries one instance's definition into another's frame, a plane carried
// into an instance's frame, emptying the engine's pools, and turning the
// assembled result into a new instance.
#pragma once
#include <cstdint>

#include "modeller/boolean/bool_records.h"
#include "modeller/brep_records.h"
#include "modeller/ufo_instances.h"

// Prints the message and returns 0, the fronts' failure value.
int front_fail(const char *message);

// The instance with that id, or null after "failed to find instance of the
// UFO".
UfoInstance *front_find(int32_t id);

// The world box of an instance's definition (its corner records carried by
// m, the placement when null); false when a corner record is missing.
bool front_world_box(const UfoInstance *inst, const double *m, double min[3], double max[3]);

// Sets the modeller tolerance to 1e-7 times the largest side of the world
// boxes of a and (when given) b. 0 after "failed to find address" when a
// corner record is missing.
int front_set_tolerance(const UfoInstance *a, const UfoInstance *b, const double *m = nullptr);

// Carries b's definition into a's frame (b takes a's matrices), after
// giving b a definition of its own when both share one. 0 after "failed to
// instantiate a UFO".
int front_move_into_frame(UfoInstance *a, UfoInstance *b);

// The plane through world point p with normal n in the instance's frame:
// local unit normal and point, and d = n.p. 0 after "ufo has invalid
// instancing matrix" when the normal maps to zero.
int front_local_plane(const UfoInstance *inst, const double n[3], const double p[3], double n_local[3],
                      double p_local[3], double *d);

// Empties the intercept, interval and intersection-list pools, or the
// intersection-loop and null-edge pools.
void front_empty_intersection_pools();
void front_empty_loop_pools();

// Frees uptr_c and forgets it.
void front_free_result();

// Clears the class words and copy links that earlier operations left, so
// that only this operation's marks select and glue.
void front_clear_engine_marks(SolidDefinition *def);

// In debug builds stops the program when a stage left a definition with a
// broken link; with pieces, an Euler-Poincare sum that disagrees is
// allowed (an operand cut into pieces in one shell record).
void front_check_stage(const SolidDefinition *def, bool pieces);

// The loop stages on filled intersection lists (op as the engine's codes):
// loops, joins and kills, the pools emptied on every path. *pairs is the
// number of glue pairs, *stopped set after a break. 1 done (also after a
// break), 0 after a message.
int front_cut_operands(int op, IntersectionFace **list_a, IntersectionFace **list_b, int *pairs, bool *stopped);

// Makes uptr_c a new instance placed like like, with the next id in *id.
// 0 after "system has run out of memory" (uptr_c freed).
int front_result_instance(const UfoInstance *like, int32_t *id);
