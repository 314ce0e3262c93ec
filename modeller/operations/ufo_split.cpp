// The split and section front: a solid is cut by a plane and the part on
// the side the plane's normal points to, closed by the piece of the plane
// inside the solid, becomes a new instance placed like the solid.
#include "kernel/messages/output.h"
#include "modeller/boolean/bool_assemble.h"
#include "modeller/boolean/bool_intersect.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/brep_store.h"
#include "modeller/operations/front_support.h"
#include "modeller/operations/ufo_fronts.h"
#include "modeller/primitives/primitive_solids.h"

namespace {

// Frees the lamina (uptr_b) when it is still held.
void free_lamina() {
    solid_definition_free(uptr_b);
    uptr_b = nullptr;
}

// The cut of uptr_a by the lamina: intersection, loops and null edges.
// *pairs is the number of glue pairs; *stopped after a break. The lamina
// is freed on failure. 1 done, 0 failed after a message.
int cut_by_lamina(int code, int32_t *in_plane, int *pairs, bool *stopped) {
    IntersectionFace *list_a = nullptr, *list_b = nullptr;
    int flag = 0;
    const int done = bool_intersect_split_face(code, &list_a, &list_b, &flag);
    *in_plane = flag;
    if (!done) {
        front_empty_intersection_pools();
        free_lamina();
        return front_fail("\nError - failed to split solid \n");
    }
    if ((*stopped = bool_break_requested())) return front_empty_intersection_pools(), 1;
    if (list_a || list_b) {
        if (!front_cut_operands(kBoolSplit, &list_a, &list_b, pairs, stopped)) return free_lamina(), 0;
        if (*stopped) return 1;
    }
    front_empty_intersection_pools();
    return 1;
}

}  // namespace

int ufo_split(int code, int32_t id, int quiet, int section, const double n[3], const double p[3], int32_t *new_id,
              int32_t *uncut, int32_t *in_plane) {
    *new_id = 0;
    *in_plane = 0;
    *uncut = 1;
    bool_break_clear();
    UfoInstance *inst = front_find(id);
    if (!inst || !front_set_tolerance(inst, nullptr)) return 0;
    uptr_a = inst->def;
    uptr_b = uptr_c = nullptr;
    const double *lo = brep_point(uptr_a, uptr_a->box_min), *hi = brep_point(uptr_a, uptr_a->box_max);
    if (!lo || !hi) return front_fail(kMsgFailedToFindAddress);
    double n_local[3], p_local[3], d;
    if (!front_local_plane(inst, n, p, n_local, p_local, &d)) return 0;
    if (!ufo_build_split_plane(n_local, d, lo, hi, &uptr_b))
        return front_fail("\nError - failed to create splitting plane\n");
    front_clear_engine_marks(uptr_a);

    int pairs = 0;
    bool stopped = false;
    if (!cut_by_lamina(code, in_plane, &pairs, &stopped)) return 0;
    if (stopped) return free_lamina(), 1;
    const int lamina_done = ANALYSE(uptr_b, -1, 1, section);
    free_lamina();
    if (!lamina_done || !ANALYSE(uptr_a, 1, 0, 0)) {
        front_free_result();
        return front_fail("\nError - failed to analyse solid \n");
    }
    if (bool_break_requested()) return front_free_result(), 1;
    if (!uptr_c) {
        if (code == kBoolSplit && !quiet) vel_printf("\nWarning - result of operation is null\n");
        return 1;
    }
    if (pairs > 0) {
        *uncut = 0;
        if (!GLUE(uptr_c, pairs, section)) {
            front_free_result();
            return front_fail("\nError - failed to glue the solids\n");
        }
    }
    front_check_stage(uptr_c, false);
    if (bool_break_requested()) return front_free_result(), 1;
    return front_result_instance(inst, new_id);
}
