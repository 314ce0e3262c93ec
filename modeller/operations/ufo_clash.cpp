// The clash and validity fronts: whether two solids touch or penetrate
// (the intersection stage alone, in clash mode), and whether every face of
// one solid is planar.
#include "kernel/messages/output.h"
#include "modeller/boolean/bool_intersect.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/containment/brep_containment.h"
#include "modeller/operations/front_support.h"
#include "modeller/operations/ufo_fronts.h"
#include "modeller/operations/brep_passes.h"

namespace {

// The clash test proper on instances already found; see ufo_clash_test.
int clash_found_instances(UfoInstance *ia, UfoInstance *ib, int offset_choice, double distance, int32_t *clash) {
    if (!front_set_tolerance(ia, ib) || !front_move_into_frame(ia, ib)) return 0;
    uptr_a = ia->def;
    uptr_b = ib->def;
    front_clear_engine_marks(uptr_a);
    front_clear_engine_marks(uptr_b);
    if (((offset_choice & 1) && !brep_offset_vertices(uptr_a, distance)) ||
        ((offset_choice & 2) && !brep_offset_vertices(uptr_b, distance)))
        return front_fail("\nError - failed to offset a UFO\n");
    IntersectionFace *list_a = nullptr, *list_b = nullptr;
    int found = 0;
    const int done = bool_intersect_solids(kBoolClash, &list_a, &list_b, &found);
    front_empty_intersection_pools();
    if (!done) return front_fail("\nError - failed to intersect the two solids\n");
    *clash = found;
    return 1;
}

}  // namespace

int ufo_clash_test(int32_t a, int32_t b, int offset_choice, int mode, double distance, int32_t *clash) {
    *clash = 0;
    clash_mode = mode == 1;
    bool_break_clear();
    UfoInstance *ia = front_find(a);
    UfoInstance *ib = ia ? front_find(b) : nullptr;
    if (!ib) return 0;
    // One instance given twice would be freed twice.
    if (ia == ib) return front_fail("\nError - failed to find instance of the UFO\n");
    const int done = clash_found_instances(ia, ib, offset_choice, distance, clash);
    ufo_instance_free(ia);
    ufo_instance_free(ib);
    return done;
}

int ufo_validity_test(int32_t id, int32_t *invalid) {
    *invalid = 0;
    bool_break_clear();
    UfoInstance *inst = front_find(id);
    if (!inst || !front_set_tolerance(inst, nullptr)) return 0;
    uptr_a = uptr_b = inst->def;
    int flag = 0;
    if (!brep_check_planarity(uptr_a, &flag)) return front_fail("\nError - failed to test validity of geometry\n");
    *invalid = flag;
    return 1;
}
