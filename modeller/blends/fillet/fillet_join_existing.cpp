// The end of an edge fillet at an earlier round of another size.
#include "modeller/blends/fillet/fillet_join_existing.h"

#include <algorithm>
#include <cmath>

#include "kernel/messages/output.h"
#include "modeller/blends/fillet/fillet_round_end.h"
#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace {

// Which side of the line through p along d point q lies on, in the plane
// with normal n: +1, -1, or 0 on the line.
int side(const double p[3], const double d[3], const double n[3], const double q[3]) {
    double pq[3], c[3];
    vec_sub3(q, p, pq);
    vec_cross(d, pq, c);
    const double s = vec_dot3(c, n) / vec_len3(d);
    return tol_zero(s, 10.0) ? 0 : s > 0 ? 1 : -1;
}

// Where q lies along the segment from a to b (0 at a, 1 at b).
double along(const double a[3], const double b[3], const double q[3]) {
    double ab[3], aq[3];
    vec_sub3(b, a, ab);
    vec_sub3(q, a, aq);
    const double ll = vec_dot3(ab, ab);
    return ll > 0 ? vec_dot3(aq, ab) / ll : -1.0;
}

bool strictly_inside(double t) { return tol_beyond(t, 0.0) && tol_below(t, 1.0); }

// One face the profile may cross: its plane, and the two lines bounding
// the part of it the profile may run in (each an edge from a point along
// a direction); inside lies on the side of each line towards the other.
struct Crossable {
    int32_t face = 0;
    const double *normal = nullptr;
    double low_p[3], low_d[3], high_p[3], high_d[3];
    int low_in = 0, high_in = 0;
};

bool edge_line(const SolidDefinition *def, const BrepEdge *e, int32_t from, double p[3], double d[3]) {
    const double *a = fillet_vertex_point(def, from), *b = fillet_vertex_point(def, fillet_far_end(e, from));
    if (!a || !b) return false;
    vec_copy3(a, p);
    vec_sub3(b, a, d);
    return vec_len3(d) > 0;
}

int32_t other_face(const SolidDefinition *def, const BrepEdge *e, int32_t not_this) {
    const int32_t a = fillet_face_of_loop(def, e->nloop), b = fillet_face_of_loop(def, e->ploop);
    return a == not_this ? b : a;
}

}  // namespace

int fillet_join_existing_setup(const SolidDefinition *def, const BrepEdge *e, int32_t v, const BrepEdge *w1,
                               const BrepEdge *w2, int32_t f1, int32_t f2, int32_t end_face, const FilletArcs &arcs,
                               bool start, FilletJoinEnd *end, std::vector<double> *profile) {
    (void)e;
    FilletRoundEnd old;
    if (!fillet_round_end_walk(def, v, w1, w2, f1, f2, end_face, 4096, &old)) return 0;
    const int n = arcs.n, m = int(old.arc.size()) - 1;
    if (m < 1) return 0;
    const int line_side = old.line_index == 0 ? 0 : n, arc_side = n - line_side;
    const int32_t arc_face = old.arc_face;
    const BrepEdge *line = brep_find_edge(def, old.line);
    if (!line) return 0;
    // At the arc's last vertex: the earlier round's other tangent line
    // (down the face beyond the round) and the arc face's edge beyond.
    const int32_t last = old.arc[size_t(m)];
    const BrepEdge *down = nullptr, *beyond = nullptr;
    const BrepEdge *last_chord = fillet_edge_between(def, old.arc[size_t(m - 1)], last);
    for (BrepEdge *x : fillet_edges_at(def, last)) {
        if (x == last_chord) continue;
        if (fillet_edge_borders(def, x, arc_face))
            beyond = x;
        else if (x->flags & 1)
            down = x;
    }
    if (!down || !beyond || !last_chord) return 0;
    const int32_t far_face = other_face(def, down, old.facets[size_t(m)]);
    const BrepFace *far = brep_find_face(def, far_face);
    if (!far || far->tag < 0 || far_face == arc_face) return 0;

    // The faces in order from the earlier tangent line: its facets, then
    // the face beyond its other tangent line; the edges between them.
    std::vector<Crossable> faces(size_t(m + 1));
    std::vector<const BrepEdge *> between;
    for (int s = 0; s <= m; ++s) {
        Crossable &c = faces[size_t(s)];
        c.face = s < m ? old.facets[size_t(s + 1)] : far_face;
        const BrepFace *f = brep_find_face(def, c.face);
        c.normal = f ? brep_point(def, f->normal) : nullptr;
        if (!c.normal) return 0;
        const BrepEdge *low = s == 0 ? line : s < m ? brep_find_edge(def, old.generators[size_t(s)]) : down;
        const BrepEdge *high = s + 1 < m ? brep_find_edge(def, old.generators[size_t(s + 1)]) : s + 1 == m ? down : beyond;
        if (!low || !high) return 0;
        if (!edge_line(def, low, s == 0 ? v : old.arc[size_t(s)], c.low_p, c.low_d) ||
            !edge_line(def, high, s < m ? old.arc[size_t(s + 1)] : last, c.high_p, c.high_d))
            return 0;
        if (s < m) between.push_back(high);
        double hp[3], lp[3];
        vec_add3(c.high_p, c.high_d, hp);
        vec_add3(c.low_p, c.low_d, lp);
        c.low_in = side(c.low_p, c.low_d, c.normal, s < m ? c.high_p : hp);
        c.high_in = side(c.high_p, c.high_d, c.normal, s < m ? c.low_p : lp);
        if (!c.low_in || !c.high_in) return 0;
    }

    // The tangent line in the arc's face ends on a chord of the arc, or
    // on the edge beyond it: the faces up to that one are crossed.
    auto generator = [&](int k, double a[3], double g[3]) {
        const double *p = start ? arcs.start_point(k) : arcs.end_point(k);
        const double *q = start ? arcs.end_point(k) : arcs.start_point(k);
        vec_copy3(p, a);
        vec_sub3(p, q, g);
    };
    double a[3], g[3], hit[3];
    generator(arc_side, a, g);
    int used = -1;  // the last face crossed
    for (int s = 0; s <= m && used < 0; ++s) {
        const int32_t from = s < m ? old.arc[size_t(s)] : last;
        const int32_t to = s < m ? old.arc[size_t(s + 1)] : fillet_far_end(beyond, last);
        const double *pa = fillet_vertex_point(def, from), *pb = fillet_vertex_point(def, to);
        if (!pa || !pb || !fillet_meet_plane(a, g, pa, faces[size_t(s)].normal, hit)) continue;
        const double t = along(pa, pb, hit);
        double d[3];
        vec_sub3(pb, pa, d);
        if (side(pa, d, faces[size_t(s)].normal, hit) != 0) continue;
        if (!tol_beyond(t, 0.0) || tol_beyond(t, 1.0)) continue;
        used = s;
        if (!tol_below(t, 1.0)) {
            // At a vertex of the arc: the tangent line ends there.
            if (s == m) return 0;
            end->arc_vertex = to;
            break;
        }
        const BrepEdge *edge = s < m ? fillet_edge_between(def, from, to) : beyond;
        if (!edge) return 0;
        end->arc_edge = edge->id;
    }
    if (used < 0) return 0;
    faces.resize(size_t(used + 1));
    between.resize(size_t(used));
    // Round index order: the first face is the one beside side 0.
    if (line_side == n) {
        std::reverse(faces.begin(), faces.end());
        std::reverse(between.begin(), between.end());
    }
    const int count = int(faces.size()), last_label = 2 * (count - 1);

    // Each generator line leaves the solid in one of the faces, or on an
    // edge between two of them, in order.
    profile->assign(size_t(3 * (n + 1)), 0.0);
    FilletEndFaces &out = end->faces;
    out.vertex = v;
    out.label.assign(size_t(n + 1), -1);
    int previous = 0;
    for (int k = 0; k <= n; ++k) {
        generator(k, a, g);
        int label = -1;
        for (int s = 0; s < count && label < 0; ++s) {
            const Crossable &c = faces[size_t(s)];
            if (!fillet_meet_plane(a, g, c.low_p, c.normal, hit)) continue;
            const int lo = side(c.low_p, c.low_d, c.normal, hit), hi = side(c.high_p, c.high_d, c.normal, hit);
            if ((lo != 0 && lo != c.low_in) || (hi != 0 && hi != c.high_in)) continue;
            // In round index order the face's edges towards side 0 and side n.
            const bool reversed = line_side == n;
            const int to_first = reversed ? hi : lo, to_last = reversed ? lo : hi;
            if (to_first == 0 && s > 0)
                label = 2 * s - 1;
            else if (to_last == 0 && s + 1 < count)
                label = 2 * s + 1;
            else
                label = 2 * s;
            vec_copy3(hit, profile->data() + 3 * k);
        }
        if (label < 0 || label < previous || (label % 2 == 1 && label == previous)) return 0;
        out.label[size_t(k)] = label;
        previous = label;
    }
    if (out.label[0] != 0 || previous != last_label) return 0;
    if (end->arc_vertex) vec_copy3(fillet_vertex_point(def, end->arc_vertex), profile->data() + 3 * arc_side);
    // The profile's ends lie inside the edges they split.
    {
        const double *pv = fillet_vertex_point(def, v), *pf = fillet_vertex_point(def, fillet_far_end(line, v));
        if (!pv || !pf || !strictly_inside(along(pv, pf, &(*profile)[size_t(3 * line_side)]))) return 0;
    }
    // Where the profile crosses each edge between.
    out.between.clear();
    out.faces.clear();
    out.normals.clear();
    for (const Crossable &c : faces) {
        out.faces.push_back(c.face);
        out.normals.insert(out.normals.end(), c.normal, c.normal + 3);
    }
    out.crossings.assign(size_t(3 * between.size()), 0.0);
    for (size_t i = 0; i < between.size(); ++i) {
        const BrepEdge *x = between[i];
        out.between.push_back(x->id);
        double *c = &out.crossings[3 * i];
        int k = 0;
        while (out.label[size_t(k)] < int(2 * i + 1)) ++k;
        if (out.label[size_t(k)] == int(2 * i + 1)) {
            vec_copy3(profile->data() + 3 * k, c);
        } else {
            double facet[3], p[3], d[3];
            if (!fillet_facet_normal(arcs, k, facet) || !edge_line(def, x, x->vstart, p, d) ||
                !fillet_meet_plane(p, d, arcs.start_point(k), facet, c))
                return 0;
        }
        const double *pa = fillet_vertex_point(def, x->vstart), *pb = fillet_vertex_point(def, x->vend);
        if (!pa || !pb || !strictly_inside(along(pa, pb, c))) return 0;
    }
    // The corner cut off the face beyond the earlier round holds nothing
    // else of that face.
    if (used == m) {
        const int sf = line_side == n ? 0 : count - 1;
        std::vector<const double *> region{fillet_vertex_point(def, last)};
        if (sf > 0) region.push_back(&out.crossings[size_t(3 * (sf - 1))]);
        for (int k = 0; k <= n; ++k)
            if (out.label[size_t(k)] == 2 * sf) region.push_back(profile->data() + 3 * k);
        if (sf < count - 1) region.push_back(&out.crossings[size_t(3 * sf)]);
        if (!region[0] || !fillet_region_clear(def, far_face, region, 1, int(region.size()) - 1, {last},
                                               {down->id, beyond->id})) {
            vel_printf("\nError - interference detected\n");
            return -1;
        }
    }
    // The earlier round's facets crossed must be plain strips (four edges,
    // one loop), so that nothing else lies in the parts cut off.
    for (const Crossable &c : faces) {
        const BrepFace *f = brep_find_face(def, c.face);
        if (!f || f->tag >= 0) continue;
        const BrepLoop *l = brep_find_loop(def, f->first_loop);
        if (!l || f->last_loop != f->first_loop || l->edge_count != 4) return 0;
    }
    // The corner: the end vertex and the arc's vertices before the edge
    // the tangent line ends on.
    out.corner.assign(old.arc.begin(), old.arc.begin() + (used < m ? used + 1 : m + 1));
    end->arc_edge = end->arc_vertex ? 0 : end->arc_edge;
    end->arc_side = arc_side;
    return 1;
}
