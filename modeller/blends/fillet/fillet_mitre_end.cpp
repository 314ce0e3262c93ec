// Two rounds meeting at a concave corner of a face's outline.
#include "modeller/blends/fillet/fillet_mitre_end.h"

#include <algorithm>
#include <cmath>

#include "modeller/blends/fillet/fillet_extend_face.h"
#include "modeller/blends/fillet/fillet_pieces.h"
#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace {

// Where the line p + s u meets the line through a and b, as a + t (b - a):
// true with t and the point when they meet (closer than ten tolerances).
bool lines_meet(const double p[3], const double u[3], const double a[3], const double b[3], double *t,
                double out[3]) {
    double w[3], ap[3];
    vec_sub3(b, a, w);
    vec_sub3(p, a, ap);
    const double uu = vec_dot3(u, u), uw = vec_dot3(u, w), ww = vec_dot3(w, w);
    const double up = vec_dot3(u, ap), wp = vec_dot3(w, ap);
    const double det = uu * ww - uw * uw;
    if (tol_zero(det)) return false;
    const double s = (uw * wp - ww * up) / det;
    *t = (uu * wp - uw * up) / det;
    double at_line[3], gap[3];
    for (int i = 0; i < 3; ++i) {
        at_line[i] = p[i] + s * u[i];
        out[i] = a[i] + *t * w[i];
    }
    vec_sub3(at_line, out, gap);
    return tol_zero(vec_len3(gap), 10.0);
}

const double *face_normal(const SolidDefinition *def, int32_t f) {
    const BrepFace *face = brep_find_face(def, f);
    return face ? brep_point(def, face->normal) : nullptr;
}

// The point the three planes (normal n[i] through p[i]) share; false when
// they share no single point.
bool three_planes(const double *n[3], const double *p[3], double out[3]) {
    double c12[3], c23[3], c31[3];
    vec_cross(n[1], n[2], c23);
    vec_cross(n[2], n[0], c31);
    vec_cross(n[0], n[1], c12);
    const double det = vec_dot3(n[0], c23);
    if (tol_zero(det)) return false;
    const double d[3] = {vec_dot3(n[0], p[0]), vec_dot3(n[1], p[1]), vec_dot3(n[2], p[2])};
    for (int i = 0; i < 3; ++i) out[i] = (d[0] * c23[i] + d[1] * c31[i] + d[2] * c12[i]) / det;
    return true;
}

// The wedge the rounds take off beyond the earlier round's end: for each
// earlier facet, the cone from the corner the arc's faces (line_face,
// wall_face) and its own face (arc_face) meet in over the facet's part
// carried on to the crease, in tetrahedra. Every edge of the solid must
// stay out of it. 1 when clear; 0 after a message.
int wedge_clear(const SolidDefinition *def, const FilletMitreEnd &end, int32_t line_face, int32_t wall_face) {
    const FilletRoundEnd &walk = end.earlier;
    const double *normals[3] = {face_normal(def, line_face), face_normal(def, wall_face),
                                face_normal(def, walk.arc_face)};
    if (!normals[0] || !normals[1] || !normals[2]) return modeller_fail(kMsgFailedToFindAddress);
    const double *v = fillet_vertex_point(def, walk.arc[0]), *far = fillet_vertex_point(def, walk.arc.back());
    if (!v || !far) return modeller_fail(kMsgFailedToFindAddress);
    const double *through[3] = {v, far, v};
    double corner[3];
    if (!three_planes(normals, through, corner)) return 1;
    std::vector<FilletPiece> pieces;
    auto add = [&](const double *a, const double *b, const double *c) {
        FilletPiece t = fillet_tetrahedron(corner, a, b, c);
        if (!t.empty()) pieces.push_back(t);
    };
    // The crease corners from the one on generator j down to the next
    // generator's (or the bottom), each facet's part fanned from its first
    // arc vertex.
    size_t c = 0;
    for (int j = 1; j <= end.last_chord; ++j) {
        const double *a0 = fillet_vertex_point(def, walk.arc[size_t(j - 1)]);
        const double *a1 = j == end.last_chord && !end.inside_edge ? end.bottom
                                                                   : fillet_vertex_point(def, walk.arc[size_t(j)]);
        if (!a0 || !a1) return modeller_fail(kMsgFailedToFindAddress);
        while (c + 1 < end.corners() && end.by_old[c] != j - 1) ++c;
        const size_t first = c;
        size_t last = first + 1;
        while (last + 1 < end.corners() && end.by_old[last] != j) ++last;
        for (size_t k = first; k < last; ++k) add(a0, end.at(k), end.at(k + 1));
        add(a0, a1, end.at(last));
        c = last;
    }
    bool clear = true;
    brep_for_each_live<BrepEdge>(def, [&](const BrepEdge &e) {
        const double *a = fillet_vertex_point(def, e.vstart), *b = fillet_vertex_point(def, e.vend);
        if (!clear || !a || !b) return;
        for (const auto &region : pieces)
            if (fillet_segment_enters(region, a, b)) clear = false;
    });
    return clear ? 1 : modeller_fail("\nError - interference detected\n");
}

// A line of a round: a point and its direction.
struct Line {
    double p[3], u[3];
};

// Height below the shared face (normal n through o).
double depth(const double n[3], const double o[3], const double p[3]) {
    double d[3];
    vec_sub3(o, p, d);
    return vec_dot3(n, d);
}

}  // namespace

int fillet_mitre_end_setup(const SolidDefinition *def, int32_t v, const BrepEdge *w1, const BrepEdge *w2, int32_t f1,
                           int32_t f2, int32_t end_face, const FilletArcs &arcs, bool start, FilletMitreEnd *end,
                           std::vector<double> *profile) {
    const int n = arcs.n;
    FilletMitreEnd out;
    FilletRoundEnd &walk = out.earlier;
    constexpr int kMostFacets = 4096;
    if (!fillet_round_end_walk(def, v, w1, w2, f1, f2, end_face, kMostFacets, &walk) || walk.arc.size() < 3) return 0;
    const int m = int(walk.arc.size()) - 1;  // the earlier round's facets
    if (walk.line_index != 0) walk.line_index = n;  // in the new round's indices
    const int32_t line_face = walk.line_index == 0 ? f1 : f2;
    const double *top = face_normal(def, line_face), *pv = fillet_vertex_point(def, v);
    if (!top || !pv) return 0;
    const double scale = 10.0;
    // The earlier round's generator lines from its arc vertices, away from
    // the round: its tangent lines at both ends, the generator edges
    // between. Where its radius varies they slope down or up along the
    // edge; its tangent line on the shared face lies in that face.
    std::vector<Line> old_lines(size_t(m + 1));
    std::vector<double> old_depth(size_t(m + 1));
    const BrepEdge *last_line = nullptr;
    for (const BrepEdge *x : fillet_edges_at(def, walk.arc[size_t(m)]))
        if ((x->flags & 1) && fillet_edge_borders(def, x, walk.facets[size_t(m)])) last_line = x;
    if (!last_line) return 0;
    for (int j = 0; j <= m; ++j) {
        const BrepEdge *edge = j == 0 ? brep_find_edge(def, walk.line)
                               : j == m ? last_line
                                        : brep_find_edge(def, walk.generators[size_t(j)]);
        if (!edge) return 0;
        const int32_t from = walk.arc[size_t(j)];
        const double *p0 = fillet_vertex_point(def, from), *p1 = fillet_vertex_point(def, fillet_far_end(edge, from));
        if (!p0 || !p1) return 0;
        Line &l = old_lines[size_t(j)];
        vec_copy3(p0, l.p);
        vec_sub3(p0, p1, l.u);
        if (!vec_unit3(l.u, l.u)) return 0;
        old_depth[size_t(j)] = depth(top, pv, p0);
        if (j > 0 && !tol_beyond(old_depth[size_t(j)], old_depth[size_t(j - 1)])) return 0;
        if (j > 0 && j < m && !(fillet_edge_borders(def, edge, walk.facets[size_t(j)]) &&
                                fillet_edge_borders(def, edge, walk.facets[size_t(j + 1)])))
            return 0;
    }
    // The new round's generator lines towards this end, in the order of
    // the earlier arc (from the shared face): index i of the round is
    // position walk.line_index == 0 ? i : n - i.
    auto round_index = [&](int q) { return walk.line_index == 0 ? q : n - q; };
    std::vector<Line> new_lines(size_t(n + 1));
    std::vector<double> new_depth(size_t(n + 1));
    for (int q = 0; q <= n; ++q) {
        const int i = round_index(q);
        const double *a = start ? arcs.start_point(i) : arcs.end_point(i);
        const double *b = start ? arcs.end_point(i) : arcs.start_point(i);
        Line &l = new_lines[size_t(q)];
        vec_copy3(a, l.p);
        vec_sub3(a, b, l.u);
        if (!vec_unit3(l.u, l.u)) return 0;
        new_depth[size_t(q)] = depth(top, pv, a);
        if (q > 0 && !tol_beyond(new_depth[size_t(q)], new_depth[size_t(q - 1)])) return 0;
    }
    if (!tol_zero(new_depth[0], scale) || !tol_zero(old_depth[0], scale)) return 0;
    if (!tol_zero(vec_dot3(new_lines[0].u, top), scale) || !tol_zero(vec_dot3(old_lines[0].u, top), scale)) return 0;
    const int32_t wall = fillet_face_of_loop(def, last_line->nloop) == walk.facets[size_t(m)]
                             ? fillet_face_of_loop(def, last_line->ploop)
                             : fillet_face_of_loop(def, last_line->nloop);
    const double *wall_normal = face_normal(def, wall);
    if (!wall_normal) return 0;
    // The plane of a facet of either round: the earlier one's from its
    // face, the new one's from the arcs (position q between q - 1 and q).
    auto old_plane = [&](int j, double normal[3]) {
        const double *nn = face_normal(def, walk.facets[size_t(j)]);
        if (!nn) return false;
        vec_copy3(nn, normal);
        return true;
    };
    auto new_plane = [&](int q, double normal[3]) {
        const int k = walk.line_index == 0 ? q : n - q + 1;
        return fillet_facet_normal(arcs, k, normal) == 1;
    };
    // Whether p (in the plane with normal nn through both lines) lies in
    // the band between lines a and b, both run the same way.
    auto between = [&](const Line &a, const Line &b, const double nn[3], const double p[3]) {
        double da[3], db[3], ca[3], cb[3];
        vec_sub3(p, a.p, da);
        vec_sub3(p, b.p, db);
        vec_cross(a.u, da, ca);
        vec_cross(b.u, db, cb);
        const double sa = vec_dot3(ca, nn), sb = vec_dot3(cb, nn);
        return !(tol_beyond(sa, 0.0, scale) && tol_beyond(sb, 0.0, scale)) &&
               !(tol_below(sa, 0.0, scale) && tol_below(sb, 0.0, scale));
    };
    // Where each new generator line meets the earlier round carried on
    // past its end arc: on facet j (1 .. m) between the earlier lines
    // j - 1 and j, or, below the earlier round, its wall's plane (m + 1).
    // The two tangent lines on the shared face meet there.
    std::vector<double> new_hit(size_t(3 * (n + 1)));
    std::vector<int> new_on(size_t(n + 1), 0);
    {
        double t = 0.0, far_point[3];
        vec_add3(old_lines[0].p, old_lines[0].u, far_point);
        if (!lines_meet(new_lines[0].p, new_lines[0].u, old_lines[0].p, far_point, &t, &new_hit[0])) return 0;
    }
    for (int q = 1; q <= n; ++q) {
        double *point = &new_hit[size_t(3 * q)];
        for (int j = 1; j <= m && !new_on[size_t(q)]; ++j) {
            double normal[3];
            if (old_plane(j, normal) &&
                fillet_meet_plane(new_lines[size_t(q)].p, new_lines[size_t(q)].u, old_lines[size_t(j)].p, normal,
                                  point) &&
                between(old_lines[size_t(j - 1)], old_lines[size_t(j)], normal, point))
                new_on[size_t(q)] = j;
        }
        if (new_on[size_t(q)]) continue;
        // Below the earlier round: on the wall's side of its last line away
        // from the shared face.
        if (!fillet_meet_plane(new_lines[size_t(q)].p, new_lines[size_t(q)].u, old_lines[size_t(m)].p, wall_normal,
                               point))
            return 0;
        double dp[3], dv[3], cp[3], cv[3];
        vec_sub3(point, old_lines[size_t(m)].p, dp);
        vec_sub3(pv, old_lines[size_t(m)].p, dv);
        vec_cross(old_lines[size_t(m)].u, dp, cp);
        vec_cross(old_lines[size_t(m)].u, dv, cv);
        if (!(vec_dot3(cp, wall_normal) * vec_dot3(cv, wall_normal) < 0)) return 0;
        new_on[size_t(q)] = m + 1;
    }
    // A new round reaching deeper than the earlier one runs on down the
    // inside edge below the arc: the crease goes on in the plane of the
    // earlier round's other face (its wall), which grows past that edge.
    const bool deeper = new_on[size_t(n)] == m + 1;
    const double bottom_depth = depth(top, pv, &new_hit[size_t(3 * n)]);
    const BrepEdge *inside = nullptr;
    if (deeper) {
        // The inside edge: from the arc's far vertex between the wall and
        // the arc's face, reaching below the new round.
        for (const BrepEdge *x : fillet_edges_at(def, walk.arc[size_t(m)]))
            if (x != last_line && fillet_edge_borders(def, x, wall) && fillet_edge_borders(def, x, walk.arc_face))
                inside = x;
        const double *low = inside ? fillet_vertex_point(def, fillet_far_end(inside, walk.arc[size_t(m)])) : nullptr;
        if (!low || !tol_beyond(depth(top, pv, low), bottom_depth, scale)) return 0;
        out.inside_edge = inside->id;
    }
    // Where each earlier generator line meets the new round carried on:
    // on its facet q (1 .. n) between the new lines q - 1 and q; 0 when it
    // passes below the new round.
    std::vector<double> old_hit(size_t(3 * (m + 1)));
    std::vector<int> old_on(size_t(m + 1), 0);
    for (int j = 1; j <= m; ++j)
        for (int q = 1; q <= n && !old_on[size_t(j)]; ++q) {
            double normal[3];
            double *point = &old_hit[size_t(3 * j)];
            if (new_plane(q, normal) &&
                fillet_meet_plane(old_lines[size_t(j)].p, old_lines[size_t(j)].u, new_lines[size_t(q)].p, normal,
                                  point) &&
                between(new_lines[size_t(q - 1)], new_lines[size_t(q)], normal, point))
                old_on[size_t(j)] = q;
        }
    // Beyond the arc: on the far side of the arc's face from the earlier
    // round's generator edges.
    const double *arc_normal = face_normal(def, walk.arc_face);
    if (!arc_normal) return 0;
    double inward[3];
    vec_copy3(old_lines[1].u, inward);
    const double sense = vec_dot3(arc_normal, inward) > 0 ? 1.0 : -1.0;
    auto beyond = [&](const double p[3]) {
        double d[3];
        vec_sub3(p, pv, d);
        return sense * vec_dot3(arc_normal, d);
    };
    // The crease corners down from the shared face, both rounds'
    // generators merged by the depth of their meeting points; where a
    // generator of each meets at one point, one corner.
    out.crease.insert(out.crease.end(), &new_hit[0], &new_hit[0] + 3);
    out.by_new.push_back(round_index(0));
    out.by_old.push_back(0);
    int q = 1, j = 1;
    while (q <= n) {
        const double *pn = &new_hit[size_t(3 * q)];
        const bool old_here = j <= m && old_on[size_t(j)] != 0;
        const double *po = old_here ? &old_hit[size_t(3 * j)] : nullptr;
        double gap[3] = {0, 0, 0};
        if (po) vec_sub3(pn, po, gap);
        const bool both = po && tol_zero(vec_len3(gap), scale);
        const bool old_first = po && !both && tol_below(depth(top, pv, po), depth(top, pv, pn), scale);
        double point[3];
        int by_new = -1, by_old = -1;
        if (both) {
            // At the arc's far vertex the lines meet there, on the arc.
            vec_copy3(j == m && !deeper ? old_lines[size_t(m)].p : pn, point);
            by_new = q++;
            by_old = j++;
        } else if (old_first) {
            vec_copy3(po, point);
            by_old = j++;
        } else {
            // An earlier line that meets no new facet above this corner
            // passes below the new round.
            if (j <= m && !old_here && j < new_on[size_t(q)]) return 0;
            vec_copy3(pn, point);
            by_new = q++;
        }
        out.crease.insert(out.crease.end(), point, point + 3);
        out.by_new.push_back(by_new < 0 ? -1 : round_index(by_new));
        out.by_old.push_back(by_old);
    }
    // Where the crease ends: at the arc vertex of its last earlier
    // generator, or inside the chord below the last one it met.
    const size_t last = out.corners() - 1;
    vec_copy3(out.at(last), out.bottom);
    if (deeper) {
        out.last_chord = m;
    } else if (out.by_old[last] >= 0) {
        out.bottom_vertex = walk.arc[size_t(out.by_old[last])];
        out.last_chord = out.by_old[last];
    } else {
        out.last_chord = new_on[size_t(n)];
        if (out.last_chord != j || j < 1 || j > m) return 0;
    }
    if (out.last_chord < 1) return 0;
    // Every corner but the bottom lies beyond the arc; the bottom on it.
    for (size_t c = 0; c < last; ++c)
        if (!tol_beyond(beyond(out.at(c)), 0.0, scale)) return 0;
    if (!tol_zero(beyond(out.bottom), scale)) return 0;
    if (!wedge_clear(def, out, line_face, wall))
        return -1;
    profile->assign(size_t(3 * (n + 1)), 0.0);
    for (size_t c = 0; c < out.corners(); ++c)
        if (out.by_new[c] >= 0) vec_copy3(out.at(c), &(*profile)[size_t(3 * out.by_new[c])]);
    *end = out;
    return 1;
}

int fillet_mitre_end_bottom(SolidDefinition *def, const FilletMitreEnd &end, int32_t *vertex) {
    if (end.bottom_vertex) {
        *vertex = end.bottom_vertex;
        return 1;
    }
    const std::vector<int32_t> &arc = end.earlier.arc;
    BrepEdge *chord = end.inside_edge
                          ? brep_find_edge(def, end.inside_edge)
                          : fillet_edge_between(def, arc[size_t(end.last_chord - 1)], arc[size_t(end.last_chord)]);
    if (!chord) return modeller_fail(kMsgFailedToFindAddress);
    BrepEdge *half = nullptr;
    BrepVertex *split = nullptr;
    if (!brep_semv(def, chord, end.bottom, &half, &split)) return modeller_fail("\nError - failed to split edge make vertex\n");
    *vertex = split->id;
    return 1;
}

int fillet_mitre_end_build(SolidDefinition *def, const FilletMitreEnd &end, int n, int32_t *strip, int32_t t1,
                           int32_t t2, std::vector<int32_t> *ids) {
    const FilletRoundEnd &walk = end.earlier;
    const BrepFace *sf = brep_find_face(def, *strip);
    const double *sn = sf ? brep_point(def, sf->normal) : nullptr;
    if (!sn) return modeller_fail(kMsgFailedToFindAddress);
    const double normal[3] = {sn[0], sn[1], sn[2]};
    // The crease from t1 to t2: from the shared face down when the new
    // round's point 0 lies in it.
    const size_t count = end.corners();
    const bool down = walk.line_index == 0;
    auto corner_at = [&](size_t k) { return down ? k : count - 1 - k; };
    std::vector<double> chain;
    for (size_t k = 0; k < count; ++k) chain.insert(chain.end(), end.at(corner_at(k)), end.at(corner_at(k)) + 3);
    BrepFace *piece = nullptr;
    std::vector<int32_t> along;
    if (!fillet_cut_strip_corner(def, walk.arc[0], int(count) - 1, strip, t1, t2, chain, normal, &piece, &along))
        return 0;
    std::vector<int32_t> crease(count);  // vertex ids from the shared face down
    for (size_t k = 0; k < count; ++k) crease[corner_at(k)] = along[k];
    auto crease_of_old = [&](int j) {
        for (size_t c = 0; c < count; ++c)
            if (end.by_old[c] == j) return crease[c];
        return int32_t(0);
    };
    // The piece between the arc and the crease is cut along each earlier
    // generator line; the part beyond chord j joins facet j. Below the
    // arc the part left between the inside edge and the crease joins the
    // wall beyond that edge.
    const int last = end.last_chord;
    const bool deeper = end.inside_edge != 0;
    int32_t rest = piece->id;
    for (int j = 1; j <= last; ++j) {
        int32_t quad = rest;
        if (j < last || deeper) {
            BrepEdge *cut = nullptr;
            BrepFace *made = nullptr;
            if (!fillet_cut_face(def, rest, walk.arc[size_t(j)], crease_of_old(j), normal, j < last ? 1 : 0, &cut,
                                 &made))
                return 0;
            const bool made_is_quad = fillet_face_has_vertex(def, made->id, walk.arc[size_t(j - 1)]);
            quad = made_is_quad ? made->id : rest;
            rest = made_is_quad ? rest : made->id;
        }
        const int32_t below = j < last || deeper ? walk.arc[size_t(j)]
                              : end.bottom_vertex ? end.bottom_vertex
                                                  : crease[count - 1];
        BrepEdge *chord = fillet_edge_between(def, walk.arc[size_t(j - 1)], below);
        BrepFace *quad_face = brep_find_face(def, quad);
        if (!chord || !quad_face) return modeller_fail(kMsgFailedToFindAddress);
        if (!brep_kef(def, chord, quad_face)) return modeller_fail("\nError - failed to kill edge face\n");
    }
    if (deeper) {
        BrepEdge *piece_edge = fillet_edge_between(def, walk.arc[size_t(last)], crease[count - 1]);
        BrepFace *flap = brep_find_face(def, rest);
        if (!piece_edge || !flap) return modeller_fail(kMsgFailedToFindAddress);
        if (!brep_kef(def, piece_edge, flap)) return modeller_fail("\nError - failed to kill edge face\n");
    }
    // The arc's vertices above the bottom are left between two edges on
    // one line: the earlier line or generator and its run on to the crease.
    for (int j = 0; j < last + (deeper ? 1 : 0); ++j) {
        BrepVertex *vertex = brep_find_vertex(def, walk.arc[size_t(j)]);
        BrepEdge *run = fillet_edge_between(def, walk.arc[size_t(j)], crease_of_old(j));
        if (!vertex || !run) return modeller_fail(kMsgFailedToFindAddress);
        if (fillet_edges_at(def, vertex->id).size() != 2) return modeller_fail(kMsgFailedToFindAddress);
        if (!brep_kvje(def, vertex, run)) return modeller_fail("\nError - failed to kill vertex join edges\n");
    }
    ids->assign(size_t(n + 1), 0);
    for (size_t c = 0; c < count; ++c)
        if (end.by_new[c] >= 0) (*ids)[size_t(end.by_new[c])] = crease[c];
    return 1;
}
