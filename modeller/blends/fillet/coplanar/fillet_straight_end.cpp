// The square end of an edge fillet where the edge runs on in a straight
// line past a split of one of its faces.
#include "modeller/blends/fillet/coplanar/fillet_straight_end.h"

#include <cmath>

#include "modeller/blends/fillet/fillet_extend_face.h"
#include "modeller/blends/fillet/fillet_profile.h"
#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace {

const char *const kRadius = "\nError - cannot fillet the edge with this radius\n";
const char *const kTooLarge = "\nError - the fillet radius is too large\n";
const char *const kInterference = "\nError - interference detected\n";
const char *const kEndNotAvailable =
    "\nError - this end of the edge needs a corner treatment that is not available\n";

const double *normal_of(const SolidDefinition *def, int32_t f) {
    const BrepFace *face = brep_find_face(def, f);
    return face ? brep_point(def, face->normal) : nullptr;
}

bool same_plane_normal(const double *a, const double *b) {
    double gap[3];
    vec_sub3(a, b, gap);
    return tol_zero(vec_len3(gap), 10.0);
}

// Where the profile's end point p stands against wing w of face f at v:
// 1 on the wing (split there), 2 inside f between the edge and the wing
// (grown from v), 3 beyond a wing that leans over the round, short of the
// edge's straight run on (in the face across the end), 0 after a message.
int place(const SolidDefinition *def, const BrepEdge *e, const BrepEdge *w, int32_t v, const double u[3],
          const double p[3]) {
    const double *pv = fillet_vertex_point(def, v), *pw = fillet_vertex_point(def, fillet_far_end(w, v));
    const double *pe = fillet_vertex_point(def, fillet_far_end(e, v));
    if (!pv || !pw || !pe) return modeller_fail(kMsgFailedToFindAddress);
    double a[3], b[3], c[3];
    vec_sub3(pe, pv, a);
    vec_sub3(pw, pv, b);
    vec_sub3(p, pv, c);
    const double bb = vec_dot3(b, b);
    if (!vec_unit3(a, a) || bb <= 0) return modeller_fail(kMsgFailedToFindAddress);
    // On the wing's line?
    const double t = vec_dot3(c, b) / bb;
    double off[3];
    for (int i = 0; i < 3; ++i) off[i] = c[i] - t * b[i];
    if (tol_zero(vec_len3(off), 10.0) && tol_beyond(t, 0.0)) {
        if (!tol_below(t, 1.0)) return modeller_fail(kTooLarge);
        return 1;
    }
    // Angles about the face's normal from the edge towards u (0 to two
    // pi: a wing running straight on is at pi whichever side rounding puts
    // it): the point must lie strictly between the edge and the wing.
    auto angle = [&](const double x[3]) {
        const double t = std::atan2(vec_dot3(x, u), vec_dot3(x, a));
        return t < 0 ? t + 2.0 * M_PI : t;
    };
    const double ac = angle(c), ab = angle(b);
    if (!tol_beyond(ac, 0.0)) return modeller_fail(kEndNotAvailable);
    if (tol_below(ac, ab, 10.0)) return 2;
    if (tol_beyond(ac, ab, 10.0) && tol_below(ac, M_PI, 10.0)) return 3;
    return modeller_fail(kEndNotAvailable);
}

}  // namespace

int fillet_straight_end_setup(const SolidDefinition *def, const BrepEdge *e, int32_t v, const BrepEdge *w1,
                              const BrepEdge *w2, int32_t f1, int32_t f2, int32_t f0, const FilletArcs &arcs,
                              bool start, FilletStraightEnd *out, std::vector<double> *profile) {
    const double *n0 = normal_of(def, f0), *n1 = normal_of(def, f1), *n2 = normal_of(def, f2);
    const double *pv = fillet_vertex_point(def, v);
    if (!n0 || !n1 || !n2 || !pv) return modeller_fail(kMsgFailedToFindAddress);
    const bool split1 = same_plane_normal(n0, n1), split2 = same_plane_normal(n0, n2);
    if (!split1 && !split2) return -1;
    const int n = arcs.n;
    *profile = start ? arcs.start : arcs.end;
    if (profile->size() != size_t(3 * (n + 1))) return modeller_fail(kRadius);
    // A convex round's closing face looks back along the edge at the
    // material it stops short of; a concave one's away from what it adds.
    const double sign = (start ? 1.0 : -1.0) * (arcs.sense < 0 ? -1.0 : 1.0);
    for (int i = 0; i < 3; ++i) out->normal[i] = sign * arcs.d[i];
    const BrepEdge *wings[2] = {w1, w2};
    const int32_t faces[2] = {f1, f2};
    const double *us[2] = {arcs.u1, arcs.u2};
    int straight = -1;
    for (int side = 0; side < 2; ++side) {
        const double *p = &(*profile)[size_t(3 * side * n)];
        const int at = place(def, e, wings[side], v, us[side], p);
        if (!at) return 0;
        out->grow[side] = at == 2;
        if (at == 3) {
            // Only a split of this side's own face leans over the round:
            // the tangent line crosses the wing inside it, and the corner
            // of the face across the end it cuts off holds nothing.
            if (!(side == 0 ? split1 : split2)) return modeller_fail(kEndNotAvailable);
            const double *pw = fillet_vertex_point(def, fillet_far_end(wings[side], v));
            if (!pw) return modeller_fail(kMsgFailedToFindAddress);
            if (!fillet_line_meets_segment(p, arcs.d, pv, pw, out->cross_point[side])) return modeller_fail(kTooLarge);
            out->cross[side] = true;
            out->across_face = f0;
            if (!fillet_region_clear(def, f0, {pv, out->cross_point[side], p}, 1, 3, {v},
                                     {e->id, w1->id, w2->id}))
                return modeller_fail(kInterference);
            continue;
        }
        if (!out->grow[side]) continue;
        if (straight < 0 && (side == 0 ? split2 : split1)) straight = side;
        // The grown tangent line's end crosses nothing of its face.
        if (!fillet_region_clear(def, faces[side], {pv, p}, 0, 1, {v}, {e->id, w1->id, w2->id}))
            return modeller_fail(kInterference);
    }
    if (straight < 0) return modeller_fail(kEndNotAvailable);
    // The corner the round's end leaves open (or fills, for a concave
    // round) holds nothing of the solid, with the solid behind it (air in
    // front of it).
    return fillet_extend_face_check(def, e, v, w1, w2, faces[straight], out->normal, *profile, n, straight * n,
                                    arcs.sense < 0);
}

int fillet_straight_end_build(SolidDefinition *def, const FilletStraightEnd &end, int32_t v, int n, int32_t *strip,
                              int32_t t1, int32_t t2, const std::vector<double> &profile, std::vector<int32_t> *ids) {
    for (int side = 0; side < 2; ++side) {
        if (!end.cross[side]) continue;
        // The tangent line ends where it crosses the wing (at x): carried
        // on into the face across the end to the profile's end point, that
        // face's corner between the wing, the line and the end cut off and
        // joined to the strip across the wing's piece from v to x.
        int32_t &at = side == 0 ? t1 : t2;
        const int32_t x = at;
        const double *across = normal_of(def, end.across_face);
        if (!across) return modeller_fail(kMsgFailedToFindAddress);
        const double plane[3] = {across[0], across[1], across[2]};
        BrepVertex *tip = nullptr;
        BrepEdge *run = nullptr, *cut = nullptr;
        BrepFace *made = nullptr;
        if (!fillet_grow(def, x, end.across_face, &profile[size_t(3 * side * n)], &tip, &run))
            return modeller_fail("\nError - failed to make edge vertex\n");
        run->flags |= 1;  // a piece of the tangent line
        const int32_t tip_id = tip->id;
        if (!fillet_cut_face(def, end.across_face, tip_id, v, plane, 0, &cut, &made)) return 0;
        BrepEdge *piece = fillet_edge_between(def, v, x);
        if (!piece) return modeller_fail(kMsgFailedToFindAddress);
        const int32_t a = fillet_face_of_loop(def, piece->nloop), b = fillet_face_of_loop(def, piece->ploop);
        BrepFace *corner_face = brep_find_face(def, a == *strip ? b : a);
        if (!corner_face || (a != *strip && b != *strip)) return modeller_fail(kMsgFailedToFindAddress);
        if (!brep_kef(def, piece, corner_face)) return modeller_fail("\nError - failed to kill edge face\n");
        at = tip_id;
    }
    BrepFace *corner = nullptr;
    if (!fillet_cut_strip_corner(def, v, n, strip, t1, t2, profile, end.normal, &corner, ids)) return 0;
    if (!corner || !fillet_set_plane(def, corner, end.normal)) return modeller_fail(kMsgFailedToFindAddress);
    // A new flat face of the solid: a tag of its own.
    corner->tag = ++def->highest_face_tag;
    return 1;
}

bool fillet_straight_end_meets(const SolidDefinition *def, int32_t v, const BrepEdge *w1, const BrepEdge *w2,
                               int32_t face, const std::vector<double> &profile, int n, std::vector<int32_t> *ids) {
    const BrepFace *f = brep_find_face(def, face);
    if (!f || f->first_loop != f->last_loop || profile.size() != size_t(3 * (n + 1))) return false;
    int sides = 0;
    brep_for_each_live<BrepEdge>(def, [&](const BrepEdge &x) { sides += fillet_edge_borders(def, &x, face); });
    if (sides != n + 2) return false;
    auto at = [&](int32_t vertex, int k) {
        const double *p = fillet_vertex_point(def, vertex);
        if (!p) return false;
        double gap[3];
        vec_sub3(p, &profile[size_t(3 * k)], gap);
        return tol_zero(vec_len3(gap), 10.0);
    };
    ids->assign(size_t(n + 1), 0);
    const BrepEdge *from = w1;
    int32_t here = fillet_far_end(w1, v);
    for (int k = 0;; ++k) {
        if (!at(here, k)) return false;
        (*ids)[size_t(k)] = here;
        if (k == n) break;
        const BrepEdge *next = nullptr;
        for (const BrepEdge *x : fillet_edges_at(def, here))
            if (x != from && fillet_edge_borders(def, x, face)) {
                if (next) return false;
                next = x;
            }
        if (!next || next == w2) return false;
        from = next;
        here = fillet_far_end(next, here);
    }
    return fillet_far_end(w2, v) == here;
}

int fillet_straight_end_close(SolidDefinition *def, int32_t v, int32_t face, int32_t t1, int32_t t2) {
    return fillet_kill_redundant(def, v, t1, t2, face);
}
