// The dispatcher of solid operations through which the rest of the
// program and plug-ins ask for the fronts of modeller/operations/.
#pragma once
#include <cstdint>

#include "modeller/operations/ufo_fronts.h"

extern "C" {
// The dispatcher of operations on solids: codes 0, 1 and 2 are the
// booleans of a and b (their instances stay in the list; their definitions
// are used up), code 4 joins a and b into an assembly (its number in
// *result), code 5 mirrors a about the plane through point with normal
// (*result is a again), codes 3 (split) and 10 (section) cut a by that
// plane (*result the kept part or 0, *second the uncut flag, *third the
// in-plane flag; *split1 the quiet flag, *split2 the section flag, which
// code 10 sets anyway). Every other code reports that it is not
// implemented. *err is 0 on success, 1 after a message.
void ufo_operation(const int32_t *code, const int32_t *a, const int32_t *b, const int32_t *split1,
                   const int32_t *split2, const double normal[3], const double point[3], int32_t *result,
                   int32_t *second, int32_t *third, int32_t *err);
// ufo_operation by value, for the program's own calls.
void ufo_operate(int32_t code, int32_t a, int32_t b, int32_t quiet, int32_t section_flag, const double *normal,
                 const double *point, int32_t *result, int32_t *second, int32_t *third, int32_t *err);
}
