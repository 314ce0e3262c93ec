// The intersection stage of split and section: the solid (uptr_a) is cut
// by the marked face of the lamina (uptr_b) as by an unbounded plane, and
// each shell the plane missed is classed by the side it lies on.
#include <cmath>

#include "modeller/boolean/bool_intersect.h"
#include "modeller/boolean/bool_pools.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace {

// The side of point q against the plane through p with unit normal n:
// 0 in the plane (the unit vector from p to q has no component along n at
// the tolerance, or q is p), else 1 above and -1 below.
int side_of(const double q[3], const double n[3], const double p[3]) {
    double d[3], u[3];
    vec_sub3(q, p, d);
    if (!vec_unit3(d, u)) return 0;
    const double c = vec_dot3(u, n);
    if (tol_zero(c)) return 0;
    return c > 0 ? 1 : -1;
}

bool boxes_meet(const SolidDefinition *da, int32_t a_min, int32_t a_max, const double bmin[3], const double bmax[3]) {
    const double *amin = brep_point(da, a_min), *amax = brep_point(da, a_max);
    return !amin || !amax || box_overlap(amin, amax, bmin, bmax);
}

}  // namespace

int bool_intersect_split_face(int op, IntersectionFace **list_a, IntersectionFace **list_b, int *in_plane) {
    *in_plane = 0;
    BrepFace *cut = nullptr;
    brep_for_each_live<BrepFace>(uptr_b, [&](BrepFace &f) {
        if (!cut && f.class_word == 1) cut = &f;
    });
    if (!cut) return modeller_fail("\nError - failed to find splitting face\n");
    const double *cmin = brep_point(uptr_b, cut->box_min), *cmax = brep_point(uptr_b, cut->box_max);
    const double *ns;
    double ps[3];
    if (!cmin || !cmax || !bool_face_plane(uptr_b, cut, &ns, ps)) return modeller_fail(kMsgFailedToFindAddress);
    for (BrepShell *s = brep_find_shell(uptr_a, uptr_a->first_shell); s; s = brep_find_shell(uptr_a, s->next)) {
        int found = 0;
        if (boxes_meet(uptr_a, s->box_min, s->box_max, cmin, cmax)) {
            for (BrepFace *f = brep_find_face(uptr_a, s->first_face); f; f = brep_find_face(uptr_a, f->next)) {
                if (!boxes_meet(uptr_a, f->box_min, f->box_max, cmin, cmax)) continue;
                const double *nf;
                double pf[3];
                if (!bool_face_plane(uptr_a, f, &nf, pf)) return 0;
                if (vec_parallel(nf, ns)) {
                    if (op == kBoolSection && side_of(pf, ns, ps) == 0) {
                        *in_plane = 1;
                        f->class_word = -5;
                    }
                    continue;
                }
                int class_a = 0, class_b = 0;
                if (!FACEvFACE(kBoolSplit, f, nf, pf, cut, ns, ps, list_a, list_b, &found, &class_a, &class_b))
                    return modeller_fail("\nError - failed to intersect two faces\n");
                if (bool_break_requested()) return 1;
            }
        }
        if (found) continue;
        if (op == kBoolSection) {
            s->class_word = -1;
            continue;
        }
        int side = 0;
        for (BrepVertex *v = brep_find_vertex(uptr_a, s->first_vertex); v && !side;
             v = brep_find_vertex(uptr_a, v->next)) {
            const double *q = brep_vertex_point(uptr_a, v);
            if (!q) return modeller_fail("\nError - failed to classify shell\n");
            side = side_of(q, ns, ps);
        }
        s->class_word = side;
    }
    return 1;
}
