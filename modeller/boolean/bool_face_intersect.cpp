// The intersection stage of booleans and clash tests: solids, shells and
// faces are paired by their boxes, each face pair with crossing planes is
// cut by the line of the two planes and its interval lists compared; the
// shells that met nothing are classed by a point-in-solid test.
#include <algorithm>
#include <cmath>

#include "kernel/messages/output.h"
#include "modeller/boolean/bool_edge_crossings.h"
#include "modeller/boolean/bool_intercepts.h"
#include "modeller/boolean/bool_intersect.h"
#include "modeller/boolean/bool_intervals.h"
#include "modeller/boolean/bool_pools.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/brep_store.h"
#include "modeller/containment/brep_containment.h"
#include "modeller/modeller_geometry.h"

namespace {

// The corners of a box held by two geometry ids; false when either is
// missing.
bool box_of(const SolidDefinition *def, int32_t min_id, int32_t max_id, const double **min, const double **max) {
    *min = brep_point(def, min_id);
    *max = brep_point(def, max_id);
    return *min && *max;
}

// Boxes that overlap at the tolerance; a face or shell without a box
// overlaps everything.
bool boxes_meet(const SolidDefinition *da, int32_t a_min, int32_t a_max, const SolidDefinition *db, int32_t b_min,
                int32_t b_max) {
    const double *amin, *amax, *bmin, *bmax;
    if (!box_of(da, a_min, a_max, &amin, &amax) || !box_of(db, b_min, b_max, &bmin, &bmax)) return true;
    return box_overlap(amin, amax, bmin, bmax) != 0;
}

// Returns the intercept and interval chains of a face pair to their pools.
void put_back(Intercept *xa, Intercept *xb, Interval *ia, Interval *ib) {
    if (xa) pool_put_intercepts(xa);
    if (xb) pool_put_intercepts(xb);
    if (ia) pool_put_intervals(ia);
    if (ib) pool_put_intervals(ib);
}

bool broken() { return bool_break_requested(); }

// The intercepts and intervals of face f (normal n through p) along the
// line where the other face's plane (nc through pc) cuts it. Returns 1 to
// go on, 2 when the pair is done (no intervals, a break, or an
// inconsistency that the self-intersection test counts as found), 0 after
// a message.
// With other (the other face, of other_def) only the face's intervals over
// the other face's box are kept true.
int face_intervals(SolidDefinition *def, int op, BrepFace *f, const double n[3], const double p[3],
                   const double nc[3], const double pc[3], const double p0[3], const double d[3], Intercept **x,
                   Interval **iv, int *found, const SolidDefinition *other_def = nullptr,
                   const BrepFace *other = nullptr) {
    double near_lo[3], near_hi[3];
    bool near = false;
    if (other_def && other) {
        const double *lo = brep_point(other_def, other->box_min), *hi = brep_point(other_def, other->box_max);
        if (lo && hi) {
            double size = 1.0;
            for (int i = 0; i < 3; ++i) size = std::max({size, std::fabs(lo[i]), std::fabs(hi[i])});
            const double margin = 100.0 * modeller_tol * size;
            for (int i = 0; i < 3; ++i) near_lo[i] = lo[i] - margin, near_hi[i] = hi[i] + margin;
            near = true;
        }
    }
    if (!PLANEVFACE(def, f, n, p, nc, pc, p0, d, x, near ? near_lo : nullptr, near ? near_hi : nullptr))
        return modeller_fail("\nError - failed to intersect plane with face\n");
    if (!*x || broken()) return 2;
    if (!bool_form_intervals(def, op, f->id, *x, d, n, iv)) {
        if (op != kBoolSelfIntersection) return modeller_fail("\nError - failed to form list of intervals\n");
        *found = 1;
        return 2;
    }
    return *iv && !broken() ? 1 : 2;
}

// Classes every shell of def that met nothing by testing one of its
// vertices against other; see bool_intersect_solids.
int classify_whole_shells(int op, SolidDefinition *def, const SolidDefinition *other, int *clash) {
    for (BrepShell *s = brep_find_shell(def, def->first_shell); s; s = brep_find_shell(def, s->next)) {
        if (s->class_word != 0 || *clash) {
            if (s->class_word == -4 || op == kBoolClash) s->class_word = 0;
            continue;
        }
        const BrepVertex *v = brep_find_vertex(def, s->first_vertex);
        const double *p = v ? brep_vertex_point(def, v) : nullptr;
        if (!p) return modeller_fail(kMsgFailedToFindAddress);
        int side = 0;
        if (!brep_point_in_solid(other, p, &side)) {
            vel_printf("\nWarning - point in solid test failed\n");
            continue;
        }
        if (op == kBoolClash) {
            if (side == -1) *clash = 1;
        } else {
            s->class_word = side;
        }
    }
    return 1;
}

}  // namespace

int bool_face_plane(const SolidDefinition *def, const BrepFace *f, const double **normal, double point[3]) {
    *normal = brep_point(def, f->normal);
    const BrepLoop *l = brep_find_loop(def, f->first_loop);
    const BrepVertex *v = nullptr;
    if (l && l->ring_edge > 0) {
        const BrepEdge *e = brep_find_edge(def, l->ring_edge);
        v = e ? brep_find_vertex(def, e->vstart) : nullptr;
    } else if (l) {
        v = brep_find_vertex(def, l->ring_vertex);
    }
    const double *p = v ? brep_vertex_point(def, v) : nullptr;
    if (!*normal || !p) return modeller_fail(kMsgFailedToFindAddress);
    vec_copy3(p, point);
    return 1;
}

int FACEvFACE(int op, BrepFace *fa, const double na[3], const double pa[3], BrepFace *fb, const double nb[3],
              const double pb[3], IntersectionFace **list_a, IntersectionFace **list_b, int *found, int *class_a,
              int *class_b) {
    double p0[3], d[3];
    if (!plane_plane_line(na, pa, nb, pb, p0, d)) return 0;
    Intercept *xa = nullptr, *xb = nullptr;
    Interval *ia = nullptr, *ib = nullptr;
    auto finish = [&](int result) {
        put_back(xa, xb, ia, ib);
        return result;
    };
    const bool boolean = op == kBoolUnion || op == kBoolDifference || op == kBoolIntersection;
    int step = face_intervals(uptr_a, op, fa, na, pa, nb, pb, p0, d, &xa, &ia, found, boolean ? uptr_b : nullptr,
                              boolean ? fb : nullptr);
    if (step != 1) return finish(step == 2 ? 1 : 0);
    if (op == kBoolSplit) {
        if (!bool_form_intervals(uptr_b, op, fb->id, xa, d, nb, &ib))
            return finish(modeller_fail("\nError - failed to form list of intervals\n"));
    } else if ((step = face_intervals(uptr_b, op, fb, nb, pb, na, pa, p0, d, &xb, &ib, found,
                                      boolean ? uptr_a : nullptr, boolean ? fa : nullptr)) != 1) {
        return finish(step == 2 ? 1 : 0);
    }
    if (!ib || broken()) return finish(1);
    const int compared = op == kBoolClash || op == kBoolSelfIntersection
                             ? bool_clash_intervals(op, fa, fb, ia, ib, na, nb, found, class_a, class_b)
                             : bool_merge_intervals(op, fa, fb, ia, ib, na, nb, list_a, list_b, found, class_a,
                                                    class_b);
    if (!compared) return finish(modeller_fail("\nError - failed to compare intersection intervals\n"));
    broken();
    return finish(1);
}

int bool_intersect_shells(int op, BrepShell *sa, BrepShell *sb, const double b_min[3], const double b_max[3],
                          IntersectionFace **list_a, IntersectionFace **list_b, int *found, int *class_a,
                          int *class_b) {
    for (BrepFace *fa = brep_find_face(uptr_a, sa->first_face); fa; fa = brep_find_face(uptr_a, fa->next)) {
        const double *amin, *amax;
        const bool a_boxed = box_of(uptr_a, fa->box_min, fa->box_max, &amin, &amax);
        if (a_boxed && !box_overlap(amin, amax, b_min, b_max)) continue;
        for (BrepFace *fb = brep_find_face(uptr_b, sb->first_face); fb; fb = brep_find_face(uptr_b, fb->next)) {
            if (!boxes_meet(uptr_a, fa->box_min, fa->box_max, uptr_b, fb->box_min, fb->box_max)) continue;
            const double *na, *nb;
            double pa[3], pb[3];
            if (!bool_face_plane(uptr_a, fa, &na, pa) || !bool_face_plane(uptr_b, fb, &nb, pb)) return 0;
            if (vec_parallel(na, nb)) continue;
            if (!FACEvFACE(op, fa, na, pa, fb, nb, pb, list_a, list_b, found, class_a, class_b))
                return modeller_fail("\nError - failed to intersect faces\n");
            if (op == kBoolClash && *found) return 1;
            if (broken()) return 1;
        }
    }
    return 1;
}

int bool_intersect_solids(int op, IntersectionFace **list_a, IntersectionFace **list_b, int *clash) {
    *clash = 0;
    const BoolLoopBoxScope loop_boxes;
    const BoolEdgeCrossingScope crossings;
    auto empty_pools = [] {
        pool_put_intercepts(nullptr);
        pool_put_intervals(nullptr);
    };
    const double *amin, *amax, *bmin, *bmax;
    if (!box_of(uptr_a, uptr_a->box_min, uptr_a->box_max, &amin, &amax) ||
        !box_of(uptr_b, uptr_b->box_min, uptr_b->box_max, &bmin, &bmax))
        return modeller_fail(kMsgFailedToFindAddress);
    const bool boolean = op == kBoolUnion || op == kBoolDifference || op == kBoolIntersection;
    if (boolean && box_overlap(amin, amax, bmin, bmax) && !bool_record_edge_crossings(uptr_a, uptr_b)) {
        empty_pools();
        return 0;
    }
    if (box_overlap(amin, amax, bmin, bmax) && uptr_a->first_shell > 0) {
        for (BrepShell *sa = brep_find_shell(uptr_a, uptr_a->first_shell); sa && !*clash;
             sa = brep_find_shell(uptr_a, sa->next)) {
            if (!boxes_meet(uptr_a, sa->box_min, sa->box_max, uptr_b, uptr_b->box_min, uptr_b->box_max)) continue;
            bool intersected = false;
            int class_a = 0;
            for (BrepShell *sb = brep_find_shell(uptr_b, uptr_b->first_shell); sb;
                 sb = brep_find_shell(uptr_b, sb->next)) {
                const double *smin, *smax;
                if (!box_of(uptr_b, sb->box_min, sb->box_max, &smin, &smax)) {
                    empty_pools();
                    return modeller_fail(kMsgFailedToFindAddress);
                }
                if (!boxes_meet(uptr_a, sa->box_min, sa->box_max, uptr_b, sb->box_min, sb->box_max)) continue;
                int found = 0, class_b = 0;
                if (!bool_intersect_shells(op, sa, sb, smin, smax, list_a, list_b, &found, &class_a, &class_b)) {
                    empty_pools();
                    return modeller_fail("\nError - failed to intersect shells\n");
                }
                if (found) {
                    if (op == kBoolClash) {
                        *clash = 1;
                        break;
                    }
                    sb->class_word = -4;
                    intersected = true;
                } else if (sb->class_word != -4 && class_b != 0) {
                    // Only a pair that touched classes the shell: another
                    // shell of A whose box merely overlaps must not undo
                    // what a touching one found (a box lying flush inside
                    // one shell of A, beside another, was taken as apart).
                    sb->class_word = class_b;
                }
                if (broken()) {
                    empty_pools();
                    return 1;
                }
            }
            sa->class_word = intersected ? -4 : class_a;
        }
    }
    empty_pools();
    if (!classify_whole_shells(op, uptr_a, uptr_b, clash)) return 0;
    return classify_whole_shells(op, uptr_b, uptr_a, clash);
}
