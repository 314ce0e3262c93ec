// Operations on whole instances: a second placed use of a definition, an
// independent transformed copy, release by id, and assemblies (chains of
// instances sharing an assembly number).
#pragma once
#include <cstdint>

// A new instance on the same definition with the next id; becomes the
// current instance. 1 with *new_id, 0 with *new_id 0.
int ufo_duplicate(int32_t id, int32_t *new_id);
// A copy of the definition placed by T after the source's placement
// (n is T's normal matrix; t_inv and n_inv their inverses).
int ufo_copy_transform(int32_t id, const double t[16], const double n[9], const double t_inv[16],
                       const double n_inv[9], int32_t *new_id);
// Releases one instance, or all (and resets the counters) when id is 0.
// 0 with a message when the id names no instance.
int ufo_kill(int32_t id);
// Releases the current instance when it has this id; a warning otherwise.
void ufo_kill_current(int32_t id);
// Joins the instances (or their assemblies) into one assembly chain and
// reports its number. Instances already in one chain are left as they are.
int ufo_assemble(int32_t id_a, int32_t id_b, int32_t *assembly);
