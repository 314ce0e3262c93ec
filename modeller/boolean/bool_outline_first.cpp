// A face's outline walked first: the cut of a face parts it with the
// outline as the loop that is split and the other loops as holes to be
// handed to the piece that surrounds them. A face whose first loop is a
// hole (left so by a merge of coplanar faces) had its outline split as if
// it were a hole, and the hole stayed with the piece that does not
// surround it, tying the two pieces of the operand together.
#include <cmath>

#include "modeller/boolean/bool_loops.h"
#include "modeller/brep_store.h"
#include "modeller/brep_store_walk.h"
#include "modeller/euler_support.h"
#include "modeller/modeller_geometry.h"

namespace {

// The loop's area (Newell's sums) along n: positive for an outline,
// negative for a hole; false when the walk breaks.
bool loop_turn_along(const SolidDefinition *def, const BrepLoop *l, const double n[3], double *turn) {
    const BrepEdge *first = brep_find_edge(def, l->ring_edge);
    if (!first) return false;
    const int32_t start = first->ploop == l->id ? first->vstart : first->vend;
    const BrepEdge *k = first;
    int32_t at = start;
    double s[3] = {0, 0, 0};
    for (int guard = loop_walk_limit(l) + 1; guard > 0; --guard) {
        const double *a = brep_vertex_point(def, brep_find_vertex(def, at));
        const bool positive = at == k->vstart;
        const int32_t next = positive ? k->pccw : k->nccw;
        at = positive ? k->vend : k->vstart;
        const double *b = brep_vertex_point(def, brep_find_vertex(def, at));
        if (!a || !b) return false;
        s[0] += (a[1] - b[1]) * (a[2] + b[2]);
        s[1] += (a[2] - b[2]) * (a[0] + b[0]);
        s[2] += (a[0] - b[0]) * (a[1] + b[1]);
        if (!(k = brep_find_edge(def, next))) return false;
        if (k == first && at == start) {
            *turn = 0.5 * vec_dot3(s, n);
            return true;
        }
    }
    return false;
}

}  // namespace

int bool_outline_first(SolidDefinition *def, const double *lo, const double *hi) {
    int ok = 1;
    brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
        if (!ok || f.first_loop == f.last_loop) return;
        const double *n = brep_point(def, f.normal);
        if (!n) return;
        if (lo && hi) {
            const double *flo = brep_point(def, f.box_min), *fhi = brep_point(def, f.box_max);
            if (flo && fhi)
                for (int i = 0; i < 3; ++i)
                    if (fhi[i] < lo[i] || flo[i] > hi[i]) return;
        }
        BrepLoop *first = brep_find_loop(def, f.first_loop);
        double first_turn = 0.0;
        if (!first || first->ring_edge <= 0 || !loop_turn_along(def, first, n, &first_turn) || first_turn > 0.0)
            return;
        BrepLoop *outline = nullptr;
        double best = std::fabs(first_turn);
        for (BrepLoop *l = brep_find_loop(def, first->next); l; l = brep_find_loop(def, l->next)) {
            double t = 0.0;
            if (l->ring_edge > 0 && loop_turn_along(def, l, n, &t) && t > best) {
                best = t;
                outline = l;
            }
        }
        if (outline && !(brep_unlink_loop(def, &f, outline) && brep_prepend_loop(def, &f, outline))) ok = 0;
    });
    return ok;
}
