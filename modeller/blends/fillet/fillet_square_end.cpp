// The square end of a convex edge fillet at an earlier concave round.
#include "modeller/blends/fillet/fillet_square_end.h"

#include <cmath>

#include "kernel/messages/output.h"
#include "modeller/blends/fillet/fillet_extend_face.h"
#include "modeller/blends/fillet/fillet_round_end.h"
#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace {

// Turns a cap's unit normal to face the round along the edge (away from it
// when the round fills in); false when the cap lies along the edge.
bool cap_normal_facing_round(double normal[3], const FilletArcs &arcs, bool start) {
    if (!vec_unit3(normal, normal)) return false;
    double towards[3];
    for (int i = 0; i < 3; ++i) towards[i] = start ? arcs.d[i] : -arcs.d[i];
    if (tol_zero(vec_dot3(normal, towards))) return false;
    if (arcs.sense * vec_dot3(normal, towards) < 0)
        for (int i = 0; i < 3; ++i) normal[i] = -normal[i];
    return true;
}

int refuse(const char *message) {
    vel_printf("%s", message);
    return -1;
}

const double *face_normal(const SolidDefinition *def, int32_t f) {
    const BrepFace *face = brep_find_face(def, f);
    return face ? brep_point(def, face->normal) : nullptr;
}

}  // namespace

int fillet_square_end_setup(const SolidDefinition *def, const BrepEdge *e, int32_t v, const BrepEdge *w1,
                            const BrepEdge *w2, int32_t f1, int32_t f2, int32_t end_face, const FilletArcs &arcs,
                            bool start, FilletSquareEnd *end, std::vector<double> *profile) {
    const int n = arcs.n;
    FilletRoundEnd old;
    if (!fillet_round_end_walk(def, v, w1, w2, f1, f2, end_face, 4096, &old, true) || old.arc.size() < 2) return 0;
    const int line_side = old.line_index == 0 ? 0 : n, grown_side = n - line_side;
    const BrepEdge *line = brep_find_edge(def, old.line), *chord = line == w1 ? w2 : w1;
    const int32_t line_face = line_side == 0 ? f1 : f2, grown_face = old.arc_face;
    const double *pv = fillet_vertex_point(def, v), *next = fillet_vertex_point(def, old.arc[1]);
    const double *n_line = face_normal(def, line_face), *n_grown = face_normal(def, grown_face);
    if (!line || !pv || !next || !n_line || !n_grown) return 0;
    const double *line_far = fillet_vertex_point(def, fillet_far_end(line, v));
    const double *chord_far = fillet_vertex_point(def, fillet_far_end(chord, v));
    if (!line_far || !chord_far) return 0;
    // The earlier round works the other way: it fills the corner in (its
    // arc rises in front of the first face's plane) where the new one takes
    // material off, and takes it off where the new one fills in.
    double rise[3];
    vec_sub3(next, pv, rise);
    if (!tol_beyond(arcs.sense * vec_dot3(rise, n_line), 0.0)) return 0;

    // The cap's plane: through v along the earlier tangent line and the
    // in-face perpendicular of the other face, facing the round (away from
    // it when the round fills in).
    const double *u = grown_side == 0 ? arcs.u1 : arcs.u2;
    double along_line[3], normal[3];
    vec_sub3(line_far, pv, along_line);
    vec_cross(along_line, u, normal);
    if (!cap_normal_facing_round(normal, arcs, start)) return 0;
    vec_copy3(normal, end->normal);
    end->grown_side = grown_side;

    // The perpendicular must run into the other face: the face's corner at
    // v, from the edge round to the arc's first chord, is wider than a
    // square.
    double towards[3], chord_dir[3], turn[3], sense[3];
    for (int i = 0; i < 3; ++i) towards[i] = start ? arcs.d[i] : -arcs.d[i];
    vec_sub3(chord_far, pv, chord_dir);
    vec_cross(towards, u, sense);
    const double s = vec_dot3(sense, n_grown) > 0 ? 1.0 : -1.0;
    vec_cross(towards, chord_dir, turn);
    double angle = std::atan2(s * vec_dot3(turn, n_grown), vec_dot3(towards, chord_dir));
    if (angle < 0) angle += 2 * M_PI;
    if (!tol_beyond(angle, M_PI / 2, 10.0)) return 0;

    // Each generator line of the round, from this end's arc point away
    // from the other end's, meets the cap's plane at a profile point.
    profile->assign(size_t(3 * (n + 1)), 0.0);
    for (int k = 0; k <= n; ++k) {
        const double *a = start ? arcs.start_point(k) : arcs.end_point(k);
        const double *b = start ? arcs.end_point(k) : arcs.start_point(k);
        double g[3];
        vec_sub3(a, b, g);
        if (!fillet_meet_plane(a, g, pv, normal, profile->data() + 3 * k)) return 0;
    }
    // The tangent line in the first face ends inside the earlier tangent
    // line.
    double to[3];
    vec_sub3(&(*profile)[size_t(3 * line_side)], pv, to);
    const double t = vec_dot3(to, along_line) / vec_dot3(along_line, along_line);
    if (tol_beyond(t, 1.0)) return refuse("\nError - the fillet radius is too large\n");
    if (!tol_beyond(t, 0.0) || !tol_below(t, 1.0)) return refuse("\nError - cannot fillet the edge with this radius\n");
    // The run from v into the other face, and the cap's corner, cut
    // nothing else of the solid, and the material lies behind the cap.
    if (!fillet_extend_face_check(def, e, v, w1, w2, grown_face, normal, *profile, n, grown_side, arcs.sense < 0))
        return -1;
    return 1;
}

int fillet_square_end_build(SolidDefinition *def, const FilletSquareEnd &end, int32_t v, int n, int32_t *strip,
                            int32_t t1, int32_t t2, const std::vector<double> &profile, std::vector<int32_t> *ids) {
    BrepFace *cap = nullptr;
    if (!fillet_cut_strip_corner(def, v, n, strip, t1, t2, profile, end.normal, &cap, ids)) return 0;
    if (!fillet_set_plane(def, cap, end.normal)) return modeller_fail(kMsgFailedToFindAddress);
    cap->tag = ++def->highest_face_tag;
    return 1;
}

int fillet_square_end_at_mitre_setup(const SolidDefinition *def, const BrepEdge *e, int32_t v, const BrepEdge *w1,
                                     const BrepEdge *w2, int32_t f1, const FilletArcs &arcs, bool start,
                                     FilletSquareEnd *end, std::vector<double> *profile) {
    const int n = arcs.n;
    const std::vector<BrepEdge *> at = fillet_edges_at(def, v);
    if (at.size() != 4 || !(w1->flags & 1) || !(w2->flags & 1)) return 0;
    const BrepEdge *mitre = nullptr;
    for (const BrepEdge *x : at)
        if (x != e && x != w1 && x != w2) mitre = x;
    if (!mitre) return 0;
    // The mitre runs between two facets of earlier rounds, each bordering
    // one of the wings.
    const BrepFace *a = brep_find_face(def, fillet_face_of_loop(def, mitre->nloop));
    const BrepFace *b = brep_find_face(def, fillet_face_of_loop(def, mitre->ploop));
    if (!a || !b || a->tag >= 0 || b->tag >= 0 || a->tag == b->tag) return 0;
    const bool a1 = fillet_edge_borders(def, w1, a->id), b2 = fillet_edge_borders(def, w2, b->id);
    const bool a2 = fillet_edge_borders(def, w2, a->id), b1 = fillet_edge_borders(def, w1, b->id);
    if (!((a1 && b2) || (a2 && b1))) return 0;
    // The earlier rounds work the other way: their facets rise from the
    // edge's faces away from the material this round leaves.
    const double *pv = fillet_vertex_point(def, v), *n1 = face_normal(def, f1);
    const double *far = fillet_vertex_point(def, fillet_far_end(mitre, v));
    const double *p1 = fillet_vertex_point(def, fillet_far_end(w1, v));
    const double *p2 = fillet_vertex_point(def, fillet_far_end(w2, v));
    if (!pv || !n1 || !far || !p1 || !p2) return 0;
    double rise[3];
    vec_sub3(far, pv, rise);
    if (!tol_beyond(arcs.sense * vec_dot3(rise, n1), 0.0)) return 0;

    // The cap's plane holds both tangent lines, facing the round (away from
    // it when the round fills in).
    double d1[3], d2[3], normal[3];
    vec_sub3(p1, pv, d1);
    vec_sub3(p2, pv, d2);
    vec_cross(d1, d2, normal);
    if (!cap_normal_facing_round(normal, arcs, start)) return 0;
    vec_copy3(normal, end->normal);
    end->grown_side = -1;

    profile->assign(size_t(3 * (n + 1)), 0.0);
    for (int k = 0; k <= n; ++k) {
        const double *pa = start ? arcs.start_point(k) : arcs.end_point(k);
        const double *pb = start ? arcs.end_point(k) : arcs.start_point(k);
        double g[3];
        vec_sub3(pa, pb, g);
        if (!fillet_meet_plane(pa, g, pv, normal, profile->data() + 3 * k)) return 0;
    }
    // Both tangent lines end inside the earlier tangent lines.
    const double *ends[2] = {&(*profile)[0], &(*profile)[size_t(3 * n)]};
    const double *dirs[2] = {d1, d2};
    for (int side = 0; side < 2; ++side) {
        double to[3];
        vec_sub3(ends[side], pv, to);
        const double t = vec_dot3(to, dirs[side]) / vec_dot3(dirs[side], dirs[side]);
        if (tol_beyond(t, 1.0)) return refuse("\nError - the fillet radius is too large\n");
        if (!tol_beyond(t, 0.0) || !tol_below(t, 1.0))
            return refuse("\nError - cannot fillet the edge with this radius\n");
    }
    // The cap's corner cuts nothing else of the solid and the material
    // lies behind it.
    if (!fillet_extend_face_check(def, e, v, w1, w2, f1, normal, *profile, n, 0, arcs.sense < 0)) return -1;
    return 1;
}
