// The pieces every operation front of the modeller shares; see
// front_support.h.
#include "modeller/operations/front_support.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "kernel/messages/output.h"
#include "modeller/boolean/bool_loops.h"
#include "modeller/boolean/bool_pools.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/brep_check.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

// Shared steps that the operation fronts string together: find an instance, scale the tolerance to
// its size, bring operands into one frame, run the loop stages and wrap the result as an instance.
// The steps pass solids through the globals uptr_a, uptr_b and uptr_c and measure with
// modeller_tol, so a front sets the tolerance and the operand pointers before it cuts. Steps that
// can fail print a message and return 0 or null, which the front passes on.
int front_fail(const char *message) {
    vel_printf("%s", message);
    return 0;
}

UfoInstance *front_find(int32_t id) {
    UfoInstance *inst = nullptr;
    if (!ufo_find_instance(id, &inst) || !inst) {
        vel_printf("\nError - failed to find instance of the UFO\n");
        return nullptr;
    }
    return inst;
}

bool front_world_box(const UfoInstance *inst, const double *m, double min[3], double max[3]) {
    const double *lo = brep_point(inst->def, inst->def->box_min), *hi = brep_point(inst->def, inst->def->box_max);
    if (!lo || !hi) return false;
    // The corners are copied first because box_transform works in place; the definition's own
    // records stay in local coordinates.
    vec_copy3(lo, min);
    vec_copy3(hi, max);
    box_transform(m ? m : inst->placement, min, max);
    return true;
}

// m replaces the placement of a only; b is measured with its own. Boxes whose longest sides are 5
// and 10 give a tolerance of 1e-6. On failure the previous tolerance stays in force.
int front_set_tolerance(const UfoInstance *a, const UfoInstance *b, const double *m) {
    double side = 0.0;
    for (const UfoInstance *inst : {a, b}) {
        if (!inst) continue;
        double min[3], max[3];
        if (!front_world_box(inst, inst == a ? m : nullptr, min, max)) return front_fail(kMsgFailedToFindAddress);
        for (int i = 0; i < 3; ++i) side = std::max(side, max[i] - min[i]);
    }
    modeller_tol = 1e-7 * side;
    return 1;
}

int front_move_into_frame(UfoInstance *a, UfoInstance *b) {
    // Both operands are cut in place, so one definition cannot serve as
    // both: the second gets a copy of its own.
    if (a->def == b->def) {
        SolidDefinition *copy;
        // Copying comes before the counts change, so a failed copy leaves both instances as they
        // were. Two sharers then end with a count of 1 each, which lets ufo_boolean reuse the
        // first definition in place.
        if (!solid_definition_copy(b->def, &copy)) return 0;
        b->def->use_count -= 1;
        copy->use_count = 1;
        b->def = copy;
    }
    double m[16], n[9];
    // Goes from b's frame to world and then into a's, so the solid keeps its world position. With
    // a shifted by 10 along x and b by 12, b's local origin lands at x = 2.
    mat_mult(4, a->inverse_placement, b->placement, m);
    mat_mult(3, a->inverse_normal_matrix, b->normal_matrix, n);
    if (!ufo_apply_matrix(b->def, m, n)) return front_fail("\nError - failed to instantiate a UFO\n");
    // b's matrices are overwritten only now, since the products above need the old ones.
    mat_copy(4, a->placement, b->placement);
    mat_copy(4, a->inverse_placement, b->inverse_placement);
    mat_copy(3, a->normal_matrix, b->normal_matrix);
    mat_copy(3, a->inverse_normal_matrix, b->inverse_normal_matrix);
    return 1;
}

int front_local_plane(const UfoInstance *inst, const double n[3], const double p[3], double n_local[3],
                      double p_local[3], double *d) {
    double raw[3];
    mat4_apply_point(inst->inverse_placement, p, p_local);
    mat3_apply_vector(inst->inverse_normal_matrix, n, raw);
    // The length is tested before scaling, so n need not be a unit vector. As n_local is one, d is
    // a true local distance: normal (0,0,1) through (3,4,5) gives 5.
    if (tol_zero(vec_len3(raw)) || !vec_unit3(raw, n_local))
        return front_fail("\nError - ufo has invalid instancing matrix\n");
    *d = vec_dot3(n_local, p_local);
    return 1;
}

void front_empty_intersection_pools() {
    pool_put_intercepts(nullptr);
    pool_put_intervals(nullptr);
    pool_put_isect_faces(nullptr);
    pool_put_isect_vertices(nullptr);
    pool_put_isect_edges(nullptr);
}

void front_empty_loop_pools() {
    pool_put_isect_loops(nullptr);
    pool_put_null_edge_pairs(nullptr);
}

void front_free_result() {
    solid_definition_free(uptr_c);
    // Cleared so that no later step reaches the freed definition.
    uptr_c = nullptr;
}

void front_clear_engine_marks(SolidDefinition *def) {
    brep_clear_marks(def, 1 | 2 | 4 | 8);
    brep_for_each_live<BrepFace>(def, [](BrepFace &f) { f.copy_link = 0; });
    brep_for_each_live<BrepLoop>(def, [](BrepLoop &l) { l.copy_link = 0; });
    brep_for_each_live<BrepEdge>(def, [](BrepEdge &e) { e.copy_link = 0; });
    brep_for_each_live<BrepVertex>(def, [](BrepVertex &v) { v.copy_link = 0; });
}

void front_check_stage(const SolidDefinition *def, bool pieces) {
#ifndef NDEBUG
    BrepCounts counts;
    std::string report;
    const bool whole = brep_check(def, &counts, &report) == 1;
    // Accepts a report that starts with the Euler line and whose first newline is its last
    // character, so a second complaint after it still stops the program.
    const bool pieces_only = pieces && report.rfind("Euler-Poincare:", 0) == 0 && report.find('\n') + 1 == report.size();
    if (!whole && !pieces_only) vel_printf("\nError - solid definition damaged:\n%s", report.c_str());
    assert(whole || pieces_only);
#else
    (void)def;
    (void)pieces;
#endif
}

// The stages depend on their order: forming loops consumes the face lists, while joining and
// killing both work on the loops, so the loop pools are emptied only after the last use.
int front_cut_operands(int op, IntersectionFace **list_a, IntersectionFace **list_b, int *pairs, bool *stopped) {
    *pairs = 0;
    *stopped = false;
    IntersectionLoop *loops = nullptr;
    if (!bool_form_intersection_loops(op, list_a, list_b, &loops)) {
        front_empty_intersection_pools();
        front_empty_loop_pools();
        return front_fail("\nError - failed to form intersection loop\n");
    }
    front_empty_intersection_pools();
    front_check_stage(uptr_a, false);
    front_check_stage(uptr_b, false);
    // The assignment is intended: a break leaves with 1 and *stopped set, so callers must test
    // *stopped before going on.
    if ((*stopped = bool_break_requested())) return front_empty_loop_pools(), 1;
    if (!bool_join_null_edges(op, loops)) {
        front_empty_loop_pools();
        return front_fail("\nError - failed to join all null edges\n");
    }
    front_check_stage(uptr_a, false);
    front_check_stage(uptr_b, false);
    if ((*stopped = bool_break_requested())) return front_empty_loop_pools(), 1;
    // The outcome is kept in a variable so that the pools are emptied whether or not the kill
    // succeeded.
    const int killed = bool_kill_null_edges(loops, pairs);
    front_empty_loop_pools();
    if (!killed) return front_fail("\nError - failed to kill all null edges\n");
    // From here an operand may lie in several pieces within one shell record, so the Euler sum may
    // disagree.
    front_check_stage(uptr_a, true);
    front_check_stage(uptr_b, true);
    *stopped = bool_break_requested();
    return 1;
}

int front_result_instance(const UfoInstance *like, int32_t *id) {
    UfoInstance *r = ufo_instance_new(uptr_c);
    if (!r) {
        front_free_result();  // the out-of-memory line is printed already
        return 0;
    }
    // The new instance now holds the definition; a pointer left here would let front_free_result
    // free it underneath.
    uptr_c = nullptr;
    // Taken only once the instance exists, so a failure uses up no id. With 7 next, the result
    // gets 7 and the counter moves to 8.
    r->id = ufo_state.ufo_next_id++;
    mat_copy(4, like->placement, r->placement);
    mat_copy(4, like->inverse_placement, r->inverse_placement);
    mat_copy(3, like->normal_matrix, r->normal_matrix);
    mat_copy(3, like->inverse_normal_matrix, r->inverse_normal_matrix);
    *id = r->id;
    return 1;
}
