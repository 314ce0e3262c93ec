// The boolean front: union, difference and intersection of two solid
// instances. The second operand is brought into the first one's frame, the
// engine's stages run in order with the pools emptied after each, and the
// assembled result becomes a new instance placed like the first operand.
#include <algorithm>
#include <cmath>

#include "kernel/messages/output.h"
#include "modeller/boolean/bool_assemble.h"
#include "modeller/boolean/bool_intersect.h"
#include "modeller/boolean/bool_loops.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/brep_store.h"
#include "modeller/brep_store_walk.h"
#include "modeller/modeller_geometry.h"
#include "modeller/operations/front_support.h"
#include "modeller/operations/ufo_fronts.h"

namespace {

// Whether face f has its normal and every corner of its loops lies within
// the tolerance of the plane through its first corner.
bool face_in_its_plane(const SolidDefinition *def, const BrepFace &f) {
    const double *n = brep_point(def, f.normal);
    if (!n) return false;
    bool first = true;
    double level = 0.0;
    for (const BrepLoop *l = brep_find_loop(def, f.first_loop); l; l = brep_find_loop(def, l->next)) {
        const BrepEdge *e = l->ring_edge > 0 ? brep_find_edge(def, l->ring_edge) : nullptr;
        if (!e) continue;
        const BrepEdge *k = e;
        const int32_t start = e->ploop == l->id ? e->vstart : e->vend;
        int32_t at = start;
        for (int sides = 0; sides <= l->edge_count + 1; ++sides) {
            const double *p = brep_vertex_point(def, brep_find_vertex(def, at));
            if (!p) return false;
            const double d = vec_dot3(n, p);
            if (first) level = d, first = false;
            else if (!tol_zero(d - level)) return false;
            const bool positive = at == k->vstart;
            const int32_t next = positive ? k->pccw : k->nccw;
            at = positive ? k->vend : k->vstart;
            if (next > 0 && !(k = brep_find_edge(def, next))) return false;
            if (k == e && at == start) break;
        }
    }
    return true;
}

}  // namespace

int ufo_boolean(int code, int32_t a, int32_t b, int32_t *result) {
    *result = 0;
    bool_break_clear();
    UfoInstance *ia = front_find(a);
    UfoInstance *ib = ia ? front_find(b) : nullptr;
    if (!ib) return 0;
    if (!front_set_tolerance(ia, ib) || !front_move_into_frame(ia, ib)) return 0;
    uptr_a = ia->def;
    uptr_b = ib->def;
    uptr_c = nullptr;
    // The second operand's box, widened: the boolean changes no face of
    // the first that lies clear of it.
    double near_lo[3], near_hi[3];
    {
        const double *lo = brep_point(uptr_b, uptr_b->box_min), *hi = brep_point(uptr_b, uptr_b->box_max);
        if (!lo || !hi) return front_fail(kMsgFailedToFindAddress);
        double size = 1.0;
        for (int i = 0; i < 3; ++i) size = std::max({size, std::fabs(lo[i]), std::fabs(hi[i])});
        const double margin = 100.0 * modeller_tol * size;
        for (int i = 0; i < 3; ++i) near_lo[i] = lo[i] - margin, near_hi[i] = hi[i] + margin;
    }
    front_clear_engine_marks(uptr_a);
    front_clear_engine_marks(uptr_b);
    if (!bool_outline_first(uptr_a, near_lo, near_hi) || !bool_outline_first(uptr_b, nullptr, nullptr))
        return front_fail("\nError - failed to intersect the two solids\n");

    IntersectionFace *list_a = nullptr, *list_b = nullptr;
    int clash = 0;
    if (!bool_intersect_solids(code, &list_a, &list_b, &clash)) {
        front_empty_intersection_pools();
        return front_fail("\nError - failed to intersect the two solids\n");
    }
    front_check_stage(uptr_a, false);
    front_check_stage(uptr_b, false);
    if (bool_break_requested()) return front_empty_intersection_pools(), 1;
    int pairs = 0;
    if (list_a || list_b) {
        bool stopped = false;
        if (!front_cut_operands(code, &list_a, &list_b, &pairs, &stopped)) return 0;
        if (stopped) return 1;
    }
    front_empty_intersection_pools();
    const int selector_a = code == kBoolIntersection ? -1 : 1;
    bool analysed;
    const bool in_place = uptr_a->use_count == 1;
    if (in_place) {
        // The first operand is used by its instance alone, which the
        // boolean consumes: its definition becomes the result where it
        // lies and the instance is left an empty one.
        SolidDefinition *taken = uptr_a, *empty = solid_definition_new();
        if (!empty) return 0;
        ia->def = empty;
        empty->use_count = 1;
        taken->use_count = 0;
        uptr_a = nullptr;
        if (!bool_keep_in_place(taken, selector_a)) {
            solid_definition_free(taken);
            return front_fail("\nError - failed to analyse solid \n");
        }
        if (taken->first_shell) uptr_c = taken;
        else solid_definition_free(taken);
        analysed = ANALYSE(uptr_b, code == kBoolUnion ? 1 : -1, code == kBoolDifference, 0);
    } else {
        analysed = ANALYSE(uptr_b, code == kBoolUnion ? 1 : -1, code == kBoolDifference, 0) &&
                   ANALYSE(uptr_a, selector_a, 0, 0);
    }
    if (!analysed) {
        front_free_result();
        return front_fail("\nError - failed to analyse solid \n");
    }
    if (uptr_c) front_check_stage(uptr_c, false);
    if (bool_break_requested()) return front_free_result(), 1;
    if (!uptr_c) {
        vel_printf("\nWarning - result of operation is null\n");
        return 1;
    }
    if (pairs > 0 && !GLUE(uptr_c, pairs, 0)) {
        front_free_result();
        return front_fail("\nError - failed to glue the solids\n");
    }
    front_check_stage(uptr_c, false);
    if (bool_break_requested()) return front_free_result(), 1;
    // Every face of a result lies in a plane: one without its normal, or
    // one whose corners stand further apart across the plane than the
    // tolerance (faces a few tolerances apart half merged), is measured,
    // drawn and cut wrongly later, so the result is refused rather than
    // returned as if it were sound.
    // Faces of the first operand clear of the second one's box are as
    // they were (the cut and the glue work only where both meet).
    bool planeless = false;
    brep_for_each_live<BrepFace>(uptr_c, [&](BrepFace &f) {
        if (planeless) return;
        const double *lo = brep_point(uptr_c, f.box_min), *hi = brep_point(uptr_c, f.box_max);
        if (lo && hi && in_place)
            for (int i = 0; i < 3; ++i)
                if (hi[i] < near_lo[i] || lo[i] > near_hi[i]) return;
        planeless = !face_in_its_plane(uptr_c, f);
    });
    if (planeless) {
        front_free_result();
        return front_fail("\nError - result has a face out of its plane\n");
    }
    return front_result_instance(ia, result);
}
