// Fuzz target: a solid-object file read into a solid; a solid that is
// accepted is walked by the invariant checker and the point-in-solid test
// before it is released, so that what the reader lets through is safe to
// walk.
#include "fuzz/fuzz_program.h"
#include "modeller/brep_check.h"
#include "modeller/containment/brep_containment.h"
#include "modeller/file/ufo_file.h"
#include "modeller/ufo_assembly.h"
#include "modeller/ufo_instances.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_file_statement(data, size, "fz.ufo", "");
    const int32_t temporary = 0;
    int32_t id = 0, err = 0;
    coread("fz.ufo", &temporary, &id, &err);
    if (err) return 0;
    UfoInstance *inst = nullptr;
    if (ufo_find_instance(id, &inst) && inst) {
        BrepCounts counts;
        brep_check(inst->def, &counts, nullptr);
        const double point[3] = {0.5, 0.25, 0.125};
        int side = 0;
        brep_point_in_solid(inst->def, point, &side);
    }
    ufo_kill(id);
    return 0;
}
