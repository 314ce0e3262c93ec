// The dispatcher of operations on solids: each code goes to its front.
#include "modeller/boolean/bool_front.h"

#include "kernel/messages/output.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/ufo_assembly.h"

// Sorts a request by its code and passes it to the front for booleans, assemblies, cuts or
// mirroring; ufo_operation unpacks pointer arguments and ends in the same switch. A front that
// returns zero gets a message of its kind and *err set to 1. *result and *err are cleared first,
// while *second and *third are not touched here and go only to ufo_split.
void ufo_operate(int32_t code, int32_t a, int32_t b, int32_t quiet, int32_t section_flag, const double *normal,
                 const double *point, int32_t *result, int32_t *second, int32_t *third, int32_t *err) {
    *result = 0;
    *err = 0;
    switch (code) {
        case kBoolUnion:
        case kBoolDifference:
        case kBoolIntersection: {
            // The table is indexed by the code itself, so its order must follow the codes 0, 1 and
            // 2: code 1 prints the difference message.
            static const char *const kFailed[] = {"\nError - failed to perform boolean union\n",
                                                  "\nError - failed to perform boolean difference\n",
                                                  "\nError - failed to perform boolean intersection\n"};
            if (!ufo_boolean(code, a, b, result)) {
                vel_printf("%s", kFailed[code]);
                *err = 1;
            }
            return;
        }
        case 4:
            if (!ufo_assemble(a, b, result)) {
                vel_printf("\nError - failed to create an assembly\n");
                *err = 1;
            }
            return;
        case kBoolSplit:
        case kBoolSection: {
            // The second and third results are the uncut and in-plane flags.
            const int section = code == kBoolSection || section_flag != 0;
            if (!ufo_split(code, a, quiet, section, normal, point, result, second, third)) {
                vel_printf(code == kBoolSplit ? "\nError - failed to split a UFO\n" : "\nError - failed to section a UFO\n");
                *err = 1;
            }
            return;
        }
        case 5:
            if (!ufo_mirror(a, normal, point, result)) {
                vel_printf("\nError - failed to mirror a UFOs\n");
                *err = 1;
            }
            return;
        default:
            vel_printf("\nError - operation requested has not been implemented\n");
            *err = 1;
    }
}

void ufo_operation(const int32_t *code, const int32_t *a, const int32_t *b, const int32_t *split1,
                   const int32_t *split2, const double *normal, const double *point, int32_t *result,
                   int32_t *second, int32_t *third, int32_t *err) {
    // The two flags may be null and then count as 0; code, a and b are read unconditionally, so
    // they must point at values.
    ufo_operate(*code, *a, *b, split1 ? *split1 : 0, split2 ? *split2 : 0, normal, point, result, second, third, err);
}
