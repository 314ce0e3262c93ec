// The mitre of two rounds at a concave corner of a face's outline.
#include "modeller/blends/fillet/fillet_mitre_end.h"

#include <algorithm>
#include <cmath>

#include "kernel/messages/output.h"
#include "modeller/blends/fillet/fillet_extend_face.h"
#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace {

int fail(const char *message) {
    vel_printf("%s", message);
    return 0;
}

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

struct HalfSpace {
    double n[3];
    double d;  // inside where n . x < d
};

// Whether some piece of the segment from a to b of more than ten
// tolerances lies inside every half-space pulled in by ten tolerances.
bool crosses(const std::vector<HalfSpace> &region, const double a[3], const double b[3]) {
    double lo = 0.0, hi = 1.0, ab[3];
    vec_sub3(b, a, ab);
    const double len = vec_len3(ab), pull = 10.0 * modeller_tol;
    for (const HalfSpace &h : region) {
        const double fa = vec_dot3(h.n, a) - h.d + pull, slope = vec_dot3(h.n, ab);
        if (std::fabs(slope) < 1e-300) {
            if (fa >= 0) return false;
            continue;
        }
        const double t = -fa / slope;
        if (slope > 0)
            hi = std::min(hi, t);
        else
            lo = std::max(lo, t);
        if (lo >= hi) return false;
    }
    return (hi - lo) * len > pull;
}

// The wedge the mitre takes off beyond the earlier round's end: the
// convex hull of the end arc, the mitre and the corner the arc's faces
// (line_face, wall_face) and its own face (arc_face) meet in. Every edge
// of the solid must stay out of it. 1 when clear; 0 after a message.
int wedge_clear(const SolidDefinition *def, const FilletRoundEnd &end, const std::vector<double> &mitre, int n,
                int32_t line_face, int32_t wall_face) {
    std::vector<const double *> arc, cut;
    for (int j = 0; j <= n; ++j) {
        arc.push_back(fillet_vertex_point(def, end.arc[size_t(j)]));
        cut.push_back(&mitre[size_t(3 * (end.line_index == 0 ? j : n - j))]);
        if (!arc.back()) return fail(kMsgFailedToFindAddress);
    }
    const double *normals[3] = {face_normal(def, line_face), face_normal(def, wall_face),
                                face_normal(def, end.arc_face)};
    if (!normals[0] || !normals[1] || !normals[2]) return fail(kMsgFailedToFindAddress);
    const double *through[3] = {arc[0], arc[size_t(n)], arc[0]};
    double corner[3];
    if (!three_planes(normals, through, corner)) return 1;
    // The wedge is cut into convex pieces, one per facet: the triangle of
    // the corner and the facet's chord, between the end face and the mitre.
    std::vector<std::vector<HalfSpace>> pieces;
    for (int j = 1; j <= n; ++j) {
        const double *a0 = arc[size_t(j - 1)], *a1 = arc[size_t(j)], *c0 = cut[size_t(j - 1)], *c1 = cut[size_t(j)];
        double centre[3];
        for (int i = 0; i < 3; ++i) centre[i] = (corner[i] + a0[i] + a1[i] + c0[i] + c1[i]) / 5.0;
        std::vector<HalfSpace> region;
        auto add = [&](const double *p, const double *q, const double *r) {
            double pq[3], pr[3];
            HalfSpace h;
            vec_sub3(q, p, pq);
            vec_sub3(r, p, pr);
            vec_cross(pq, pr, h.n);
            if (!vec_unit3(h.n, h.n)) return;
            if (vec_dot3(h.n, centre) > vec_dot3(h.n, p))
                for (double &x : h.n) x = -x;
            h.d = vec_dot3(h.n, p);
            region.push_back(h);
        };
        add(a0, a1, c0);          // the facet
        add(corner, a0, c0);      // the sides through the corner
        add(corner, a1, c1);
        add(corner, a0, a1);      // the earlier round's end face
        add(corner, c0, c1);      // the mitre
        if (region.size() >= 4) pieces.push_back(region);  // the last piece: a tetrahedron
    }
    bool clear = true;
    brep_for_each_live<BrepEdge>(def, [&](const BrepEdge &e) {
        const double *a = fillet_vertex_point(def, e.vstart), *b = fillet_vertex_point(def, e.vend);
        if (!clear || !a || !b) return;
        for (const auto &region : pieces)
            if (crosses(region, a, b)) clear = false;
    });
    return clear ? 1 : fail("\nError - interference detected\n");
}

}  // namespace

int fillet_mitre_end_setup(const SolidDefinition *def, int32_t v, const BrepEdge *w1, const BrepEdge *w2, int32_t f1,
                           int32_t f2, int32_t end_face, const FilletArcs &arcs, bool start, FilletRoundEnd *end,
                           std::vector<double> *profile) {
    const int n = arcs.n;
    FilletRoundEnd walk;
    if (!fillet_round_end_walk(def, v, w1, w2, f1, f2, end_face, n, &walk) || int(walk.arc.size()) != n + 1) return 0;
    const BrepEdge *line = brep_find_edge(def, walk.line);
    if (!line) return 0;
    std::vector<double> points(size_t(3 * (n + 1)), 0.0);
    for (int i = 0; i <= n; ++i) {
        const double *a = start ? arcs.start_point(i) : arcs.end_point(i);
        const double *b = start ? arcs.end_point(i) : arcs.start_point(i);
        double g[3];
        vec_sub3(a, b, g);
        const int j = walk.line_index == 0 ? i : n - i;
        double *out = &points[size_t(3 * i)];
        if (j == n) {
            // The last generator line passes through the arc's far vertex,
            // where the earlier round leaves the other face.
            const double *w = fillet_vertex_point(def, walk.arc[size_t(n)]);
            double t = 0.0;
            const double *p0 = fillet_vertex_point(def, walk.arc[size_t(n - 1)]);
            if (!w || !p0 || !lines_meet(a, g, p0, w, &t, out) || !tol_zero(t - 1.0, 10.0)) return 0;
            vec_copy3(w, out);
            continue;
        }
        const BrepEdge *edge = j == 0 ? line : brep_find_edge(def, walk.generators[size_t(j)]);
        if (!edge) return 0;
        const int32_t from = walk.arc[size_t(j)];
        const double *p0 = fillet_vertex_point(def, from), *p1 = fillet_vertex_point(def, fillet_far_end(edge, from));
        double t = 0.0;
        // The lines meet beyond the arc, away from the earlier round.
        if (!p0 || !p1 || !lines_meet(a, g, p0, p1, &t, out) || !tol_below(t, 0.0)) return 0;
        if (j > 0 && !(fillet_edge_borders(def, edge, walk.facets[size_t(j)]) &&
                       fillet_edge_borders(def, edge, walk.facets[size_t(j + 1)])))
            return 0;
    }
    // The earlier round's other face: the one its last tangent line runs
    // in beside its last facet.
    const BrepEdge *last = nullptr;
    for (const BrepEdge *x : fillet_edges_at(def, walk.arc[size_t(n)]))
        if ((x->flags & 1) && fillet_edge_borders(def, x, walk.facets[size_t(n)])) last = x;
    if (!last) return 0;
    const int32_t wall = fillet_face_of_loop(def, last->nloop) == walk.facets[size_t(n)]
                             ? fillet_face_of_loop(def, last->ploop)
                             : fillet_face_of_loop(def, last->nloop);
    if (!wedge_clear(def, walk, points, n, walk.line_index == 0 ? f1 : f2, wall)) return -1;
    *end = walk;
    *profile = points;
    return 1;
}

int fillet_mitre_end_build(SolidDefinition *def, const FilletRoundEnd &end, int n, int32_t *strip, int32_t t1,
                           int32_t t2, const std::vector<double> &profile, std::vector<int32_t> *ids) {
    const BrepFace *sf = brep_find_face(def, *strip);
    const double *sn = sf ? brep_point(def, sf->normal) : nullptr;
    if (!sn) return fail(kMsgFailedToFindAddress);
    const double normal[3] = {sn[0], sn[1], sn[2]};
    BrepFace *piece = nullptr;
    if (!fillet_cut_strip_corner(def, end.arc[0], n, strip, t1, t2, profile, normal, &piece, ids)) return 0;
    // The mitre's vertex at the earlier round's arc position j.
    auto mitre = [&](int j) { return (*ids)[size_t(end.line_index == 0 ? j : n - j)]; };
    // The piece between the arc and the mitre is cut along each earlier
    // generator line; the part beyond chord j joins facet j.
    int32_t rest = piece->id;
    for (int j = 1; j <= n; ++j) {
        int32_t quad = rest;
        if (j < n) {
            BrepEdge *cut = nullptr;
            BrepFace *made = nullptr;
            if (!fillet_cut_face(def, rest, end.arc[size_t(j)], mitre(j), normal, 1, &cut, &made)) return 0;
            const bool made_is_quad = fillet_face_has_vertex(def, made->id, end.arc[size_t(j - 1)]);
            quad = made_is_quad ? made->id : rest;
            rest = made_is_quad ? rest : made->id;
        }
        BrepEdge *chord = fillet_edge_between(def, end.arc[size_t(j - 1)], end.arc[size_t(j)]);
        BrepFace *quad_face = brep_find_face(def, quad);
        if (!chord || !quad_face) return fail(kMsgFailedToFindAddress);
        if (!brep_kef(def, chord, quad_face)) return fail("\nError - failed to kill edge face\n");
    }
    // The arc's vertices are left between two edges on one line: the
    // earlier line or generator and its run on to the mitre.
    for (int j = 0; j < n; ++j) {
        BrepVertex *vertex = brep_find_vertex(def, end.arc[size_t(j)]);
        BrepEdge *run = fillet_edge_between(def, end.arc[size_t(j)], mitre(j));
        if (!vertex || !run) return fail(kMsgFailedToFindAddress);
        if (fillet_edges_at(def, vertex->id).size() != 2) return fail(kMsgFailedToFindAddress);
        if (!brep_kvje(def, vertex, run)) return fail("\nError - failed to kill vertex join edges\n");
    }
    return 1;
}
