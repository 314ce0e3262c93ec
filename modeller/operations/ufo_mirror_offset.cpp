// The fronts that change one solid in place: mirroring it about a plane
// and joining it to its image, and offsetting every face plane by one
// distance.
#include "kernel/messages/output.h"
#include "modeller/boolean/bool_assemble.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/operations/front_support.h"
#include "modeller/operations/ufo_fronts.h"
#include "modeller/modeller_geometry.h"
#include "modeller/operations/brep_passes.h"

int ufo_mirror(int32_t id, const double n[3], const double p[3], int32_t *out_id) {
    *out_id = 0;
    bool_break_clear();
    UfoInstance *inst = front_find(id);
    if (!inst || !front_set_tolerance(inst, nullptr)) return 0;
    uptr_a = inst->def;
    double n_local[3], p_local[3], d;
    if (!front_local_plane(inst, n, p, n_local, p_local, &d)) return 0;
    double m[16], reflect[9];
    mirror_matrix(n_local, p_local, m);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) reflect[3 * r + c] = m[4 * r + c];
    // Class words left by earlier operations would be taken for glue
    // pairs.
    front_clear_engine_marks(uptr_a);
    int in_plane = 0;
    if (!brep_mirror_prepare(uptr_a, n_local, p_local, &in_plane))
        return front_fail("\nError - this plane cannot mirror the solid\n");
    if (!bool_mirror_copy_shells(uptr_a, m, reflect)) return front_fail("\nError - failed to mirror the solid\n");
    front_check_stage(uptr_a, false);
    if (in_plane > 0 && !GLUE(uptr_a, in_plane, 0)) return front_fail("\nError - failed to glue the solids\n");
    front_check_stage(uptr_a, false);
    *out_id = id;
    return 1;
}

int ufo_offset_solid(int32_t id, double distance) {
    UfoInstance *inst = front_find(id);
    if (!inst || !front_set_tolerance(inst, nullptr)) return 0;
    uptr_a = inst->def;
    return brep_offset_vertices(uptr_a, distance);
}
