// Driving the boolean engine from two instances: the second operand is
// brought into the first one's frame, the stages run in order with the
// pools emptied after each, and the assembled result becomes a new
// instance placed like the first operand.
#include "modeller/boolean/bool_front.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "kernel/output.h"
#include "modeller/boolean/bool_assemble.h"
#include "modeller/boolean/bool_intersect.h"
#include "modeller/boolean/bool_loops.h"
#include "modeller/boolean/bool_pools.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/brep_check.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"
#include "modeller/ufo_assembly.h"
#include "modeller/ufo_instances.h"

namespace {

int fail(const char *message) {
    vel_printf("%s", message);
    return 0;
}

// In debug builds every stage leaves the definitions it edited whole: the
// invariant checker runs after it and stops the program on a broken link.
// After the split an operand is several pieces in one shell record, so
// only the Euler-Poincare sum may then disagree.
void check_stage(const SolidDefinition *def, bool split) {
#ifndef NDEBUG
    BrepCounts counts;
    std::string report;
    const bool whole = brep_check(def, &counts, &report) == 1;
    const bool pieces_only = split && report.rfind("Euler-Poincare:", 0) == 0 && report.find('\n') + 1 == report.size();
    if (!whole && !pieces_only) vel_printf("\nError - solid definition damaged:\n%s", report.c_str());
    assert(whole || pieces_only);
#else
    (void)def;
    (void)split;
#endif
}

void empty_intersection_pools() {
    pool_put_intercepts(nullptr);
    pool_put_intervals(nullptr);
    pool_put_isect_faces(nullptr);
    pool_put_isect_vertices(nullptr);
    pool_put_isect_edges(nullptr);
}

void empty_loop_pools() {
    pool_put_isect_loops(nullptr);
    pool_put_null_edge_pairs(nullptr);
}

void free_result() {
    solid_definition_free(uptr_c);
    uptr_c = nullptr;
}

// Clears the class words and copy links that earlier operations left on
// an operand, so that only this operation's marks select and glue.
void clear_engine_marks(SolidDefinition *def) {
    brep_clear_marks(def, 1 | 2 | 4 | 8);
    brep_for_each_live<BrepFace>(def, [](BrepFace &f) { f.copy_link = 0; });
    brep_for_each_live<BrepLoop>(def, [](BrepLoop &l) { l.copy_link = 0; });
    brep_for_each_live<BrepEdge>(def, [](BrepEdge &e) { e.copy_link = 0; });
    brep_for_each_live<BrepVertex>(def, [](BrepVertex &v) { v.copy_link = 0; });
}

// The world box of an instance's definition; false when a corner is
// missing.
bool world_box(const UfoInstance *inst, double min[3], double max[3]) {
    const double *lo = brep_point(inst->def, inst->def->box_min), *hi = brep_point(inst->def, inst->def->box_max);
    if (!lo || !hi) return false;
    vec_copy3(lo, min);
    vec_copy3(hi, max);
    box_transform(inst->placement, min, max);
    return true;
}

// The modeller tolerance from the largest side of both world boxes.
bool set_boolean_tolerance(const UfoInstance *a, const UfoInstance *b) {
    double amin[3], amax[3], bmin[3], bmax[3];
    if (!world_box(a, amin, amax) || !world_box(b, bmin, bmax)) return false;
    double side = 0.0;
    for (int i = 0; i < 3; ++i) side = std::max({side, amax[i] - amin[i], bmax[i] - bmin[i]});
    modeller_tol = 1e-7 * side;
    return true;
}

// The loop stages on the filled intersection lists; *pairs is the number
// of glue pairs. Returns 1 (also after a break: *stopped set) or 0.
int cut_operands(int code, IntersectionFace **list_a, IntersectionFace **list_b, int *pairs, bool *stopped) {
    IntersectionLoop *loops = nullptr;
    if (!bool_form_intersection_loops(code, list_a, list_b, &loops)) {
        empty_intersection_pools();
        empty_loop_pools();
        return fail("\nError - failed to form intersection loop\n");
    }
    empty_intersection_pools();
    check_stage(uptr_a, false);
    check_stage(uptr_b, false);
    if ((*stopped = bool_break_requested())) return empty_loop_pools(), 1;
    if (!bool_join_null_edges(loops)) {
        empty_loop_pools();
        return fail("\nError - failed to join all null edges\n");
    }
    check_stage(uptr_a, false);
    check_stage(uptr_b, false);
    if ((*stopped = bool_break_requested())) return empty_loop_pools(), 1;
    const int killed = bool_kill_null_edges(loops, pairs);
    empty_loop_pools();
    if (!killed) return fail("\nError - failed to kill all null edges\n");
    check_stage(uptr_a, true);
    check_stage(uptr_b, true);
    *stopped = bool_break_requested();
    return 1;
}

}  // namespace

int ufo_boolean(int code, int32_t a, int32_t b, int32_t *result) {
    *result = 0;
    bool_break_clear();
    UfoInstance *ia = nullptr, *ib = nullptr;
    if (!ufo_find_instance(a, &ia) || !ia || !ufo_find_instance(b, &ib) || !ib)
        return fail("\nError - failed to find instance of the UFO\n");
    // Both operands are cut in place, so one definition cannot serve as
    // both: the second gets a copy of its own.
    if (ia->def == ib->def) {
        SolidDefinition *copy;
        if (!solid_definition_copy(ib->def, &copy)) return 0;
        ib->def->use_count -= 1;
        copy->use_count = 1;
        ib->def = copy;
    }
    uptr_a = ia->def;
    uptr_b = ib->def;
    uptr_c = nullptr;
    if (!set_boolean_tolerance(ia, ib)) return fail(kMsgFailedToFindAddress);
    double m[16], n[9];
    mat_mult(4, ia->inverse_placement, ib->placement, m);
    mat_mult(3, ia->inverse_normal_matrix, ib->normal_matrix, n);
    if (!ufo_apply_matrix(uptr_b, m, n)) return fail("\nError - failed to instantiate a UFO\n");
    mat_copy(4, ia->placement, ib->placement);
    mat_copy(4, ia->inverse_placement, ib->inverse_placement);
    mat_copy(3, ia->normal_matrix, ib->normal_matrix);
    mat_copy(3, ia->inverse_normal_matrix, ib->inverse_normal_matrix);
    clear_engine_marks(uptr_a);
    clear_engine_marks(uptr_b);

    IntersectionFace *list_a = nullptr, *list_b = nullptr;
    int clash = 0;
    if (!bool_intersect_solids(code, &list_a, &list_b, &clash)) {
        empty_intersection_pools();
        return fail("\nError - failed to intersect the two solids\n");
    }
    check_stage(uptr_a, false);
    check_stage(uptr_b, false);
    if (bool_break_requested()) return empty_intersection_pools(), 1;
    int pairs = 0;
    if (list_a || list_b) {
        bool stopped = false;
        if (!cut_operands(code, &list_a, &list_b, &pairs, &stopped)) return 0;
        if (stopped) return 1;
    }
    empty_intersection_pools();
    if (!ANALYSE(uptr_b, code == kBoolUnion ? 1 : -1, code == kBoolDifference, 0) ||
        !ANALYSE(uptr_a, code == kBoolIntersection ? -1 : 1, 0, 0)) {
        free_result();
        return fail("\nError - failed to analyse solid \n");
    }
    if (uptr_c) check_stage(uptr_c, false);
    if (bool_break_requested()) return free_result(), 1;
    if (!uptr_c) {
        vel_printf("\nWarning - result of operation is null\n");
        return 1;
    }
    if (pairs > 0 && !GLUE(uptr_c, pairs, 0)) {
        free_result();
        return fail("\nError - failed to glue the solids\n");
    }
    check_stage(uptr_c, false);
    if (bool_break_requested()) return free_result(), 1;
    UfoInstance *r = ufo_instance_new(uptr_c);
    if (!r) {
        free_result();
        return 0;
    }
    uptr_c = nullptr;
    r->id = ufo_state.ufo_next_id++;
    mat_copy(4, ia->placement, r->placement);
    mat_copy(4, ia->inverse_placement, r->inverse_placement);
    mat_copy(3, ia->normal_matrix, r->normal_matrix);
    mat_copy(3, ia->inverse_normal_matrix, r->inverse_normal_matrix);
    *result = r->id;
    return 1;
}

void ufo_operation(const int32_t *code, const int32_t *a, const int32_t *b, const int32_t * /*split1*/,
                   const int32_t * /*split2*/, const double * /*normal*/, const double * /*point*/, int32_t *result,
                   int32_t * /*second*/, int32_t * /*third*/, int32_t *err) {
    *result = 0;
    *err = 0;
    switch (*code) {
        case kBoolUnion:
        case kBoolDifference:
        case kBoolIntersection: {
            static const char *const kFailed[] = {"\nError - failed to perform boolean union\n",
                                                  "\nError - failed to perform boolean difference\n",
                                                  "\nError - failed to perform boolean intersection\n"};
            if (!ufo_boolean(*code, *a, *b, result)) {
                vel_printf("%s", kFailed[*code]);
                *err = 1;
            }
            return;
        }
        case 4:
            if (!ufo_assemble(*a, *b, result)) {
                vel_printf("\nError - failed to create an assembly\n");
                *err = 1;
            }
            return;
        default:
            vel_printf("\nError - operation requested has not been implemented\n");
            *err = 1;
    }
}
