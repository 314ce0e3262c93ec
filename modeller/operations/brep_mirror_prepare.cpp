// Mirror preparation: checks that a solid lies on one side of a plane and
// numbers the faces that lie in it, so that the mirror operation can glue
// the solid to its mirrored copy along them.
#include <cmath>
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/euler_support.h"
#include "modeller/modeller_geometry.h"
#include "modeller/operations/brep_passes.h"

namespace {

// The side of a point against the plane: 0 in the plane, else 1 or -1.
int point_side(const double q[3], const double n[3], const double p[3]) {
    double d[3], u[3];
    vec_sub3(q, p, d);
    if (!vec_unit3(d, u)) return 0;
    const double c = vec_dot3(u, n);
    if (std::fabs(c) <= (std::fabs(c) + 1) * modeller_tol) return 0;
    return c > 0 ? 1 : -1;
}

// Compares a side found with the solid's; 0 with a message on a crossing.
int agree(int found, int *solid_side) {
    if (found == 0) return 1;
    if (*solid_side == 0) *solid_side = found;
    if (found != *solid_side) return euler_fail("\nError - solid intersects the mirror plane\n");
    return 1;
}

}  // namespace

int brep_mirror_prepare(SolidDefinition *def, const double n[3], const double p[3], int *count) {
    *count = 0;
    int solid_side = 0;
    for (int32_t sid = def->first_shell; sid > 0;) {
        BrepShell *s = brep_find_shell(def, sid);
        if (!s) return euler_fail(kMsgFailedToFindAddress);
        // The faces as they stand: faces made from holes on the way are
        // numbered where they are made and not visited again.
        std::vector<int32_t> faces;
        for (int32_t fid = s->first_face; fid > 0;) {
            const BrepFace *f = brep_find_face(def, fid);
            if (!f || faces.size() > size_t(def->block_count[kFaceKind]) * kFacesPerBlock)
                return euler_fail(kMsgFailedToFindAddress);
            faces.push_back(fid);
            fid = f->next;
        }
        for (int32_t fid : faces) {
            BrepFace *f = brep_find_face(def, fid);
            const double *fn = f ? brep_point(def, f->normal) : nullptr;
            BrepLoop *l = f ? brep_find_loop(def, f->first_loop) : nullptr;
            BrepEdge *k = l ? brep_find_edge(def, l->ring_edge) : nullptr;
            const int32_t v0 = k ? (k->nloop == l->id ? k->vstart : k->vend) : 0;
            const BrepVertex *v = brep_find_vertex(def, v0);
            const double *vp = v ? brep_vertex_point(def, v) : nullptr;
            if (!fn || !vp) return euler_fail(kMsgFailedToFindAddress);
            bool in_plane;
            if (vec_parallel(fn, n)) {
                const int side = point_side(vp, n, p);
                in_plane = side == 0;
                if (!agree(side, &solid_side)) return 0;
            } else {
                in_plane = false;
                int32_t at = v0;
                const BrepEdge *e = k;
                const int limit = loop_walk_limit(l);
                for (int step = 0;; ++step) {
                    const BrepVertex *w = brep_find_vertex(def, at);
                    const double *wp = w ? brep_vertex_point(def, w) : nullptr;
                    if (!wp || step > limit) return euler_fail(kMsgFailedToFindAddress);
                    if (!agree(point_side(wp, n, p), &solid_side)) return 0;
                    const int32_t wing = ccw_wing_at(e, at);
                    const BrepEdge *ne = wing > 0 ? brep_find_edge(def, wing) : e;
                    if (!ne) return euler_fail(kMsgFailedToFindAddress);
                    at = ne->vstart == at ? ne->vend : ne->vstart;
                    e = ne;
                    if (at == v0 && e == k) break;
                }
            }
            if (in_plane) {
                f->class_word = ++*count;
                k->class_word = -1;
                // Each inner ring of the face becomes a face of its own.
                for (int32_t lid = l->next; lid > 0;) {
                    BrepLoop *ring = brep_find_loop(def, lid);
                    if (!ring) return euler_fail(kMsgFailedToFindAddress);
                    lid = ring->next;
                    BrepEdge *re = ring->ring_edge > 0 ? brep_find_edge(def, ring->ring_edge) : nullptr;
                    if (!re) continue;
                    BrepFace *made;
                    if (!brep_mfkrg(def, f, re, &made))
                        return euler_fail("\nError - failed to make face kill ring genus\n");
                    made->class_word = ++*count;
                    re->class_word = -1;
                }
            }
        }
        sid = s->next;
    }
    return 1;
}
