// The boolean front: union, difference and intersection of two solid
// instances run end to end through the engine's stages (intersection,
// loops and null edges, assembly and glue), and the dispatcher of solid
// operations through which the rest of the program and plug-ins ask for
// them.
#pragma once
#include <cstdint>

// Union (0), difference a minus b (1) or intersection (2) of instances a
// and b. Both operands' definitions are consumed (cut in place); the
// result is a new instance placed like a, its id in *result (0 when the
// result is empty or a break stopped the operation). Returns 1 done, 0
// failed after a message.
int ufo_boolean(int code, int32_t a, int32_t b, int32_t *result);

extern "C" {
// The dispatcher of operations on solids: codes 0, 1 and 2 are the
// booleans of a and b (their instances stay in the list; their definitions
// are used up), code 4 joins a and b into an assembly (its number in
// *result). Every other code reports that it is not implemented. *err is 0
// on success, 1 after a message.
void ufo_operation(const int32_t *code, const int32_t *a, const int32_t *b, const int32_t *split1,
                   const int32_t *split2, const double normal[3], const double point[3], int32_t *result,
                   int32_t *second, int32_t *third, int32_t *err);
}
