// Section planes of a loop blend at the tangent lines of an earlier round.
#include "modeller/blends/loop/blend_fillet_sections.h"

#include "modeller/blends/fillet/fillet_topology.h"

#include <cmath>
#include <limits>

#include "kernel/messages/output.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"
#include "modeller/ufo_instances.h"

namespace {

// Gives 0 when vec_unit3 cannot normalise the start-to-end vector; callers then treat the stretch
// as having no direction.
bool unit_direction(const IntervalNode *k, double d[3]) {
    double w[3];
    vec_sub3(k->end_point, k->start_point, w);
    return vec_unit3(w, d) != 0;
}

// Compares unit vectors by the length of their difference, so a stretch running the opposite way
// (length 2) does not match.
bool same_direction(const IntervalNode *k, const double t[3]) {
    double d[3], w[3];
    if (!unit_direction(k, d)) return false;
    vec_sub3(d, t, w);
    const double l = vec_len3(w);
    return l <= (l + 1.0) * 10.0 * modeller_tol;
}

double distance(const double a[3], const double b[3]) {
    double w[3];
    vec_sub3(a, b, w);
    return vec_len3(w);
}

}  // namespace

// The flag decides first. Otherwise an untagged edge counts when exactly one neighbour's tag is
// negative: -3 beside 2 passes, -3 beside -4 does not.
bool fillet_made_edge(const SolidDefinition *def, const BrepEdge *e) {
    if (!e) return false;
    if (e->flags & 1) return true;
    if (e->tag != 0) return false;
    const BrepFace *a = brep_find_face(def, fillet_face_of_loop(def, e->nloop));
    const BrepFace *b = brep_find_face(def, fillet_face_of_loop(def, e->ploop));
    return a && b && (a->tag < 0) != (b->tag < 0);
}

int OFFFILLET(int first, int side, const BrepEdge *e, const BrepVertex *chain_vertex, const TgNode *v,
              const TgNode *other, double bisector[3]) {
    const SolidDefinition *def = uptr_a;
    // With side 1 the direction comes from the stretch after v, so a v that ends its track gives
    // 0.
    const IntervalNode *k = side == 0 ? v->ivp : (v->next ? v->next->ivp : nullptr);
    double t[3];
    if (!k || !unit_direction(k, t)) return 0;
    const double *target = nullptr;
    // Later sections take the first match from the cursor on, so track order decides, not
    // distance.
    if (v->prev || !first) {
        for (const TgNode *q = other; q && !target; q = q->next)
            if (same_direction(q->ivp, t)) target = side == 1 ? q->ivp->start_point : q->ivp->end_point;
    } else {
        // The walk's first section: of the stretches running that way, the
        // one starting nearest v's start.
        double best = std::numeric_limits<double>::max();
        for (const TgNode *q = other; q; q = q->next) {
            if (!same_direction(q->ivp, t)) continue;
            const double d = distance(q->ivp->start_point, v->ivp->start_point);
            // The strict comparison keeps the earlier stretch on a tie.
            if (d < best) best = d, target = q->ivp->start_point;
        }
    }
    if (!target) return 0;
    // The edge's other end supplies the plane's second point; a missing vertex leaves b null and
    // ends in the message below.
    const BrepVertex *far = brep_find_vertex(def, e->vstart == chain_vertex->id ? e->vend : e->vstart);
    const double *a = brep_vertex_point(def, chain_vertex), *b = far ? brep_vertex_point(def, far) : nullptr;
    if (!a || !b) {
        vel_printf("%s", kMsgFailedToFindAddress);
        return 0;
    }
    double n[3];
    if (!plane_normal_4pt(a, b, target, a, n)) return 0;
    // Turns the normal to the track's side: a dot product of -0.8 becomes 0.8. bisector is written
    // only on success.
    if (vec_dot3(n, t) < 0) vec_scale3(-1.0, n, n);
    vec_copy3(n, bisector);
    return 1;
}
