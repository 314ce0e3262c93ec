// The end of an edge fillet walked across the facets of earlier rounds.
#include "modeller/blends/fillet/fillet_across_rounds.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kernel/messages/output.h"
#include "modeller/blends/fillet/fillet_topology.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace {

using Point = std::array<double, 3>;

int32_t other_face(const SolidDefinition *def, const BrepEdge *e, int32_t not_this) {
    const int32_t a = fillet_face_of_loop(def, e->nloop), b = fillet_face_of_loop(def, e->ploop);
    return a == not_this ? b : a;
}

const double *face_normal(const SolidDefinition *def, int32_t f) {
    const BrepFace *face = brep_find_face(def, f);
    return face ? brep_point(def, face->normal) : nullptr;
}

// The points of a loop in order; empty when it cannot be walked.
std::vector<Point> loop_outline(const SolidDefinition *def, const BrepLoop *l) {
    std::vector<Point> pts;
    if (!l || l->ring_edge <= 0) return pts;
    const BrepEdge *first = brep_find_edge(def, l->ring_edge), *k = first;
    if (!first) return pts;
    const int32_t start_at = first->ploop == l->id ? first->vstart : first->vend;
    int32_t at = start_at;
    do {
        const double *p = fillet_vertex_point(def, at);
        if (!p || pts.size() > 4096) return {};
        pts.push_back({p[0], p[1], p[2]});
        const bool positive = at == k->vstart;
        const int32_t next = positive ? k->pccw : k->nccw;
        at = positive ? k->vend : k->vstart;
        k = next > 0 ? brep_find_edge(def, next) : nullptr;
        if (!k) return {};
    } while (!(k == first && at == start_at));
    return pts;
}

// The points of face f's outer loop in order.
std::vector<Point> outline(const SolidDefinition *def, int32_t f) {
    const BrepFace *face = brep_find_face(def, f);
    return face ? loop_outline(def, brep_find_loop(def, face->first_loop)) : std::vector<Point>{};
}

int refuse(const char *message) {
    vel_printf("%s", message);
    return -1;
}

// Where the ray c + t (q - c) meets the segment from a to b, both in the
// plane with normal n: t and the segment's parameter s; false when they
// run parallel.
bool ray_meets(const double c[3], const double q[3], const double a[3], const double b[3], const double n[3],
               double *t, double *s) {
    double d[3], ab[3], ac[3], x[3];
    vec_sub3(q, c, d);
    vec_sub3(b, a, ab);
    vec_sub3(a, c, ac);
    vec_cross(d, ab, x);
    const double den = vec_dot3(x, n);
    if (std::fabs(den) <= 1e-14 * vec_len3(d) * vec_len3(ab)) return false;
    double y[3];
    vec_cross(ac, ab, y);
    *t = vec_dot3(y, n) / den;
    vec_cross(ac, d, y);
    *s = vec_dot3(y, n) / den;
    return true;
}

}  // namespace

int fillet_across_rounds_setup(const SolidDefinition *def, const BrepEdge *e, int32_t v, const BrepEdge *w1,
                               const BrepEdge *w2, int32_t f1, int32_t f2, const FilletArcs &arcs, bool start,
                               FilletAcrossEnd *across, std::vector<double> *profile) {
    const int n = arcs.n;
    auto here = [&](int k) { return start ? arcs.start_point(k) : arcs.end_point(k); };
    auto there = [&](int k) { return start ? arcs.end_point(k) : arcs.start_point(k); };
    auto generator = [&](int k, double g[3]) { vec_sub3(here(k), there(k), g); };

    // The profile's ends: each new tangent line meets the first edge of its
    // face, from v on along the wing, that it crosses; the edges passed
    // border earlier rounds.
    profile->assign(size_t(3 * (n + 1)), 0.0);
    const BrepEdge *wings[2] = {w1, w2}, *ends[2] = {nullptr, nullptr};
    int32_t beyond[2] = {0, 0};
    for (int s = 0; s < 2; ++s) {
        const int k = s == 0 ? 0 : n;
        const int32_t f = s == 0 ? f1 : f2;
        double g[3];
        generator(k, g);
        const BrepEdge *x = wings[s];
        int32_t at = v;
        for (int guard = 0; !ends[s]; ++guard) {
            const int32_t other = other_face(def, x, f);
            const BrepFace *of = brep_find_face(def, other);
            if (guard > 32 || !of || of->tag >= 0 || x->id == e->id) return 0;
            const int32_t far = fillet_far_end(x, at);
            const double *a = fillet_vertex_point(def, at), *b = fillet_vertex_point(def, far);
            if (!a || !b) return 0;
            if (fillet_line_meets_segment(here(k), g, a, b, profile->data() + 3 * k)) {
                ends[s] = x;
                beyond[s] = other;
                break;
            }
            const BrepEdge *next = nullptr;
            for (const BrepEdge *y : fillet_edges_at(def, far))
                if (y != x && fillet_edge_borders(def, y, f)) next = y;
            if (!next) return 0;
            x = next;
            at = far;
        }
    }
    const BrepEdge *first_edge = ends[0], *last_edge = ends[1];
    const int32_t first = beyond[0], last = beyond[1];
    FilletEndFaces *end = &across->faces;
    across->split[0] = first_edge->id;
    across->split[1] = last_edge->id;

    // What the new round changes: the part of the wedge between the edge
    // and its tangent lines in front of one of its facets (behind one when
    // it fills in).
    double away[2][3];
    for (int s = 0; s < 2; ++s) {
        const int k = s == 0 ? 0 : n;
        double d[3];
        vec_sub3(arcs.end_point(k), arcs.start_point(k), d);
        if (!vec_unit3(d, d)) return 0;
        const double *u = s == 0 ? arcs.u1 : arcs.u2;
        for (int i = 0; i < 3; ++i) away[s][i] = u[i] - vec_dot3(u, d) * d[i];
    }
    auto changed = [&](const double p[3]) {
        double a[3], b[3];
        vec_sub3(p, here(0), a);
        vec_sub3(p, here(n), b);
        if (tol_beyond(vec_dot3(a, away[0]), 0.0, 10.0) || tol_beyond(vec_dot3(b, away[1]), 0.0, 10.0)) return false;
        for (int k = 1; k <= n; ++k) {
            double facet[3], to[3];
            vec_sub3(p, here(k), to);
            if (fillet_facet_normal(arcs, k, facet) && tol_beyond(arcs.sense * vec_dot3(to, facet), 0.0, 10.0))
                return true;
        }
        return false;
    };

    // The walk: face by face from the first wing, each step k heading for
    // where generator k meets the face it is in.
    end->vertex = v;
    end->between.clear();
    end->through.clear();
    end->faces = {first};
    end->normals.clear();
    end->crossings.clear();
    end->label.assign(size_t(n + 1), -1);
    end->label[0] = 0;
    auto visited = [&](int32_t f) { return std::find(end->faces.begin(), end->faces.end(), f) != end->faces.end(); };
    // From c (on edge `on`, at vertex `at`, or inside) in face f towards
    // generator k: where it meets the face's plane, the first edge of the
    // face on the way and whether it is met at one of its ends; false when
    // the way does not run into the face.
    struct Way {
        double q[3], length = 0, best = 0;
        const BrepEdge *hit = nullptr;
        int32_t corner = 0;  // the end of hit met, when met at an end
    };
    auto way = [&](int32_t f, const double c[3], int32_t on, int k, Way *w) {
        const double *normal = face_normal(def, f);
        const std::vector<Point> pts = outline(def, f);
        double g[3];
        generator(k, g);
        if (!normal || pts.size() < 3 || !fillet_meet_plane(here(k), g, c, normal, w->q)) return false;
        double cq[3];
        vec_sub3(w->q, c, cq);
        w->length = vec_len3(cq);
        if (tol_zero(w->length, 10.0)) return false;
        w->hit = nullptr;
        w->corner = 0;
        brep_for_each_live<BrepEdge>(def, [&](const BrepEdge &x) {
            if (x.id == on || !fillet_edge_borders(def, &x, f)) return;
            const double *a = fillet_vertex_point(def, x.vstart), *b = fillet_vertex_point(def, x.vend);
            double t = 0, s = 0;
            if (!a || !b || !ray_meets(c, w->q, a, b, normal, &t, &s)) return;
            double ab[3];
            vec_sub3(b, a, ab);
            const double len = vec_len3(ab);
            if (!tol_beyond(t * w->length, 0.0, 10.0)) return;
            if (tol_below(s * len, 0.0, 10.0) || tol_beyond(s * len, len, 10.0)) return;
            if (w->hit && t >= w->best) return;
            w->hit = &x;
            w->best = t;
            w->corner = !tol_beyond(s * len, 0.0, 10.0) ? x.vstart : !tol_below(s * len, len, 10.0) ? x.vend : 0;
        });
        double mid[3];
        const double half = w->hit ? std::min(w->best, 1.0) / 2 : 0.5;
        for (int i = 0; i < 3; ++i) mid[i] = c[i] + half * cq[i];
        return pnt_in_poly_exact(reinterpret_cast<const double(*)[3]>(pts.data()), normal, mid, int(pts.size())) == 1;
    };
    int32_t face = first, on = first_edge->id, at = 0;
    double c[3];
    vec_copy3(profile->data(), c);
    for (int k = 1; k <= n; ++k) {
        for (int guard = 0;; ++guard) {
            if (guard > 64) return 0;
            Way w;
            if (face == 0) {
                // Through a vertex: on into the one face round it the way
                // runs into.
                for (const BrepEdge *x : fillet_edges_at(def, at))
                    for (int32_t loop : {x->nloop, x->ploop}) {
                        const int32_t f = fillet_face_of_loop(def, loop);
                        Way try_way;
                        if (f == face || f == f1 || f == f2 || visited(f) || !way(f, c, 0, k, &try_way)) continue;
                        if (face) return 0;
                        face = f;
                    }
                if (!face) return 0;
                end->faces.push_back(face);
                on = 0;
            }
            if (!way(face, c, on, k, &w)) return 0;
            if (k == n && face == last) {
                // The last point is the second wing's: the way ends there.
                double off[3];
                vec_sub3(w.q, profile->data() + 3 * n, off);
                if (!tol_zero(vec_len3(off), 10.0) || w.hit != last_edge || w.corner) return 0;
                end->label[size_t(n)] = 2 * int(end->faces.size() - 1);
                break;
            }
            if (!w.hit || tol_beyond(w.best * w.length, w.length, 10.0)) {
                // The point lies inside the face.
                if (k == n) return 0;
                vec_copy3(w.q, profile->data() + 3 * k);
                end->label[size_t(k)] = 2 * int(end->faces.size() - 1);
                vec_copy3(w.q, c);
                on = 0;
                break;
            }
            const bool ends_here = !tol_below(w.best * w.length, w.length, 10.0);
            if (w.corner) {
                // Through a vertex of the face.
                const int32_t x = w.corner;
                if (x == v || x == first_edge->vstart || x == first_edge->vend || x == last_edge->vstart ||
                    x == last_edge->vend)
                    return 0;
                const double *px = fillet_vertex_point(def, x);
                if (!px) return 0;
                end->between.push_back(0);
                end->through.push_back(x);
                end->crossings.insert(end->crossings.end(), px, px + 3);
                vec_copy3(px, c);
                at = x;
                face = 0;
                if (ends_here) {
                    if (k == n) return 0;
                    vec_copy3(px, profile->data() + 3 * k);
                    end->label[size_t(k)] = 2 * int(end->faces.size() - 1) + 1;
                    break;
                }
                continue;
            }
            if (w.hit == first_edge || w.hit == last_edge || w.hit->id == e->id) return 0;
            double x[3];
            for (int i = 0; i < 3; ++i) x[i] = c[i] + w.best * (w.q[i] - c[i]);
            const int32_t next = other_face(def, w.hit, face);
            if (!brep_find_face(def, next) || next == f1 || next == f2 || visited(next)) return 0;
            end->between.push_back(w.hit->id);
            end->through.push_back(0);
            end->crossings.insert(end->crossings.end(), x, x + 3);
            end->faces.push_back(next);
            face = next;
            on = w.hit->id;
            vec_copy3(x, c);
            if (ends_here) {
                // The point lies on the edge crossed.
                if (k == n) return 0;
                vec_copy3(x, profile->data() + 3 * k);
                end->label[size_t(k)] = 2 * int(end->faces.size() - 2) + 1;
                break;
            }
        }
    }
    if (end->faces.back() != last) return 0;
    for (int32_t f : end->faces) {
        const double *normal = face_normal(def, f);
        if (!normal) return 0;
        end->normals.insert(end->normals.end(), normal, normal + 3);
    }

    // The corner: what hangs together with v on this side of the profile,
    // each vertex of it in the part of the wedge the new round changes.
    std::vector<int32_t> corner{v};
    std::vector<int32_t> fence{e->id, first_edge->id, last_edge->id};
    fence.insert(fence.end(), end->between.begin(), end->between.end());
    for (size_t i = 0; i < corner.size(); ++i) {
        if (corner.size() > 4096) return 0;
        for (const BrepEdge *x : fillet_edges_at(def, corner[i])) {
            if (std::find(fence.begin(), fence.end(), x->id) != fence.end()) continue;
            const int32_t w = fillet_far_end(x, corner[i]);
            if (std::find(end->through.begin(), end->through.end(), w) != end->through.end()) continue;
            if (std::find(corner.begin(), corner.end(), w) == corner.end()) corner.push_back(w);
        }
    }
    for (size_t i = 1; i < corner.size(); ++i) {
        const double *p = fillet_vertex_point(def, corner[i]);
        if (!p || !changed(p)) return 0;
    }
    // A hole in a face on the way must lie clear of what the round takes
    // off (or fills in).
    for (int32_t f : end->faces) {
        const BrepFace *face = brep_find_face(def, f);
        if (!face) return 0;
        for (int32_t id = face->first_loop; id > 0;) {
            const BrepLoop *l = brep_find_loop(def, id);
            if (!l) return 0;
            if (id != face->first_loop)
                for (const Point &q : loop_outline(def, l))
                    if (changed(q.data())) return refuse("\nError - interference detected\n");
            id = id == face->last_loop ? 0 : l->next;
        }
    }
    end->corner = corner;
    return 1;
}
