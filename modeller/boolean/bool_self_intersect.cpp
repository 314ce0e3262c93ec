// The self-intersection test of one solid: pairs of its faces are cut by
// the line of their planes and their intervals compared as by the clash
// test; touching along a shared edge or at a shared vertex does not count.
// Blends and fillets use it with a tag limit to test only the faces they
// added against the old ones.
#include "modeller/boolean/bool_intersect.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace {

// The box of a record held by two geometry ids, or null corners.
bool box_of(int32_t min_id, int32_t max_id, const double **min, const double **max) {
    *min = brep_point(uptr_a, min_id);
    *max = brep_point(uptr_a, max_id);
    return *min && *max;
}

// Boxes that overlap; a record without a box overlaps everything.
bool meets(int32_t a_min, int32_t a_max, int32_t b_min, int32_t b_max) {
    const double *amin, *amax, *bmin, *bmax;
    if (!box_of(a_min, a_max, &amin, &amax) || !box_of(b_min, b_max, &bmin, &bmax)) return true;
    return box_overlap(amin, amax, bmin, bmax) != 0;
}

// One face pair; parallel planes are skipped. 1 done, 0 failed.
int test_pair(BrepFace *r, BrepFace *f, int *found) {
    if (!meets(r->box_min, r->box_max, f->box_min, f->box_max)) return 1;
    const double *nr, *nf;
    double pr[3], pf[3];
    if (!bool_face_plane(uptr_a, r, &nr, pr) || !bool_face_plane(uptr_a, f, &nf, pf)) return 0;
    if (vec_parallel(nr, nf)) return 1;
    int class_a = 0, class_b = 0;
    if (!FACEvFACE(kBoolSelfIntersection, r, nr, pr, f, nf, pf, nullptr, nullptr, found, &class_a, &class_b))
        return modeller_fail("\nError - failed to intersect two faces\n");
    return 1;
}

}  // namespace

namespace {
// Blends and fillets tag their faces with the negated new highest tag.
bool is_new(int32_t tag, int32_t limit) { return (tag < 0 ? -tag : tag) >= limit; }
}  // namespace

int bool_self_intersect_faces(int32_t shell_id, int32_t tag_limit, int *found) {
    *found = 0;
    uptr_b = uptr_a;
    for (BrepShell *s = brep_find_shell(uptr_a, uptr_a->first_shell); s; s = brep_find_shell(uptr_a, s->next)) {
        if (shell_id && s->id != shell_id) continue;
        for (BrepFace *r = brep_find_face(uptr_a, s->first_face); r; r = brep_find_face(uptr_a, r->next)) {
            // Later faces of the same shell with another tag; with a limit
            // only an old face against a new one.
            for (BrepFace *f = brep_find_face(uptr_a, r->next); f; f = brep_find_face(uptr_a, f->next)) {
                if (f->tag == r->tag) continue;
                if (tag_limit && is_new(r->tag, tag_limit) == is_new(f->tag, tag_limit)) continue;
                if (!test_pair(r, f, found)) return 0;
                if (*found || bool_break_requested()) return 1;
            }
            // Every face of the other shells: those after s, or all others
            // when one shell is tested.
            BrepShell *o = shell_id ? brep_find_shell(uptr_a, uptr_a->first_shell) : brep_find_shell(uptr_a, s->next);
            for (; o; o = brep_find_shell(uptr_a, o->next)) {
                if (o == s || !meets(o->box_min, o->box_max, r->box_min, r->box_max)) continue;
                for (BrepFace *f = brep_find_face(uptr_a, o->first_face); f; f = brep_find_face(uptr_a, f->next)) {
                    if (!test_pair(r, f, found)) return 0;
                    if (*found || bool_break_requested()) return 1;
                }
            }
        }
    }
    return 1;
}
