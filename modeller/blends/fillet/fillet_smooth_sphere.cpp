// The sphere at a corner where three rounds of one size meet.
#include "modeller/blends/fillet/fillet_smooth_sphere.h"

#include <algorithm>
#include <cmath>

#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace {

int32_t face_tag(const SolidDefinition *def, int32_t face) {
    const BrepFace *f = brep_find_face(def, face);
    return f ? f->tag : 0;
}

// The face of e's two that is not f.
int32_t other_face(const SolidDefinition *def, const BrepEdge *e, int32_t f) {
    for (int32_t loop : {e->nloop, e->ploop}) {
        const int32_t g = fillet_face_of_loop(def, loop);
        if (g != f) return g;
    }
    return 0;
}

double distance(const double a[3], const double b[3]) {
    double d[3];
    vec_sub3(a, b, d);
    return vec_len3(d);
}

bool on_sphere(const double p[3], const double centre[3], double r) {
    return tol_zero(distance(p, centre) - r, 10.0);
}

// The live face with tag holding both vertices, or 0.
int32_t tagged_face_with(const SolidDefinition *def, int32_t tag, int32_t a, int32_t b) {
    int32_t found = 0;
    brep_for_each_live<BrepFace>(def, [&](const BrepFace &f) {
        if (!found && f.tag == tag && fillet_face_has_vertex(def, f.id, a) && fillet_face_has_vertex(def, f.id, b))
            found = f.id;
    });
    return found;
}

// Follows the boundary between the earlier round with tag and the one with
// other from v: every edge between two facets of the round met on the way
// is a generator, which must cross the plane through p with normal d
// inside the edge at a point on the sphere. The vertices passed go into
// *corner, the generators and their crossings into *generators and
// *cuts, the vertex where the boundary ends into *pole.
bool walk_round(const SolidDefinition *def, int32_t v, int32_t tag, int32_t other, const double p[3],
                const double d[3], const double centre[3], double r, int n, std::vector<int32_t> *corner,
                std::vector<int32_t> *generators, std::vector<double> *cuts, int32_t *pole) {
    int32_t at = v, came = 0;
    for (int steps = 0; steps <= 2 * n; ++steps) {
        const BrepEdge *next = nullptr;
        for (const BrepEdge *x : fillet_edges_at(def, at)) {
            if (x->id == came) continue;
            const int32_t tn = face_tag(def, fillet_face_of_loop(def, x->nloop));
            const int32_t tp = face_tag(def, fillet_face_of_loop(def, x->ploop));
            if (tn == tag && tp == tag) {
                const double *a = fillet_vertex_point(def, at), *b = fillet_vertex_point(def, fillet_far_end(x, at));
                if (!a || !b) return false;
                double ab[3], ap[3];
                vec_sub3(b, a, ab);
                vec_sub3(p, a, ap);
                const double across = vec_dot3(ab, d);
                if (tol_zero(across)) return false;
                const double s = vec_dot3(ap, d) / across;
                if (!tol_beyond(s, 0.0) || !tol_below(s, 1.0)) return false;
                double q[3];
                for (int i = 0; i < 3; ++i) q[i] = a[i] + s * ab[i];
                if (!on_sphere(q, centre, r)) return false;
                generators->push_back(x->id);
                cuts->insert(cuts->end(), q, q + 3);
            } else if ((tn == tag && tp == other) || (tp == tag && tn == other)) {
                if (next) return false;
                next = x;
            }
        }
        if (!next) {
            *pole = at;
            return int(generators->size()) == n;
        }
        if (std::find(corner->begin(), corner->end(), at) == corner->end()) corner->push_back(at);
        if (int(generators->size()) > n) return false;
        came = next->id;
        at = fillet_far_end(next, at);
    }
    return false;
}

// One row of the sphere from pa to pb: the circle through both about the
// axis (or, when the two are not level along it, about their own
// normal), in n equal steps. false when the two do not lie on one such
// circle.
bool sphere_row(const double centre[3], const double axis[3], const double pa[3], const double pb[3], int n,
                double *out) {
    double w[3];
    vec_copy3(axis, w);
    double c[3], ua[3], ub[3], ra = 0, rb = 0;
    for (int pass = 0; pass < 2; ++pass) {
        double ka[3], kb[3];
        vec_sub3(pa, centre, ka);
        vec_sub3(pb, centre, kb);
        const double h = (vec_dot3(ka, w) + vec_dot3(kb, w)) / 2.0;
        for (int i = 0; i < 3; ++i) c[i] = centre[i] + h * w[i];
        double da[3], db[3], cross[3];
        vec_sub3(pa, c, da);
        vec_sub3(pb, c, db);
        ra = vec_len3(da);
        rb = vec_len3(db);
        if (!vec_unit3(da, ua) || !vec_unit3(db, ub)) return false;
        vec_cross(ua, ub, cross);
        double own[3];
        if (!vec_unit3(cross, own)) return false;
        if (vec_parallel(own, axis) || pass == 1) {
            vec_copy3(own, w);
            break;
        }
        vec_copy3(own, w);
    }
    if (!tol_zero(ra - rb, 10.0)) return false;
    const double rho = (ra + rb) / 2.0;
    double v[3], t[3];
    vec_cross(w, ua, t);
    if (!vec_unit3(t, v)) return false;
    const double angle = std::acos(std::max(-1.0, std::min(1.0, vec_dot3(ua, ub))));
    const double step = angle / n, cs = std::cos(step), sn = std::sin(step);
    double co = 1.0, si = 0.0;
    for (int i = 0; i <= n; ++i) {
        for (int k = 0; k < 3; ++k) out[3 * i + k] = c[k] + rho * (ua[k] * co + v[k] * si);
        const double c2 = co * cs - si * sn;
        si = si * cs + co * sn;
        co = c2;
    }
    // The row must end where it was asked to.
    if (!pt_coincident(out, pa, 1) || !pt_coincident(out + 3 * n, pb, 1)) return false;
    vec_copy3(pa, out);
    vec_copy3(pb, out + 3 * n);
    return true;
}

// The plane of a patch's corners (3 or 4 distinct points), pointing away
// from the solid; false when they do not lie in one plane.
bool patch_normal(const std::vector<const double *> &corners, const double centre[3], int sense, double normal[3]) {
    double n[3] = {0, 0, 0}, mid[3] = {0, 0, 0};
    const size_t count = corners.size();
    for (size_t k = 0; k < count; ++k) {
        const double *a = corners[k], *b = corners[(k + 1) % count];
        n[0] += (a[1] - b[1]) * (a[2] + b[2]);
        n[1] += (a[2] - b[2]) * (a[0] + b[0]);
        n[2] += (a[0] - b[0]) * (a[1] + b[1]);
        for (int i = 0; i < 3; ++i) mid[i] += a[i] / double(count);
    }
    if (!vec_unit3(n, n)) return false;
    for (const double *p : corners) {
        double d[3];
        vec_sub3(p, mid, d);
        if (!tol_zero(vec_dot3(d, n), 10.0)) return false;
    }
    double out[3];
    vec_sub3(mid, centre, out);
    if (sense * vec_dot3(out, n) < 0) vec_scale3(-1.0, n, n);
    vec_copy3(n, normal);
    return true;
}

}  // namespace

int fillet_smooth_sphere_setup(const SolidDefinition *def, int32_t v, const BrepEdge *w1, const BrepEdge *w2,
                               int32_t f1, int32_t f2, const FilletArcs &arcs, bool start, FilletSphereEnd *end,
                               std::vector<double> *profile) {
    if (!(w1->flags & 1) || !(w2->flags & 1)) return 0;
    const int32_t t1 = face_tag(def, other_face(def, w1, f1)), t2 = face_tag(def, other_face(def, w2, f2));
    if (t1 >= 0 || t2 >= 0 || t1 == t2) return 0;
    const int n = arcs.n;
    end->n = n;
    end->tags[0] = t1;
    end->tags[1] = t2;
    end->sense = arcs.sense;
    auto here = [&](int k) { return start ? arcs.start_point(k) : arcs.end_point(k); };
    auto there = [&](int k) { return start ? arcs.end_point(k) : arcs.start_point(k); };
    const double *arc_centre = start ? arcs.centre_start : arcs.centre_end;
    const double r = distance(here(0), arc_centre);
    end->radius = r;

    // The new round's tangent lines meet the earlier ones at P1 and P2.
    const double *pv = fillet_vertex_point(def, v);
    if (!pv) return 0;
    double p[2][3];
    const BrepEdge *wings[2] = {w1, w2};
    for (int s = 0; s < 2; ++s) {
        const int k = s == 0 ? 0 : n;
        double g[3];
        vec_sub3(here(k), there(k), g);
        const double *far = fillet_vertex_point(def, fillet_far_end(wings[s], v));
        if (!far || !fillet_line_meets_segment(here(k), g, pv, far, p[s])) return 0;
    }
    const BrepFace *face1 = brep_find_face(def, f1), *face2 = brep_find_face(def, f2);
    const double *n1 = face1 ? brep_point(def, face1->normal) : nullptr;
    const double *n2 = face2 ? brep_point(def, face2->normal) : nullptr;
    if (!n1 || !n2) return 0;
    for (int i = 0; i < 3; ++i)
        end->centre[i] = (p[0][i] - arcs.sense * r * n1[i] + p[1][i] - arcs.sense * r * n2[i]) / 2.0;
    if (!on_sphere(p[0], end->centre, r) || !on_sphere(p[1], end->centre, r)) return 0;

    // The end profile: the generator lines meet the plane through P1
    // square to the round's axis on the sphere.
    double axis[3], diff[3];
    vec_sub3(arcs.centre_end, arcs.centre_start, diff);
    if (!vec_unit3(diff, axis)) return 0;
    if (!start) vec_scale3(-1.0, axis, axis);
    profile->assign(size_t(3 * (n + 1)), 0.0);
    vec_copy3(p[0], profile->data());
    vec_copy3(p[1], profile->data() + 3 * n);
    for (int k = 1; k < n; ++k) {
        double g[3], to[3];
        vec_sub3(here(k), there(k), g);
        const double across = vec_dot3(g, axis);
        if (tol_zero(across)) return 0;
        vec_sub3(p[0], there(k), to);
        const double t = vec_dot3(to, axis) / across;
        double *q = profile->data() + 3 * k;
        for (int i = 0; i < 3; ++i) q[i] = there(k)[i] + t * g[i];
        if (!on_sphere(q, end->centre, r)) return 0;
    }

    // Each earlier round is cut square to its run through P1 (P2); both
    // cuts must end at one vertex on the sphere.
    std::vector<double> cuts[2];
    int32_t poles[2] = {0, 0};
    double d[2][3];
    end->corner.clear();
    for (int s = 0; s < 2; ++s) {
        vec_sub3(pv, p[s], diff);
        if (!vec_unit3(diff, d[s])) return 0;
        end->generators[s] = {0};
        cuts[s].clear();
        if (!walk_round(def, v, end->tags[s], end->tags[1 - s], p[s], d[s], end->centre, r, n, &end->corner,
                        &end->generators[s], &cuts[s], &poles[s]))
            return 0;
    }
    const double *pole = fillet_vertex_point(def, poles[0]);
    if (poles[0] != poles[1] || !pole || !on_sphere(pole, end->centre, r)) return 0;
    for (int s = 0; s < 2; ++s) {
        vec_sub3(pole, p[s], diff);
        if (!tol_zero(vec_dot3(diff, d[s]), 10.0)) return 0;
    }
    end->pole = poles[0];
    // Consecutive cut points must share a facet of their round.
    for (int s = 0; s < 2; ++s)
        for (int j = 1; j <= n; ++j) {
            const BrepEdge *a = j == 1 ? wings[s] : brep_find_edge(def, end->generators[s][size_t(j - 1)]);
            const BrepEdge *b = j == n ? nullptr : brep_find_edge(def, end->generators[s][size_t(j)]);
            if (!a || (j < n && !b)) return 0;
            bool shared = false;
            for (int32_t loop : {a->nloop, a->ploop}) {
                const int32_t f = fillet_face_of_loop(def, loop);
                if (face_tag(def, f) != end->tags[s]) continue;
                if (b ? fillet_edge_borders(def, b, f) : fillet_face_has_vertex(def, f, end->pole)) shared = true;
            }
            if (!shared) return 0;
        }

    // The rows: the end profile, a row between each pair of cut points,
    // and the pole.
    end->points.assign(size_t(3 * (n + 1) * (n + 1)), 0.0);
    std::copy(profile->begin(), profile->end(), end->points.begin());
    for (int j = 1; j < n; ++j) {
        const double *pa = &cuts[0][size_t(3 * (j - 1))], *pb = &cuts[1][size_t(3 * (j - 1))];
        if (!sphere_row(end->centre, axis, pa, pb, n, &end->points[size_t(3 * j * (n + 1))])) return 0;
    }
    for (int i = 0; i <= n; ++i) vec_copy3(pole, &end->points[size_t(3 * (n * (n + 1) + i))]);
    end->normals.assign(size_t(3 * n * n), 0.0);
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i) {
            std::vector<const double *> corners{end->at(j - 1, i - 1), end->at(j - 1, i), end->at(j, i)};
            if (j < n) corners.push_back(end->at(j, i - 1));
            if (!patch_normal(corners, end->centre, end->sense, &end->normals[size_t(3 * ((j - 1) * n + i - 1))]))
                return 0;
        }
    return 1;
}

namespace {

// Cuts face *rest from a to b (edge tag 1); the part holding keep becomes
// the patch with normal and tag, *rest the other part.
int cut_patch(SolidDefinition *def, int32_t *rest, int32_t a, int32_t b, int32_t keep, const double normal[3],
              int32_t tag) {
    BrepEdge *edge = nullptr;
    BrepFace *made = nullptr;
    if (!fillet_cut_face(def, *rest, a, b, normal, 1, &edge, &made)) return 0;
    const bool made_is_patch = fillet_face_has_vertex(def, made->id, keep);
    BrepFace *patch = brep_find_face(def, made_is_patch ? made->id : *rest);
    if (!patch || !fillet_set_plane(def, patch, normal)) return modeller_fail(kMsgFailedToFindAddress);
    patch->tag = tag;
    if (!made_is_patch) *rest = made->id;
    return 1;
}

}  // namespace

int fillet_smooth_sphere_build(SolidDefinition *def, const FilletSphereEnd &end, int32_t *strip, int32_t t1,
                               int32_t t2, std::vector<int32_t> *ids) {
    const int n = end.n;
    // The rows' vertices: row 0 the end profile, row n the pole.
    std::vector<std::vector<int32_t>> row(size_t(n + 1), std::vector<int32_t>(size_t(n + 1), 0));
    row[0][0] = t1;
    row[0][size_t(n)] = t2;
    for (int i = 0; i <= n; ++i) row[size_t(n)][size_t(i)] = end.pole;
    // The generators split at the cut points, the earlier rounds cut.
    for (int s = 0; s < 2; ++s) {
        const size_t side = s == 0 ? 0 : size_t(n);
        for (int j = 1; j < n; ++j) {
            BrepEdge *g = brep_find_edge(def, end.generators[s][size_t(j)]);
            if (!g) return modeller_fail(kMsgFailedToFindAddress);
            BrepEdge *half = nullptr;
            BrepVertex *split = nullptr;
            if (!brep_semv(def, g, end.at(j, int(side)), &half, &split))
                return modeller_fail("\nError - failed to split edge make vertex\n");
            row[size_t(j)][side] = split->id;
        }
        for (int j = 1; j <= n; ++j) {
            const int32_t a = row[size_t(j - 1)][side], b = row[size_t(j)][side];
            const int32_t f = tagged_face_with(def, end.tags[s], a, b);
            const BrepFace *facet = brep_find_face(def, f);
            const double *plane = facet ? brep_point(def, facet->normal) : nullptr;
            if (!plane) return modeller_fail("\nError - intersection inconsistency\n");
            const double normal[3] = {plane[0], plane[1], plane[2]};
            BrepEdge *cut = nullptr;
            BrepFace *made = nullptr;
            if (!fillet_cut_face(def, f, a, b, normal, 0, &cut, &made)) return 0;
            made->tag = end.tags[s];
        }
    }
    // The end profile across the strip; the part beyond it joins the corner.
    BrepFace *strip_face = brep_find_face(def, *strip);
    const double *strip_plane = strip_face ? brep_point(def, strip_face->normal) : nullptr;
    if (!strip_plane) return modeller_fail(kMsgFailedToFindAddress);
    const double strip_normal[3] = {strip_plane[0], strip_plane[1], strip_plane[2]};
    const int32_t strip_tag = strip_face->tag;
    int32_t at = t1;
    for (int k = 1; k < n; ++k) {
        BrepVertex *nv = nullptr;
        BrepEdge *ne = nullptr;
        if (!fillet_grow(def, at, *strip, end.at(0, k), &nv, &ne))
            return modeller_fail("\nError - failed to make edge vertex\n");
        at = row[0][size_t(k)] = nv->id;
    }
    BrepEdge *closing = nullptr;
    BrepFace *made = nullptr;
    if (!fillet_cut_face(def, *strip, at, t2, strip_normal, 0, &closing, &made)) return 0;
    made->tag = strip_tag;
    if (!fillet_face_has_vertex(def, made->id, end.corner.front())) *strip = made->id;
    if (!fillet_kill_corner(def, end.corner, *strip)) return 0;

    // What is left between the three arcs is one face; it is cut into
    // rows and each row into its patches.
    int32_t rest = 0;
    brep_for_each_live<BrepFace>(def, [&](const BrepFace &f) {
        if (!rest && f.id != *strip && fillet_face_has_vertex(def, f.id, row[0][1]) &&
            fillet_face_has_vertex(def, f.id, row[1][0]))
            rest = f.id;
    });
    if (!rest) return modeller_fail("\nError - failed to create smoothing sphere\n");
    def->highest_face_tag += 1;
    const int32_t tag = -def->highest_face_tag;
    for (int j = 1; j <= n; ++j) {
        int32_t band = rest;
        if (j < n) {
            int32_t from = row[size_t(j)][0];
            for (int i = 1; i < n; ++i) {
                BrepVertex *nv = nullptr;
                BrepEdge *ne = nullptr;
                if (!fillet_grow(def, from, rest, end.at(j, i), &nv, &ne))
                    return modeller_fail("\nError - failed to make edge vertex\n");
                ne->tag = 1;
                from = row[size_t(j)][size_t(i)] = nv->id;
            }
            BrepEdge *edge = nullptr;
            BrepFace *part = nullptr;
            if (!fillet_cut_face(def, rest, from, row[size_t(j)][size_t(n)], end.normal(j, 1), 1, &edge, &part))
                return 0;
            const bool part_is_band = fillet_face_has_vertex(def, part->id, row[size_t(j - 1)][0]);
            band = part_is_band ? part->id : rest;
            rest = part_is_band ? rest : part->id;
        }
        for (int i = 1; i < n; ++i)
            if (!cut_patch(def, &band, row[size_t(j - 1)][size_t(i)], row[size_t(j)][size_t(i)],
                           row[size_t(j - 1)][size_t(i - 1)], end.normal(j, i), tag))
                return modeller_fail("\nError - failed to create smoothing sphere\n");
        BrepFace *last = brep_find_face(def, band);
        if (!last || !fillet_set_plane(def, last, end.normal(j, n))) return modeller_fail(kMsgFailedToFindAddress);
        last->tag = tag;
    }
    *ids = row[0];
    return 1;
}
