// Solid instances: the rest of the system names a solid by the id of a
// UfoInstance, a placed and counted use of a shared SolidDefinition. This
// layer keeps the one global list of live instances (newest first), the id
// counters (instances and assembly numbers from 101 up, temporary
// instances read from files from -101 down), lookup, creation, sharing and
// copying of definitions, release and the reset of the whole modeller.
#pragma once
#include <cstdint>

#include "modeller/brep_records.h"

struct UfoInstance {
    int32_t assembly;  // 0 when in no assembly
    int32_t id;        // 0 until the creating operation assigns one
    UfoInstance *prev, *next;                // global list, newest first
    UfoInstance *prev_member, *next_member;  // assembly chain, no head
    double placement[16];                    // definition -> world, by rows
    double inverse_placement[16];
    double normal_matrix[9];  // normals definition -> world
    double inverse_normal_matrix[9];
    SolidDefinition *def;  // holds one unit of its use count
};

// Global state of the instance layer.
struct UfoState {
    UfoInstance *ufo_instance_list = nullptr;
    int32_t ufo_next_id = 101;
    int32_t ufo_next_temp_id = -101;
    UfoInstance *ufo_current = nullptr;  // the modeller's current instance
};
extern UfoState ufo_state;

// A new instance on def (a new empty definition when null), pushed at the
// head of the list with id 0 and matrices unset; null on failure.
UfoInstance *ufo_instance_new(SolidDefinition *def);
// 1 and the instance whose id or assembly number is id; 0 otherwise. Ids
// 0..99 are refused without touching *out; a miss leaves *out null.
int ufo_find_instance(int32_t id, UfoInstance **out);
// An instance on a new empty definition with identity matrices and the
// next id; *err 0 done, 1 failed.
void ufo_create_instance(int32_t *id, int32_t *err);
// 1 and a new instance on the same definition with copied matrices, id 0.
int ufo_instance_clone(UfoInstance *inst, UfoInstance **out);
// 1 and a block-by-block copy of the definition (ids kept, use count 0).
int solid_definition_copy(const SolidDefinition *src, SolidDefinition **out);
// Unlinks an instance from the list and its assembly chain, releases its
// use of the definition (freed at zero uses) and frees the record.
void ufo_instance_free(UfoInstance *inst);
// Kills every instance and resets both counters.
void ufo_reset_instances();
// Bakes a placement into a definition's geometry. 0 on a singular normal
// matrix (definition untouched) or a damaged definition.
int ufo_apply_matrix(SolidDefinition *def, const double m[16], const double n[9]);
// Clears the class words of the kinds chosen by bits 1 shell, 2 face,
// 4 edge, 8 vertex, in every slot.
void brep_clear_marks(SolidDefinition *def, int kind_bits);
// Kills one instance, or all when *id is 0. Returns 1 done; 0 and *err 1
// when the id names no instance. Exported for plug-ins.
extern "C" int cokill(const int32_t *id, int32_t *err);
